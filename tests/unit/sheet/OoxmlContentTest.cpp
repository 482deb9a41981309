/*
 * Checks how an .xlsx workbook's cells, shared strings, styles, column settings and sheet list are
 * read, each test building a package with testzip::Package, zipping it and opening it through
 * OpenFirstSheet. Results come through CellValueAt, with rows and columns counted from 1, together
 * with SheetRowCount and SheetColumnCount, so most tests state the expected sheet size as well as
 * each cell's kind, text and number. Several tests put many small cases in one row, one per
 * column, so a cell's column tells which case it came from.
 */
#include <gtest/gtest.h>

#include "sheet/OpenWorkbook.h"
#include "sheet/PackageBuilder.h"

namespace {

using testzip::Package;

class OoxmlContent : public ::testing::Test {
protected:
    // The fixture's folder is handed to every book a test opens; the test that zips edited entries
    // itself calls OpenFirstSheet directly with the same folder.
    std::unique_ptr<TXlsFile> Open(const Package& package) {
        return OpenFirstSheet(folder, package.Zip());
    }
    TempFolder folder;
};

// Traced: the first row fills A1 and, with no r, B1, whose two runs join as 'Two runs'; the next
// row without r becomes row 2, its cells filling columns 1 to 3 with the bare <c/> left empty; the
// empty row 6 still counts, and row 4, written after it, holds C4 twice and A4 out of order.
TEST_F(OoxmlContent, InlineStringsRowsWithoutCellsAndPlacesLeftOut) {
    auto book = Open(Package::OneSheet(
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Inline</t></is></c>"
        "<c t=\"inlineStr\"><is><r><t xml:space=\"preserve\">Two </t></r>"
        "<r><rPr><b/></rPr><t>runs</t></r></is></c></row>"
        "<row><c><v>3</v></c><c/><c t=\"inlineStr\"><is><t>third</t></is></c></row>"
        "<row r=\"6\"/>"
        "<row r=\"4\"><c r=\"C4\" t=\"inlineStr\"><is><t>late</t></is></c>"
        "<c r=\"A4\"><v>1</v></c><c r=\"C4\" t=\"inlineStr\"><is><t>again</t></is></c></row>"));
    // Six rows because the cell-less row 6 counts; three columns because no cell lies past C.
    EXPECT_EQ(book->SheetRowCount(), 6);
    EXPECT_EQ(book->SheetColumnCount(), 3);
    EXPECT_EQ(book->CellValueAt(1, 1).Text, u"Inline");
    EXPECT_EQ(book->CellValueAt(1, 2).Text, u"Two runs");
    EXPECT_EQ(book->CellValueAt(2, 1).Kind, TCellKind::Number);  // a row and a cell without r
    EXPECT_EQ(book->CellValueAt(2, 2).Kind, TCellKind::Empty);
    EXPECT_EQ(book->CellValueAt(2, 3).Text, u"third");
    EXPECT_EQ(book->CellValueAt(4, 3).Text, u"again");  // the last cell at a place holds
    EXPECT_DOUBLE_EQ(book->CellValueAt(4, 1).Number, 1.0);
    EXPECT_EQ(book->CellValueAt(6, 1).Kind, TCellKind::Empty);
}

// The same as the twin after an out-of-order cell above, in a sheet whose cells are otherwise
// in order.
TEST_F(OoxmlContent, OfTwoCellsAtOnePlaceOneRightAfterTheOtherTheLastHolds) {
    // Here the duplicates sit next to each other: A1 and B1 end with their second value, and a
    // bare <c r="C1"/> after a C1 holding 3 leaves C1 empty, so a later empty cell at a place
    // clears the earlier one rather than being skipped.
    auto book = Open(Package::OneSheet(
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>first</t></is></c>"
        "<c r=\"A1\" t=\"inlineStr\"><is><t>last</t></is></c><c r=\"B1\"><v>1</v></c>"
        "<c r=\"B1\"><v>2</v></c><c r=\"C1\"><v>3</v></c><c r=\"C1\"/></row>"));
    EXPECT_EQ(book->CellValueAt(1, 1).Text, u"last");
    EXPECT_DOUBLE_EQ(book->CellValueAt(1, 2).Number, 2.0);
    EXPECT_EQ(book->CellValueAt(1, 3).Kind, TCellKind::Empty);
}

// Each case pairs a shared-string item with the text it must read as. Besides rich-text runs and
// dropped phonetic parts, the cases cover named and numeric references, an unknown named reference
// kept as written, _xHHHH_ escapes with _x005F_ escaping the underscore so the escape after it
// stays literal, literal CR and CRLF reading as LF while &#13; and _x000D_ give CR, trimming
// unless xml:space is preserve, a lone space kept, runs trimmed one by one, and a bad UTF-8 byte
// read as U+FFFD.
TEST_F(OoxmlContent, SharedStringsKeepTheTextOfRunsAndDropPhoneticRuns) {
    const std::vector<std::pair<std::string, std::u16string>> cases{
        {"<t>Plain</t>", u"Plain"},
        {"<r><t xml:space=\"preserve\">Rich </t></r><r><rPr><b/></rPr><t>text</t></r>",
         u"Rich text"},
        {"<t>\xE6\x9D\xB1\xE4\xBA\xAC</t><rPh sb=\"0\" eb=\"2\"><t>TOKYO</t></rPh>"
         "<phoneticPr fontId=\"1\"/>",
         u"\u6771\u4EAC"},
        {"<r><t>Run</t></r><rPh sb=\"0\" eb=\"1\"><t>ran</t></rPh><r><t>s</t></r>", u"Runs"},
        {"<t>a &amp; b &lt;c&gt; &quot;&apos; &#233;&#x4E2D; &unknown;</t>",
         u"a & b <c> \"' \u00E9\u4E2D &unknown;"},
        {"<t>line_x000D__x000A_two _x005F_x0041_ _x00e9_</t>", u"line\r\ntwo _x0041_ \u00E9"},
        {"<t>one\r\ntwo\rthree&#13;four_x000D_five</t>", u"one\ntwo\nthree\rfour\rfive"},
        {"<t xml:space=\"preserve\">\r\nkept\r</t>", u"\nkept\n"},
        {"<t>  trimmed\t</t>", u"trimmed"},
        {"<t xml:space=\"preserve\">  kept  </t>", u"  kept  "},
        {"<t> </t>", u" "},
        // Only white space written as such is trimmed, not what a reference gives.
        {"<t>a&#13;</t>", u"a\r"},
        {"<t>\t&#10;&#9;b&#32;\n</t>", u"\n\tb "},
        {"<t> &#13; </t>", u"\r"},
        {"<r><t>&#9;a </t></r><r><t> b&#x0A;</t></r>", u"\tab\n"},
        {"<t>&#10;<!-- between -->  c <![CDATA[ d ]]> </t>", u"\n  c  d"},
        {"<t><![CDATA[<raw> & stuff]]></t>", u"<raw> & stuff"},
        {"<t/>", u""},
        {"<t>bad \xFF byte</t>", u"bad \uFFFD byte"},
    };
    // One row holds one shared-string cell per case, cell i pointing at string i, so case i lands
    // in column i + 1 and a failure prints the case's XML.
    std::vector<std::string> items;
    std::string row = "<row r=\"1\">";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        items.push_back(cases[i].first);
        row += "<c t=\"s\"><v>" + std::to_string(i) + "</v></c>";
    }
    Package package = Package::OneSheet(row + "</row>");
    package.sharedStrings = Package::SharedStrings(items);
    auto book = Open(package);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        TCellValue value = book->CellValueAt(1, static_cast<int>(i) + 1);
        EXPECT_TRUE(CellValueIsString(value)) << cases[i].first;
        EXPECT_EQ(CellValueText(value), cases[i].second) << cases[i].first;
    }
}

