/*
 * Converts PNG bytes to and from TBitmap's 32-bit ARGB pixels using zlib. Decode checks the
 * signature and walks the chunks with length and CRC checks, gathering the header, palette,
 * transparency and compressed data. It then inflates the data to an exact expected size, undoes
 * the row filters and converts each pixel by colour type. Every failure raises EInvalidGraphic.
 * Only 8-bit, non-interlaced pictures of at most 8192 pixels a side are accepted. Encode writes
 * one 8-bit RGBA picture with unfiltered rows in a single IDAT chunk.
 */
#include "platform/ui/PngCodec.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ui/Errors.h"

namespace ui::png {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Far beyond any picture of a form, and small enough that the pixels fit in memory.
constexpr std::uint32_t kMaxSide = 8192;

[[noreturn]] void Fail(const std::string& reason) {
    throw EInvalidGraphic("Invalid PNG image: " + reason);
}

// PNG stores integers most significant byte first; the caller must supply four readable bytes.
std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int colorType = 0;
    int channels = 0;
};

// Samples per pixel: grey 1, RGB 3, palette index 1, grey with alpha 2, RGBA 4. Since only 8-bit
// depth is read, this is also the number of bytes per pixel.
int ChannelsOf(int colorType) {
    switch (colorType) {
        case 0:
            return 1;
        case 2:
            return 3;
        case 3:
            return 1;
        case 4:
            return 2;
        case 6:
            return 4;
        default:
            Fail("unknown colour type " + std::to_string(colorType));
    }
}

std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& packed, std::size_t expected) {
    // The buffer holds exactly the expected length. A longer stream cannot reach Z_STREAM_END, and
    // a shorter one leaves produced below expected, so both are rejected.
    std::vector<std::uint8_t> out(expected);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        Fail("the decompressor cannot start");
    }
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int status = inflate(&stream, Z_FINISH);
    std::size_t produced = expected - stream.avail_out;
    // Runs before Fail can throw, so the zlib state is released on every path after a successful
    // init.
    inflateEnd(&stream);
    if (status != Z_STREAM_END || produced != expected) {
        Fail("the image data is damaged or of the wrong size");
    }
    return out;
}

// Picks whichever of left (a), above (b) or upper-left (c) lies closest to a + b - c, with ties
// going to a, then b. Example: a=10, b=20, c=15 gives p=15 and distances 5, 5, 0, so c wins.
int Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a);
    int pb = std::abs(p - b);
    int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return a;
    }
    return pb <= pc ? b : c;
}

// Undoes the per-row filters in place; gives the rows without their filter bytes.
std::vector<std::uint8_t> Unfilter(std::vector<std::uint8_t>& data, const Header& h) {
    // Each filtered row is one filter byte followed by stride bytes, which is why input rows step
    // by stride + 1.
    const std::size_t stride = std::size_t{h.width} * static_cast<std::size_t>(h.channels);
    const int bpp = h.channels;
    std::vector<std::uint8_t> rows(stride * h.height);
    // The row above the first one counts as all zeros.
    std::vector<std::uint8_t> zero(stride, 0);
    for (std::uint32_t y = 0; y < h.height; ++y) {
        const std::uint8_t filter = data[y * (stride + 1)];
        const std::uint8_t* in = &data[y * (stride + 1) + 1];
        std::uint8_t* cur = &rows[y * stride];
        const std::uint8_t* prev = y == 0 ? zero.data() : &rows[(y - 1) * stride];
        for (std::size_t i = 0; i < stride; ++i) {
            // The left and upper-left neighbours are the same channel one pixel back; for the
            // first pixel of a row they count as 0.
            int a = i >= static_cast<std::size_t>(bpp) ? cur[i - static_cast<std::size_t>(bpp)] : 0;
            int b = prev[i];
            int c =
                i >= static_cast<std::size_t>(bpp) ? prev[i - static_cast<std::size_t>(bpp)] : 0;
            int predicted = 0;
            switch (filter) {
                case 0:
                    predicted = 0;
                    break;
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    // The division floors, so a=3 and b=4 predict 3.
                    predicted = (a + b) / 2;
                    break;
                case 4:
                    predicted = Paeth(a, b, c);
                    break;
                default:
                    Fail("unknown row filter " + std::to_string(filter));
            }
            // The uint8_t cast wraps the sum modulo 256, which is how the filters reverse.
            cur[i] = static_cast<std::uint8_t>(in[i] + predicted);
        }
    }
    return rows;
}

