/*
 * Decodes a PNG file and resamples it into a square bitmap, blending each pixel's alpha over a
 * given colour. Any read or decode error gives an empty bitmap.
 */
#include "win32/PngBitmap.h"

#include <exception>
#include <vector>

#include "platform/rtl/FileSystem.h"
#include "platform/ui/PngCodec.h"

namespace devhost {
namespace {

std::uint32_t Blend(std::uint32_t argb, COLORREF background) {
    std::uint32_t alpha = argb >> 24;
    auto mix = [alpha](std::uint32_t front, std::uint32_t back) {
        // Rounds to the nearest value: a black pixel at alpha 128 over white gives (0·128 +
        // 255·127 + 127) / 255 = 127.
        return (front * alpha + back * (255 - alpha) + 127) / 255;
    };
    std::uint32_t red = mix((argb >> 16) & 0xFF, GetRValue(background));
    std::uint32_t green = mix((argb >> 8) & 0xFF, GetGValue(background));
    std::uint32_t blue = mix(argb & 0xFF, GetBValue(background));
    return (red << 16) | (green << 8) | blue;
}

}  // namespace

UniqueBitmap LoadPngBitmap(const std::wstring& path, int size, COLORREF background) {
    TBitmap picture;
    try {
        picture = ui::png::Decode(
            ReadFileBytes(std::u16string(reinterpret_cast<const char16_t*>(path.c_str()))));
    } catch (const std::exception&) {
        return UniqueBitmap();
    }
    if (picture.Empty() || size <= 0) {
        return UniqueBitmap();
    }
    std::uint32_t* pixels = nullptr;
    UniqueBitmap bitmap = CreatePixelBitmap(size, size, pixels);
    if (!bitmap) {
        return bitmap;
    }
    // Nearest neighbour: the plug-in gives pictures of the sizes asked for, so this rarely runs.
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The source x is x·Width/size, so a 64-pixel picture at size 32 takes every second
            // column.
            pixels[y * size + x] = Blend(
                picture.Pixel(x * picture.Width() / size, y * picture.Height() / size), background);
        }
    }
    // The pixels were written directly into the bitmap's memory, so pending GDI work is flushed
    // before the bitmap is handed on.
    GdiFlush();
    return bitmap;
}

}  // namespace devhost