// Traced per column: B1's style 1 uses built-in format 14 and reads as a date; C1's format 164 is
// a date though its xf lacks applyNumberFormat; D1's format 165 puts m inside quotes, text and not
// minutes, so it stays a number; K1's [h]:mm is elapsed time, a date kind; O1's format 167 has m
// only after _ and d only after a backslash, so it is a number. A1 is a number though cellStyleXfs
// lists format 14, and N1's style 99, past the six xfs, does not stop reading.
TEST_F(OoxmlContent, EachCellTypeGivesItsKind) {
    Package package = Package::OneSheet(
        "<row r=\"1\"><c r=\"A1\"><v>1.5</v></c><c r=\"B1\" s=\"1\"><v>45352</v></c>"
        "<c r=\"C1\" s=\"2\"><v>45352</v></c><c r=\"D1\" s=\"3\"><v>7</v></c>"
        "<c r=\"E1\" t=\"b\"><v>1</v></c><c r=\"F1\" t=\"e\"><v>#N/A</v></c>"
        "<c r=\"G1\" t=\"str\"><f>\"a\"&amp;\"b\"</f><v>ab</v></c>"
        "<c r=\"H1\" t=\"s\"><f>A1</f><v>0</v></c><c r=\"I1\"><f>1+1</f><v>2</v></c>"
        "<c r=\"J1\" t=\"d\"><v>2024-03-01T12:00:00</v></c><c r=\"K1\" s=\"4\"><v>1.25</v></c>"
        "<c r=\"L1\" s=\"3\"/><c r=\"M1\" t=\"s\"><v>0</v></c>"
        "<c r=\"N1\" t=\"n\" s=\"99\"><v>-2E-3</v></c><c r=\"O1\" s=\"5\"><v>2</v></c></row>");
    package.sharedStrings = Package::SharedStrings({"<t>shared</t>"});
    package.styles =
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<numFmts count=\"4\"><numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"0.00 &quot;m&quot;\"/>"
        "<numFmt numFmtId=\"166\" formatCode=\"[h]:mm\"/>"
        "<numFmt numFmtId=\"167\" formatCode=\"[Red][$-409]#,##0_m;\\d\"/></numFmts>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\"/></cellStyleXfs>"
        "<cellXfs count=\"6\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\" applyNumberFormat=\"1\"/>"
        "<xf numFmtId=\"164\"><alignment/></xf><xf numFmtId=\"165\"/><xf numFmtId=\"166\"/>"
        "<xf numFmtId=\"167\"/></cellXfs></styleSheet>";
    auto book = Open(package);
    // Formulas give Formula whatever their t, including a shared-string result at H1; J1's t="d"
    // ISO date reads as a date; L1 has a style but no value and is empty.
    const std::vector<TCellKind> kinds{
        TCellKind::Number,  TCellKind::DateTime, TCellKind::DateTime, TCellKind::Number,
        TCellKind::Boolean, TCellKind::Error,    TCellKind::Formula,  TCellKind::Formula,
        TCellKind::Formula, TCellKind::DateTime, TCellKind::DateTime, TCellKind::Empty,
        TCellKind::Text,    TCellKind::Number,   TCellKind::Number};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(book->CellValueAt(1, static_cast<int>(i) + 1).Kind, kinds[i])
            << "column " << i + 1;
    }
    EXPECT_EQ(book->SheetColumnCount(), 15);
    EXPECT_DOUBLE_EQ(book->CellValueAt(1, 5).Number, 1.0);
    // 2024-03-01 is serial 45352 in the 1900 date system, and 12:00 adds half a day, so J1 reads
    // 45352.5.
    EXPECT_DOUBLE_EQ(book->CellValueAt(1, 10).Number, 45352.5);
    EXPECT_DOUBLE_EQ(book->CellValueAt(1, 14).Number, -0.002);
}

