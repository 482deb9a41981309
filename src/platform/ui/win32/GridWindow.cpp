/*
 * Hosts a TStringGrid in a window of class LumavarGrid. The grid model does the layout and
 * painting, while this peer paints the window through a memory buffer and maps scroll bars, the
 * wheel, arrow keys and mouse clicks onto row, column and cell calls. It also drags column borders
 * to resize columns. The mouse state lives in sizingCol_, pressedCol_ and pressedRow_, which are
 * set on button down with the mouse captured and cleared on button up or when capture is lost.
 * Messages from msg::kBase through msg::GetCellRect are answered by Query, which reports cell
 * text, state and geometry to the sender.
 */
#include "platform/ui/win32/GridWindow.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "platform/ui/GridMessages.h"
#include "platform/ui/win32/GdiHandles.h"
#include "platform/ui/win32/Module.h"

namespace ui::win32 {

using ui::backend::Change;
namespace msg = ui::gridmsg;

namespace {
constexpr wchar_t kClassName[] = L"LumavarGrid";
}

GridWindow::GridWindow(TStringGrid& grid) : WindowPeer(grid) {
    RegisterClassOnce(kClassName, &WindowPeer::Procedure, CS_DBLCLKS,
                      LoadCursorW(nullptr, IDC_ARROW));
    Create(kClassName, WS_TABSTOP | WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE);
    // The bars match the grid as soon as the window exists.
    UpdateScrollBars();
}

void GridWindow::Update(Change what) {
    switch (what) {
        case Change::Bounds:
        case Change::Scroll:
            UpdateScrollBars();
            break;
        default:
            break;
    }
}

// The bars show what the grid's geometry says; their ranges are in rows and columns.
void GridWindow::UpdateScrollBars() {
    // Showing or hiding a bar resizes the client area and sends WM_SIZE, whose handler calls this
    // again; the flag stops that re-entry.
    if (updatingBars_) {
        return;
    }
    updatingBars_ = true;
    TStringGrid& grid = Grid();
    ShowScrollBar(hwnd_, SB_VERT, grid.VerticalBarShown());
    ShowScrollBar(hwnd_, SB_HORZ, grid.HorizontalBarShown());
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // The vertical range starts after the fixed rows so they never scroll away. For example, with
    // 100 rows, 1 fixed and 20 visible, the range is 1 to 99 with a page of 20, so the highest
    // position is 80.
    info.nMin = grid.FixedRows();
    info.nMax = grid.RowCount() - 1;
    info.nPage = static_cast<UINT>(std::max(1, grid.VisibleRowCount()));
    info.nPos = grid.TopRow();
    SetScrollInfo(hwnd_, SB_VERT, &info, TRUE);
    // The horizontal bar counts every column from 0 and moves one column per page.
    info.nMin = 0;
    info.nMax = grid.ColCount() - 1;
    info.nPage = 1;
    info.nPos = grid.LeftCol();
    SetScrollInfo(hwnd_, SB_HORZ, &info, TRUE);
    updatingBars_ = false;
}

void GridWindow::Scroll(int bar, WPARAM request) {
    TStringGrid& grid = Grid();
    // The new position is computed from the grid's current value, not from the bar's.
    int pos = bar == SB_VERT ? grid.TopRow() : grid.LeftCol();
    int page = bar == SB_VERT ? std::max(1, grid.VisibleRowCount()) : 1;
    switch (LOWORD(request)) {
        case SB_LINEUP:
            pos -= 1;
            break;
        case SB_LINEDOWN:
            pos += 1;
            break;
        case SB_PAGEUP:
            pos -= page;
            break;
        case SB_PAGEDOWN:
            pos += page;
            break;
        // nTrackPos gives the full 32-bit thumb position, which the 16-bit high word of request
        // cannot hold.
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            info.fMask = SIF_TRACKPOS;
            GetScrollInfo(hwnd_, bar, &info);
            pos = info.nTrackPos;
            break;
        }
        default:
            // Other codes, such as SB_ENDSCROLL, change nothing.
            return;
    }
    // The position is not clamped here; it goes to the grid as computed.
    if (bar == SB_VERT) {
        grid.SetTopRow(pos);
    } else {
        grid.SetLeftCol(pos);
    }
}

