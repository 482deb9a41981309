/*
 * Helpers for host test programs: a visible top-level window brought to the foreground, and the
 * folder that holds the running executable.
 */
#include "common/HostProgram.h"

namespace e2e {

HWND ShowHostWindow() {
    HWND window = CreateWindowW(L"STATIC", L"Test host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(window);
    return window;
}

std::wstring ProgramFolder() {
    wchar_t buffer[MAX_PATH * 4];
    DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4);
    std::wstring path(buffer, length);
    // Cuts at the last backslash, which drops the file name.
    return path.substr(0, path.rfind(L'\\'));
}

}  // namespace e2e
