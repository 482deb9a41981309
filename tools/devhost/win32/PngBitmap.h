#pragma once

#include <windows.h>

#include <string>

#include "win32/GdiOwners.h"

namespace devhost {

// The PNG file as a 24-bit bitmap of size × size pixels, its transparency blended over the
// background colour (menus and toolbars then need no alpha support); none when the file cannot
// be read as a PNG picture.
UniqueBitmap LoadPngBitmap(const std::wstring& path, int size, COLORREF background);

}  // namespace devhost
