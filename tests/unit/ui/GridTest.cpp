/*
 * Tests the string grid in the layout the main window uses, which SetUp builds afresh on a shown
 * form for every test. Fill empties the grid to one row, then regrows it with one header row and
 * text in column 2, in an order that works whatever RowCount and FixedRows were before. The tests
 * then cover the FixedRows rules, cell text across resizes, and which input raises OnSelectCell
 * and OnFixedCellClick. They also cover column dragging, anchoring, hit testing, painting and
 * scroll bars.
 */
#include <memory>

#include "UiFixture.h"

namespace {

namespace drv = ui::headless;

// The document grid as the main window builds it: four columns of 150 on a 624-pixel grid.
class GridTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<TForm>(nullptr);
        form->SetClientSize(640, 382);
        grid = new TStringGrid(form.get());
        grid->SetParent(form.get());
        grid->SetBounds(8, 146, 624, 220);
        grid->Anchors = akLeft | akTop | akRight | akBottom;
        grid->SetColCount(4);
        grid->SetDefaultColWidth(150);
        grid->SetRowCount(80);
        grid->Options |= goColSizing | goRowSelect | goFixedRowClick;
        form->Show();
    }

    void Fill(int rows) {
        // Shrinking to one row drops the text of every row below row 0, so regrown rows start
        // empty. When rows is zero, FixedRows stays 0 and row 0 is an ordinary row.
        grid->SetFixedRows(0);
        grid->SetRowCount(1);
        grid->SetRowCount(rows + 1);
        if (rows > 0) {
            grid->SetFixedRows(1);
        }
        for (int r = 1; r <= rows; ++r) {
            grid->SetCells(2, r, u"doc" + IntToStr(r));
        }
    }

    std::unique_ptr<TForm> form;
    TStringGrid* grid = nullptr;
};

TEST_F(GridTest, FixedRowsMustStayBelowRowCountAndRowCountLowersThem) {
    EXPECT_EQ(grid->FixedRows(), 1);
    // FixedRows must lie from 0 to RowCount - 1. So 80 on an 80-row grid and -1 both throw and
    // leave it at 1.
    EXPECT_THROW(grid->SetFixedRows(80), EInvalidGridOperation);
    EXPECT_THROW(grid->SetFixedRows(-1), EInvalidGridOperation);
    EXPECT_EQ(grid->FixedRows(), 1);

    grid->SetRowCount(1);  // at or below FixedRows: FixedRows becomes RowCount - 1
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->FixedRows(), 0);
    EXPECT_THROW(grid->SetFixedRows(1), EInvalidGridOperation);

    grid->SetRowCount(0);  // never below one row
    EXPECT_EQ(grid->RowCount(), 1);

    grid->SetRowCount(5);
    grid->SetFixedRows(3);
    // Lowering RowCount from 5 to 3 brings FixedRows 3 down to 3 - 1 = 2.
    grid->SetRowCount(3);
    EXPECT_EQ(grid->FixedRows(), 2);
}

TEST_F(GridTest, TheEmptyingOrderOfTheMainWindowWorksFromAnyState) {
    grid->SetFixedRows(0);
    grid->SetRowCount(1);
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->FixedRows(), 0);
    EXPECT_EQ(grid->Row(), 0);

    Fill(3);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->Row(), 1) << "the first row below the header becomes current";
    EXPECT_EQ(grid->Cells(2, 3), u"doc3");
    EXPECT_EQ(grid->Cells(2, 4), u"") << "outside the grid reads empty";
    // Reading outside the grid gives empty text, but writing outside it throws.
    EXPECT_THROW(grid->SetCells(0, 4, u"x"), EInvalidGridOperation);
}

