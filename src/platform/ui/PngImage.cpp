/*
 * Loads a PNG from bytes or a module resource, keeping the file bytes with their decoded pixels,
 * and saves the kept bytes, or newly encoded pixels when there are none.
 */
#include "platform/ui/PngImage.h"

#include "platform/rtl/FileSystem.h"
#include "platform/ui/Backend.h"
#include "platform/ui/PngCodec.h"

void TPngImage::LoadFromBytes(const std::vector<std::uint8_t>& bytes) {
    // Decoding before either member is assigned means a throw leaves both bytes_ and pixels_ as
    // they were.
    TBitmap decoded = ui::png::Decode(bytes);
    bytes_ = bytes;
    pixels_ = std::move(decoded);
}

void TPngImage::LoadFromResourceName(ModuleHandle module, const UnicodeString& name) {
    LoadFromBytes(ui::backend::LoadResourceBytes(module, name));
}

void TPngImage::SaveToFile(const UnicodeString& path) const {
    if (bytes_.empty()) {
        std::vector<std::uint8_t> encoded = ui::png::Encode(pixels_);
        WriteFileBytes(path, encoded.data(), encoded.size());
    } else {
        WriteFileBytes(path, bytes_.data(), bytes_.size());
    }
}
