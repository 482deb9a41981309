/*
 * Passes the file to ShellExecuteW and turns the HINSTANCE it returns into an integer, the form in
 * which the shell reports its result code.
 */
#include "platform/os/Shell.h"

#include <windows.h>
// after <windows.h>, which it needs
#include <shellapi.h>

#include "platform/rtl/win32/WinString.h"

#undef ShellExecute

namespace os {

std::intptr_t ShellExecute(WindowHandle owner, const UnicodeString& file) {
    HINSTANCE result =
        ShellExecuteW(static_cast<HWND>(owner), nullptr, Wide(file), nullptr, nullptr, SW_SHOW);
    return reinterpret_cast<std::intptr_t>(result);
}

}  // namespace os
