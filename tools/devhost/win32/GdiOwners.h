/*
 * Gives devhost owning handles for bitmaps and image lists, with image lists released through
 * ImageList_Destroy.
 */
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "hostkit/win32/ScreenCapture.h"
#include "platform/rtl/win32/WinHandle.h"

namespace devhost {

inline void DestroyImageList(HIMAGELIST list) {
    ImageList_Destroy(list);
}

using hostkit::CreatePixelBitmap;
using hostkit::UniqueBitmap;
using UniqueImageList = win::UniqueHandle<HIMAGELIST, DestroyImageList, nullptr>;

}  // namespace devhost
