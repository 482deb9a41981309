/*
 * Finds the plug-in's windows among the calling thread's windows, and reads and drives its grid.
 * Each search collects all matches through Visit into a Search, either over the thread's top-level
 * windows or over one window's descendants, and First takes the earliest match in enumeration
 * order. The grid functions send the grid's private messages: GridState gives its size, Cell gives
 * one text, and a cell rectangle guides each click. GridRows and GridColumn build on GridCells.
 */
#include "hostkit/win32/PluginWindows.h"

#include <algorithm>

namespace hostkit {
namespace {

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

bool SameClass(HWND window, const wchar_t* className) {
    return _wcsicmp(ClassOf(window).c_str(), className) == 0;
}

std::wstring WithoutMarks(std::wstring text) {
    std::erase(text, L'&');
    return text;
}

struct Search {
    // The test is held by reference, so it must live until the enumeration ends. Each Search is
    // local to a call that holds the test.
    const std::function<bool(HWND)>& Accept;
    std::vector<HWND> Found;
};

BOOL CALLBACK Visit(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    if (search->Accept(window)) {
        search->Found.push_back(window);
    }
    // Always returns TRUE, so every window is visited and checked.
    return TRUE;
}

std::vector<HWND> ThreadWindows(const std::function<bool(HWND)>& accept) {
    Search search{accept, {}};
    EnumThreadWindows(GetCurrentThreadId(), &Visit, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

std::vector<HWND> Descendants(HWND parent, const std::function<bool(HWND)>& accept) {
    Search search{accept, {}};
    EnumChildWindows(parent, &Visit, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

HWND First(const std::vector<HWND>& windows) {
    return windows.empty() ? nullptr : windows.front();
}

// The first visible control of this thread's shown top-level windows that passes the test.
HWND ShownControl(const std::function<bool(HWND)>& test) {
    // Tries the visible top-level windows in order and returns at the first one that holds a
    // match.
    for (HWND top : ThreadWindows([](HWND w) { return IsWindowVisible(w) != FALSE; })) {
        if (HWND found =
                First(Descendants(top, [&](HWND w) { return IsWindowVisible(w) && test(w); }))) {
            return found;
        }
    }
    return nullptr;
}

// The cell's centre in the grid's client area; false when the cell is not shown.
bool CellShown(HWND grid, int col, int row, POINT& centre) {
    ui::gridmsg::CellRect cell{col, row, 0, 0, 0, 0};
    const LRESULT shown =
        SendMessageW(grid, ui::gridmsg::GetCellRect, reinterpret_cast<WPARAM>(&cell), 0);
    // The centre is worked out whatever the grid answers, so CellCentre gives a point even for a
    // cell that is not shown.
    centre = POINT{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    return shown != 0;
}

}  // namespace

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One more unit for the terminator. An empty or failing length still leaves room for it.
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    // Cut to what was actually copied, which may be less than the length asked for first.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

HWND TopLevel(const std::wstring& caption, const wchar_t* className) {
    // Hidden windows count too, and the caption must match exactly.
    return First(
        ThreadWindows([&](HWND w) { return SameClass(w, className) && WindowText(w) == caption; }));
}

HWND ShownTopLevel(const wchar_t* className, const std::function<bool(HWND)>& accept) {
    return First(ThreadWindows(
        [&](HWND w) { return SameClass(w, className) && IsWindowVisible(w) && accept(w); }));
}

HWND Child(HWND parent, const std::wstring& text, const wchar_t* className) {
    return First(Descendants(
        parent, [&](HWND w) { return SameClass(w, className) && WindowText(w) == text; }));
}

std::vector<HWND> Children(HWND parent, const wchar_t* className) {
    std::vector<HWND> found = Descendants(parent, [&](HWND w) { return SameClass(w, className); });
    // Sorted by the top edge on screen. The sort is not stable, so windows at the same height come
    // in no set order.
    std::sort(found.begin(), found.end(), [](HWND a, HWND b) {
        RECT ra{};
        RECT rb{};
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.top < rb.top;
    });
    return found;
}

HWND FindGrid() {
    return ShownControl([](HWND w) { return ClassOf(w) == L"LumavarGrid"; });
}

HWND FindButton(const std::wstring& caption) {
    const std::wstring wanted = WithoutMarks(caption);
    return ShownControl([&](HWND w) {
        // The class is compared without regard to case, and "&" is removed on both sides, so "&OK"
        // finds "O&K". Disabled buttons are passed over.
        return SameClass(w, L"Button") && IsWindowEnabled(w) &&
               WithoutMarks(WindowText(w)) == wanted;
    });
}

ui::gridmsg::State GridState(HWND grid) {
    ui::gridmsg::State state{};
    SendMessageW(grid, ui::gridmsg::GetState, reinterpret_cast<WPARAM>(&state), 0);
    return state;
}

std::wstring Cell(HWND grid, int col, int row) {
    LRESULT length = SendMessageW(grid, ui::gridmsg::GetCellTextLength, static_cast<WPARAM>(col),
                                  static_cast<LPARAM>(row));
    if (length <= 0) {
        return std::wstring();
    }
    // Room for the terminator the grid writes, which is cut off after the call.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ui::gridmsg::CellText request{col, row, text.data(), static_cast<std::int32_t>(text.size())};
    SendMessageW(grid, ui::gridmsg::GetCellText, reinterpret_cast<WPARAM>(&request), 0);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::vector<GridRow> GridCells(HWND grid) {
    const ui::gridmsg::State state = GridState(grid);
    std::vector<GridRow> rows;
    for (int row = 0; row < state.RowCount; ++row) {
        GridRow& cells = rows.emplace_back();
        // Row-major order: RowCount rows, each with ColCount texts, and row 0 is the header.
        for (int col = 0; col < state.ColCount; ++col) {
            cells.push_back(Cell(grid, col, row));
        }
    }
    return rows;
}

std::vector<GridRow> GridRows(HWND grid) {
    std::vector<GridRow> rows = GridCells(grid);
    if (!rows.empty()) {
        // Drops the header row. With no rows there is nothing to drop.
        rows.erase(rows.begin());
    }
    return rows;
}

std::vector<std::wstring> GridColumn(HWND grid, int col) {
    std::vector<std::wstring> cells;
    for (const GridRow& row : GridRows(grid)) {
        // at throws std::out_of_range when col is not below the row's length.
        cells.push_back(row.at(static_cast<std::size_t>(col)));
    }
    return cells;
}

int ColumnWidth(HWND grid, int col) {
    return static_cast<int>(SendMessageW(grid, ui::gridmsg::GetColWidth, col, 0));
}

POINT CellCentre(HWND grid, int col, int row) {
    POINT centre{};
    CellShown(grid, col, row, centre);
    return centre;
}

bool ClickGridCell(HWND grid, int col, int row) {
    POINT centre{};
    if (!CellShown(grid, col, row, centre)) {
        return false;
    }
    // Coordinates are packed as 16-bit words. The button down is sent before the button up, and
    // both are sent synchronously.
    const LPARAM point = MAKELPARAM(static_cast<WORD>(centre.x), static_cast<WORD>(centre.y));
    SendMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(grid, WM_LBUTTONUP, 0, point);
    return true;
}

}  // namespace hostkit
