/*
 * Feeds the workbook opener one damaged or foreign file per case and checks the error it raises.
 * Each case builds its bytes from a valid one-sheet package, from a hand-made zip, or from raw
 * text. The test writes the bytes to a temporary file, opens it and selects the first sheet. The
 * error must begin with the file's display name and a space and contain the case's message. A
 * second test checks that a missing file and a folder also raise an error naming the path.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/rtl/FileSystem.h"
#include "sheet/OpenWorkbook.h"
#include "sheet/PackageBuilder.h"

namespace {

using testzip::Entry;
using testzip::Package;

// A single inline-text cell in A1, enough for a package that opens without error.
const std::string kOneCell =
    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>cell</t></is></c></row>";

std::string ValidZip() {
    return Package::OneSheet(kOneCell).Zip();
}

// The package's entries, changed by the case.
std::string Changed(const std::function<void(std::vector<Entry>&)>& change,
                    const Package& package = Package::OneSheet(kOneCell)) {
    // Entries are copied from the package, changed, and rebuilt into new zip bytes, so the package
    // passed in is left as it was.
    std::vector<Entry> entries = package.Entries();
    change(entries);
    return testzip::Build(entries);
}

Entry& Named(std::vector<Entry>& entries, const std::string& name) {
    for (Entry& entry : entries) {
        if (entry.name == name) {
            return entry;
        }
    }
    // Throwing on an unknown name makes a case that targets a missing part fail loudly instead of
    // changing nothing.
    throw std::invalid_argument(name);
}

std::string SheetEntryChanged(const std::function<void(Entry&)>& change) {
    return Changed(
        [&](std::vector<Entry>& entries) { change(Named(entries, "xl/worksheets/sheet1.xml")); });
}

// A bare BIFF stream, as Excel 2.x to 4.0 saved a file: a BOF of that number and body, then EOF.
std::string BareBiff(std::uint16_t bof, std::initializer_list<std::uint8_t> body) {
    // The record starts with the BOF number and a two-byte length whose high byte is 0, so a body
    // can hold at most 255 bytes; the four bytes added at the end are the EOF record with an empty
    // body.
    std::string bytes{static_cast<char>(bof & 0xFF), static_cast<char>(bof >> 8),
                      static_cast<char>(body.size()), 0};
    bytes.append(body.begin(), body.end());
    return bytes + std::string("\x0A\0\0\0", 4);
}

struct BadCase {
    const char* name;
    std::function<std::string()> bytes;
    // Matched as a substring, so a case may give only the part of the message it cares about.
    const char* message;  // what the error says after the file's name
};

class BadWorkbook : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadWorkbook, RaisesAnErrorThatNamesTheFileAndTheReason) {
    TempFolder folder;
    UnicodeString path = folder.Write("links.xls", GetParam().bytes());
    try {
        TXlsFile book(path);
        // Selecting a sheet makes the reader parse the sheet part, so faults inside it surface
        // here and not only those of the zip directory.
        book.SelectSheet(1);
        FAIL() << "no error";
    } catch (const EXlsError& error) {
        // The prefix compared is the display name plus one space, for example "C:\x\links.xls "
        // for that path.
        EXPECT_EQ(std::string(error.what()).substr(0, DisplayPath(path).size() + 1),
                  DisplayPath(path) + " ");
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
}

const BadCase kBadCases[] = {
    {"Empty", [] { return std::string(); }, "is not a workbook: it is empty"},
    {"Html",
     [] {
         // A byte order mark and a line break come before the doctype; the HTML check must look
         // past them.
         return std::string(
             "\xEF\xBB\xBF\r\n<!DOCTYPE html>\n<HTML><body><table><tr><td>a"
             "</td></tr></table></body></HTML>");
     },
     "is not a workbook: it is an HTML file"},
    {"ExcelHtmlExport",
     [] {
         // No doctype here; the file opens straight with an html tag.
         return std::string(
             "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\">"
             "<head><meta name=ProgId content=Excel.Sheet></head></html>");
     },
     "is not a workbook: it is an HTML file"},
    {"Csv", [] { return std::string("Text;Document;Type\r\nMuro;C:\\a.pdf;PDF\r\n"); },
     "is not a workbook: it is a text file"},
    {"Utf16Text",
     [] {
         // A UTF-16LE byte order mark followed by tab-separated text.
         return std::string(
             "\xFF\xFE"
             "a\0\t\0b\0\r\0\n\0",
             12);
     },
     "is not a workbook: it is a text file"},
    {"XmlSpreadsheet",
     [] {
         return std::string(
             "<?xml version=\"1.0\"?><Workbook "
             "xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"/>");
     },
     "is not a workbook: it is an XML file"},
    {"Binary",
     [] {
         return std::string(
             "\x7F"
             "ELF\x02\x01\x01\0\0\0",
             10);
     },
     "is not a workbook: its format is not known"},
    {"Excel2",
     [] {
         // Body sizes matter: this BOF has a 4-byte body while the 0x0409 BOFs below have 6, and
         // the cases that follow show that the wrong size is refused.
         return BareBiff(0x0009, {0, 0, 0x10, 0});
     },
     "is saved in the Excel 2.x format, which cannot be read; save it in a newer format"},
    {"Excel3Chart",
     [] {
         return BareBiff(0x0209, {0, 0, 0x20, 0, 0, 0});
     },
     "is saved in the Excel 3.0 format, which cannot be read; save it in a newer format"},
    {"Excel4",
     [] {
         return BareBiff(0x0409, {0, 0, 0x10, 0, 0x2F, 0x09});
     },
     "is saved in the Excel 4.0 format, which cannot be read; save it in a newer format"},
    {"Excel4Workbook",
     [] {
         return BareBiff(0x0409, {0, 0, 0x00, 0x01, 0, 0});
     },
     "is saved in the Excel 4.0 format, which cannot be read; save it in a newer format"},
    // The same first bytes with a size or a type that no such BOF has.
    {"Excel2BofOfAnotherSize",
     [] {
         // Same BOF number as Excel2 but a 6-byte body.
         return BareBiff(0x0009, {0, 0, 0x10, 0, 0, 0});
     },
     "is not a workbook: its format is not known"},
    {"Excel3BofOfAWorkbook",
     [] {
         // The type bytes accepted with 0x0409 in Excel4Workbook are refused with 0x0209.
         return BareBiff(0x0209, {0, 0, 0x00, 0x01, 0, 0});
     },
     "is not a workbook: its format is not known"},
    {"Utf16TextWithoutAMarkBeginningWithATab",
     [] { return std::string("\t\0N\0a\0m\0e\0\t\0D\0o\0c\0\r\0\n\0", 22); },
     "is not a workbook: its format is not known"},
    {"Truncated", [] { return ValidZip().substr(0, ValidZip().size() / 2); },
     "is damaged: the zip directory is missing; the file may be cut short"},
    {"CommentCutShort",
     [] {
         // zip[size-2] holds the low byte of the comment length because the valid archive ends
         // with an empty comment; 100 is declared but only 50 bytes follow, so the end record
         // cannot be found.
         std::string zip = ValidZip();
         zip[zip.size() - 2] = 100;  // the comment's length
         return zip + std::string(50, 'c');
     },
     "is damaged: the zip directory is missing; the file may be cut short"},
    {"DirectoryPastTheEnd",
     [] {
         std::string zip = ValidZip();
         // Also relies on the empty comment: the directory's four offset bytes end six bytes
         // before the end, and this overwrites the lowest of them.
         zip[zip.size() - 6] = '\x7F';  // the directory's offset
         return zip;
     },
     "is damaged: the zip directory lies outside the file"},
    {"ZipBomb",
     [] {
         return SheetEntryChanged([](Entry& sheet) {
             // 8 MiB of spaces (8 << 20) packs into far fewer bytes; the reader must stop once the
             // output passes the declared 1000 bytes.
             sheet.data = testzip::Worksheet(std::string(8 << 20, ' '));
             sheet.declaredSize = 1000;
         });
     },
     "is damaged: the part xl/worksheets/sheet1.xml inflates past its declared size of 1000"},
    {"HugeDeclaredSize",
     [] { return SheetEntryChanged([](Entry& sheet) { sheet.declaredSize = 0xF0000000u; }); },
     "is damaged: the part xl/worksheets/sheet1.xml declares 4026531840 bytes, more than the "
     "256 MiB a workbook part may hold"},
    {"Zip64",
     [] { return SheetEntryChanged([](Entry& sheet) { sheet.declaredSize = 0xFFFFFFFFu; }); },
     "cannot be read: it is a ZIP64 archive"},
    {"DamagedDeflate",
     [] { return SheetEntryChanged([](Entry& sheet) { sheet.packed = std::string(64, '\xFF'); }); },
     "the part xl/worksheets/sheet1.xml has corrupt compressed data"},
    {"DeflateCutShort",
     [] {
         return SheetEntryChanged([](Entry& sheet) {
             std::string packed = testzip::Deflate(sheet.data);
             // Half of a valid compressed stream: the data stops before its final block.
             sheet.packed = packed.substr(0, packed.size() / 2);
         });
     },
     "the part xl/worksheets/sheet1.xml is cut short: its compressed data ends early"},
    {"ShorterThanDeclared",
     [] {
         return SheetEntryChanged([](Entry& sheet) {
             // Declaring ten bytes more than the part inflates to; the message goes on to give the
             // counts.
             sheet.declaredSize = static_cast<std::uint32_t>(sheet.data.size() + 10);
         });
     },
     "the part xl/worksheets/sheet1.xml is cut short: it gives"},
    {"BadCrc", [] { return SheetEntryChanged([](Entry& sheet) { sheet.declaredCrc = 1234; }); },
     "is damaged: the part xl/worksheets/sheet1.xml fails its CRC check"},
    {"Encrypted", [] { return SheetEntryChanged([](Entry& sheet) { sheet.flags = 1; }); },
     "cannot be read: the part xl/worksheets/sheet1.xml is encrypted"},
    {"UnknownMethod", [] { return SheetEntryChanged([](Entry& sheet) { sheet.method = 14; }); },
     "cannot be read: the part xl/worksheets/sheet1.xml is compressed by method 14"},
    {"MissingWorkbookPart",
     [] {
         return Changed([](std::vector<Entry>& entries) {
             // Renaming the part leaves the package without a workbook part while its sheet part
             // remains.
             Named(entries, "xl/workbook.xml").name = "xl/other.xml";
         });
     },
     "is damaged: the workbook part xl/workbook.xml is missing"},
    {"MissingSheetPart",
     [] {
         return Changed([](std::vector<Entry>& entries) {
             Named(entries, "xl/worksheets/sheet1.xml").name = "xl/worksheets/other.xml";
         });
     },
     "is damaged: the part xl/worksheets/sheet1.xml is missing"},
    {"WordDocument",
     [] { return testzip::Build({testzip::File("word/document.xml", "<w:document/>")}); },
     "is not a workbook: it is a word-processing document"},
    {"PlainZip", [] { return testzip::Build({testzip::File("readme.txt", "hello")}); },
     "is not a workbook: it is a zip archive without a workbook in it"},
    {"MalformedXml",
     [] {
         return SheetEntryChanged([](Entry& sheet) {
             // The data stops inside the value of the t attribute.
             sheet.data = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s";
         });
     },
     "is damaged: in the part xl/worksheets/sheet1.xml, the XML ends inside a tag"},
    {"MarkupInAName",
     [] {
         return SheetEntryChanged(
             [](Entry& sheet) { sheet.data = testzip::Worksheet("<row></row</sheetData>"); });
     },
     "the XML holds a malformed closing tag"},
    {"AttributeWithoutQuotes",
     [] {
         return SheetEntryChanged(
             [](Entry& sheet) { sheet.data = testzip::Worksheet("<row r=1/>"); });
     },
     "the XML holds an attribute value without quotes"},
    {"SharedStringPastTheTable",
     [] {
         // Shared string 5 is asked for, but the table holds only index 0.
         Package package = Package::OneSheet("<row r=\"1\"><c r=\"B1\" t=\"s\"><v>5</v></c></row>");
         package.sharedStrings = Package::SharedStrings({"<t>only</t>"});
         return package.Zip();
     },
     "in the part xl/worksheets/sheet1.xml, cell B1 names shared string 5, which the workbook "
     "lacks"},
    {"ColumnPastTheFormat",
     [] { return Package::OneSheet("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>").Zip(); },
     "a cell has the reference 'XFE1'"},
    {"RowPastTheFormat", [] { return Package::OneSheet("<row r=\"1048577\"/>").Zip(); },
     "a row has the number '1048577'"},
    {"TooManyCellsInARow",
     [] {
         std::string cells;
         for (int i = 0; i < 16385; ++i) {
             cells += "<c/>";
         }
         // Cells without a reference are counted by position, so 16385 of them overflow row 1.
         return Package::OneSheet("<row>" + cells + "</row>").Zip();
     },
     "row 1 holds more than 16384 cells"},
    {"NotANumber",
     [] { return Package::OneSheet("<row r=\"1\"><c r=\"C1\"><v>12abc</v></c></row>").Zip(); },
     "cell C1 holds '12abc' where a number belongs"},
    {"HugeXmlItem",
     [] {
         return SheetEntryChanged([](Entry& sheet) {
             // 20 MiB (20 << 20) of text with no markup makes a single item longer than the 16 MiB
             // limit.
             sheet.data = testzip::Worksheet("<row r=\"1\">" + std::string(20 << 20, 'x'));
         });
     },
     "the XML holds an item longer than 16 MiB"},
};

INSTANTIATE_TEST_SUITE_P(Inputs, BadWorkbook, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& param) {
                             // gtest names each instance after the case, so names must be unique
                             // and use only letters and digits.
                             return std::string(param.param.name);
                         });

TEST(BadWorkbookFile, AMissingFileOrAFolderRaisesWithItsName) {
    TempFolder folder;
    // File("") appends an empty name and so yields the folder itself.
    for (const UnicodeString& path : {folder.File("none.xlsx"), folder.File("")}) {
        try {
            TXlsFile book(path);
            FAIL() << "no error";
        } catch (const EXlsError& error) {
            EXPECT_NE(std::string(error.what()).find(DisplayPath(path)), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
