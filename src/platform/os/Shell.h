#pragma once

#include <cstdint>

#include "platform/os/WindowHandle.h"
#include "platform/rtl/UnicodeString.h"

// <windows.h> makes this name a macro for its own wide function; here it names ours.
#ifdef ShellExecute
#undef ShellExecute
#endif

namespace os {

// Opens a file with the application that the shell associates with it (ShellExecuteW: the
// default verb, no parameters, no working folder, SW_SHOW). Gives the shell's result code:
// above 32 is success, 32 or less a failure.
std::intptr_t ShellExecute(WindowHandle owner, const UnicodeString& file);

}  // namespace os
