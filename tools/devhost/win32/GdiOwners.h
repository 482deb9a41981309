#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>

#include "platform/rtl/win32/WinHandle.h"
#include "platform/ui/win32/GdiHandles.h"

namespace devhost {

inline void DestroyImageList(HIMAGELIST list) {
    ImageList_Destroy(list);
}

using UniqueBitmap = win::UniqueHandle<HBITMAP, win::DeleteGdiObject, nullptr>;
using UniqueImageList = win::UniqueHandle<HIMAGELIST, DestroyImageList, nullptr>;

// A bitmap of 32-bit pixels (0x00RRGGBB, top row first) that the caller reads or writes
// through `pixels`; none when the system cannot make it.
UniqueBitmap CreatePixelBitmap(int width, int height, std::uint32_t*& pixels);

}  // namespace devhost
