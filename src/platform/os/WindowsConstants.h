#pragma once

// The Windows values that the plug-in passes to the system or tests in its answers, for code that
// does not include <windows.h>. A file that includes it gets the system's macros instead, with
// the same values.
#ifndef SW_SHOW
inline constexpr int SW_SHOW = 5;
#endif
#ifndef GWL_STYLE
inline constexpr int GWL_STYLE = -16;
#endif
#ifndef WS_VISIBLE
inline constexpr unsigned WS_VISIBLE = 0x10000000;
#endif
#ifndef CSIDL_COMMON_APPDATA
inline constexpr int CSIDL_COMMON_APPDATA = 0x0023;
#endif
#ifndef MAX_PATH
inline constexpr int MAX_PATH = 260;
#endif