std::uint32_t Argb(int a, int r, int g, int b) {
    return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

}  // namespace

TBitmap Decode(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < kSignature.size() ||
        std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) != 0) {
        Fail("not a PNG file");
    }
    Header h;
    bool haveHeader = false;
    bool ended = false;
    std::vector<std::uint8_t> packed;
    std::vector<std::uint32_t> palette;
    std::size_t pos = kSignature.size();
    while (!ended) {
        // A chunk is 4 length bytes, 4 type bytes, the data and a 4-byte CRC, so 12 bytes besides
        // the data. pos never passes size, so the subtraction cannot wrap.
        if (bytes.size() - pos < 12) {
            Fail("the file ends inside a chunk");
        }
        const std::uint32_t length = BigEndian32(&bytes[pos]);
        // Compared as size - pos - 12 rather than pos + length + 12, so a huge length cannot
        // overflow the sum.
        if (length > bytes.size() - pos - 12) {
            Fail("a chunk runs past the end of the file");
        }
        const std::uint8_t* type = &bytes[pos + 4];
        const std::uint8_t* data = &bytes[pos + 8];
        const std::uint32_t crc = BigEndian32(data + length);
        // The CRC covers the type and the data but not the length, hence length + 4 bytes starting
        // at type.
        if (crc32(crc32(0, nullptr, 0), type, length + 4) != crc) {
            Fail("a chunk's checksum is wrong");
        }
        const std::string name(reinterpret_cast<const char*>(type), 4);
        if (name == "IHDR") {
            if (length != 13) {
                Fail("the header chunk has the wrong size");
            }
            h.width = BigEndian32(data);
            h.height = BigEndian32(data + 4);
            // A zero side or one over 8192 is refused before anything is sized from these values.
            // At 8192 x 8192 RGBA the rows take about 256 MiB.
            if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide) {
                Fail("the picture's size is out of range");
            }
            // Bit depth must be 8, so palette pictures with 1, 2 or 4-bit indices are refused as
            // well.
            if (data[8] != 8) {
                Fail("only 8-bit samples are read");
            }
            h.colorType = data[9];
            h.channels = ChannelsOf(h.colorType);
            if (data[10] != 0 || data[11] != 0) {
                Fail("unknown compression or filter method");
            }
            if (data[12] != 0) {
                Fail("interlaced pictures are not read");
            }
            haveHeader = true;
        } else if (!haveHeader) {
            Fail("the header chunk is not first");
        } else if (name == "PLTE") {
            // At most 256 RGB entries are allowed; each starts opaque until a tRNS chunk says
            // otherwise.
            if (length % 3 != 0 || length > 256 * 3) {
                Fail("the palette has the wrong size");
            }
            // A second PLTE replaces the first rather than adding to it.
            palette.clear();
            for (std::uint32_t i = 0; i < length; i += 3) {
                palette.push_back(Argb(255, data[i], data[i + 1], data[i + 2]));
            }
        } else if (name == "tRNS" && h.colorType == 3) {
            // Alpha values apply in order to palette entries. Extra values are ignored and entries
            // without one stay at 255. A tRNS before PLTE meets an empty palette and changes
            // nothing.
            for (std::uint32_t i = 0; i < length && i < palette.size(); ++i) {
                palette[i] = (palette[i] & 0x00FFFFFFu) | (std::uint32_t{data[i]} << 24);
            }
        } else if (name == "IDAT") {
            // The IDAT chunks are concatenated; together they form one zlib stream.
            packed.insert(packed.end(), data, data + length);
        } else if (name == "IEND") {
            ended = true;
        } else if ((type[0] & 0x20) == 0) {
            Fail("unknown critical chunk " + name);
        }
        pos += std::size_t{length} + 12;
    }
    // Any chunk before IHDR has already failed above, so this mainly catches a picture without
    // IDAT data.
    if (!haveHeader || packed.empty()) {
        Fail("no image data");
    }
    if (h.colorType == 3 && palette.empty()) {
        Fail("a palette picture without a palette");
    }
    const std::size_t stride = std::size_t{h.width} * static_cast<std::size_t>(h.channels);
    // Example: an RGB picture 2 pixels wide has stride 6, so each row inflates to 7 bytes.
    std::vector<std::uint8_t> raw = Inflate(packed, (stride + 1) * h.height);
    std::vector<std::uint8_t> rows = Unfilter(raw, h);

    TBitmap bitmap(static_cast<int>(h.width), static_cast<int>(h.height));
    for (std::uint32_t y = 0; y < h.height; ++y) {
        const std::uint8_t* p = &rows[y * stride];
        for (std::uint32_t x = 0; x < h.width; ++x, p += h.channels) {
            std::uint32_t argb = 0;
            switch (h.colorType) {
                case 0:
                    argb = Argb(255, p[0], p[0], p[0]);
                    break;
                case 2:
                    argb = Argb(255, p[0], p[1], p[2]);
                    break;
                case 3:
                    // The index is checked against the palette actually given, which may hold
                    // fewer than 256 entries.
                    if (p[0] >= palette.size()) {
                        Fail("a pixel names a colour outside the palette");
                    }
                    argb = palette[p[0]];
                    break;
                case 4:
                    // Grey with alpha: the grey sample fills R, G and B, and the second sample is
                    // alpha.
                    argb = Argb(p[1], p[0], p[0], p[0]);
                    break;
                default:
                    // Colour type 6 (RGBA), the only type ChannelsOf leaves for this branch.
                    argb = Argb(p[3], p[0], p[1], p[2]);
                    break;
            }
            bitmap.SetPixel(static_cast<int>(x), static_cast<int>(y), argb);
        }
    }
    return bitmap;
}