// Some writers leave <v> empty in a cell without a value: whatever its type, it holds none, as a
// cell without <v> does, and the workbook still reads.
TEST_F(OoxmlContent, AnEmptyValueIsNoValueWhateverTheCellsType) {
    // Nine cells of every type with <v/> or <v></v>, one with its <v> between line breaks; A1's
    // style 4 lies past the two xfs given.
    const std::vector<std::string> cells{
        "<c r=\"A1\" s=\"4\" t=\"s\"><v/></c>", "<c r=\"B1\" t=\"s\"><v></v></c>",
        "<c r=\"C1\" t=\"n\"><v></v></c>",      "<c r=\"D1\"><v/></c>",
        "<c r=\"E1\" s=\"1\"><v></v></c>",      "<c r=\"F1\" t=\"b\"><v></v></c>",
        "<c r=\"G1\" t=\"e\"><v/></c>",         "<c r=\"H1\" t=\"d\"><v></v></c>",
        "<c r=\"I1\" t=\"s\">\n<v></v>\n</c>",
    };
    std::string row = "<row r=\"1\">";
    for (const std::string& cell : cells) {
        row += cell;
    }
    Package package =
        Package::OneSheet(row + "</row><row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c></row>");
    package.sharedStrings = Package::SharedStrings({"<t>after</t>"});
    package.styles =
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
    auto book = Open(package);
    // Cells without a value still widen the sheet: all nine count as columns.
    EXPECT_EQ(book->SheetColumnCount(), static_cast<int>(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const TCellValue value = book->CellValueAt(1, static_cast<int>(i) + 1);
        EXPECT_EQ(value.Kind, TCellKind::Empty) << cells[i];
        EXPECT_EQ(value.Number, 0) << cells[i];
    }
    // Row 2's shared string still reads, so the empty values did not disturb what follows them.
    EXPECT_EQ(book->CellValueAt(2, 1).Text, u"after");
}

// Some writers give every plain text the type of a formula's text result, without a formula.
TEST_F(OoxmlContent, ATextTypedAsAFormulaResultIsTextUnlessItHasAFormula) {
    struct Case {
        const char* cell;
        TCellKind kind;
        std::u16string text;
    };
    // A t="str" cell without a formula keeps its <v> text exactly, white space included, and an
    // empty <v> gives empty text rather than the empty cell an empty t="s" value gives; with a
    // formula before or after <v> it is a formula and carries no text. An inlineStr cell takes
    // text from <v> as well as from <is>, and is empty when it holds nothing or only a line break.
    const std::vector<Case> cases{
        {"<c r=\"A1\" t=\"str\"><v>Move samples</v></c>", TCellKind::Text, u"Move samples"},
        {"<c r=\"A1\" t=\"str\">\n<v> a &amp; b\t</v>\n</c>", TCellKind::Text, u" a & b\t"},
        {"<c r=\"A1\" t=\"str\"><v></v></c>", TCellKind::Text, u""},
        {"<c r=\"A1\" t=\"str\"/>", TCellKind::Empty, u""},
        {"<c r=\"A1\" t=\"str\"><f>\"a\"</f><v>a</v></c>", TCellKind::Formula, u""},
        {"<c r=\"A1\" t=\"str\"><v>a</v><f>\"a\"</f></c>", TCellKind::Formula, u""},
        {"<c r=\"A1\" t=\"inlineStr\"><v>in v</v></c>", TCellKind::Text, u"in v"},
        {"<c r=\"A1\" t=\"inlineStr\"/>", TCellKind::Empty, u""},
        {"<c r=\"A1\" t=\"inlineStr\">\n</c>", TCellKind::Empty, u""},
        {"<c r=\"A1\" t=\"inlineStr\"><f>A2</f><is><t>x</t></is></c>", TCellKind::Formula, u""},
    };
    for (const Case& c : cases) {
        auto book = Open(Package::OneSheet(std::string("<row r=\"1\">") + c.cell + "</row>"));
        TCellValue value = book->CellValueAt(1, 1);
        EXPECT_EQ(value.Kind, c.kind) << c.cell;
        EXPECT_EQ(value.Text, c.text) << c.cell;
    }
}

// As in shared strings, literal CRLF and CR become LF while &#13; stays CR, here in an inline
// <is>, in a str <v> and in an inlineStr <v>.
TEST_F(OoxmlContent, LineEndsInCellTextsReadAsLf) {
    auto book = Open(Package::OneSheet(
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a\r\nb\rc&#13;d</t></is></c>"
        "<c r=\"B1\" t=\"str\"><v>a\r\nb\rc&#13;d</v></c>"
        "<c r=\"C1\" t=\"inlineStr\"><v>a\r\nb\rc&#13;d</v></c></row>"));
    for (int column = 1; column <= 3; ++column) {
        EXPECT_EQ(book->CellValueAt(1, column).Text, u"a\nb\nc\rd") << column;
    }
}

// activeTab points at the second sheet and the first sheet's part is named sheet2.xml, yet sheet 1
// is the one listed first in the workbook. The first sheet's XML uses an x: prefix for the
// spreadsheet namespace, and the fourth value of each sheet is written absolute for the first and
// with . and .. segments for the second; the chart sheet, with an empty fourth value, still counts
// as a sheet.
TEST_F(OoxmlContent, SheetOneIsFirstInTheWorkbookOrderWhateverTheActiveSheetAndPartNames) {
    Package package;
    package.bookViews = "<bookViews><workbookView activeTab=\"1\"/></bookViews>";
    package.sheets.push_back(
        {"First", "xl/worksheets/sheet2.xml",
         "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<x:sheetData><x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>first</x:t>"
         "</x:is></x:c></x:row></x:sheetData></x:worksheet>",
         "/xl/worksheets/sheet2.xml"});
    package.sheets.push_back({"Second", "xl/worksheets/sheet1.xml",
                              testzip::Worksheet("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>"
                                                 "<t>second</t></is></c></row>"),
                              "./worksheets/../worksheets/sheet1.xml"});
    package.sheets.push_back({"Chart",
                              "xl/chartsheets/sheet1.xml",
                              "<chartsheet xmlns=\"http://schemas.openxmlformats.org/"
                              "spreadsheetml/2006/main\"><sheetViews><sheetView "
                              "workbookViewId=\"0\"/></sheetViews><drawing r:id=\"rId1\"/>"
                              "</chartsheet>",
                              {}});
    auto book = Open(package);
    EXPECT_EQ(book->SheetCount(), 3);
    EXPECT_EQ(book->CellValueAt(1, 1).Text, u"first");
    // SelectSheet counts from 1 in workbook order.
    book->SelectSheet(2);
    EXPECT_EQ(book->CellValueAt(1, 1).Text, u"second");
    book->SelectSheet(3);  // a chart sheet has no cells
    EXPECT_EQ(book->SheetRowCount(), 0);
    EXPECT_EQ(book->SheetColumnCount(), 0);
}

TEST_F(OoxmlContent, PartNamesMatchWhateverTheirCaseSeparatorsAndStorage) {
    Package package = Package::OneSheet(
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>found</t></is></c></row>");
    package.deflate = false;
    // Entries are stored without compression and then renamed, the sheet with upper case and
    // backslashes and the workbook part with a leading slash, and both must still be found.
    std::vector<testzip::Entry> entries = package.Entries();
    for (testzip::Entry& entry : entries) {
        if (entry.name == "xl/worksheets/sheet1.xml") {
            entry.name = "XL\\Worksheets\\Sheet1.XML";
        } else if (entry.name == "xl/workbook.xml") {
            entry.name = "/xl/workbook.xml";
        }
    }
    // Zips the edited entries directly, since Open would zip the package under its own names.
    auto book = OpenFirstSheet(folder, testzip::Build(entries));
    EXPECT_EQ(book->CellValueAt(1, 1).Text, u"found");
}

// Every case has a value in A1, so the count starts at 1 and grows only through a range with a
// setting of its own: a custom width, a style, hidden, a bestFit width or an outline level. A
// range ending at 1024, 16384 or 20000 does not widen the sheet, a range stating only customWidth
// false and style 0 adds nothing, and ranges with min 0 or with min above max are ignored.
TEST_F(OoxmlContent, ColumnSettingsCountOnlyWithSettingsOfTheirOwnAndNotToTheRowsEnd) {
    struct Case {
        const char* cols;
        int columns;
    };
    const Case cases[] = {
        {"<col min=\"1\" max=\"3\" width=\"20\" customWidth=\"1\"/>", 3},
        {"<col min=\"2\" max=\"2\" style=\"4\"/>", 2},
        {"<col min=\"7\" max=\"7\" hidden=\"1\"/>", 7},
        {"<col min=\"4\" max=\"4\" width=\"15\" bestFit=\"1\"/>", 4},
        {"<col min=\"5\" max=\"6\" width=\"9\" outlineLevel=\"1\"/>", 6},
        // Formatting of whole rows, as Excel and LibreOffice write it.
        {"<col min=\"1\" max=\"16384\" style=\"1\"/>", 1},
        {"<col min=\"3\" max=\"16384\" width=\"10\" customWidth=\"1\"/>", 1},
        {"<col min=\"2\" max=\"20000\" style=\"1\"/>", 1},
        {"<col collapsed=\"false\" customWidth=\"true\" hidden=\"false\" outlineLevel=\"0\" "
         "max=\"1024\" min=\"5\" style=\"0\" width=\"20\"/>",
         1},
        // Ranges that only restate the defaults.
        {"<col collapsed=\"false\" customWidth=\"false\" hidden=\"false\" outlineLevel=\"0\" "
         "max=\"1025\" min=\"1\" style=\"0\" width=\"11.52\"/>",
         1},
        {"<col customWidth=\"false\" max=\"8\" min=\"5\" style=\"0\" width=\"11.52\"/>", 1},
        {"<col min=\"0\" max=\"3\" style=\"1\"/><col min=\"9\" max=\"4\" style=\"1\"/>", 1},
    };
    for (const Case& c : cases) {
        auto book = Open(Package::OneSheet("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>",
                                           std::string("<cols>") + c.cols + "</cols>"));
        EXPECT_EQ(book->SheetColumnCount(), c.columns) << c.cols;
    }
}

// XFD is column 16384, the format's last; a sheet with no rows reads as 0 by 0 and CellValueAt(1,
// 1) still answers Empty.
TEST_F(OoxmlContent, TheFormatsLastColumnReadsAndASheetWithoutRowsIsEmpty) {
    auto wide = Open(Package::OneSheet(
        "<row r=\"2\"><c r=\"XFD2\" t=\"inlineStr\"><is><t>edge</t></is></c></row>"));
    EXPECT_EQ(wide->SheetColumnCount(), 16384);
    EXPECT_EQ(wide->CellValueAt(2, 16384).Text, u"edge");

    auto empty = Open(Package::OneSheet(""));
    EXPECT_EQ(empty->SheetRowCount(), 0);
    EXPECT_EQ(empty->SheetColumnCount(), 0);
    EXPECT_EQ(empty->CellValueAt(1, 1).Kind, TCellKind::Empty);
}

}  // namespace

// The reader takes the usual compact forms of cells and shared strings whole, and any other
// form tag by tag: both ways must read the same, errors included.
TEST_F(OoxmlContent, CellsAndStringsReadTheSameWrittenCompactOrLoose) {
    // The cells cover every type, attributes in either quote style and order, a cell without r at
    // K1, an unknown attribute and empty values; they refer to the five strings below, J1's index
    // written with spaces around it.
    const std::vector<std::string> cells{
        "<c r=\"A1\" t=\"s\"><v>0</v></c>",
        "<c r=\"B1\"><v>1.5</v></c>",
        "<c r=\"C1\" t=\"b\"><v>1</v></c>",
        "<c r=\"D1\" t=\"e\"><v>#N/A</v></c>",
        "<c r=\"E1\" t=\"str\"><v>x</v></c>",
        "<c r=\"F1\" t=\"inlineStr\"><v>a &amp; b</v></c>",
        "<c r=\"G1\" t=\"d\"><v>2024-03-01T12:00:00</v></c>",
        "<c r=\"H1\" s=\"1\"/>",
        "<c r=\"I1\"></c>",
        "<c t='s' r='J1'><v> 1 </v></c>",
        "<c><v>7</v></c>",
        "<c r=\"L1\" t=\"n\" x=\"ignored\"><v>-2E-3</v></c>",
        "<c r=\"M1\" t=\"s\"><v>2</v></c><c r=\"N1\" t=\"s\"><v>3</v></c>",
        "<c r=\"O1\" t=\"s\"><v>4</v></c><c r=\"P1\" t=\"s\"><v>1</v></c>",
        "<c r=\"Q1\" t=\"s\"><v></v></c><c r=\"R1\" t=\"n\"><v/></c>",
    };
    const std::vector<std::string> strings{"<t>plain</t>", "<t xml:space=\"preserve\">  kept  </t>",
                                           "<t>  trimmed </t>",
                                           "<t>a_x0041_b &amp; &#233;\xC3\xB1</t>", "<t></t>"};
    // Inserts a line break after each <c, <row and </row tag name and after each <si>, still
    // well-formed XML but no longer the compact form; the loop steps past the inserted break so
    // the same match is not found again.
    const auto loosen = [](std::string xml) {
        for (const char* tag : {"<c", "<row", "</row"}) {
            const std::string_view name = tag;
            for (std::size_t at = 0; (at = xml.find(name, at)) != std::string::npos;
                 at += name.size() + 1) {
                xml.insert(at + name.size(), "\n");
            }
        }
        for (std::size_t at = 0; (at = xml.find("<si>", at)) != std::string::npos; at += 5) {
            xml.insert(at + 4, "\n");
        }
        return xml;
    };
    // Opens one package and flattens the result into a string, the size and then kind, UTF-8 text
    // and number of every cell, or the message of an EXlsError, so compact and loose reads compare
    // as a whole.
    const auto read = [&](const std::string& sheetData, bool loose) {
        Package package = Package::OneSheet(loose ? loosen(sheetData) : sheetData);
        package.sharedStrings = Package::SharedStrings(strings);
        if (loose) {
            package.sharedStrings = loosen(*package.sharedStrings);
        }
        std::string got;
        try {
            auto book = Open(package);
            got = std::to_string(book->SheetRowCount()) + "x" +
                  std::to_string(book->SheetColumnCount());
            for (int row = 1; row <= book->SheetRowCount(); ++row) {
                for (int column = 1; column <= book->SheetColumnCount(); ++column) {
                    TCellValue value = book->CellValueAt(row, column);
                    got += " " + std::to_string(static_cast<int>(value.Kind)) + ":" +
                           ToUtf8(value.Text) + ":" + std::to_string(value.Number);
                }
            }
        } catch (const EXlsError& error) {
            got = error.what();
        }
        return got;
    };
    std::string all = "<row r=\"1\">";
    for (const std::string& cell : cells) {
        all += cell;
    }
    // Row 3 carries r twice, then a bare <row/> and row 6 in single quotes. The expected 6 rows
    // show the first r wins: rows 1, 3, then 4 for the bare row, and 6.
    all +=
        "</row><row r=\"3\" spans=\"1:2\" r=\"9\"><c><v>5</v></c></row><row/>"
        "<row r='6' ht=\"20\"/>";
    const std::string compact = read(all, false);
    EXPECT_NE(compact.find(" 5:plain:"), std::string::npos) << compact;
    // 18 columns: A to I, J1, K for the cell without r, L, and M to R, two cells per entry.
    EXPECT_EQ(compact.substr(0, 5), "6x18 ") << compact;
    EXPECT_EQ(read(all, true), compact);
    // Each bad cell makes the sheet fail as damaged: a reference with the row before the column,
    // string index 9 of five, an unknown type, a number that is not one, and row 0; the loose form
    // must fail with the same message.
    for (const char* bad :
         {"<c r=\"1A\"><v>1</v></c>", "<c r=\"A1\" t=\"s\"><v>9</v></c>", "<c r=\"A1\" t=\"q\"/>",
          "<c r=\"A1\"><v>one</v></c>", "</row><row r=\"0\">"}) {
        const std::string sheetData = std::string("<row r=\"1\">") + bad + "</row>";
        const std::string error = read(sheetData, false);
        EXPECT_NE(error.find("damaged"), std::string::npos) << error;
        EXPECT_EQ(read(sheetData, true), error);
    }
}
