#pragma once

// The flags of TApplication::MessageBox, with the values Windows gives them. A file that includes
// <windows.h> gets the system's macros instead, with the same values.
#ifndef MB_OK
inline constexpr unsigned MB_OK = 0x00000000;
#endif
#ifndef MB_ICONERROR
inline constexpr unsigned MB_ICONERROR = 0x00000010;
#endif
#ifndef IDOK
inline constexpr int IDOK = 1;
#endif
#ifndef IDCANCEL
inline constexpr int IDCANCEL = 2;
#endif
