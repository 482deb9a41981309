/*
 * Checks that CompoundFile reads each stream back byte for byte from compound files built by
 * BuildCompoundFile, and that damage to any part of such a file ends in an EBiffDamage whose
 * message names it. Each test builds a CompoundFileImage, which also records where the FAT, DIFAT,
 * directory and stream sectors lie, so a damage case can overwrite one field at a known offset.
 * DamageOf runs construction and one ReadStream and turns the outcome into a string, so the
 * parameterized cases only compare message fragments.
 */
#include "platform/sheet/CompoundFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>

#include "platform/sheet/BiffDamage.h"
#include "sheet/BiffTestFiles.h"

using namespace bifftest;

namespace {

// Fills a stream with bytes that depend on the position and the seed, so streams built with
// different seeds differ and a sector read from the wrong place shows. (i * 7 + seed) alone
// repeats every 256 bytes; XORing in i >> 8 changes each 256-byte block, so two sectors of the
// same stream swapped with each other are caught too.
Bytes Pattern(std::size_t size, unsigned seed) {
    Bytes data(size);
    for (std::size_t i = 0; i < size; ++i) {
        data[i] = static_cast<std::uint8_t>((i * 7 + seed) ^ (i >> 8));
    }
    return data;
}

// Returns the message of the EBiffDamage thrown while opening the file or reading the named
// stream, or a fixed text when both succeed. The constructor sits inside the try, so damage found
// while opening is caught as well as damage found by the read; any other exception escapes and
// fails the test.
std::string DamageOf(const Bytes& file, std::u16string_view stream = u"Workbook") {
    try {
        CompoundFile compound(file);
        compound.ReadStream(stream);
    } catch (const EBiffDamage& damage) {
        return damage.what();
    }
    return "(no damage found)";
}

TEST(CompoundFile, ReadsLargeAndSmallStreamsWithEitherSectorSize) {
    // Shift 9 gives 512-byte sectors and shift 12 gives 4096-byte ones. The 700-byte stream is
    // small enough for the mini stream, the 4096-byte Edge stream sits exactly at the size that
    // separates mini from regular storage, and Empty checks that a zero-length stream reads as no
    // bytes.
    for (int shift : {9, 12}) {
        const Bytes large = Pattern(20000, 1);
        const Bytes small = Pattern(700, 2);
        const Bytes cutoff = Pattern(4096, 3);
        const CompoundFileImage image = BuildCompoundFile({{u"Workbook", large, u""},
                                                           {u"\x05SummaryInformation", small, u""},
                                                           {u"Edge", cutoff, u""},
                                                           {u"Empty", {}, u""}},
                                                          {shift, 0});
        const CompoundFile file(image.bytes);
        EXPECT_EQ(file.ReadStream(u"Workbook"), large) << shift;
        EXPECT_EQ(file.ReadStream(u"\x05SummaryInformation"), small) << shift;
        EXPECT_EQ(file.ReadStream(u"Edge"), cutoff) << shift;
        EXPECT_EQ(file.ReadStream(u"Empty"), Bytes()) << shift;
    }
}

TEST(CompoundFile, FollowsTheDifatChainPastTheHeadersFatSectors) {
    const Bytes data = Pattern(9000, 4);
    const CompoundFileImage image =
        BuildCompoundFile({{u"Workbook", data, u""}}, {9, 240});  // two DIFAT sectors
    // 240 extra FAT sectors outnumber the 109 slots the header holds plus the 127 that one
    // 512-byte DIFAT sector lists, so the list spills into a second DIFAT sector; the assertion
    // stops the test if the image was laid out otherwise.
    ASSERT_EQ(image.difatSectors.size(), 2u);
    EXPECT_EQ(CompoundFile(image.bytes).ReadStream(u"Workbook"), data);
}

// Names are compared without case, and only entries directly under the root count: Book sits
// inside the ObjectPool storage, and that storage is not a stream either.
TEST(CompoundFile, FindsTopLevelStreamsByNameWithoutCase) {
    const CompoundFileImage image = BuildCompoundFile(
        {{u"WORKBOOK", Pattern(100, 5), u""}, {u"Book", Pattern(100, 6), u"ObjectPool"}});
    const CompoundFile file(image.bytes);
    EXPECT_TRUE(file.HasStream(u"Workbook"));
    EXPECT_TRUE(file.HasStream(u"workbook"));
    EXPECT_EQ(file.ReadStream(u"workbook"), Pattern(100, 5));
    // A stream inside a storage (an embedded object) is not the file's own.
    EXPECT_FALSE(file.HasStream(u"Book"));
    EXPECT_FALSE(file.HasStream(u"ObjectPool"));
}

TEST(CompoundFile, ToleratesALastSectorCutShortWithinTheStreamsSize) {
    CompoundFileImage image = BuildCompoundFile({{u"Workbook", Pattern(5000, 7), u""}});
    // With the default 512-byte sectors the 5000-byte stream fills nine sectors and 392 bytes of a
    // tenth; cutting 512 - 392 = 120 bytes removes only the padding after those 392 bytes, as the
    // test relies on that sector ending the image, so every declared byte is still there.
    image.bytes.resize(image.bytes.size() - (image.sectorSize - 5000 % image.sectorSize));
    EXPECT_EQ(CompoundFile(image.bytes).ReadStream(u"Workbook"), Pattern(5000, 7));
}

// One way of damaging a built image: name becomes the generated test's name, damage edits the
// image in place, and expected must appear in the reported message.
struct DamageCase {
    const char* name;
    std::function<void(CompoundFileImage&)> damage;
    const char* expected;  // a part of the message
};

class CompoundFileDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(CompoundFileDamage, IsReportedAndNeverReadThrough) {
    // 6000 bytes take twelve 512-byte sectors, giving the FAT cases links to cut into; the
    // 300-byte stream stays in the mini stream for the mini FAT cases.
    CompoundFileImage image = BuildCompoundFile(
        {{u"Workbook", Pattern(6000, 8), u""}, {u"Small", Pattern(300, 9), u""}}, {9, 0});
    GetParam().damage(image);
    const std::string small = DamageOf(image.bytes, u"Small");
    const std::string large = DamageOf(image.bytes, u"Workbook");
    // Both streams are read because some damage touches only the mini stream, where Workbook still
    // reads; Workbook's message is used unless it found no damage, and then Small's is.
    const std::string message = large == "(no damage found)" ? small : large;
    EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
}

// The FAT value that ends a chain; written in the middle of a chain it makes the chain stop early.
const std::uint32_t kEnd = 0xFFFFFFFE;

INSTANTIATE_TEST_SUITE_P(
    Cases, CompoundFileDamage,
    testing::Values(
        DamageCase{"FatLoop",
                   [](CompoundFileImage& f) {
                       // The test takes the stream's sectors to follow one another from its start,
                       // so the fourth sector's link back to the second closes a loop of three
                       // sectors.
                       f.SetFatEntry(f.streamStarts[0] + 3, f.streamStarts[0] + 1);
                   },
                   "runs in a loop"},
        DamageCase{
            "SectorPointsToItself",
            [](CompoundFileImage& f) { f.SetFatEntry(f.streamStarts[0], f.streamStarts[0]); },
            "runs in a loop"},
        DamageCase{"SectorPastTheEnd",
                   [](CompoundFileImage& f) { f.SetFatEntry(f.streamStarts[0] + 1, 900000); },
                   "past the end of the file"},
        DamageCase{"ChainEndsEarly",
                   [](CompoundFileImage& f) { f.SetFatEntry(f.streamStarts[0] + 2, kEnd); },
                   "ends before its declared size"},
        DamageCase{"HugeDeclaredSize",
                   [](CompoundFileImage& f) {
                       // Entry 1 is the Workbook stream's directory entry; offset 120 holds its
                       // declared size, set here just under 2^31 so reading it would need far more
                       // bytes than the image has.
                       Set32(f.bytes, f.DirectoryEntryOffset(1) + 120, 0x7FFFFFF0);
                   },
                   "more than the file holds"},
        DamageCase{
            "TruncatedFile",
            [](CompoundFileImage& f) { f.bytes.resize(f.SectorOffset(f.streamStarts[0]) + 1000); },
            "more than the file holds"},
        DamageCase{"DirectoryCycle",
                   [](CompoundFileImage& f) { Set32(f.bytes, f.DirectoryEntryOffset(2) + 68, 1); },
                   "runs in a cycle"},
        DamageCase{
            "DirectoryLinkPastTheDirectory",
            [](CompoundFileImage& f) { Set32(f.bytes, f.DirectoryEntryOffset(2) + 72, 4000); },
            "past the directory"},
        DamageCase{"DirectoryChainLoop",
                   [](CompoundFileImage& f) { f.SetFatEntry(f.directoryStart, f.directoryStart); },
                   "the directory runs in a loop"},
        DamageCase{"NoRootEntry",
                   [](CompoundFileImage& f) { f.bytes[f.DirectoryEntryOffset(0) + 66] = 1; },
                   "no root entry"},
        DamageCase{"BadNameLength",
                   [](CompoundFileImage& f) { Set16(f.bytes, f.DirectoryEntryOffset(1) + 64, 66); },
                   "has a name of 66 bytes"},
        DamageCase{"MiniChainLoop",
                   [](CompoundFileImage& f) {
                       // Header offset 60 holds the first mini FAT sector; the test takes the mini
                       // FAT to fit in that one sector, with a 4-byte entry per mini sector giving
                       // the next one.
                       const std::size_t miniFat = f.SectorOffset(Get32(f.bytes, 60));
                       // Small's third mini sector is pointed back at its first, so the mini chain
                       // loops before its 300 bytes are read.
                       Set32(f.bytes, miniFat + 4 * (f.streamStarts[1] + 2), f.streamStarts[1]);
                   },
                   "mini chain of stream 'Small' runs in a loop"},
        DamageCase{
            "MiniSectorPastTheMiniStream",
            [](CompoundFileImage& f) { Set32(f.bytes, f.DirectoryEntryOffset(0) + 120, 128); },
            "past the end of the mini stream"},
        DamageCase{"FatSectorCountPastTheFile",
                   [](CompoundFileImage& f) { Set32(f.bytes, 44, 5000); },
                   "declares 5000 FAT sectors"},
        DamageCase{"FatSectorPastTheEnd", [](CompoundFileImage& f) { Set32(f.bytes, 76, 70000); },
                   "FAT sector 70000 lies past the end"},
        DamageCase{"WrongByteOrder", [](CompoundFileImage& f) { Set16(f.bytes, 28, 0xFEFF); },
                   "byte order"},
        DamageCase{"OddSectorSize", [](CompoundFileImage& f) { Set16(f.bytes, 30, 10); },
                   "sectors of 2^10 bytes"},
        DamageCase{"OddMiniSectorSize", [](CompoundFileImage& f) { Set16(f.bytes, 32, 7); },
                   "mini sectors of 2^7 bytes"},
        DamageCase{"OddCutoff", [](CompoundFileImage& f) { Set32(f.bytes, 56, 8192); },
                   "cutoff of 8192"},
        DamageCase{"HeaderOnly", [](CompoundFileImage& f) { f.bytes.resize(512); },
                   "holds no sectors"},
        DamageCase{"ShorterThanAHeader", [](CompoundFileImage& f) { f.bytes.resize(300); },
                   "shorter than a compound file header"}),
    [](const testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

// The last four bytes of a DIFAT sector link to the next DIFAT sector; pointing the first one at
// itself makes the chain loop instead of reaching the second.
TEST(CompoundFileDamage, DifatLoopIsReported) {
    CompoundFileImage image = BuildCompoundFile({{u"Workbook", Pattern(5000, 10), u""}}, {9, 240});
    ASSERT_EQ(image.difatSectors.size(), 2u);
    Set32(image.bytes, image.SectorOffset(image.difatSectors[0]) + image.sectorSize - 4,
          image.difatSectors[0]);
    EXPECT_NE(DamageOf(image.bytes).find("the DIFAT chain runs in a loop"), std::string::npos)
        << DamageOf(image.bytes);
}

// Writing the end marker into the first DIFAT sector's link drops the second one, so the chain
// ends before it has listed every FAT sector the header declares.
TEST(CompoundFileDamage, DifatChainThatEndsEarlyIsReported) {
    CompoundFileImage image = BuildCompoundFile({{u"Workbook", Pattern(5000, 11), u""}}, {9, 240});
    Set32(image.bytes, image.SectorOffset(image.difatSectors[0]) + image.sectorSize - 4, kEnd);
    EXPECT_NE(DamageOf(image.bytes).find("the DIFAT chain ends"), std::string::npos)
        << DamageOf(image.bytes);
}

TEST(CompoundFileDamage, EveryCutOfAFileIsReportedOrReadWhole) {
    // Cutting the file anywhere must end in damage or, where only padding went, in the stream.
    const Bytes data = Pattern(9000, 12);
    const CompoundFileImage image =
        BuildCompoundFile({{u"Workbook", data, u""}, {u"Small", Pattern(900, 13), u""}});
    // A step of 97 bytes divides no sector size, so the cuts land at many different offsets inside
    // sectors, from an empty file up to just short of the whole.
    for (std::size_t size = 0; size < image.bytes.size(); size += 97) {
        const Bytes cut(image.bytes.begin(), image.bytes.begin() + static_cast<long>(size));
        try {
            // Only EBiffDamage is caught; any other exception, or a read that returns different
            // bytes, fails the test.
            EXPECT_EQ(CompoundFile(cut).ReadStream(u"Workbook"), data) << size;
        } catch (const EBiffDamage&) {
        }
    }
}

}  // namespace
