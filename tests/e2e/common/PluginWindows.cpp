/*
 * Finds the plug-in's windows and reads its grid for the tests. Two enumeration helpers collect
 * every window a predicate accepts, passing a Search record to the callback through its LPARAM.
 * One covers the calling thread's top-level windows, the other all descendants of a parent. The
 * lookups take the first match. The grid is read through its private messages: its state gives the
 * row count, and each cell's text or rectangle comes back in a request struct that SendMessageW
 * fills.
 */
#include "common/PluginWindows.h"

#include <algorithm>

#include "common/Check.h"

namespace e2e {
namespace {

// Compares class names without regard to case. A class name longer than 63 characters is cut short
// by the buffer and then does not match.
bool SameClass(HWND window, const wchar_t* className) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return _wcsicmp(name, className) == 0;
}

struct Search {
    std::function<bool(HWND)> accept;
    std::vector<HWND> found;
};

// Returning TRUE keeps the enumeration going, so every window is offered and found keeps the
// system's enumeration order.
BOOL CALLBACK Visit(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    if (search->accept(window)) {
        search->found.push_back(window);
    }
    return TRUE;
}

std::vector<HWND> ThreadWindows(const std::function<bool(HWND)>& accept) {
    Search search{accept, {}};
    // Only windows of the calling thread are enumerated, so the forms must belong to the test's
    // own thread.
    EnumThreadWindows(GetCurrentThreadId(), &Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> Descendants(HWND parent, const std::function<bool(HWND)>& accept) {
    Search search{accept, {}};
    // EnumChildWindows also visits grandchildren, so controls inside panels are found too.
    EnumChildWindows(parent, &Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

std::wstring Text(HWND window) {
    wchar_t buffer[1024] = {};
    GetWindowTextW(window, buffer, 1024);
    return buffer;
}

HWND TopLevel(const std::wstring& caption, const wchar_t* className) {
    std::vector<HWND> found =
        ThreadWindows([&](HWND w) { return SameClass(w, className) && Text(w) == caption; });
    // When several windows match, the first in enumeration order wins; no match gives null.
    return found.empty() ? nullptr : found.front();
}

HWND ShownTopLevel(const wchar_t* className, const std::function<bool(HWND)>& accept) {
    std::vector<HWND> found = ThreadWindows(
        [&](HWND w) { return SameClass(w, className) && IsWindowVisible(w) && accept(w); });
    return found.empty() ? nullptr : found.front();
}

HWND Child(HWND parent, const std::wstring& text, const wchar_t* className) {
    std::vector<HWND> found =
        Descendants(parent, [&](HWND w) { return SameClass(w, className) && Text(w) == text; });
    return found.empty() ? nullptr : found.front();
}

std::vector<HWND> Children(HWND parent, const wchar_t* className) {
    std::vector<HWND> found = Descendants(parent, [&](HWND w) { return SameClass(w, className); });
    // Sorted by the top of each window on screen, so callers can take controls from top to bottom.
    // Windows with the same top have no set order.
    std::sort(found.begin(), found.end(), [](HWND a, HWND b) {
        RECT ra{};
        RECT rb{};
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.top < rb.top;
    });
    return found;
}

ui::gridmsg::State GridState(HWND grid) {
    ui::gridmsg::State state{};
    SendMessageW(grid, ui::gridmsg::GetState, reinterpret_cast<WPARAM>(&state), 0);
    return state;
}

std::wstring Cell(HWND grid, int col, int row) {
    wchar_t buffer[1024] = {};
    ui::gridmsg::CellText request{col, row, buffer, 1024};
    SendMessageW(grid, ui::gridmsg::GetCellText, reinterpret_cast<WPARAM>(&request), 0);
    return buffer;
}

std::vector<Row> GridRows(HWND grid) {
    std::vector<Row> rows;
    const ui::gridmsg::State state = GridState(grid);
    // Row 0 is the header, so a state with RowCount 3 yields rows 1 and 2. Each row reads columns
    // 0 to 3.
    for (int row = 1; row < state.RowCount; ++row) {
        rows.push_back(
            {Cell(grid, 0, row), Cell(grid, 1, row), Cell(grid, 2, row), Cell(grid, 3, row)});
    }
    return rows;
}

std::vector<std::wstring> GridColumn(HWND grid, int col) {
    std::vector<std::wstring> cells;
    for (const Row& row : GridRows(grid)) {
        // col must lie from 0 to 3, the four columns GridRows reads.
        cells.push_back(row[static_cast<std::size_t>(col)]);
    }
    return cells;
}

int ColumnWidth(HWND grid, int col) {
    return static_cast<int>(SendMessageW(grid, ui::gridmsg::GetColWidth, col, 0));
}

std::string Describe(const std::vector<Row>& rows) {
    std::string text;
    for (const Row& row : rows) {
        text += "\n  {";
        for (const std::wstring& cell : row) {
            // Cells are written as UTF-8, each followed by a bar. For example, the row {a, b}
            // becomes "{ a | b |}" on its own indented line.
            text += " " + Utf8(cell.c_str()) + " |";
        }
        text += "}";
    }
    return text;
}

POINT CellCentre(HWND grid, int col, int row) {
    ui::gridmsg::CellRect cell{col, row, 0, 0, 0, 0};
    SendMessageW(grid, ui::gridmsg::GetCellRect, reinterpret_cast<WPARAM>(&cell), 0);
    // Integer halves: a cell from left 10 to right 15 gives x 12.
    return POINT{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
}

}  // namespace e2e