void GridWindow::Paint() {
    win::PaintDc paint(hwnd_);
    RECT client{};
    GetClientRect(hwnd_, &client);
    const RECT& area = paint.Area();
    TRect dirty{area.left, area.top, area.right, area.bottom};
    TStringGrid& grid = Grid();

    // Into a buffer of the client's size, then onto the screen at once; straight onto the
    // screen when no buffer can be had.
    win::UniqueMemoryDc buffer(CreateCompatibleDC(paint.get()));
    win::UniqueGdiObject bitmap(
        buffer ? CreateCompatibleBitmap(paint.get(), client.right, client.bottom) : nullptr);
    if (!buffer || !bitmap) {
        // Without a buffer the grid paints straight onto the screen DC, and the canvas handle is
        // cleared again so it never outlives EndPaint.
        grid.Canvas->SetHandle(reinterpret_cast<CanvasHandle>(paint.get()));
        grid.Paint(dirty);
        grid.Canvas->SetHandle(nullptr);
        return;
    }
    {
        // The buffer and bitmap are declared outside this block, so both selections are undone and
        // the bitmap is deselected before either is deleted.
        win::Selection selected(buffer.get(), bitmap.get());
        // The cell handler may select fonts of its own; the buffer gets its font back.
        win::Selection font(buffer.get(), GetStockObject(DEFAULT_GUI_FONT));
        grid.Canvas->SetHandle(reinterpret_cast<CanvasHandle>(buffer.get()));
        // On an exception the canvas is detached before rethrowing; the selections and PaintDc
        // still unwind.
        try {
            grid.Paint(dirty);
        } catch (...) {
            grid.Canvas->SetHandle(nullptr);
            throw;
        }
        grid.Canvas->SetHandle(nullptr);
        // Only the dirty area is copied; the buffer is client-sized, so the same coordinates work
        // on both sides.
        BitBlt(paint.get(), area.left, area.top, area.right - area.left, area.bottom - area.top,
               buffer.get(), area.left, area.top, SRCCOPY);
    }
}

void GridWindow::ButtonDown(int x, int y, bool doubleClick) {
    TStringGrid& grid = Grid();
    SetFocus(hwnd_);
    // A column border takes priority over cells. A double click on a border starts no sizing and
    // falls through to cell handling.
    int border = grid.ColumnBorderAt(x, y);
    if (border >= 0 && !doubleClick) {
        sizingCol_ = border;
        sizingStartX_ = x;
        // A negative width is treated as 0 when the drag starts.
        sizingStartWidth_ = std::max(0, grid.ColWidths(border));
        SetCapture(hwnd_);
        return;
    }
    int col = -1;
    int row = -1;
    grid.MouseToCell(x, y, col, row);
    // A negative row means the point hit no cell.
    if (row < 0) {
        return;
    }
    // A press in a fixed row only counts as a click on release, so it is recorded and the mouse
    // captured. A press in a data row selects at once.
    if (row < grid.FixedRows()) {
        pressedCol_ = col;
        pressedRow_ = row;
        SetCapture(hwnd_);
    } else {
        grid.UserSelectCell(col, row);
    }
}

void GridWindow::ButtonUp(int x, int y) {
    // Taken before the capture goes, which resets them.
    int sizing = std::exchange(sizingCol_, -1);
    int pressedCol = std::exchange(pressedCol_, -1);
    int pressedRow = std::exchange(pressedRow_, -1);
    if (GetCapture() == hwnd_) {
        ReleaseCapture();
    }
    // Nothing is clicked after a column-sizing drag, or when the press was not on a fixed cell.
    if (sizing >= 0 || pressedRow < 0) {
        return;  // the end of a drag is no click
    }
    int col = -1;
    int row = -1;
    Grid().MouseToCell(x, y, col, row);
    // The click fires only when the button is released over the same fixed cell it was pressed on.
    if (col == pressedCol && row == pressedRow) {
        Grid().UserFixedCellClick(col, row);
    }
}

