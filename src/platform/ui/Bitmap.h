#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Types.h"

class TPngImage;

// A picture held as 32-bit pixels, top row first, each 0xAARRGGBB. Pictures without alpha have
// every pixel opaque.
class TBitmap {
public:
    TBitmap() = default;
    TBitmap(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ == 0 || height_ == 0; }
    void SetSize(int width, int height);

    std::uint32_t Pixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t argb);
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

    void Assign(const TBitmap& other);
    // Takes the decoded picture of a PNG image.
    void Assign(const TPngImage& png);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};
