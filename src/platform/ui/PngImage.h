#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/UnicodeString.h"
#include "platform/ui/Bitmap.h"

// A PNG picture: the file's bytes and their decoded pixels (8-bit grey, RGB, palette, with or
// without alpha; not interlaced). Bad data raises EInvalidGraphic and leaves the image as it was.
class TPngImage {
public:
    TPngImage() = default;
    virtual ~TPngImage() = default;

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    bool Empty() const { return bytes_.empty(); }
    const TBitmap& Pixels() const { return pixels_; }

    void LoadFromBytes(const std::vector<std::uint8_t>& bytes);
    // Reads the resource of type RCDATA with this name from the module (the DLL's own, or the
    // program's); the native build reads the same resources, embedded at build time.
    void LoadFromResourceName(ModuleHandle module, const UnicodeString& name);
    // Creates the file or truncates it and writes the picture as PNG; raises EFileError with
    // the file's name when it cannot.
    void SaveToFile(const UnicodeString& path) const;

private:
    std::vector<std::uint8_t> bytes_;
    TBitmap pixels_;
};
