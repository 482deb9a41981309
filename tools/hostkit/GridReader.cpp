/*
 * Finds the visible grid control among the windows of the calling thread and reads all of its cell
 * texts through the grid's own messages. FindGrid searches each visible top-level window's
 * descendants and stops at the first visible match. GridCells asks the grid for its size, then
 * fetches each cell's length and text.
 */
#include "HostKit.h"
#include "platform/ui/GridMessages.h"

namespace hostkit {
namespace {

struct GridSearch {
    HWND Found = nullptr;
};

// Returning FALSE stops the child enumeration at the first visible grid window found.
BOOL CALLBACK FindGridChild(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<GridSearch*>(data);
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    if (std::wstring(name) == L"LumavarGrid" && IsWindowVisible(window)) {
        search->Found = window;
        return FALSE;
    }
    return TRUE;
}

// Returns FALSE once a grid was found, which also ends the search over the thread's top-level
// windows.
BOOL CALLBACK FindGridIn(HWND window, LPARAM data) {
    if (IsWindowVisible(window)) {
        EnumChildWindows(window, &FindGridChild, data);
    }
    // Hidden top-level windows are not searched at all.
    return reinterpret_cast<GridSearch*>(data)->Found == nullptr;
}

std::wstring CellText(HWND grid, int col, int row) {
    LRESULT length = SendMessageW(grid, ui::gridmsg::GetCellTextLength, static_cast<WPARAM>(col),
                                  static_cast<LPARAM>(row));
    // A length of zero or less gives an empty text without asking for the text.
    if (length <= 0) {
        return std::wstring();
    }
    // One extra character leaves room for the terminator. The string is then cut back to the
    // reported length.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ui::gridmsg::CellText request{col, row, text.data(), static_cast<std::int32_t>(text.size())};
    SendMessageW(grid, ui::gridmsg::GetCellText, reinterpret_cast<WPARAM>(&request), 0);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

HWND FindGrid() {
    GridSearch search;
    EnumThreadWindows(GetCurrentThreadId(), &FindGridIn, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

std::vector<std::vector<std::wstring>> GridCells(HWND grid) {
    // The state starts zeroed, so a grid that leaves it unfilled yields no rows.
    ui::gridmsg::State state{};
    SendMessageW(grid, ui::gridmsg::GetState, reinterpret_cast<WPARAM>(&state), 0);
    std::vector<std::vector<std::wstring>> rows;
    // Rows come out in order, each with ColCount cells, and every cell costs two messages to the
    // grid.
    for (int row = 0; row < state.RowCount; ++row) {
        std::vector<std::wstring>& cells = rows.emplace_back();
        for (int col = 0; col < state.ColCount; ++col) {
            cells.push_back(CellText(grid, col, row));
        }
    }
    return rows;
}

}  // namespace hostkit
