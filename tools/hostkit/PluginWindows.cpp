/*
 * Finds the plug-in's controls among this thread's windows, and reads and clicks its grid through
 * the grid's private messages. FindChild walks the visible top-level windows of the calling thread
 * and, in each, their child windows, passing one ChildSearch through the LPARAM of both callbacks.
 * The first child that is visible and passes the test ends both walks. The grid helpers ask for a
 * cell's text length before its text, and for a cell's rectangle before clicking it.
 */
#include <functional>

#include "HostKit.h"
#include "platform/ui/GridMessages.h"

namespace hostkit {
namespace {

// The first visible child window of this thread's visible windows that passes the test.
struct ChildSearch {
    std::function<bool(HWND)> Test;
    HWND Found = nullptr;
};

BOOL CALLBACK TestChild(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<ChildSearch*>(data);
    if (IsWindowVisible(window) && search->Test(window)) {
        search->Found = window;
        // Returning FALSE stops EnumChildWindows at the first match.
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK SearchTopLevel(HWND window, LPARAM data) {
    if (IsWindowVisible(window)) {
        EnumChildWindows(window, &TestChild, data);
    }
    // Keeps walking top-level windows only while nothing has been found.
    return reinterpret_cast<ChildSearch*>(data)->Found == nullptr;
}

HWND FindChild(std::function<bool(HWND)> test) {
    ChildSearch search{std::move(test)};
    EnumThreadWindows(GetCurrentThreadId(), &SearchTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    // Class names are cut to 63 characters.
    GetClassNameW(window, name, 64);
    return name;
}

std::wstring WithoutMarks(std::wstring text) {
    std::erase(text, L'&');
    return text;
}

std::wstring CellText(HWND grid, int col, int row) {
    LRESULT length = SendMessageW(grid, ui::gridmsg::GetCellTextLength, static_cast<WPARAM>(col),
                                  static_cast<LPARAM>(row));
    if (length <= 0) {
        return std::wstring();
    }
    // One more unit for the terminator the grid writes, which is cut off again after the call.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    ui::gridmsg::CellText request{col, row, text.data(), static_cast<std::int32_t>(text.size())};
    SendMessageW(grid, ui::gridmsg::GetCellText, reinterpret_cast<WPARAM>(&request), 0);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

HWND FindGrid() {
    return FindChild([](HWND window) { return ClassOf(window) == L"LumavarGrid"; });
}

HWND FindButton(const std::wstring& caption) {
    std::wstring wanted = WithoutMarks(caption);
    return FindChild([&wanted](HWND window) {
        // The class is compared without regard to case, and disabled buttons never match.
        if (_wcsicmp(ClassOf(window).c_str(), L"Button") != 0 || !IsWindowEnabled(window)) {
            return false;
        }
        wchar_t text[256] = {};
        GetWindowTextW(window, text, 256);
        // "&" is removed on both sides, so "&Save" finds a button captioned "Sa&ve".
        return WithoutMarks(text) == wanted;
    });
}

bool ClickGridCell(HWND grid, int col, int row) {
    ui::gridmsg::CellRect cell{col, row, 0, 0, 0, 0};
    if (SendMessageW(grid, ui::gridmsg::GetCellRect, reinterpret_cast<WPARAM>(&cell), 0) == 0) {
        return false;
    }
    // Example: Left 10 and Right 50 put the click at x 30.
    LPARAM point = MAKELPARAM(static_cast<WORD>((cell.Left + cell.Right) / 2),
                              static_cast<WORD>((cell.Top + cell.Bottom) / 2));
    SendMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(grid, WM_LBUTTONUP, 0, point);
    return true;
}

std::vector<std::vector<std::wstring>> GridCells(HWND grid) {
    ui::gridmsg::State state{};
    SendMessageW(grid, ui::gridmsg::GetState, reinterpret_cast<WPARAM>(&state), 0);
    std::vector<std::vector<std::wstring>> rows;
    for (int row = 0; row < state.RowCount; ++row) {
        std::vector<std::wstring>& cells = rows.emplace_back();
        for (int col = 0; col < state.ColCount; ++col) {
            cells.push_back(CellText(grid, col, row));
        }
    }
    return rows;
}

}  // namespace hostkit
