/*
 * Builds BIFF workbooks record by record with the bifftest helpers and reads them back through
 * OpenBiffWorkbook. Each test writes records into the single sheet "Hoja", with optional global
 * records and shared strings, then checks each cell's kind, number and text through Show, plus the
 * sheet's row and column counts. Other tests cover the date rules for format codes, embedded
 * charts, column settings, sheet order and a workbook held in a compound file's mini stream.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/sheet/NumberFormats.h"
#include "platform/sheet/WorkbookReader.h"
#include "sheet/BiffTestFiles.h"

using namespace bifftest;

namespace {

const UnicodeString kPath = u"C:\\x\\links.xls";

SheetCells ReadSheet(const Workbook& workbook, int index = 0) {
    // The same path is passed for every workbook; it is used only in error messages.
    std::unique_ptr<WorkbookReader> reader = OpenBiffWorkbook(XlsFile(workbook), kPath);
    SheetCells cells;
    reader->ReadSheet(index, cells);
    return cells;
}

SheetCells ReadCells(const Bytes& records, const Bytes& globals = {}, const Bytes& sst = {}) {
    return ReadSheet(Workbook{globals, sst, {{u"Hoja", records, 0}}});
}

Bytes Records(std::initializer_list<Bytes> records) {
    Bytes out;
    for (const Bytes& record : records) {
        Append(out, record);
    }
    return out;
}

// A cell's value as "kind:number:text"; a place that the sheet does not hold reads as empty.
std::string Show(const SheetCells& cells, int row, int column) {
    // Show takes 1-based places, so the record cell at row 0, column 0 is Show(cells, 1, 1).
    const TCellView value = cells.ViewAt(row, column);
    // Indexed by the integer value of Kind, so this order must match the order of that
    // enumeration.
    static const char* const kKinds[] = {"empty", "number", "date",   "boolean",
                                         "error", "text",   "formula"};
    char number[32];
    std::snprintf(number, sizeof number, "%g", value.Number);
    return std::string(kKinds[static_cast<int>(value.Kind)]) + ":" + number + ":" +
           ToUtf8(value.Text);
}

std::uint32_t RkOfDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // The top 32 bits of the double leave the two low flag bits clear for values such as 1.5, so
    // the result is the float form; adding 1 asks for the value divided by 100.
    return static_cast<std::uint32_t>(bits >> 32);
}

TEST(BiffCells, NumbersInEveryRkEncodingAndAsNumberRecords) {
    // Bit 1 marks an integer kept in the upper 30 bits and bit 0 divides by 100: (12345 << 2) | 3
    // reads 123.45, and -28 | 2 reads -7 by an arithmetic shift.
    const SheetCells cells = ReadCells(Records({
        Rk(0, 0, (42u << 2) | 2),                          // integer
        Rk(0, 1, (12345u << 2) | 3),                       // integer / 100
        Rk(0, 2, RkOfDouble(1.5)),                         // float
        Rk(0, 3, RkOfDouble(1.5) | 1),                     // float / 100
        Rk(0, 4, static_cast<std::uint32_t>(-7 * 4) | 2),  // negative integer
        MulRk(1, 2, {(1u << 2) | 2, RkOfDouble(-0.5), (250u << 2) | 3}),
        Number(2, 0, 3.25),
    }));
    EXPECT_EQ(Show(cells, 1, 1), "number:42:");
    EXPECT_EQ(Show(cells, 1, 2), "number:123.45:");
    EXPECT_EQ(Show(cells, 1, 3), "number:1.5:");
    EXPECT_EQ(Show(cells, 1, 4), "number:0.015:");
    EXPECT_EQ(Show(cells, 1, 5), "number:-7:");
    // MulRk starts at record column 2, so Show column 2 of that row stays empty and its three
    // values fill columns 3 to 5.
    EXPECT_EQ(Show(cells, 2, 2), "empty:0:");
    EXPECT_EQ(Show(cells, 2, 3), "number:1:");
    EXPECT_EQ(Show(cells, 2, 4), "number:-0.5:");
    EXPECT_EQ(Show(cells, 2, 5), "number:2.5:");
    EXPECT_EQ(Show(cells, 3, 1), "number:3.25:");
    // Rows 0 to 2 and columns 0 to 4 give 3 by 5.
    EXPECT_EQ(cells.RowCount(), 3);
    EXPECT_EQ(cells.ColumnCount(), 5);
}

TEST(BiffCells, ANumberInADateStyleIsADate) {
    const Bytes globals = Records({
        Format(164, u"dd/mm/yyyy"),
        Format(165, u"\"Total hours\" 0.00"),
        Format(166, u"[h]:mm"),
        Format(167, u"[Red][<0]0.00;0.00"),
        Format(22, u"0.000"),  // replaces the built-in date format of that number
        Xf(0),
        Xf(14),
        Xf(164),
        Xf(165),
        Xf(166),
        Xf(167),
        Xf(22),
        Xf(47),
        // Codes that end with their records, before the counts that they declare; the second
        // in 16-bit units, cut inside its last one.
        CutShort(Format(168, u"yyyy-mm-dd"), 6),
        CutShort(Format(169, u"hh \u6642"), 1),
        Xf(168),
        Xf(169),
    });
    // Each cell's last argument indexes the XF list in order. Style 6 points at format 22,
    // redefined as 0.000, so a number there stays a number. Style 300 does not exist and falls
    // back to number. Styles 8 and 9 use codes cut short, which still read as dates.
    const SheetCells cells =
        ReadCells(Records({
                      Number(0, 0, 45366, 0),
                      Number(0, 1, 45366, 1),
                      Number(0, 2, 45366, 2),
                      Number(0, 3, 45366, 3),
                      Number(0, 4, 1.25, 4),
                      Number(0, 5, 45366, 5),
                      Number(0, 6, 45366, 6),
                      Rk(0, 7, (600u << 2) | 2, 7),
                      Number(0, 8, 45366, 300),  // a style that the workbook does not have
                      Number(0, 9, 45366, 8),
                      Number(0, 10, 45366, 9),
                  }),
                  globals);
    // The text of 165 is quoted, so it is not a date, and the brackets of 167 hold a colour and a
    // condition; [h]:mm is a date even for 1.25.
    const char* const expected[] = {"number", "date", "date",   "number", "date", "number",
                                    "number", "date", "number", "date",   "date"};
    for (int column = 1; column <= 11; ++column) {
        const std::string shown = Show(cells, 1, column);
        EXPECT_EQ(shown.substr(0, shown.find(':')), expected[column - 1]) << column;
    }
}

TEST(DateFormatCodes, LettersOutsideQuotesEscapesAndBracketsMakeADate) {
    struct Case {
        const char16_t* code;
        bool date;
    };
    // Letters count only outside quotes, escapes and locale or colour brackets; an elapsed-time
    // bracket such as [mm] counts, and an unclosed quote hides everything after it.
    for (const Case& c : {
             Case{u"General", false},
             Case{u"0.00E+00", false},
             Case{u"#,##0.00 \"m\u00B2\"", false},
             Case{u"\"Day\" 0", false},
             Case{u"0\\d", false},
             Case{u"_(* #,##0_);_(* (#,##0)", false},
             Case{u"[$-409]0.00", false},
             Case{u"[Blue]0;[Red]-0", false},
             Case{u"\"TRUE\";\"TRUE\";\"FALSE\"", false},
             Case{u"@", false},
             Case{u"d/m/yy", true},
             Case{u"MMMM YYYY", true},
             Case{u"hh:mm:ss", true},
             Case{u"[$-F800]dddd\\, mmmm dd\\, yyyy", true},
             Case{u"[mm]:ss", true},
             Case{u"\"unclosed", false},
         }) {
        EXPECT_EQ(IsDateFormatCode(c.code), c.date) << ToUtf8(c.code);
    }
    // The built-in checks pin the edges: 14 and 22 are dates while 13 and 23 are not, and likewise
    // 45 and 47 against 44 and 48.
    EXPECT_TRUE(IsBuiltInDateFormat(14));
    EXPECT_TRUE(IsBuiltInDateFormat(22));
    EXPECT_TRUE(IsBuiltInDateFormat(45));
    EXPECT_TRUE(IsBuiltInDateFormat(47));
    EXPECT_FALSE(IsBuiltInDateFormat(13));
    EXPECT_FALSE(IsBuiltInDateFormat(23));
    EXPECT_FALSE(IsBuiltInDateFormat(44));
    EXPECT_FALSE(IsBuiltInDateFormat(48));
}

TEST(BiffCells, TextsFromTheSharedTableAndFromTheCellItself) {
    // RSTRING: the cell, the text, then its formatting runs.
    Bytes rich;
    // Row 0, column 3, style 15, then the text, then one formatting run of four bytes that the
    // reader must skip.
    Put16(rich, 0);
    Put16(rich, 3);
    Put16(rich, 15);
    Append(rich, Text(u"negrita"));
    Put16(rich, 1);
    Put32(rich, 0x00050003);
    // LabelSst(0, 0, 1) names the second shared string, so A1 reads "uno áé".
    const SheetCells cells =
        ReadCells(Records({LabelSst(0, 0, 1), LabelSst(0, 1, 0),
                           Label(0, 2, u"\u0141\u00F3d\u017A"), Record(0x00D6, rich),
                           // an empty text that ends before its option byte
                           CutShort(Label(0, 4, u""), 1)}),
                  {}, Sst({u"cero", u"uno \u00E1\u00E9"}));
    EXPECT_EQ(Show(cells, 1, 1), "text:0:uno \u00E1\u00E9");
    EXPECT_EQ(Show(cells, 1, 2), "text:0:cero");
    EXPECT_EQ(Show(cells, 1, 3), "text:0:\u0141\u00F3d\u017A");
    EXPECT_EQ(Show(cells, 1, 4), "text:0:negrita");
    EXPECT_EQ(Show(cells, 1, 5), "text:0:");
}

TEST(BiffCells, BooleansAndErrors) {
    const SheetCells cells =
        ReadCells(Records({BoolErr(0, 0, 1, false), BoolErr(0, 1, 0, false),
                           BoolErr(0, 2, 0x07, true), BoolErr(0, 3, 0x2A, true)}));
    EXPECT_EQ(Show(cells, 1, 1), "boolean:1:");
    EXPECT_EQ(Show(cells, 1, 2), "boolean:0:");
    EXPECT_EQ(Show(cells, 1, 3), "error:7:#DIV/0!");
    EXPECT_EQ(Show(cells, 1, 4), "error:42:#N/A");
}

TEST(BiffCells, AFormulaIsAFormulaWhateverItsResult) {
    // A text result that goes on in a CONTINUE record, in 16-bit units there.
    Bytes head;
    // Nine characters are declared, but only five 8-bit ones fit here; the CONTINUE record
    // restarts with an option byte of 1, so its four remaining characters are 16-bit, the last
    // being U+0119.
    Put16(head, 9);
    head.push_back(0);
    Append(head, {'d', 'o', 'c', 'u', 'm'});
    const Bytes longText = Record(0x0207, head);
    const Bytes continued = Record(0x003C, {1, 'e', 0, 'n', 0, 't', 0, 0x19, 0x01});
    const SheetCells cells = ReadCells(Records({
        FormulaNumber(0, 0, 5),
        FormulaText(0, 1),
        StringRecord(u"documento.pdf"),
        FormulaText(0, 2),
        Record(0x04BC, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        longText,
        continued,
        Formula(0, 3, {1, 0, 1, 0, 0, 0, 0xFF, 0xFF}),
        Formula(0, 4, {2, 0, 0x17, 0, 0, 0, 0xFF, 0xFF}),
        Formula(0, 5, {3, 0, 0, 0, 0, 0, 0xFF, 0xFF}),
        FormulaText(0, 6),  // its STRING record is missing
        Number(0, 7, 1),
    }));
    EXPECT_EQ(Show(cells, 1, 1), "formula:5:");
    EXPECT_EQ(Show(cells, 1, 2), "formula:0:documento.pdf");
    EXPECT_EQ(Show(cells, 1, 3), "formula:0:document\u0119");
    EXPECT_EQ(Show(cells, 1, 4), "formula:1:");
    EXPECT_EQ(Show(cells, 1, 5), "formula:23:#REF!");
    EXPECT_EQ(Show(cells, 1, 6), "formula:0:");
    EXPECT_EQ(Show(cells, 1, 7), "formula:0:");
    EXPECT_EQ(Show(cells, 1, 8), "number:1:");
}

TEST(BiffCells, RowsAndBlankCellsCountWithoutValues) {
    const SheetCells cells = ReadCells(
        Records({Row(0), Row(1), Row(11), Label(0, 0, u"a"), Blank(1, 3), MulBlank(2, 1, 3)}));
    // Row(11) alone makes 12 rows, and Blank at column 3 makes 4 columns, although neither holds a
    // value.
    EXPECT_EQ(cells.RowCount(), 12);
    EXPECT_EQ(cells.ColumnCount(), 4);
    EXPECT_EQ(Show(cells, 2, 4), "empty:0:");
    EXPECT_EQ(Show(cells, 3, 2), "empty:0:");
    EXPECT_EQ(Show(cells, 3, 4), "empty:0:");
    EXPECT_EQ(Show(cells, 12, 1), "empty:0:");
}

TEST(BiffCells, ColumnSettingsCountUnlessTheyRunToTheLastColumn) {
    struct Case {
        int first;
        int last;
        int columns;
        std::size_t cut = 0;  // bytes left out at the end: the last is reserved
    };
    for (const Case& c :
         {Case{0, 9, 10}, Case{4, 4, 5}, Case{0, 255, 2}, Case{3, 256, 2}, Case{0, 6, 7, 1}}) {
        const SheetCells cells =
            ReadCells(Records({CutShort(ColInfo(c.first, c.last), c.cut), Label(0, 1, u"b")}));
        EXPECT_EQ(cells.ColumnCount(), c.columns) << c.first << ".." << c.last;
        EXPECT_EQ(cells.RowCount(), 1);
    }
}

TEST(BiffCells, TheLastColumnOfTheFormatReads) {
    const SheetCells cells = ReadCells(Records({Label(0, 255, u"IV"), MulBlank(1, 250, 6)}));
    // Record column 255, the last of the format, is Show column 256; MulBlank covers columns 250
    // to 255 and stays within it.
    EXPECT_EQ(Show(cells, 1, 256), "text:0:IV");
    EXPECT_EQ(cells.ColumnCount(), 256);
}

TEST(BiffCells, AChartInsideTheSheetIsSkipped) {
    // A BOF inside the sheet opens a chart, and everything up to its matching EOF is skipped,
    // nested BOFs included; both Number records fall inside and are not counted.
    const SheetCells cells = ReadCells(Records({
        Label(0, 0, u"before"),
        Bof(0x0020),
        Number(5, 5, 1),
        Bof(0x0020),
        Eof(),
        Number(6, 6, 1),
        Eof(),
        Label(1, 0, u"after"),
    }));
    EXPECT_EQ(Show(cells, 2, 1), "text:0:after");
    EXPECT_EQ(cells.RowCount(), 2);
    EXPECT_EQ(cells.ColumnCount(), 1);
}

TEST(BiffWorkbook, SheetsStandInTheWorkbooksOrderWhicheverWasActive) {
    // The window record names the third sheet as the active one; the order stays.
    Bytes window1;
    // The sixth field, 2, names the third sheet as active.
    for (unsigned field : {0u, 0u, 0x4000u, 0x2000u, 0x38u, 2u, 0u, 1u, 0x258u}) {
        Put16(window1, field);
    }
    const Workbook workbook{Record(0x003D, window1),
                            {},
                            {{u"Primera", Label(0, 0, u"uno"), 0},
                             {u"Gr\u00E1fico", Label(0, 0, u"chart"), 2},
                             {u"Macros", Label(0, 0, u"macro"), 1},
                             {u"Activa", Label(0, 0, u"activa"), 0}}};
    std::unique_ptr<WorkbookReader> reader = OpenBiffWorkbook(XlsFile(workbook), kPath);
    ASSERT_EQ(reader->SheetCount(), 4);
    for (int index : {0, 1, 2, 3}) {
        SheetCells cells;
        reader->ReadSheet(index, cells);
        // The two sheets whose last field is non-zero, 2 and 1, read as empty; the others read in
        // the workbook's order, whichever sheet is active.
        const char* const expected[] = {"text:0:uno", "empty:0:", "empty:0:", "text:0:activa"};
        EXPECT_EQ(Show(cells, 1, 1), expected[index]) << index;
    }
}

TEST(BiffWorkbook, AWorkbookInTheMiniStreamAndUnderTheOlderStreamName) {
    const Bytes stream = WorkbookStream({{}, {}, {{u"Hoja", Label(0, 0, u"x"), 0}}});
    // A stream under 4096 bytes is stored in the compound file's mini stream, so this assertion
    // ensures the reader takes that path.
    ASSERT_LT(stream.size(), 4096u);
    const Bytes file = BuildCompoundFile({{u"BOOK", stream, u""}}).bytes;
    std::unique_ptr<WorkbookReader> reader = OpenBiffWorkbook(file, kPath);
    SheetCells cells;
    reader->ReadSheet(0, cells);
    EXPECT_EQ(Show(cells, 1, 1), "text:0:x");
}

}  // namespace
