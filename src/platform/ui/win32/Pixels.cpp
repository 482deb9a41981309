/*
 * Composites a 32-bit picture onto a solid background colour in memory, optionally paled for a
 * disabled look, and copies the result to the device in a single call.
 */
#include "platform/ui/win32/Pixels.h"

#include <vector>

namespace ui::win32 {

void DrawPicture(HDC dc, const TBitmap& picture, int x, int y, COLORREF background, bool disabled) {
    if (picture.Empty()) {
        return;
    }
    const int bgR = GetRValue(background);
    const int bgG = GetGValue(background);
    const int bgB = GetBValue(background);
    std::vector<std::uint32_t> blended(picture.Pixels().size());
    for (size_t i = 0; i < blended.size(); ++i) {
        std::uint32_t p = picture.Pixels()[i];
        // Each pixel is read as alpha in the top byte, followed by red, green and blue.
        int a = static_cast<int>(p >> 24);
        int r = static_cast<int>((p >> 16) & 0xFF);
        int g = static_cast<int>((p >> 8) & 0xFF);
        int b = static_cast<int>(p & 0xFF);
        if (disabled) {
            int grey = (r * 3 + g * 6 + b) / 10;
            // A weighted grey is mixed two parts white to one part grey, so a grey of 90 becomes
            // (90 + 510) / 3 = 200.
            r = g = b = (grey + 2 * 255) / 3;
        }
        // A blend over the background: alpha 255 keeps the pixel and alpha 0 shows the background;
        // red 200 over 100 at alpha 128 gives (25600 + 12700) / 255 = 150.
        r = (r * a + bgR * (255 - a)) / 255;
        g = (g * a + bgG * (255 - a)) / 255;
        b = (b * a + bgB * (255 - a)) / 255;
        blended[i] = (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
                     static_cast<std::uint32_t>(b);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = picture.Width();
    info.bmiHeader.biHeight = -picture.Height();  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(picture.Width()),
                      static_cast<DWORD>(picture.Height()), 0, 0, 0,
                      static_cast<UINT>(picture.Height()), blended.data(), &info, DIB_RGB_COLORS);
}

}  // namespace ui::win32
