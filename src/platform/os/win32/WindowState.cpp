/*
 * Reads a window's style bits and the foreground window directly from the system.
 */
#include "platform/os/WindowState.h"

#include <windows.h>

namespace os {

std::uint32_t WindowStyle(WindowHandle window) {
    return static_cast<std::uint32_t>(GetWindowLongW(static_cast<HWND>(window), GWL_STYLE));
}

WindowHandle ForegroundWindow() {
    return GetForegroundWindow();
}

}  // namespace os
