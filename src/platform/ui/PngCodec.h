#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/Bitmap.h"

namespace ui::png {

// Decodes a PNG file of 8-bit samples (grey, RGB, palette, with or without alpha), not
// interlaced; raises EInvalidGraphic with the reason for anything else or for damaged data.
TBitmap Decode(const std::vector<std::uint8_t>& bytes);

// Encodes the pixels as an RGBA PNG.
std::vector<std::uint8_t> Encode(const TBitmap& bitmap);

}  // namespace ui::png
