#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/win32/Win.h"

namespace ui::win32 {

// Draws the picture at (x, y), its transparent parts showing the background colour; a disabled
// picture is drawn pale grey.
void DrawPicture(HDC dc, const TBitmap& picture, int x, int y, COLORREF background,
                 bool disabled = false);

}  // namespace ui::win32
