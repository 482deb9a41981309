#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

#include "sheet/OpenWorkbook.h"
#include "sheet/PackageBuilder.h"

namespace {

using testzip::Package;
using testzip::Sizes;

struct Layout {
    bool sheetLast = false;  // the sheet is the archive's last part
    Sizes sizes = Sizes::InLocalHeader;
    std::uint32_t at = 0;   // where in the file the archive begins
    std::size_t parts = 0;  // when more than the workbook's own, empty ones follow them
};

// A workbook whose A1 holds the text.
std::string OneText(const std::string& text, const std::string& padding = "",
                    const Layout& layout = {}) {
    Package package = Package::OneSheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>" + text +
                                        "</t></is></c></row>" + padding);
    package.deflate = false;  // so that the length of the padding is the length of the file
    std::vector<testzip::Entry> entries = package.Entries();
    if (layout.sheetLast) {
        std::stable_partition(entries.begin(), entries.end(), [](const testzip::Entry& entry) {
            return entry.name != "xl/worksheets/sheet1.xml";
        });
    }
    for (std::size_t i = entries.size(); i < layout.parts; ++i) {
        entries.push_back(testzip::File("pad/" + std::to_string(i), "", false));
    }
    for (testzip::Entry& entry : entries) {
        entry.sizes = layout.sizes;
    }
    return testzip::Build(entries, layout.at);
}

// The bytes from the archive's directory on: the directory and the end record.
std::size_t DirectoryAndEndLength(const std::string& zip) {
    const auto byte = [&](std::size_t at) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(zip[zip.size() - 22 + at]));
    };
    const std::uint32_t offset = byte(16) | byte(17) << 8 | byte(18) << 16 | byte(19) << 24;
    return zip.size() - offset;
}

// What a shorter workbook written over a longer one leaves: the longer one's end, its directory
// and end record whole, after the shorter one, which is so many bytes shorter.
std::string RewrittenShorter(const Layout& layout, std::size_t shorterBy = 911) {
    std::string shorter = OneText("new", "", layout);
    std::string longer = OneText("old", "<!--" + std::string(shorterBy - 7, '-') + "-->", layout);
    EXPECT_EQ(longer.size(), shorter.size() + shorterBy);
    return shorter + longer.substr(shorter.size());
}

// The same, the shorter one's end reaching into the descriptor after the longer one's last
// part, which is its sheet.
std::string RewrittenShorterOverADescriptor(Sizes sizes) {
    const Layout layout{.sheetLast = true, .sizes = sizes};
    return RewrittenShorter(layout, DirectoryAndEndLength(OneText("new", "", layout)) + 8);
}

// One archive right after another, each of whose end records checks out.
std::string TwoArchives(const std::string& first, const std::string& second) {
    const std::string zip = OneText(first);
    return zip + OneText(second, "", {.at = static_cast<std::uint32_t>(zip.size())});
}

