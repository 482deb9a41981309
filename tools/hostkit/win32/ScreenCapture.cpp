/*
 * Copies a screen area into a memory bitmap and writes it as a PNG file. CreatePixelBitmap makes a
 * DIB section whose pixels the code reads directly. SaveScreenArea blits the screen into that
 * bitmap, copies each pixel into a TBitmap with full alpha, encodes the picture and writes the
 * bytes. It answers false at the first step that fails.
 */
#include "hostkit/win32/ScreenCapture.h"

#include <exception>
#include <vector>

#include "platform/rtl/FileSystem.h"
#include "platform/ui/PngCodec.h"

namespace hostkit {

UniqueBitmap CreatePixelBitmap(int width, int height, std::uint32_t*& pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from top to bottom.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    pixels = static_cast<std::uint32_t*>(bits);
    return bitmap;
}

bool SaveScreenArea(const RECT& area, const std::wstring& path) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0) {
        return false;
    }
    win::WindowDc screen(nullptr);
    win::UniqueMemoryDc memory(CreateCompatibleDC(screen.get()));
    std::uint32_t* pixels = nullptr;
    UniqueBitmap bitmap = CreatePixelBitmap(width, height, pixels);
    if (!screen.get() || !memory || !bitmap) {
        return false;
    }
    {
        win::Selection selected(memory.get(), bitmap.get());
        if (!BitBlt(memory.get(), 0, 0, width, height, screen.get(), area.left, area.top,
                    SRCCOPY)) {
            return false;
        }
        // GDI may batch drawing, so flushing makes the blit land in memory before pixels is read.
        GdiFlush();
    }
    TBitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows have no padding at 32 bits per pixel, hence y * width + x. The top byte is set,
            // so 0x336699 becomes the opaque 0xFF336699.
            picture.SetPixel(x, y, 0xFF000000u | pixels[y * width + x]);
        }
    }
    const std::vector<std::uint8_t> png = ui::png::Encode(picture);
    try {
        WriteFileBytes(std::u16string(reinterpret_cast<const char16_t*>(path.c_str())), png.data(),
                       png.size());
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace hostkit
