/*
 * Exercises the sparse cell store on its own: cells set in any order and overwritten,
 * shared-string cells resolved against a table, and how column settings and rows without cells
 * move the reported counts. The counts are the highest 1-based row and column that count, not
 * numbers of cells.
 */
#include <gtest/gtest.h>

#include "platform/sheet/SheetCells.h"

namespace {

TCellValue Text(const char16_t* text) {
    return {TCellKind::Text, text, 0};
}

TEST(SheetCells, FindsCellsThatCameInAnyOrderAndTheLastAtAPlaceHolds) {
    SheetCells cells;
    cells.SetCell(3, 2, Text(u"c"));
    cells.SetCell(1, 5, Text(u"a"));
    cells.SetCell(3, 1, Text(u"b"));
    cells.SetCell(1, 5, Text(u"a2"));
    cells.SetCell(3, 2, TCellValue());  // an empty cell replaces what was there
    // Row 0 is outside the 1-based grid, so this cell is dropped and does not raise RowCount.
    cells.SetCell(0, 1, Text(u"ignored"));
    EXPECT_EQ(cells.Find(1, 5)->Text, u"a2");
    EXPECT_EQ(cells.Find(3, 1)->Text, u"b");
    // A stored empty cell is found, with kind Empty, whereas a place never set gives no value at
    // all.
    EXPECT_EQ(cells.Find(3, 2)->Kind, TCellKind::Empty);
    EXPECT_FALSE(cells.Find(2, 1));
    EXPECT_FALSE(cells.Find(3, 3));
    EXPECT_FALSE(cells.Find(1, 0));
    EXPECT_FALSE(cells.Find(3, -1));
    EXPECT_EQ(cells.RowCount(), 3);
    EXPECT_EQ(cells.ColumnCount(), 5);

    SheetCells inOrder;  // the twin right after the first, every cell in order
    inOrder.SetCell(1, 1, Text(u"first"));
    inOrder.SetCell(1, 1, Text(u"last"));
    inOrder.SetCell(1, 2, Text(u"next"));
    EXPECT_EQ(inOrder.Find(1, 1)->Text, u"last");
    EXPECT_EQ(inOrder.Find(1, 2)->Text, u"next");
}

TEST(SheetCells, SharedStringsAreTextCellsCheckedAgainstTheTable) {
    auto shared = std::make_shared<SharedStrings>();
    // The table gets three strings, indices 0 to 2, each closed by EndString; the middle one is
    // empty but still counts as a string.
    for (const char16_t* text : {u"zero", u"", u"two"}) {
        shared->Units() += text;
        shared->EndString();
    }
    SheetCells cells;
    cells.UseSharedStrings(shared);
    cells.SetSharedCell(2, 1, 2);
    cells.SetSharedCell(4, 2, 0);
    cells.SetSharedCell(4, 3, 1);
    const std::optional<TCellView> two = cells.Find(2, 1);
    EXPECT_EQ(cells.Find(4, 2)->Text, u"zero");
    EXPECT_EQ(two->Text, u"two");  // still valid after another lookup
    EXPECT_EQ(two->Kind, TCellKind::Text);
    EXPECT_EQ(cells.ValueAt(4, 3).Kind, TCellKind::Text);
    EXPECT_EQ(cells.ValueAt(4, 3).Text, u"");
    EXPECT_EQ(cells.ValueAt(2, 1).Text, u"two");
    EXPECT_EQ(cells.ValueAt(3, 1).Kind, TCellKind::Empty);
    // Index 3 is past the three-entry table, so the error comes when the cell is set rather than
    // when it is read.
    EXPECT_THROW(cells.SetSharedCell(1, 1, 3), std::out_of_range);
}

TEST(SheetCells, ColumnSettingsCountUnlessTheyRunToTheEndOfTheRow) {
    struct Case {
        int first, last, formatLast, columns;
    };
    // A range counts up to its last column unless it ends at the format's last column, or at 1024
    // when that last column is 16384; a reversed range such as 5..4 adds nothing.
    for (const Case& c : std::vector<Case>{{2, 4, 16384, 4},
                                           {1, 16384, 16384, 0},
                                           {3, 1024, 16384, 0},
                                           {3, 1023, 16384, 1023},
                                           {1, 255, 256, 255},
                                           {1, 256, 256, 0},
                                           {5, 4, 256, 0}}) {
        SheetCells cells;
        cells.AddColumnSettings(c.first, c.last, c.formatLast);
        EXPECT_EQ(cells.ColumnCount(), c.columns) << c.first << ".." << c.last;
    }
}

TEST(SheetCells, RowsWithoutCellsCount) {
    SheetCells cells;
    // A row without cells raises RowCount to 7 whatever order the rows come in, while ColumnCount
    // stays 0.
    cells.AddRow(7);
    cells.AddRow(2);
    EXPECT_EQ(cells.RowCount(), 7);
    EXPECT_EQ(cells.ColumnCount(), 0);
}

}  // namespace
