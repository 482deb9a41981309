#pragma once

#include <windows.h>

#include <commctrl.h>

#include "platform/os/win32/WinHandle.h"

namespace devhost {

inline void DeleteBitmap(HBITMAP bitmap) {
    DeleteObject(bitmap);
}
inline void DestroyImageList(HIMAGELIST list) {
    ImageList_Destroy(list);
}

using UniqueBitmap = win::UniqueHandle<HBITMAP, DeleteBitmap, nullptr>;
using UniqueImageList = win::UniqueHandle<HIMAGELIST, DestroyImageList, nullptr>;

}  // namespace devhost
