/*
 * Keeps the texts in one row-major array whose stride is the column count, beside per-column
 * widths, one row height, the current cell and the scroll position. Setters that change counts or
 * sizes end in ClampScroll, which pulls TopRow and LeftCol back into range, and then repaint.
 * Geometry is computed on each call: the client area depends on which scroll bars the content
 * needs, the visible rows on the client area, and the scroll limits on both. Painting draws lines
 * first, then cells; backends drive clicks, key moves and column drags through the User methods.
 */
#include "platform/ui/StringGrid.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/ui/Backend.h"
#include "platform/ui/Errors.h"
#include "platform/ui/MulDiv.h"

using ui::backend::Change;

namespace {
// Every row and column span is its size plus this, so a 24-pixel row takes 25.
constexpr int kLine = 1;  // grid line width
}

TStringGrid::TStringGrid(TComponent* AOwner) : TWinControl(AOwner), Canvas(&canvas_) {
    bounds_ = TRect{0, 0, 320, 120};
    Color = clWindow;
    colWidths_.assign(5, defaultColWidth_);
    // CellIndex assumes cells_ holds RowCount times ColCount entries: 5 by 5 here.
    cells_.resize(static_cast<size_t>(rowCount_) * colWidths_.size());
}

void TStringGrid::SetColCount(int count) {
    count = std::max(1, count);
    const size_t oldCount = colWidths_.size();
    const size_t newCount = static_cast<size_t>(count);
    // A new stride moves each row's cells: going from 5 to 3 columns, cell (2, 1) moves from index
    // 7 to index 5. Texts of dropped columns are lost.
    if (newCount != oldCount) {
        std::vector<SharedText> cells(static_cast<size_t>(rowCount_) * newCount);
        for (size_t row = 0; row < static_cast<size_t>(rowCount_); ++row) {
            for (size_t col = 0; col < std::min(oldCount, newCount); ++col) {
                cells[row * newCount + col] = std::move(cells_[row * oldCount + col]);
            }
        }
        cells_ = std::move(cells);
    }
    colWidths_.resize(newCount, defaultColWidth_);
    col_ = std::min(col_, count - 1);
    ClampScroll();
    Repaint();
}

void TStringGrid::SetRowCount(int count) {
    if (count == rowCount_) {
        return;
    }
    count = std::max(1, count);
    // FixedRows is lowered while rowCount_ still holds the old count, so its own check passes;
    // with 3 fixed rows, SetRowCount(2) leaves 1.
    if (count <= fixedRows_) {
        SetFixedRows(count - 1);
    }
    rowCount_ = count;
    // Rows are whole blocks at the end of the array, so resizing adds or drops rows without moving
    // other cells.
    cells_.resize(static_cast<size_t>(count) * colWidths_.size());
    row_ = std::min(row_, count - 1);
    ClampScroll();
    Repaint();
}

void TStringGrid::SetFixedRows(int count) {
    if (count == fixedRows_) {
        return;
    }
    if (count < 0) {
        throw EInvalidGridOperation("Grid index out of range");
    }
    if (count >= rowCount_) {
        throw EInvalidGridOperation("Fixed row count must be less than row count");
    }
    fixedRows_ = count;
    Initialize();
    ClampScroll();
    Repaint();
}

void TStringGrid::Initialize() {
    row_ = std::min(fixedRows_, rowCount_ - 1);
    col_ = 0;
    topRow_ = fixedRows_;
    leftCol_ = 0;
}

void TStringGrid::SetDefaultColWidth(int width) {
    defaultColWidth_ = width;
    std::fill(colWidths_.begin(), colWidths_.end(), width);
    ClampScroll();
    Repaint();
}

void TStringGrid::SetDefaultRowHeight(int height) {
    // At least 1 keeps the row pitch that VisibleRowCount and MouseToCell divide by positive.
    defaultRowHeight_ = std::max(1, height);
    ClampScroll();
    Repaint();
}

int TStringGrid::ColWidths(int col) const {
    if (col < 0 || col >= ColCount()) {
        return 0;
    }
    return colWidths_[static_cast<size_t>(col)];
}

void TStringGrid::SetColWidths(int col, int width) {
    if (col < 0 || col >= ColCount()) {
        throw EInvalidGridOperation("Grid index out of range");
    }
    // Stored as given, even negative; layout and painting read widths through max(0, width).
    colWidths_[static_cast<size_t>(col)] = width;
    ClampScroll();
    Repaint();
}

