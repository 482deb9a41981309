// The .xls fixtures that a real office suite saved (tests/fixtures/xls), read through TXlsFile.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/sheet/XlsFile.h"

namespace {

// Path of a fixture in the xls folder under LUMAVAR_FIXTURE_DIR, converted from UTF-8.
UnicodeString Fixture(const char* name) {
    return FromUtf8(std::string(LUMAVAR_FIXTURE_DIR) + "/xls/" + name);
}

std::string KindOf(const TCellValue& value) {
    static const char* const kKinds[] = {"empty", "number", "date",   "boolean",
                                         "error", "text",   "formula"};
    // Looks the name up by the enum's numeric value, so this list must keep the order of
    // TCellKind's values; a kind past the seventh has no entry here.
    return kKinds[static_cast<int>(value.Kind)];
}

TEST(XlsFixtures, TheLinkTableKeepsKindsTextsAndRows) {
    TXlsFile file(Fixture("links.xls"));
    ASSERT_EQ(file.SheetCount(), 1);
    // Sheets are numbered from 1; 0 and one past the count raise EXlsError, as the sheets test
    // below checks.
    file.SelectSheet(1);
    // Rows 9 and 10 hold nothing but their height; row 8 only a formatted blank cell.
    EXPECT_EQ(file.SheetRowCount(), 10);
    EXPECT_EQ(file.SheetColumnCount(), 4);

    // One expected cell: its 1-based row and column, the name that KindOf gives, and the text that
    // CellValueAt reports.
    struct Expected {
        int row;
        int column;
        const char* kind;
        const char16_t* text;  // for texts and for the text result of a formula
    };
    // Row 11 and column 5 lie past the counts checked above, yet they must read as empty rather
    // than raise.
    for (const Expected& e : {
             Expected{1, 1, "text", u"Texto"},
             Expected{1, 4, "text", u"Otro"},
             Expected{
                 2, 1, "text",
                 u"Muro cortina fachada norte \u2013 \u00E1\u00E9\u00ED\u00F3\u00FA \u00F1 \u00E7"},
             Expected{2, 2, "text",
                      u"C:\\Proyectos\\Edificio \u00D1and\u00FA\\planos\\fachada 01.pdf"},
             Expected{2, 4, "number", u""},
             Expected{3, 1, "text", u"Forjado Gr\u00F6\u00DFe \u0153 \u20AC"},
             Expected{3, 2, "text", u"\\\\servidor\\obras\\forjado planta 2.dwg"},
             Expected{3, 4, "date", u""},
             Expected{4, 1, "number", u""},
             Expected{4, 2, "formula", u"documento.pdf"},
             Expected{4, 3, "number", u""},  // a boolean, which this suite saves as a number
             Expected{4, 4, "formula", u""},
             Expected{5, 1, "empty", u""},
             Expected{5, 4, "empty", u""},
             Expected{6, 1, "text", u"   "},
             Expected{6, 2, "text", u"\tPalabra\n"},
             Expected{6, 3, "text", u"   Informe\t \n"},
             Expected{7, 1, "text",
                      u"Ventana V-12 \u2610 \u4E2D\u6587 \u0395\u03BB\u03BB\u03AC\u03B4\u03B1"},
             Expected{8, 2, "empty", u""},
             Expected{10, 1, "empty", u""},
             Expected{11, 1, "empty", u""},
             Expected{1, 5, "empty", u""},
         }) {
        const TCellValue value = file.CellValueAt(e.row, e.column);
        EXPECT_EQ(KindOf(value), e.kind) << e.row << "," << e.column;
        // The expected text is empty for kinds that are not text, except for a formula whose
        // result is text, which carries it here.
        EXPECT_EQ(value.Text, e.text) << e.row << "," << e.column;
        // Only the text kind counts as a string; a formula with a text result does not.
        EXPECT_EQ(CellValueIsString(value), std::string(e.kind) == "text");
    }
    // The loop checked only kinds; these lines pin the values of the number, date and formula
    // cells.
    EXPECT_EQ(file.CellValueAt(2, 4).Number, 1234.5);
    EXPECT_EQ(file.CellValueAt(3, 4).Number, 45366);  // 2024-03-15
    EXPECT_EQ(file.CellValueAt(4, 4).Number, 5);
}

TEST(XlsFixtures, SheetsStandInTheWorkbooksOrderHiddenOnesIncluded) {
    TXlsFile file(Fixture("sheets.xls"));
    ASSERT_EQ(file.SheetCount(), 3);
    // The hidden second sheet keeps its place in the numbering instead of being skipped.
    const char16_t* const first[] = {u"Texto", u"hoja oculta", u"tercera hoja"};
    const int rows[] = {2, 1, 1};
    const int columns[] = {2, 1, 3};
    for (int number = 1; number <= 3; ++number) {
        file.SelectSheet(number);
        EXPECT_EQ(file.CellValueAt(1, 1).Text, first[number - 1]);
        EXPECT_EQ(file.SheetRowCount(), rows[number - 1]);
        EXPECT_EQ(file.SheetColumnCount(), columns[number - 1]);
    }
    // Both ends out of range throw: one past the count here, and 0 on the next line.
    EXPECT_THROW(file.SelectSheet(4), EXlsError);
    EXPECT_THROW(file.SelectSheet(0), EXlsError);
}

TEST(XlsFixtures, AWideSheetReadsAsFarAsColumnIV) {
    TXlsFile file(Fixture("wide.xls"));
    file.SelectSheet(1);
    EXPECT_EQ(file.SheetRowCount(), 3);
    EXPECT_EQ(file.SheetColumnCount(), 256);
    EXPECT_EQ(file.CellValueAt(1, 1).Text, u"A");
    EXPECT_EQ(file.CellValueAt(1, 2).Text, u"medio");
    EXPECT_EQ(file.CellValueAt(1, 255).Text, u"medio");
    EXPECT_EQ(file.CellValueAt(1, 256).Text, u"IV");
    EXPECT_EQ(file.CellValueAt(2, 256).Number, 256);
    EXPECT_EQ(file.CellValueAt(3, 255).Text, u"IU3");
    EXPECT_EQ(file.CellValueAt(3, 256).Kind, TCellKind::Empty);
    // Columns past the sheet's 256 but within 16384 read as empty; 16385 is out of range and
    // throws.
    EXPECT_EQ(file.CellValueAt(1, 16384).Kind, TCellKind::Empty);
    EXPECT_THROW(file.CellValueAt(1, 16385), EXlsError);
}

TEST(XlsFixtures, SharedStringsSplitAcrossContinueRecordsReadWhole) {
    // The table runs over five CONTINUE records; the splits fall inside 8-bit and 16-bit texts.
    std::ifstream source(std::string(LUMAVAR_FIXTURE_DIR) + "/xls/src/sst.csv");
    std::vector<UnicodeString> lines;
    for (std::string line; std::getline(source, line);) {
        lines.push_back(FromUtf8(line));
    }
    // The expected texts, one per line, in the order of rows 1 to 80 of column 1.
    ASSERT_EQ(lines.size(), 80u);
    TXlsFile file(Fixture("sst.xls"));
    file.SelectSheet(1);
    // All 80 rows must be present before they are compared with the 80 lines.
    ASSERT_EQ(file.SheetRowCount(), 80);
    for (int row = 1; row <= 80; ++row) {
        const TCellValue value = file.CellValueAt(row, 1);
        EXPECT_TRUE(CellValueIsString(value)) << row;
        // Row r compares with line r - 1, since rows count from 1.
        EXPECT_EQ(CellValueText(value), lines[static_cast<std::size_t>(row - 1)]) << row;
    }
}

}  // namespace
