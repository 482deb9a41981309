#include "win32/Screenshot.h"

#include <windows.h>

#include <exception>
#include <vector>

#include "platform/rtl/FileSystem.h"
#include "platform/ui/PngCodec.h"
#include "win32/GdiOwners.h"

namespace devhost {

bool SaveScreenshot(const std::wstring& path) {
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    win::WindowDc screen(nullptr);
    win::UniqueMemoryDc memory(CreateCompatibleDC(screen.get()));
    std::uint32_t* pixels = nullptr;
    UniqueBitmap bitmap = CreatePixelBitmap(width, height, pixels);
    if (width <= 0 || height <= 0 || !screen.get() || !memory || !bitmap) {
        return false;
    }
    {
        win::Selection selected(memory.get(), bitmap.get());
        if (!BitBlt(memory.get(), 0, 0, width, height, screen.get(), 0, 0, SRCCOPY)) {
            return false;
        }
        GdiFlush();
    }
    TBitmap picture(width, height);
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
