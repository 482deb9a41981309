#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "platform/rtl/win32/WinHandle.h"
#include "platform/ui/win32/GdiHandles.h"

// What a host program keeps of the screen: the pictures of the tests and of the development host.
namespace hostkit {

using UniqueBitmap = win::UniqueHandle<HBITMAP, win::DeleteGdiObject, nullptr>;

// A bitmap of 32-bit pixels (0x00RRGGBB, top row first) that the caller reads or writes
// through `pixels`; none when the system cannot make it.
UniqueBitmap CreatePixelBitmap(int width, int height, std::uint32_t*& pixels);

// Saves what the screen shows in the area, in screen coordinates, as a PNG file; gives whether
// it could.
bool SaveScreenArea(const RECT& area, const std::wstring& path);

}  // namespace hostkit