UnicodeString TStringGrid::Cells(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= rowCount_) {
        return UnicodeString();
    }
    return UnicodeString(cells_[CellIndex(col, row)]);
}

void TStringGrid::SetCells(int col, int row, const SharedText& text) {
    if (col < 0 || row < 0 || col >= ColCount() || row >= rowCount_) {
        throw EInvalidGridOperation("Grid index out of range (" + std::to_string(col) + ", " +
                                    std::to_string(row) + ")");
    }
    cells_[CellIndex(col, row)] = text;
    // Only a row on the screen needs painting again. A fill writes every cell of the list, and
    // each invalidation costs a call of the system (under Wine a round trip to its server).
    if (row < fixedRows_ || (row >= topRow_ && row <= topRow_ + VisibleRowCount())) {
        Invalidate();
    }
}

// --- Geometry ------------------------------------------------------------------------------

void TStringGrid::BarsNeeded(bool& vertical, bool& horizontal) const {
    int contentWidth = 0;
    for (int w : colWidths_) {
        contentWidth += std::max(0, w) + kLine;
    }
    int contentHeight = rowCount_ * (defaultRowHeight_ + kLine);
    int availWidth = Width() - 2 * kBorder;
    int availHeight = Height() - 2 * kBorder;
    int bar = ui::backend::ScrollBarSize();
    bool allowV = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    bool allowH = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    vertical = allowV && contentHeight > availHeight;
    horizontal = allowH && contentWidth > availWidth - (vertical ? bar : 0);
    // A horizontal bar takes height and can make rows overflow after all: 4 rows of 25 pixels fit
    // 116, but with a 17-pixel bar 100 exceeds 99, so both bars show.
    if (horizontal && !vertical) {
        vertical = allowV && contentHeight > availHeight - bar;
    }
}

bool TStringGrid::VerticalBarShown() const {
    bool v = false;
    bool h = false;
    BarsNeeded(v, h);
    return v;
}

bool TStringGrid::HorizontalBarShown() const {
    bool v = false;
    bool h = false;
    BarsNeeded(v, h);
    return h;
}

int TStringGrid::ClientWidth() const {
    return Width() - 2 * kBorder - (VerticalBarShown() ? ui::backend::ScrollBarSize() : 0);
}

int TStringGrid::ClientHeight() const {
    return Height() - 2 * kBorder - (HorizontalBarShown() ? ui::backend::ScrollBarSize() : 0);
}

int TStringGrid::FixedHeight() const {
    return fixedRows_ * (defaultRowHeight_ + kLine);
}

// Scrolling rows sit below the fixed ones by their distance from TopRow: with 1 fixed row, height
// 24 and TopRow 3, row 4 starts at 50. Rows above TopRow would overlap the fixed rows, so callers
// skip them.
int TStringGrid::RowTop(int row) const {
    if (row < fixedRows_) {
        return row * (defaultRowHeight_ + kLine);
    }
    return FixedHeight() + (row - topRow_) * (defaultRowHeight_ + kLine);
}

int TStringGrid::VisibleRowCount() const {
    // Only whole rows count; the clamp gives 0 when the fixed rows fill the client area.
    int rows = (ClientHeight() - FixedHeight()) / (defaultRowHeight_ + kLine);
    return std::clamp(rows, 0, rowCount_ - fixedRows_);
}

int TStringGrid::MaxTopRow() const {
    // The last TopRow that still shows the last row: 10 rows, 1 fixed and 3 visible give 7,
    // showing rows 7 to 9. The outer max keeps the result at or above fixedRows_, as std::clamp
    // needs its upper bound not below its lower.
    return std::max(fixedRows_, rowCount_ - std::max(1, VisibleRowCount()));
}

int TStringGrid::MaxLeftCol() const {
    // Walks left from the last column while whole columns fit: five 64-pixel columns (65 with
    // lines) in 200 pixels give columns 4, 3 and 2, using 195, so 2. The last column always
    // counts, even when wider than the room.
    int room = ClientWidth();
    int col = ColCount() - 1;
    int used = std::max(0, ColWidths(col)) + kLine;
    while (col > 0 && used + std::max(0, ColWidths(col - 1)) + kLine <= room) {
        --col;
        used += std::max(0, ColWidths(col)) + kLine;
    }
    return col;
}

void TStringGrid::ClampScroll() {
    topRow_ = std::clamp(topRow_, fixedRows_, MaxTopRow());
    leftCol_ = std::clamp(leftCol_, 0, MaxLeftCol());
    // Reported whether or not either value moved.
    Changed(Change::Scroll);
}

