/*
 * Drives the plug-in's forms from the test's own thread. PumpUntil dispatches this thread's
 * messages while it polls a condition. The click, drag and key helpers send mouse and keyboard
 * messages straight to a window. FindDialog looks for a shown system dialog by the start of its
 * caption.
 */
#include "FormDriver.h"

namespace e2e {

bool PumpUntil(const std::function<bool()>& condition, int milliseconds) {
    DWORD start = GetTickCount();
    // The condition is checked before each round, so one that is already true returns at once
    // without pumping.
    while (!condition()) {
        // Unsigned subtraction gives the elapsed time even when GetTickCount wraps past zero.
        if (GetTickCount() - start > static_cast<DWORD>(milliseconds)) {
            return false;
        }
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Waits up to 10 ms or until new input arrives, so the loop does not spin.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

void Pump(int milliseconds) {
    // A condition that is never true makes this pump messages for the whole time.
    PumpUntil([] { return false; }, milliseconds);
}

namespace {
LPARAM Point(int x, int y) {
    // Each coordinate is cut to 16 bits, so x = -1 becomes 0xFFFF, which GET_X_LPARAM reads back
    // as -1.
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}
}  // namespace

void LeftClick(HWND window, int x, int y) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, Point(x, y));
    SendMessageW(window, WM_LBUTTONUP, 0, Point(x, y));
}

void LeftDoubleClick(HWND window, int x, int y) {
    LeftClick(window, x, y);
    // Down, up, double-click, up: this sequence is how the system reports a double click.
    SendMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, Point(x, y));
    SendMessageW(window, WM_LBUTTONUP, 0, Point(x, y));
}

void LeftDrag(HWND window, int x, int y, int toX) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, Point(x, y));
    // One move halfway and one at the end. y stays fixed, so the drag is horizontal only.
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, Point((x + toX) / 2, y));
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, Point(toX, y));
    SendMessageW(window, WM_LBUTTONUP, 0, Point(toX, y));
}

void KeyDown(HWND window, WPARAM key) {
    SendMessageW(window, WM_KEYDOWN, key, 1);
    SendMessageW(window, WM_KEYUP, key, 1);
}

namespace {
struct Search {
    std::wstring captionStart;
    HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    // #32770 is the system's dialog class. rfind from position 0 tests that the caption begins
    // with captionStart, so an empty captionStart matches any shown dialog.
    if (std::wstring(className) == L"#32770" && IsWindowVisible(window) &&
        std::wstring(caption).rfind(search->captionStart, 0) == 0) {
        search->found = window;
        // Returning FALSE stops the enumeration at the first match.
        return FALSE;
    }
    return TRUE;
}
}  // namespace

HWND FindDialog(const std::wstring& captionStart) {
    Search search{captionStart};
    EnumThreadWindows(GetCurrentThreadId(), &Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace e2e