void Put16At(std::string& bytes, std::size_t at, std::size_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// An archive of so many parts (at least the workbook's own) and after it end records, each for
// the archive's directory, the records before it and one entry more than the directory holds.
std::string StaleRecordsAfter(std::size_t records, std::size_t parts) {
    std::string zip = OneText("new", "", {.parts = parts});
    parts = std::max(parts, Package::OneSheet("").Entries().size());
    const std::size_t directory = DirectoryAndEndLength(zip) - 22;
    std::string record = zip.substr(zip.size() - 22);
    for (std::size_t i = 1; i <= records; ++i) {
        Put16At(record, 8, parts + 1);
        Put16At(record, 10, parts + 1);
        const std::size_t size = directory + 22 * i;
        Put16At(record, 12, size & 0xFFFF);
        Put16At(record, 14, size >> 16);
        zip += record;
    }
    return zip;
}

std::string Fixture(const std::string& name) {
    std::ifstream file(std::string(LUMAVAR_FIXTURE_DIR) + "/xlsx/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The archive with the comment put in its end record.
std::string WithComment(std::string zip, const std::string& comment) {
    zip[zip.size() - 2] = static_cast<char>(comment.size() & 0xFF);
    zip[zip.size() - 1] = static_cast<char>(comment.size() >> 8);
    return zip + comment;
}

// The archive's end record, as "PK\5\6" and the 18 bytes after it.
std::string EndRecordOf(const std::string& zip) {
    return zip.substr(zip.rfind("PK\x05\x06"), 22);
}

std::string LeftOver(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>((i * 37 + 11) % 251);
    }
    return bytes;
}

struct TailCase {
    const char* name;
    std::function<std::string()> bytes;
    const char16_t* a1 = u"new";
};

void PrintTo(const TailCase& tail, std::ostream* out) {
    *out << tail.name;
}

class ZipTail : public ::testing::TestWithParam<TailCase> {};

// Bytes after the archive's end record, or a record-like text in its comment, are not the
// archive: the record that ends it is still found.
TEST_P(ZipTail, ReadsTheArchiveThatTheBytesHold) {
    TempFolder folder;
    auto book = OpenFirstSheet(folder, GetParam().bytes());
    EXPECT_EQ(book->CellValueAt(1, 1).Text, GetParam().a1);
}

const TailCase kTails[] = {
    {"LeftOverBytes", [] { return OneText("new") + LeftOver(911); }},
    {"RewrittenShorterInPlace", [] { return RewrittenShorter({}); }},
    // Every part of the longer one where the shorter one has it, with other sizes.
    {"LastPartRewrittenShorter", [] { return RewrittenShorter({.sheetLast = true}); }},
    // The same with the CRC and sizes in descriptors, whose headers agree whatever the sizes:
    // only the descriptor tells the longer one's last part from the shorter one's.
    {"LastPartWithADescriptorRewrittenShorter",
     [] { return RewrittenShorterOverADescriptor(Sizes::InSignedDescriptor); }},
    {"LastPartWithAnUnsignedDescriptorRewrittenShorter",
     [] { return RewrittenShorterOverADescriptor(Sizes::InUnsignedDescriptor); }},
    // Descriptors that agree do not keep the record from being found among others.
    {"DescriptorsAndLeftOverBytes",
     [] {
         return OneText("new", "", {.sizes = Sizes::InSignedDescriptor}) + LeftOver(500) +
                EndRecordOf(OneText("new"));
     }},
    {"UnsignedDescriptorsAndLeftOverBytes",
     [] {
         return OneText("new", "", {.sizes = Sizes::InUnsignedDescriptor}) + LeftOver(500) +
                EndRecordOf(OneText("new"));
     }},
    // Descriptors flagged but not written, the CRC and sizes in the local headers.
    {"DescriptorFlagWithoutDescriptors",
     [] { return OneText("new", "", {.sizes = Sizes::FlaggedInLocalHeader}); }},
    {"DescriptorFlagWithoutDescriptorsAndLeftOverBytes",
     [] { return OneText("new", "", {.sizes = Sizes::FlaggedInLocalHeader}) + LeftOver(911); }},
    {"LastPartFlaggedWithoutADescriptorRewrittenShorter",
     [] { return RewrittenShorter({.sheetLast = true, .sizes = Sizes::FlaggedInLocalHeader}); }},
    // A writer that streams, as the office suite does.
    {"FixtureWithDescriptorsAndLeftOverBytes", [] { return Fixture("links.xlsx") + LeftOver(911); },
     u"Texto"},
    // Two whole archives, one after the other: the later one is the file's.
    {"TwoArchivesThatBothCheckOut", [] { return TwoArchives("old", "new"); }},
    // After them the first one's end record again, whose directory ends elsewhere.
    {"ARecordWhoseDirectoryEndsElsewhere",
     [] { return TwoArchives("old", "new") + EndRecordOf(OneText("old")); }},
    // An empty archive's end record at the very end.
    {"LeftOverBytesEndingInARecord",
     [] { return OneText("new") + LeftOver(500) + "PK\x05\x06" + std::string(18, '\0'); }},
    // The archive's own record again, but for a directory one byte further on.
    {"CommentEndingInARecord",
     [] {
         std::string zip = OneText("new");
         std::string record = EndRecordOf(zip);
         ++record[16];
         return WithComment(zip, "written by a test " + record);
     }},
    {"CommentAndLeftOverBytes",
     [] { return WithComment(OneText("new"), "a comment") + LeftOver(911); }},
    {"LongestComment", [] { return WithComment(OneText("new"), LeftOver(0xFFFF)); }},
    // Records each of which looks at a whole large directory before it fails leave the search
    // enough to find the archive's own.
    {"ManyPartsAndRecordsAfter", [] { return StaleRecordsAfter(4, 65533); }},
};

INSTANTIATE_TEST_SUITE_P(Tails, ZipTail, ::testing::ValuesIn(kTails),
                         [](const ::testing::TestParamInfo<TailCase>& param) {
                             return std::string(param.param.name);
                         });

// The search looks at no more than eight times the file's bytes. Here each record after the
// archive looks at its whole directory before it fails, and a few dozen of them spend that: the
// archive's own record is then not checked either, and with no record at the very end of the
// file to read instead, the directory is missing.
TEST(ZipTailSearch, ChecksNoRecordOnceItHasLookedAtEightTimesTheFilesBytes) {
    TempFolder folder;
    try {
        OpenFirstSheet(folder, StaleRecordsAfter(100, 0) + LeftOver(10));
        FAIL() << "the workbook read: the search went on past its budget";
    } catch (const EXlsError& error) {
        EXPECT_NE(std::string(error.what())
                      .find("is damaged: the zip directory is missing; the file may be cut short"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