namespace {

void PutBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Appends the length, type and data, then a CRC computed over the type and data that start at
// start.
void PutChunk(std::vector<std::uint8_t>& out, const char* type,
              const std::vector<std::uint8_t>& data) {
    PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian32(out, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), &out[start],
                                                         static_cast<uInt>(data.size() + 4))));
}

}  // namespace

std::vector<std::uint8_t> Encode(const TBitmap& bitmap) {
    const auto width = static_cast<std::size_t>(bitmap.Width());
    const auto height = static_cast<std::size_t>(bitmap.Height());
    std::vector<std::uint8_t> raw;
    // Each row is a filter byte of 0 followed by four bytes per pixel.
    raw.reserve((width * 4 + 1) * height);
    for (std::size_t y = 0; y < height; ++y) {
        raw.push_back(0);
        for (std::size_t x = 0; x < width; ++x) {
            std::uint32_t argb = bitmap.Pixel(static_cast<int>(x), static_cast<int>(y));
            // Bitmap pixels are ARGB while PNG wants R, G, B, A, so alpha moves from the top byte
            // to the last.
            raw.push_back(static_cast<std::uint8_t>(argb >> 16));
            raw.push_back(static_cast<std::uint8_t>(argb >> 8));
            raw.push_back(static_cast<std::uint8_t>(argb));
            raw.push_back(static_cast<std::uint8_t>(argb >> 24));
        }
    }
    // compressBound gives the worst-case size for one call; the buffer is then trimmed to what
    // compress2 wrote at level 9.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) !=
        Z_OK) {
        throw EInvalidGraphic("The picture cannot be compressed");
    }
    packed.resize(packedSize);

    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    PutBigEndian32(header, static_cast<std::uint32_t>(width));
    PutBigEndian32(header, static_cast<std::uint32_t>(height));
    // Bit depth 8, colour type 6 (RGBA), compression 0, filter 0 and no interlace, all values that
    // Decode accepts.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}

}  // namespace ui::png
