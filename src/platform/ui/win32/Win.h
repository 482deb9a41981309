#pragma once

// <windows.h> for the Win32 backend. Its MessageBox and DrawText macros would rename the
// framework's members of those names, so they go.
#include <windows.h>
#undef MessageBox
#undef DrawText

#include <commctrl.h>
