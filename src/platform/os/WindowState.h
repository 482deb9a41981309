#pragma once

#include <cstdint>

#include "platform/os/WindowHandle.h"

namespace os {

// The window's style bits (GetWindowLongW with GWL_STYLE); 0 for a handle that names no window.
std::uint32_t WindowStyle(WindowHandle window);
// The window in the foreground (GetForegroundWindow), or none.
WindowHandle ForegroundWindow();

}  // namespace os