LRESULT GridWindow::Query(UINT message, WPARAM wParam, LPARAM lParam) {
    TStringGrid& grid = Grid();
    auto inside = [&grid](int col, int row) {
        return col >= 0 && row >= 0 && col < grid.ColCount() && row < grid.RowCount();
    };
    switch (message) {
        case msg::GetCellTextLength: {
            int col = static_cast<int>(wParam);
            int row = static_cast<int>(lParam);
            // The length is in UTF-16 units; -1 means the cell is outside the grid.
            return inside(col, row) ? static_cast<LRESULT>(grid.Cells(col, row).size()) : -1;
        }
        case msg::GetCellText: {
            auto* request = reinterpret_cast<msg::CellText*>(wParam);
            if (request == nullptr || !inside(request->Col, request->Row)) {
                return -1;
            }
            UnicodeString text = grid.Cells(request->Col, request->Row);
            // At most Capacity - 1 units are copied and then terminated, but the full length is
            // returned so the caller can detect a cut. For example, 10 characters into capacity 5
            // copy 4 and return 10.
            if (request->Buffer != nullptr && request->Capacity > 0) {
                size_t n = std::min(text.size(), static_cast<size_t>(request->Capacity - 1));
                std::wmemcpy(request->Buffer, reinterpret_cast<const wchar_t*>(text.data()), n);
                request->Buffer[n] = L'\0';
            }
            return static_cast<LRESULT>(text.size());
        }
        case msg::GetState: {
            auto* state = reinterpret_cast<msg::State*>(wParam);
            if (state == nullptr) {
                return 0;
            }
            *state = msg::State{grid.ColCount(),  grid.RowCount(),
                                grid.FixedRows(), grid.Row(),
                                grid.TopRow(),    static_cast<std::int32_t>(grid.ScrollBars())};
            return 1;
        }
        case msg::GetColWidth:
            // wParam goes to ColWidths without a range check.
            return grid.ColWidths(static_cast<int>(wParam));
        case msg::GetCellRect: {
            auto* request = reinterpret_cast<msg::CellRect*>(wParam);
            if (request == nullptr) {
                return 0;
            }
            TRect r = grid.CellRect(request->Col, request->Row);
            request->Left = r.Left;
            request->Top = r.Top;
            request->Right = r.Right;
            request->Bottom = r.Bottom;
            // Returns 1 only for a rectangle with positive height.
            return r.Bottom > r.Top ? 1 : 0;
        }
        default:
            return 0;
    }
}

LRESULT GridWindow::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    // The values are cast through short so that positions left of or above the window, reported
    // while the mouse is captured, stay negative.
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            // No erase is done; Paint covers the whole dirty area, which avoids flicker.
            return 1;
        case WM_SIZE:
            UpdateScrollBars();
            // The bars are refreshed and the whole client area is queued for repaint without
            // erasing.
            InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        case WM_VSCROLL:
            Scroll(SB_VERT, wParam);
            return 0;
        case WM_HSCROLL:
            Scroll(SB_HORZ, wParam);
            return 0;
        case WM_MOUSEWHEEL: {
            // Each 120-unit notch moves three rows, and a positive delta scrolls up. For example,
            // a delta of -240 gives -2 notches and raises TopRow by 6; deltas under one notch
            // round to zero.
            int notches = static_cast<short>(HIWORD(wParam)) / WHEEL_DELTA;
            Grid().SetTopRow(Grid().TopRow() - 3 * notches);
            return 0;
        }
        case WM_LBUTTONDOWN:
            ButtonDown(x, y, false);
            return 0;
        case WM_LBUTTONDBLCLK:
            ButtonDown(x, y, true);
            // A double click is handled as a press and then raises the control's DblClick.
            control_.DblClick();
            return 0;
        case WM_LBUTTONUP:
            ButtonUp(x, y);
            return 0;
        case WM_MOUSEMOVE:
            if (sizingCol_ >= 0) {
                // The new width is the start width plus the mouse travel: starting at 80 wide from
                // x 200, moving to x 230 gives 110. UpdateWindow repaints at once.
                Grid().UserSizeColumn(sizingCol_, sizingStartWidth_ + x - sizingStartX_);
                UpdateWindow(hwnd_);
            }
            return 0;
        case WM_CAPTURECHANGED:
            // Losing capture cancels a sizing drag or a pending click; clearing pressedRow_ alone
            // is enough, because ButtonUp checks only the row.
            sizingCol_ = -1;
            pressedRow_ = -1;
            return 0;
        case WM_SETCURSOR:
            if (LOWORD(lParam) == HTCLIENT) {
                POINT p{};
                GetCursorPos(&p);
                ScreenToClient(hwnd_, &p);
                // The sizing cursor shows while dragging or over a column border; returning TRUE
                // stops the default cursor from replacing it.
                if (sizingCol_ >= 0 || Grid().ColumnBorderAt(p.x, p.y) >= 0) {
                    SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
                    return TRUE;
                }
            }
            break;
        case WM_GETDLGCODE:
            // Asking for arrow keys keeps dialog navigation from taking them away from the grid.
            return DLGC_WANTARROWS;
        case WM_KEYDOWN:
            if (wParam == VK_UP || wParam == VK_DOWN) {
                // Up and Down move the selection within the non-fixed rows and keep the column; a
                // move past either end is ignored but still consumed.
                int target = Grid().Row() + (wParam == VK_UP ? -1 : 1);
                if (target >= Grid().FixedRows() && target < Grid().RowCount()) {
                    Grid().UserSelectCell(Grid().Col(), target);
                }
                return 0;
            }
            break;
        default:
            if (message >= msg::kBase && message <= msg::GetCellRect) {
                return Query(message, wParam, lParam);
            }
            break;
    }
    return WindowPeer::Message(message, wParam, lParam);
}

}  // namespace ui::win32
