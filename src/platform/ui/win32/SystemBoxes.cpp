#include "platform/ui/win32/SystemBoxes.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "platform/ui/Backend.h"

namespace ui::win32 {
namespace {

// Innermost last: a box can open inside another's loop.
std::vector<SystemBoxScope::Running*>& RunningBoxes() {
    static std::vector<SystemBoxScope::Running*> boxes;
    return boxes;
}

bool IsDialogWindow(HWND window) {
    wchar_t name[16] = {};
    return GetClassNameW(window, name, 16) > 0 && std::wcscmp(name, L"#32770") == 0;
}

// Watches only until the box's window is made, so that the host's windows are left alone.
LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT next = CallNextHookEx(nullptr, code, wParam, lParam);
    if (code != HCBT_CREATEWND || RunningBoxes().empty()) {
        return next;
    }
    SystemBoxScope::Running& box = *RunningBoxes().back();
    const auto* create = reinterpret_cast<const CBT_CREATEWNDW*>(lParam);
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (box.Window == nullptr && box.Hook != nullptr && (create->lpcs->style & WS_CHILD) == 0 &&
        IsDialogWindow(window)) {
        box.Window = window;
        UnhookWindowsHookEx(box.Hook);
        box.Hook = nullptr;
    }
    return next;
}

}  // namespace

SystemBoxScope::SystemBoxScope() {
    running_.Hook = SetWindowsHookExW(WH_CBT, &WatchCreation, nullptr, GetCurrentThreadId());
    RunningBoxes().push_back(&running_);
}

SystemBoxScope::~SystemBoxScope() {
    if (running_.Hook != nullptr) {
        UnhookWindowsHookEx(running_.Hook);
    }
    auto& boxes = RunningBoxes();
    boxes.erase(std::remove(boxes.begin(), boxes.end(), &running_), boxes.end());
}

}  // namespace ui::win32

namespace ui::backend {

// Posted rather than sent: each box ends in its own loop once the caller's work is done.
void EndModalWaits() {
    for (const ui::win32::SystemBoxScope::Running* box : ui::win32::RunningBoxes()) {
        if (box->Window != nullptr && IsWindow(box->Window)) {
            PostMessageW(box->Window, WM_COMMAND, IDCANCEL, 0);
        }
    }
}

}  // namespace ui::backend
