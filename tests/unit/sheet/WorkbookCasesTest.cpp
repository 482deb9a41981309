/*
 * Runs one table of expectations for the fixture workbook against each format it is written in.
 * Before each test the fixture writes a fresh workbook into its own temp folder. Each test then
 * opens it with TXlsFile, selects a sheet and reads places by 1-based row and column.
 */
#include <gtest/gtest.h>

#include "platform/sheet/XlsFile.h"
#include "support/TempFolder.h"
#include "sheet/WorkbookCases.h"

namespace {

using workbook_cases::ExpectedCell;

// Indexed by the enum's integer value, so the names must stay in TCellKind's declaration order;
// comparing names makes a wrong kind readable in the failure.
const char* KindName(TCellKind kind) {
    static const char* const names[] = {"Empty", "Number", "DateTime", "Boolean",
                                        "Error", "Text",   "Formula"};
    return names[static_cast<int>(kind)];
}

// The same expectations for every format of the common workbook.
class WorkbookCases : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        path = FromUtf8(workbook_cases::WriteCasesWorkbook(GetParam(), folder.Path("")));
    }
    TempFolder folder;
    UnicodeString path;
};

TEST_P(WorkbookCases, SheetOneIsTheFirstInOrderWhicheverWasActive) {
    TXlsFile book(path);
    EXPECT_EQ(book.SheetCount(), workbook_cases::kSheetCount);
    // Sheet 2 was left active when the file was written, yet sheet 1 is still the first sheet in
    // order.
    book.SelectSheet(1);
    EXPECT_EQ(book.CellValueAt(1, 1).Text, u"Text");
    book.SelectSheet(2);
    EXPECT_EQ(book.CellValueAt(1, 1).Text, u"Other");
    EXPECT_EQ(book.SheetRowCount(), 1);
    EXPECT_EQ(book.SheetColumnCount(), 1);
}

TEST_P(WorkbookCases, EveryPlaceReadsAsTheTableSays) {
    TXlsFile book(path);
    book.SelectSheet(1);
    EXPECT_EQ(book.SheetRowCount(), workbook_cases::kLinksRowCount);
    EXPECT_EQ(book.SheetColumnCount(), workbook_cases::kLinksColumnCount);
    const auto& expected = workbook_cases::LinksCells();
    // The scan goes one row and one column past the used range of 8 by 6, to show that places
    // beyond it read as empty.
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 7; ++column) {
            ExpectedCell want{row, column, TCellKind::Empty, u""};
            for (const ExpectedCell& cell : expected) {
                if (cell.row == row && cell.column == column) {
                    want = cell;
                }
            }
            TCellValue got = book.CellValueAt(row, column);
            SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(column));
            EXPECT_STREQ(KindName(got.Kind), KindName(want.kind));
            // Only Text counts as a string; the formula cell in B5 reads as Formula even though a
            // text result was stored with it.
            EXPECT_EQ(CellValueIsString(got), want.kind == TCellKind::Text);
            if (want.kind == TCellKind::Text) {
                EXPECT_EQ(CellValueText(got), want.text);
            }
        }
    }
}

TEST_P(WorkbookCases, NumbersAndDatesKeepTheirValues) {
    TXlsFile book(path);
    book.SelectSheet(1);
    EXPECT_DOUBLE_EQ(book.CellValueAt(2, 4).Number, 12.5);
    EXPECT_DOUBLE_EQ(book.CellValueAt(3, 4).Number, 45352.0);  // 2024-03-01
}

TEST_P(WorkbookCases, SheetNumbersAndCellPlacesOutsideTheLimitsRaise) {
    TXlsFile book(path);
    EXPECT_THROW(book.SelectSheet(0), EXlsError);
    EXPECT_THROW(book.SelectSheet(workbook_cases::kSheetCount + 1), EXlsError);
    book.SelectSheet(1);
    // The last place of the grid is inside the limits and reads as empty; 0, or one past the last
    // row or column, raises EXlsError.
    EXPECT_EQ(book.CellValueAt(1048576, 16384).Kind, TCellKind::Empty);
    EXPECT_THROW(book.CellValueAt(0, 1), EXlsError);
    EXPECT_THROW(book.CellValueAt(1, 0), EXlsError);
    EXPECT_THROW(book.CellValueAt(1048577, 1), EXlsError);
    EXPECT_THROW(book.CellValueAt(1, 16385), EXlsError);
}

INSTANTIATE_TEST_SUITE_P(Formats, WorkbookCases, ::testing::Values("xlsx", "xls"));

}  // namespace
