/*
 * Finds the dialog boxes of the calling thread, and any other modal window that is active, and
 * closes each by a posted message. Before it closes each one, it records the window's caption and
 * the texts of its visible static controls. Since the messages are posted, not sent, the windows
 * go away only when their own modal loops next take them.
 */
#include "win32/ThreadDialogs.h"

#include <windows.h>

namespace devhost {
namespace {

std::wstring WindowText(HWND window) {
    // The buffer holds the reported length plus the terminator, and is then cut to the count that
    // was actually copied, which may be shorter.
    int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Runs on each descendant of a dialog, and data is the ClosedDialog being filled. Class names
// compare without regard to case, and empty texts are skipped.
BOOL CALLBACK CollectStatic(HWND child, LPARAM data) {
    if (_wcsicmp(ClassOf(child).c_str(), L"Static") == 0 && IsWindowVisible(child)) {
        std::wstring text = WindowText(child);
        if (!text.empty()) {
            reinterpret_cast<ClosedDialog*>(data)->Texts.push_back(text);
        }
    }
    // Returning TRUE goes on to every child, so all matching statics are collected in enumeration
    // order.
    return TRUE;
}

// Collects the visible top-level windows of the thread that have the standard dialog class, which
// covers message boxes too.
BOOL CALLBACK CollectDialog(HWND window, LPARAM data) {
    if (IsWindowVisible(window) && ClassOf(window) == L"#32770") {
        reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
    }
    return TRUE;
}

// A modal window of another kind is the active one, and its modal loop disabled its owner.
HWND ActiveModalWindow() {
    HWND active = GetActiveWindow();
    HWND owner = active ? GetWindow(active, GW_OWNER) : nullptr;
    // The disabled owner is what marks a window as modal here: an active window whose owner is
    // still enabled is left alone.
    bool modal = owner != nullptr && IsWindowVisible(active) && IsWindowEnabled(active) &&
                 !IsWindowEnabled(owner);
    // Dialog-class windows are excluded because the thread enumeration already found them, so no
    // window is closed twice.
    return modal && ClassOf(active) != L"#32770" ? active : nullptr;
}

bool HasVisibleButton(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    return button != nullptr && IsWindowVisible(button);
}

}  // namespace

std::vector<ClosedDialog> CloseThreadDialogs() {
    std::vector<HWND> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), &CollectDialog, reinterpret_cast<LPARAM>(&dialogs));
    if (HWND modal = ActiveModalWindow()) {
        dialogs.push_back(modal);
    }
    std::vector<ClosedDialog> closed;
    for (HWND dialog : dialogs) {
        ClosedDialog& seen = closed.emplace_back();
        seen.Caption = WindowText(dialog);
        EnumChildWindows(dialog, &CollectStatic, reinterpret_cast<LPARAM>(&seen));
        if (ClassOf(dialog) != L"#32770") {
            PostMessageW(dialog, WM_CLOSE, 0, 0);
            continue;
        }
        // Cancel is preferred because it is the dismiss choice when shown. A box that shows only
        // OK gets OK.
        int button = HasVisibleButton(dialog, IDCANCEL) ? IDCANCEL : IDOK;
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
        // Hidden at once, so that the next tick does not report the same box again.
        ShowWindow(dialog, SW_HIDE);
    }
    return closed;
}

}  // namespace devhost
