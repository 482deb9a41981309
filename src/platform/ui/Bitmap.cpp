/*
 * Holds a picture as a vector of 0xAARRGGBB values, row after row, where pixel (x, y) sits at
 * index y * width + x. SetSize refills the whole picture. Reads and writes outside the picture are
 * dropped, and reads there give 0. Assign copies the size and pixels of another bitmap, and for a
 * PNG image it goes through that same copy with what png.Pixels() gives.
 */
#include "platform/ui/Bitmap.h"

#include <stdexcept>

#include "platform/ui/PngImage.h"

TBitmap::TBitmap(int width, int height) {
    SetSize(width, height);
}

void TBitmap::SetSize(int width, int height) {
    if (width < 0 || height < 0) {
        throw std::invalid_argument("Invalid bitmap size");
    }
    width_ = width;
    height_ = height;
    // Every pixel starts as 0xFF000000, opaque black, so a 3 x 2 bitmap holds six such entries.
    // The sides are multiplied as size_t so that their product is not computed in int.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
}

std::uint32_t TBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        // A read outside the picture gives 0, fully transparent black, instead of throwing.
        return 0;
    }
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void TBitmap::SetPixel(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = argb;
}

void TBitmap::Assign(const TBitmap& other) {
    if (&other != this) {
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = other.pixels_;
    }
}

void TBitmap::Assign(const TPngImage& png) {
    Assign(png.Pixels());
}