TEST_F(GridTest, EachCellKeepsItsTextWhenRowsOrColumnsComeAndGo) {
    grid->SetRowCount(3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            grid->SetCells(c, r, IntToStr(r) + u"," + IntToStr(c));
        }
    }
    // Cutting to 2 columns and 2 rows discards the cut cells. Growing again brings them back
    // empty, while the kept cells keep their text.
    grid->SetColCount(2);
    grid->SetColCount(5);
    grid->SetRowCount(2);
    grid->SetRowCount(4);
    EXPECT_EQ(grid->Cells(1, 1), u"1,1");
    EXPECT_EQ(grid->Cells(0, 0), u"0,0");
    EXPECT_EQ(grid->Cells(2, 1), u"") << "a column that came back is empty";
    EXPECT_EQ(grid->Cells(4, 0), u"");
    EXPECT_EQ(grid->Cells(0, 2), u"") << "a row that came back is empty";
    EXPECT_EQ(grid->Cells(1, 3), u"");
}

TEST_F(GridTest, OnlyTheUsersMovesRaiseOnSelectCell) {
    std::vector<int> selected;
    grid->OnSelectCell = [&](TObject*, int, int row, bool&) { selected.push_back(row); };
    Fill(5);
    // Fill moves the current row itself but does not raise OnSelectCell.
    EXPECT_TRUE(selected.empty());

    EXPECT_TRUE(drv::ClickCell(*grid, 0, 3));
    EXPECT_TRUE(drv::PressArrow(*grid, -1));
    EXPECT_EQ(selected, (std::vector<int>{3, 2}));
    EXPECT_EQ(grid->Row(), 2);
    drv::ClickCell(*grid, 0, 1);
    EXPECT_FALSE(drv::PressArrow(*grid, -1)) << "no move onto the fixed row";

    // Setting canSelect to false refuses the move, so Row stays at 1.
    grid->OnSelectCell = [](TObject*, int, int, bool& canSelect) { canSelect = false; };
    drv::ClickCell(*grid, 1, 4);
    EXPECT_EQ(grid->Row(), 1) << "a refused cell does not become current";
}

TEST_F(GridTest, HeaderClicksRaiseOnFixedCellClickOnlyOnTheFixedRow) {
    std::vector<std::pair<int, int>> clicks;
    grid->OnFixedCellClick = [&](TObject*, int col, int row) { clicks.push_back({col, row}); };
    bool selectedHeader = false;
    grid->OnSelectCell = [&](TObject*, int, int row, bool&) { selectedHeader |= row == 0; };
    Fill(2);
    // Only the header click reaches OnFixedCellClick. The body click and the border drag add none,
    // and no header cell is selected.
    drv::ClickCell(*grid, 3, 0);
    drv::ClickCell(*grid, 1, 1);
    EXPECT_TRUE(drv::DragColumnBorder(*grid, 1, 30));
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{3, 0}}));
    EXPECT_FALSE(selectedHeader);

    // Empty grid: row 0 is an ordinary row, selectable and not a header.
    Fill(0);
    drv::ClickCell(*grid, 2, 0);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(selectedHeader);
    EXPECT_FALSE(drv::DragColumnBorder(*grid, 1, 30)) << "columns are sized from the header";
}

TEST_F(GridTest, DraggingABorderSizesOneColumn) {
    Fill(1);
    // Column 1 grows from 150 to 190, and pulling column 3 left by 500 stops at zero width.
    drv::DragColumnBorder(*grid, 1, 40);
    drv::DragColumnBorder(*grid, 3, -500);
    EXPECT_EQ(grid->ColWidths(0), 150);
    EXPECT_EQ(grid->ColWidths(1), 190);
    EXPECT_EQ(grid->ColWidths(3), 0) << "never below zero";
    TRect header = grid->CellRect(2, 0);
    // Each column is followed by a one-pixel line, so column 2 starts at 150 + 1 + 190 + 1 = 342.
    EXPECT_EQ(header.Left, 150 + 1 + 190 + 1);
    // One pixel left of that start is column 1's border. A point 60 pixels into column 2 is on no
    // border and gives -1.
    EXPECT_EQ(grid->ColumnBorderAt(header.Left - 1, 5), 1);
    EXPECT_EQ(grid->ColumnBorderAt(header.Left + 60, 5), -1);
}

