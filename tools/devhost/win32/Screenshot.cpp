#include "win32/Screenshot.h"

#include <windows.h>

#include <exception>
#include <vector>

#include "platform/rtl/FileSystem.h"
#include "platform/ui/PngCodec.h"
#include "win32/GdiOwners.h"

namespace devhost {
namespace {

struct ScreenDc {
    HDC dc = GetDC(nullptr);
    ~ScreenDc() { ReleaseDC(nullptr, dc); }
};

struct MemoryDc {
    explicit MemoryDc(HDC screen) : dc(CreateCompatibleDC(screen)) {}
    ~MemoryDc() { DeleteDC(dc); }
    HDC dc;
};

}  // namespace

bool SaveScreenshot(const std::wstring& path) {
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    ScreenDc screen;
    MemoryDc memory(screen.dc);
    if (width <= 0 || height <= 0 || screen.dc == nullptr || memory.dc == nullptr) {
        return false;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(screen.dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) {
        return false;
    }
    HGDIOBJ old = SelectObject(memory.dc, bitmap.get());
    BOOL copied = BitBlt(memory.dc, 0, 0, width, height, screen.dc, 0, 0, SRCCOPY);
    GdiFlush();
    SelectObject(memory.dc, old);
    if (!copied) {
        return false;
    }
    TBitmap picture(width, height);
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixel(x, y, 0xFF000000u | pixels[y * width + x]);
        }
    }
    std::vector<std::uint8_t> png = ui::png::Encode(picture);
    try {
        WriteFileBytes(std::u16string(reinterpret_cast<const char16_t*>(path.c_str())), png.data(),
                       png.size());
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace devhost
