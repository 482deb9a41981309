#pragma once

#include <vector>

#include "platform/rtl/SharedText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"

// A grid of texts with fixed (header) rows at the top and no fixed columns. Rows have one
// height; columns have their own widths; a one-pixel grid line follows every cell.
//
// Rules: FixedRows must stay below RowCount (a value that is not raises EInvalidGridOperation);
// a RowCount at or below FixedRows lowers FixedRows to RowCount - 1. Setting FixedRows makes the
// first row below the fixed ones current. Only the user's moves raise OnSelectCell.
class TStringGrid : public TWinControl {
public:
    explicit TStringGrid(TComponent* AOwner);

    int ColCount() const { return static_cast<int>(colWidths_.size()); }
    void SetColCount(int count);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int count);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int count);

    int DefaultColWidth() const { return defaultColWidth_; }
    // Gives every column this width.
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int height);
    int ColWidths(int col) const;
    void SetColWidths(int col, int width);

    // The text of a cell; empty outside the grid.
    UnicodeString Cells(int col, int row) const;
    // Raises for a cell outside the grid. A shared text stays shared.
    void SetCells(int col, int row, const SharedText& text);

    // The current row and column.
    int Row() const { return row_; }
    int Col() const { return col_; }
    // The first row shown below the fixed ones, and the first column shown.
    int TopRow() const { return topRow_; }
    void SetTopRow(int row);
    int LeftCol() const { return leftCol_; }
    void SetLeftCol(int col);
    int VisibleRowCount() const;
    // Whether the content needs the scroll bars that ScrollBars allows.
    bool VerticalBarShown() const;
    bool HorizontalBarShown() const;
    int ClientWidth() const override;
    int ClientHeight() const override;

    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle style);
    TGridOptions Options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    // Read whenever the grid paints. The grid's own drawing fills fixed cells flat with
    // FixedColor whatever the drawing style.
    TColor FixedColor = clBtnFace;
    bool DefaultDrawing = true;
    TGridDrawingStyle DrawingStyle = gdsClassic;
    TColor GradientEndColor = clBtnFace;

    TCanvas* const Canvas;

    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    TFixedCellClickEvent OnFixedCellClick;

    // The cell at a client point, or -1 and -1 where there is none.
    void MouseToCell(int x, int y, int& ACol, int& ARow) const;
    // The cell's rectangle in client coordinates; empty when it is not shown.
    TRect CellRect(int col, int row) const;
    // The column whose right border is within reach of a drag at this client point, or -1.
    int ColumnBorderAt(int x, int y) const;

    // Paints the cells that meet the rectangle on the canvas, whose handle the caller has set:
    // the grid's own drawing (when DefaultDrawing), then OnDrawCell, for each cell.
    void Paint(const TRect& area);

    // Entry points of the backends and the test driver.
    // The user moves to a cell (click or keys): OnSelectCell, then the move when allowed.
    void UserSelectCell(int col, int row);
    // A left click that ended on the fixed cell where it began.
    void UserFixedCellClick(int col, int row);
    // The user dragged a column's right border to give it this width.
    void UserSizeColumn(int col, int width);

protected:
    TPoint ClientOffset() const override { return {kBorder, kBorder}; }
    void BoundsChanged(int dw, int dh) override;
    // The row height and the column widths too.
    void ChangeScale(int M, int D) override;

private:
    static constexpr int kBorder = 2;
    void Initialize();
    void BarsNeeded(bool& vertical, bool& horizontal) const;
    int FixedHeight() const;
    int MaxTopRow() const;
    int MaxLeftCol() const;
    void ClampScroll();
    void Repaint();
    int RowTop(int row) const;
    void DrawCellDefault(int col, int row, const TRect& rect, TGridDrawState state);

    std::vector<int> colWidths_;
    size_t CellIndex(int col, int row) const {
        return static_cast<size_t>(row) * colWidths_.size() + static_cast<size_t>(col);
    }

    // Row by row, ColCount() cells each: a row of the grid costs no block of its own.
    std::vector<SharedText> cells_;
    int rowCount_ = 5;
    int fixedRows_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    int row_ = 1;
    int col_ = 0;
    int topRow_ = 1;
    int leftCol_ = 0;
    TScrollStyle scrollBars_ = ssBoth;
    TCanvas canvas_;
};