TEST_F(GridTest, AGridAnchoredToAllSidesFollowsTheForm) {
    int resizes = 0;
    int gridWidthSeen = 0;
    form->OnResize = [&](TObject*) {
        ++resizes;
        gridWidthSeen = grid->Width();
    };
    // Growing the form by 100 and 30 grows the grid, anchored on all sides, by the same amounts:
    // 624 + 100 = 724 and 220 + 30 = 250.
    EXPECT_TRUE(drv::ResizeForm(*form, form->Width() + 100, form->Height() + 30));
    EXPECT_EQ(grid->Width(), 724);
    EXPECT_EQ(grid->Height(), 250);
    EXPECT_EQ(grid->Left(), 8);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(gridWidthSeen, 724) << "controls follow before OnResize";
}

TEST_F(GridTest, MouseToCellFindsTheCellUnderAScreenPoint) {
    Fill(3);
    // The double click leaves the mouse cursor over cell (0, 2), which MouseToCell finds again
    // from client coordinates.
    drv::DoubleClickCell(*grid, 0, 2);
    TPoint client = grid->ScreenToClient(Mouse->CursorPos());
    int col = -9;
    int row = -9;
    grid->MouseToCell(client.X, client.Y, col, row);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(row, 2);
    // A point below the last row sets both column and row to -1 rather than leaving them
    // unchanged.
    grid->MouseToCell(client.X, 215, col, row);  // below the last row
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -1);
}

TEST_F(GridTest, PaintingDrawsDefaultsThenTheHandlerPerVisibleCell) {
    Fill(2);
    FontHandle gridFont = grid->Font->Handle();
    grid->OnDrawCell = [&](TObject*, int col, int row, TRect rect, TGridDrawState) {
        TCanvas& canvas = *grid->Canvas;
        // The handler paints the header in FixedColor, the current row (1 after Fill) in silver
        // and other rows in the grid's Color. It then draws the cell text with the grid's font.
        canvas.Brush->Color = row == 0             ? grid->FixedColor
                              : row == grid->Row() ? clSilver
                                                   : grid->Color;
        canvas.FillRect(TRect{rect.Left - 4, rect.Top, rect.Right, rect.Bottom});
        canvas.Font->Assign(*grid->Font);
        gdi::SelectObject(canvas.Handle(), canvas.Font->Handle());
        UnicodeString text = grid->Cells(col, row);
        gdi::DrawTextW(canvas.Handle(), text.c_str(), -1, &rect, DT_SINGLELINE | DT_VCENTER);
    };
    drv::PaintedGrid painted = drv::PaintGrid(*grid);
    EXPECT_EQ(painted.FillAt(1, 0), clBtnFace);
    EXPECT_EQ(painted.FillAt(1, 1), clSilver);
    EXPECT_EQ(painted.FillAt(1, 2), clWindow);
    EXPECT_EQ(painted.TextAt(2, 2), u"doc2");
    EXPECT_EQ(painted.FontAt(2, 2), gridFont);

    grid->OnDrawCell = nullptr;
    painted = drv::PaintGrid(*grid);
    EXPECT_EQ(painted.FillAt(1, 1), clHighlight) << "the grid's own drawing of the current row";
    EXPECT_EQ(painted.TextAt(2, 1), u"doc1");
}

TEST_F(GridTest, ScrollBarsAppearOnlyWhenTheContentNeedsThem) {
    Fill(3);
    // Three rows fit in the 220-pixel height and four columns of 150 fit in 624, so no bar shows.
    EXPECT_FALSE(grid->VerticalBarShown());
    EXPECT_FALSE(grid->HorizontalBarShown());
    Fill(40);
    EXPECT_TRUE(grid->VerticalBarShown());
    grid->SetColWidths(2, 400);
    EXPECT_TRUE(grid->HorizontalBarShown());
    // ssVertical removes the horizontal bar even though the columns overflow.
    grid->SetScrollBars(ssVertical);
    EXPECT_FALSE(grid->HorizontalBarShown());
    // Clicking the last visible row and pressing down moves past it, which scrolls TopRow forward.
    drv::ClickCell(*grid, 0, grid->TopRow() + grid->VisibleRowCount() - 1);
    drv::PressArrow(*grid, 1);
    EXPECT_GT(grid->TopRow(), 1) << "moving below the last visible row scrolls";
}

}  // namespace
