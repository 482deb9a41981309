#include <vector>

#include "FormDriver.h"
#include "platform/rtl/FileSystem.h"
#include "platform/ui/PngCodec.h"

namespace e2e {

bool SaveScreenshot(HWND window, const std::wstring& path) {
    RECT r{};
    GetWindowRect(window, &r);
    int width = r.right - r.left;
    int height = r.bottom - r.top;
    if (width <= 0 || height <= 0) {
        return false;
    }
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool saved = false;
    if (bitmap != nullptr) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
        GdiFlush();
        TBitmap picture(width, height);
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.SetPixel(x, y, 0xFF000000u | pixels[y * width + x]);
            }
        }
        SelectObject(memory, old);
        DeleteObject(bitmap);
        std::vector<std::uint8_t> png = ui::png::Encode(picture);
        try {
            WriteFileBytes(std::u16string(reinterpret_cast<const char16_t*>(path.c_str())),
                           png.data(), png.size());
            saved = true;
        } catch (const std::exception&) {
            saved = false;
        }
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return saved;
}

}  // namespace e2e