void TStringGrid::SetTopRow(int row) {
    int clamped = std::clamp(row, fixedRows_, MaxTopRow());
    if (clamped != topRow_) {
        topRow_ = clamped;
        Changed(Change::Scroll);
        Repaint();
    }
}

void TStringGrid::SetLeftCol(int col) {
    int clamped = std::clamp(col, 0, MaxLeftCol());
    if (clamped != leftCol_) {
        leftCol_ = clamped;
        Changed(Change::Scroll);
        Repaint();
    }
}

void TStringGrid::SetScrollBars(TScrollStyle style) {
    if (scrollBars_ != style) {
        scrollBars_ = style;
        ClampScroll();
        Repaint();
    }
}

void TStringGrid::BoundsChanged(int dw, int dh) {
    TWinControl::BoundsChanged(dw, dh);
    ClampScroll();
}

void TStringGrid::ChangeScale(int M, int D) {
    TWinControl::ChangeScale(M, D);
    // Scaling with M 144 and D 96 turns a row height of 24 into 36; the minimum of 1 still holds.
    defaultRowHeight_ = std::max(1, ui::MulDiv(defaultRowHeight_, M, D));
    defaultColWidth_ = ui::MulDiv(defaultColWidth_, M, D);
    for (int& width : colWidths_) {
        width = ui::MulDiv(width, M, D);
    }
    ClampScroll();
    Repaint();
}

TRect TStringGrid::CellRect(int col, int row) const {
    // Hidden cells give an empty rectangle; cells past the client's right edge still get one
    // beyond it.
    if (col < leftCol_ || col >= ColCount() || row < 0 || row >= rowCount_ ||
        (row >= fixedRows_ && row < topRow_)) {
        return TRect{};
    }
    int x = 0;
    for (int c = leftCol_; c < col; ++c) {
        x += std::max(0, ColWidths(c)) + kLine;
    }
    int y = RowTop(row);
    return TRect{x, y, x + std::max(0, ColWidths(col)), y + defaultRowHeight_};
}

void TStringGrid::MouseToCell(int x, int y, int& ACol, int& ARow) const {
    ACol = -1;
    ARow = -1;
    if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight()) {
        return;
    }
    // The fixed band counts from row 0, the rest from TopRow: with height 24, 1 fixed row and
    // TopRow 3, y = 60 gives 3 + 35 / 25 = 4.
    int row = y < FixedHeight() ? y / (defaultRowHeight_ + kLine)
                                : topRow_ + (y - FixedHeight()) / (defaultRowHeight_ + kLine);
    if (row >= rowCount_) {
        return;
    }
    int left = 0;
    for (int c = leftCol_; c < ColCount(); ++c) {
        // A span includes the line on the column's right, so a click on a line picks the cell to
        // its left; past the last column both results stay -1.
        int right = left + std::max(0, ColWidths(c)) + kLine;
        if (x < right) {
            ACol = c;
            ARow = row;
            return;
        }
        left = right;
    }
}

int TStringGrid::ColumnBorderAt(int x, int y) const {
    if ((Options & goColSizing) == 0 || y < 0 || y >= FixedHeight()) {
        return -1;
    }
    // The nearest border within reach; of two equally near, the later column's, so that a
    // column of width 0 can be widened again.
    int best = -1;
    int bestDistance = 3;
    int right = 0;
    for (int c = leftCol_; c < ColCount(); ++c) {
        // right is the x of this column's grid line, the border being dragged; a distance of up to
        // 3 pixels is in reach.
        right += std::max(0, ColWidths(c));
        int distance = std::abs(x - right);
        if (distance <= bestDistance) {
            best = c;
            bestDistance = distance;
        }
        right += kLine;
    }
    return best;
}

// --- Painting ------------------------------------------------------------------------------

void TStringGrid::Repaint() {
    Invalidate();
}

void TStringGrid::DrawCellDefault(int col, int row, const TRect& rect, TGridDrawState state) {
    bool selected = (state & gdSelected) != 0;
    canvas_.Brush->Color = (state & gdFixed) ? FixedColor : selected ? clHighlight : Color;
    canvas_.FillRect(rect);
    // Resetting the font for each cell undoes the highlight colour left by a previously selected
    // cell.
    canvas_.Font->Assign(*Font);
    if (selected) {
        canvas_.Font->SetColor(clHighlightText);
    }
    canvas_.TextRect(rect, rect.Left + 2, rect.Top + 2, Cells(col, row));
}

