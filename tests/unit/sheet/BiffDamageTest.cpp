/*
 * Feeds damaged, encrypted or foreign files through OpenBiffWorkbook and checks the EXlsError that
 * each one raises. ErrorOf opens a byte image under the fixed path kPath, reads every sheet so
 * that faults inside sheet records surface too, and returns the error's message. The helpers build
 * images with the bifftest builders, either as a whole one-sheet workbook or as a raw workbook
 * stream wrapped in a compound file. Each parameterized Case pairs a builder with the text that
 * must follow the quoted path. The last test changes a real fixture byte by byte and requires only
 * that no other kind of failure escapes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/rtl/FileSystem.h"
#include "platform/sheet/WorkbookReader.h"
#include "sheet/BiffTestFiles.h"

using namespace bifftest;

namespace {

const UnicodeString kPath = u"C:\\x\\links.xls";
// The path as the messages show it, in single quotes; every expected message begins with it.
const std::string kShown = "'C:\\x\\links.xls'";

// Opens the file and reads every sheet; the message of the error that this raises.
std::string ErrorOf(const Bytes& file) {
    // Only EXlsError is caught, so any other exception thrown while opening or reading fails the
    // calling test instead of counting as a handled error.
    try {
        std::unique_ptr<WorkbookReader> reader = OpenBiffWorkbook(file, kPath);
        // Every sheet has to be read, because damage confined to a sheet's records (the cases at
        // offsets 60 and 80) only shows once that sheet is read.
        for (int i = 0; i < reader->SheetCount(); ++i) {
            SheetCells cells;
            reader->ReadSheet(i, cells);
        }
    } catch (const EXlsError& error) {
        return error.what();
    }
    // No expected message equals this text, so a damaged file that reads without an error fails
    // the comparison with a readable result.
    return "(read without an error)";
}

// With empty globals and SST, the BOUNDSHEET sits at offset 20 after the 20-byte globals BOF and
// the sheet's first record at 60. Records passed as globals start at 20 instead, and an SST pushes
// the sheet's records later, to 80 in the LabelSst case.
Bytes OneSheet(const Bytes& records, const Bytes& globals = {}, const Bytes& sst = {}) {
    return XlsFile(Workbook{globals, sst, {{u"Hoja", records, 0}}});
}

// Stores a raw workbook stream, so that a test can break the stream itself before it is stored.
Bytes WithStream(const Bytes& stream) {
    return BuildCompoundFile({{u"Workbook", stream, u""}}).bytes;
}

// The workbook stream of a one-sheet workbook with its sheet's offset changed.
Bytes SheetAt(std::uint32_t offset) {
    Bytes stream = WorkbookStream({{}, {}, {{u"Hoja", Label(0, 0, u"a"), 0}}});
    // The globals' BOF record is 20 bytes, so the BOUNDSHEET starts at 20 and its 4-byte sheet
    // offset follows that record's 4-byte header, at 24.
    Set32(stream, 20 + 4, offset);  // after the globals' BOF, in the BOUNDSHEET
    return WithStream(stream);
}

struct Case {
    const char* name;
    std::function<Bytes()> file;
    std::string message;
};

class BiffDamage : public testing::TestWithParam<Case> {};

TEST_P(BiffDamage, RaisesAnErrorThatNamesTheFileAndTheFault) {
    // The case's message is appended to the quoted path, so the whole text must match, not just
    // the fault.
    EXPECT_EQ(ErrorOf(GetParam().file()), kShown + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BiffDamage,
    testing::Values(
        Case{"BofMissing", [] { return WithStream(Label(0, 0, u"a")); },
             " is damaged: the workbook stream does not begin with a BOF record"},
        Case{"EmptyWorkbookStream", [] { return WithStream({}); },
             " is damaged: the workbook stream does not begin with a BOF record"},
        Case{"RecordPastTheEnd",
             [] {
                 // A record header at offset 20 whose declared body length is larger than all the
                 // bytes left in the stream.
                 return OneSheet({}, {0x03, 0x02, 0x60, 0xEA, 0, 0});
             },
             " is damaged: the record at offset 20 of the workbook stream runs past its end"},
        Case{"FilePass",
             [] {
                 return OneSheet({}, Record(0x002F, {1, 0, 1, 0, 1, 0}));
             },
             " is password-protected"},
        Case{"EncryptedPackage",
             [] {
                 // Both streams hold filler bytes, so only their names can tell the reader that
                 // the file is encrypted.
                 return BuildCompoundFile({{u"EncryptionInfo", Bytes(200, 1), u""},
                                           {u"EncryptedPackage", Bytes(5000, 2), u""}})
                     .bytes;
             },
             " is password-protected"},
        Case{"Excel95",
             [] {
                 // A globals BOF with a version field other than the builder's default, stored in
                 // a stream named Book rather than Workbook.
                 Bytes stream = Bof(0x0005, 0x0500);
                 Append(stream, Eof());
                 return BuildCompoundFile({{u"Book", stream, u""}}).bytes;
             },
             " is saved in the Excel 5.0/95 format, which cannot be read; save it in a newer "
             "format"},
        Case{"AnotherCompoundDocument",
             [] {
                 // The 6000-byte stream goes to regular sectors, and the Workbook stream sits
                 // inside the ObjectPool storage rather than at the root, so it must not be taken
                 // as the workbook.
                 return BuildCompoundFile({{u"WordDocument", Bytes(6000, 3), u""},
                                           {u"Workbook", Bytes(100, 4), u"ObjectPool"}})
                     .bytes;
             },
             " is not a workbook: it is a compound document without a workbook stream"},
        Case{"DamagedCompoundFile",
             [] {
                 Bytes file = OneSheet({});
                 // Offset 30 of the compound header holds the sector shift; 11 declares 2048-byte
                 // sectors.
                 Set16(file, 30, 11);
                 return file;
             },
             " is damaged: the compound file declares sectors of 2^11 bytes"},
        Case{"BoundSheetTooShort",
             [] {
                 // A three-byte BOUNDSHEET body, shorter than its 4-byte offset field alone.
                 return OneSheet({}, Record(0x0085, {1, 2, 3}));
             },
             " is damaged: the BOUNDSHEET record at offset 20 is too short"},
        Case{"XfTooShort", [] { return OneSheet({}, Record(0x00E0, Bytes(18))); },
             " is damaged: the XF record at offset 20 is too short"},
        Case{"SharedStringPastTheTable",
             [] {
                 // After the two counts of 1, a string declares 9 characters with option 0, but
                 // only 'a' follows before the record ends.
                 return OneSheet({}, {}, Record(0x00FC, {1, 0, 0, 0, 1, 0, 0, 0, 9, 0, 0, 'a'}));
             },
             " is damaged: shared string 0 runs past the end of the SST record"},
        Case{"SheetPastTheStream", [] { return SheetAt(90000); },
             " is damaged: sheet 'Hoja' lies at offset 90000, past the end of the workbook "
             "stream"},
        Case{"SheetNotAtABof", [] { return SheetAt(20); },
             " is damaged: sheet 'Hoja' does not begin with a BOF record at offset 20"},
        Case{"NumberTooShort",
             [] {
                 // A 10-byte body, four bytes short of the 14 that Number writes (6 cell bytes and
                 // an 8-byte value).
                 return OneSheet(Record(0x0203, {0, 0, 0, 0, 15, 0, 0, 0, 0, 0}));
             },
             " is damaged: the NUMBER record at offset 60 is too short"},
        Case{"LabelSstPastTheTable",
             [] {
                 // Index 2 into a two-string table, whose valid indexes are 0 and 1.
                 return OneSheet(LabelSst(0, 0, 2), {}, Sst({u"a", u"b"}));
             },
             " is damaged: the LABELSST record at offset 80 names shared string 2 of 2"},
        Case{"ColumnPastTheFormat", [] { return OneSheet(Label(0, 256, u"x")); },
             " is damaged: the LABEL record at offset 60 names a column past the format's 256"},
        Case{"MulRkPastTheFormat",
             [] {
                 // Three values that start at column 254 reach column 256, one past the last of
                 // the columns 0 to 255.
                 return OneSheet(MulRk(0, 254, {2, 6, 10}));
             },
             " is damaged: the MULRK record at offset 60 names a column past the format's 256"},
        // Short of bytes that the reader uses.
        Case{"ColInfoTooShort", [] { return OneSheet(CutShort(ColInfo(0, 6), 2)); },
             " is damaged: the COLINFO record at offset 60 is too short"},
        Case{"LabelOfACharacterWithoutItsOptionByte",
             [] { return OneSheet(CutShort(Label(0, 0, u"a"), 2)); },
             " is damaged: the LABEL record at offset 60 is too short"},
        Case{"EmptyRStringWithoutItsOptionByte",
             [] {
                 // Nine bytes: the 6-byte cell start, a zero character count and an option byte;
                 // cutting 1 byte leaves the count without its option byte.
                 return OneSheet(CutShort(Record(0x00D6, {0, 0, 0, 0, 15, 0, 0, 0, 0}), 1));
             },
             " is damaged: the RSTRING record at offset 60 is too short"},
        Case{"FormatWithoutItsOptionByte",
             [] { return OneSheet({}, CutShort(Format(164, u"d"), 2)); },
             " is damaged: the FORMAT record at offset 20 is too short"},
        Case{"LabelTextPastTheRecord",
             [] {
                 // The body declares 5 characters after the option byte, but only 'a' is left in
                 // the record.
                 return OneSheet(Record(0x0204, {0, 0, 0, 0, 15, 0, 5, 0, 0, 'a'}));
             },
             " is damaged: the LABEL record at offset 60 is too short"}),
    [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

TEST(BiffDamage, ARecordThatRunsPastTheStreamInASheet) {
    Bytes stream = WorkbookStream({{}, {}, {{u"Hoja", Label(0, 0, u"a"), 0}}});
    // The sheet's EOF is the stream's last 4 bytes; dropping it makes the appended header the
    // stream's last record.
    stream.resize(stream.size() - 4);  // the sheet's EOF goes
    // A header that declares a 14-byte body with only 2 bytes after it, so the record begins 6
    // bytes before the end.
    Append(stream, {0x03, 0x02, 14, 0, 0, 0});
    EXPECT_EQ(ErrorOf(WithStream(stream)), kShown + " is damaged: the record at offset " +
                                               std::to_string(stream.size() - 6) +
                                               " of the workbook stream runs past its end");
}

// Every cut and every changed byte of a real file ends in a read or in an EXlsError.
TEST(BiffDamage, EveryCutAndEveryChangedByteOfARealFileIsHandled) {
    const Bytes original =
        ReadFileBytes(FromUtf8(std::string(LUMAVAR_FIXTURE_DIR) + "/xls/links.xls"));
    // Cuts at every seventh length, from an empty file up to short of the whole one.
    for (std::size_t size = 0; size < original.size(); size += 7) {
        ErrorOf(Bytes(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(size)));
    }
    for (std::size_t at = 0; at < original.size(); ++at) {
        for (std::uint8_t change : {0x01, 0x80, 0xFF}) {
            Bytes file = original;
            // The three masks flip the lowest bit, the highest bit and all bits of each byte in
            // turn.
            file[at] ^= change;
            ErrorOf(file);
        }
    }
}

}  // namespace