void TStringGrid::Paint(const TRect& area) {
    int width = ClientWidth();
    int height = ClientHeight();
    // A cell meets the area when it, or the line on its right or bottom, does.
    auto meets = [&area](const TRect& r) {
        return r.Left < area.Right && r.Right + kLine > area.Left && r.Top < area.Bottom &&
               r.Bottom + kLine > area.Top;
    };
    // Lines first: a cell handler may paint over the line on its left.
    int contentRight = 0;
    int contentBottom = 0;
    // Lines are drawn for every shown row whatever the area; contentRight ends at the widest
    // extent, contentBottom below the last row drawn.
    for (int row = 0; row < rowCount_; ++row) {
        if (row >= fixedRows_ && row < topRow_) {
            continue;
        }
        int top = RowTop(row);
        if (top >= height) {
            break;
        }
        bool fixed = row < fixedRows_;
        bool vertical = (Options & (fixed ? goFixedVertLine : goVertLine)) != 0;
        bool horizontal = (Options & (fixed ? goFixedHorzLine : goHorzLine)) != 0;
        TColor lineColor = fixed ? clGray : clSilver;
        int x = 0;
        for (int col = leftCol_; col < ColCount() && x < width; ++col) {
            int right = x + std::max(0, ColWidths(col));
            if (vertical) {
                canvas_.Line(right, top, right, top + defaultRowHeight_ + kLine, lineColor);
            }
            if (horizontal) {
                int bottom = top + defaultRowHeight_;
                canvas_.Line(x, bottom, right + kLine, bottom, lineColor);
            }
            x = right + kLine;
        }
        contentRight = std::max(contentRight, x);
        contentBottom = top + defaultRowHeight_ + kLine;
    }
    for (int row = 0; row < rowCount_; ++row) {
        if (row >= fixedRows_ && row < topRow_) {
            continue;
        }
        if (RowTop(row) >= height) {
            break;
        }
        for (int col = leftCol_; col < ColCount(); ++col) {
            TRect rect = CellRect(col, row);
            if (rect.Left >= width) {
                break;
            }
            if (!meets(rect)) {
                continue;
            }
            // Fixed rows are never marked selected; with goRowSelect every cell of the current row
            // is.
            TGridDrawState state = 0;
            if (row < fixedRows_) {
                state |= gdFixed;
            } else if (row == row_ && ((Options & goRowSelect) != 0 || col == col_)) {
                state |= gdSelected;
            }
            if (DefaultDrawing) {
                DrawCellDefault(col, row, rect, state);
            }
            if (OnDrawCell) {
                OnDrawCell(this, col, row, rect, state);
            }
        }
    }
    // The bottom strip stops at contentRight because the right strip already covers the rest.
    canvas_.Brush->Color = Color;
    if (contentRight < width) {
        canvas_.FillRect(TRect{contentRight, 0, width, height});
    }
    if (contentBottom < height) {
        canvas_.FillRect(TRect{0, contentBottom, std::min(contentRight, width), height});
    }
}

// --- The user's input ----------------------------------------------------------------------

void TStringGrid::UserSelectCell(int col, int row) {
    if (col < 0 || col >= ColCount() || row < fixedRows_ || row >= rowCount_) {
        return;
    }
    bool canSelect = true;
    if (OnSelectCell) {
        OnSelectCell(this, col, row, canSelect);
    }
    // Checked again because the handler may have changed RowCount or ColCount.
    if (!canSelect || row >= rowCount_ || col >= ColCount()) {
        return;
    }
    row_ = row;
    col_ = col;
    // Scrolls just enough: with TopRow 1 and 3 visible rows, moving to row 6 makes 4 the top row.
    // Repaint follows even without a scroll, as the highlight moved.
    int visible = std::max(1, VisibleRowCount());
    if (row_ < topRow_) {
        SetTopRow(row_);
    } else if (row_ >= topRow_ + visible) {
        SetTopRow(row_ - visible + 1);
    }
    Repaint();
}

void TStringGrid::UserFixedCellClick(int col, int row) {
    if (row < 0 || row >= fixedRows_ || col < 0 || col >= ColCount()) {
        return;
    }
    if ((Options & goFixedRowClick) != 0 && OnFixedCellClick) {
        OnFixedCellClick(this, col, row);
    }
}

void TStringGrid::UserSizeColumn(int col, int width) {
    if (col >= 0 && col < ColCount()) {
        // A drag past the column's left edge gives width 0; out-of-range columns are ignored
        // rather than raising as SetColWidths would.
        SetColWidths(col, std::max(0, width));
    }
}
