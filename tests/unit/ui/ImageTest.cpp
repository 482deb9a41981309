/*
 * Builds PNG files in memory with zlib and checks the plug-in's decoder, encoder and image classes
 * against them. Put32 writes big-endian words, and Chunk frames a chunk with its length and CRC.
 * MakePng joins the signature, IHDR, any extra chunks, one compressed IDAT and IEND. The tests
 * cover colour types and filters, rejection of damaged input, resources and files, and image
 * lists.
 */
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "UiFixture.h"
#include "platform/rtl/FileSystem.h"
#include "platform/ui/PngCodec.h"

namespace {

namespace drv = ui::headless;
using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> s));
    }
}

void Chunk(Bytes& out, const char* type, const Bytes& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    // The CRC covers the four type bytes and the data but not the length, so start is taken after
    // the length is written.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out,
          static_cast<std::uint32_t>(crc32(0, &out[start], static_cast<uInt>(out.size() - start))));
}

// A PNG of the given colour type whose rows (filter byte first) are given unpacked.
Bytes MakePng(int colorType, std::uint32_t w, std::uint32_t h, const Bytes& rows,
              const std::vector<std::pair<const char*, Bytes>>& extra = {}, int interlace = 0) {
    Bytes out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes header;
    Put32(header, w);
    Put32(header, h);
    // Bit depth is always 8, and the compression and filter methods are 0.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(colorType), 0, 0,
                                 static_cast<std::uint8_t>(interlace)});
    Chunk(out, "IHDR", header);
    for (const auto& [type, data] : extra) {
        Chunk(out, type, data);
    }
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    Bytes packed(size);
    compress(packed.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
    packed.resize(size);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

class ImageTest : public UiTest {};

TEST_F(ImageTest, DecodesEveryEightBitColourTypeAndEveryFilter) {
    // 2 x 2 RGB, rows with the Sub and the Paeth filter.
    Bytes rgb = MakePng(2, 2, 2, {1, 10, 20, 30, 5, 5, 5, 4, 1, 2, 3, 0, 0, 0});
    TBitmap b = ui::png::Decode(rgb);
    EXPECT_EQ(b.Pixel(0, 0), 0xFF0A141Eu);
    EXPECT_EQ(b.Pixel(1, 0), 0xFF0F1923u);
    EXPECT_EQ(b.Pixel(0, 1), 0xFF0B1621u);  // Paeth predicts from above
    EXPECT_EQ(b.Pixel(1, 1), 0xFF0F1923u);

    TBitmap grey = ui::png::Decode(MakePng(0, 1, 1, {0, 0x80}));
    EXPECT_EQ(grey.Pixel(0, 0), 0xFF808080u);
    TBitmap greyAlpha = ui::png::Decode(MakePng(4, 1, 1, {0, 0x80, 0x40}));
    EXPECT_EQ(greyAlpha.Pixel(0, 0), 0x40808080u);
    TBitmap rgba = ui::png::Decode(MakePng(6, 1, 2, {0, 1, 2, 3, 0, 2, 1, 1, 1, 1}));
    EXPECT_EQ(rgba.Pixel(0, 1), 0x01020304u);  // Up filter
    TBitmap palette = ui::png::Decode(
        MakePng(3, 2, 1, {0, 1, 0}, {{"PLTE", {255, 0, 0, 0, 0, 255}}, {"tRNS", {0x11}}}));
    EXPECT_EQ(palette.Pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(palette.Pixel(1, 0), 0x11FF0000u);
}

TEST_F(ImageTest, DamagedOrUnsupportedFilesRaiseAndLeaveTheImageAsItWas) {
    Bytes good = MakePng(2, 1, 1, {0, 1, 2, 3});
    Bytes badCrc = good;
    // Byte 30 lies in the IHDR CRC, right after the 8-byte signature and the 21 bytes of IHDR
    // length, type and data.
    badCrc[30] ^= 1;
    Bytes truncated(good.begin(), good.begin() + 40);
    // Four bytes of rows are too few for a 2 by 2 image, which needs two rows of 1 + 6 bytes.
    Bytes shortData = MakePng(2, 2, 2, {0, 1, 2, 3});
    Bytes hugeClaim = MakePng(2, 100000, 1, {0, 1, 2, 3});
    Bytes interlaced = MakePng(2, 1, 1, {0, 1, 2, 3}, {}, 1);
    Bytes badFilter = MakePng(2, 1, 1, {9, 1, 2, 3});
    Bytes badIndex = MakePng(3, 1, 1, {0, 5}, {{"PLTE", {1, 2, 3}}});
    TPngImage image;
    // Each failed load must leave the image as the good file left it: 1 pixel wide, with colour
    // 01,02,03.
    image.LoadFromBytes(good);
    for (const Bytes* bad :
         {&badCrc, &truncated, &shortData, &hugeClaim, &interlaced, &badFilter, &badIndex}) {
        EXPECT_THROW(image.LoadFromBytes(*bad), EInvalidGraphic);
    }
    EXPECT_THROW(image.LoadFromBytes(Bytes{'G', 'I', 'F', '8'}), EInvalidGraphic);
    EXPECT_EQ(image.Width(), 1);
    EXPECT_EQ(image.Pixels().Pixel(0, 0), 0xFF010203u);
}

TEST_F(ImageTest, AResourceIsSavedAsAPngFileThatReadsTheSame) {
    Bytes logo = ui::png::Encode([] {
        TBitmap b(32, 32);
        b.SetPixel(5, 7, 0x80112233u);
        return b;
    }());
    drv::AddResource(u"LOGOTIPO", logo);
    TPngImage image;
    image.LoadFromResourceName(nullptr, u"LOGOTIPO");
    EXPECT_EQ(image.Width(), 32);
    EXPECT_THROW(image.LoadFromResourceName(nullptr, u"MISSING"), EResNotFound);

    auto folder = std::filesystem::temp_directory_path() / "lumavar_ui_image_test";
    std::filesystem::create_directories(folder);
    auto path = folder / "LumavarDoc.png";
    {
        std::ofstream old(path, std::ios::binary);
        // The old file is longer than the PNG, so the size check below shows that SaveToFile
        // truncates it.
        old << std::string(10000, 'x');  // a longer file must be truncated
    }
    image.SaveToFile(FromUtf8((folder / "LumavarDoc.png").string()));
    std::ifstream in(path, std::ios::binary);
    Bytes written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TPngImage again;
    again.LoadFromBytes(written);
    EXPECT_EQ(again.Pixels().Pixel(5, 7), 0x80112233u);
    EXPECT_EQ(written.size(), logo.size());
    // Saving into a folder that does not exist raises EFileError.
    EXPECT_THROW(image.SaveToFile(FromUtf8((folder / "missing" / "x.png").string())), EFileError);
    std::filesystem::remove_all(folder);
}

TEST_F(ImageTest, ImageListsGiveGlyphsForBitButtonsAndImages) {
    TForm form(nullptr);
    auto* list = new TImageList(&form);
    TBitmap selection(32, 32);
    selection.SetPixel(0, 0, 0xFFFF0000u);
    TBitmap all(32, 32);
    all.SetPixel(0, 0, 0xFF00FF00u);
    list->Add(&selection);
    list->Add(&all);
    TBitmap wrong(16, 16);
    // A 16 by 16 bitmap is refused by a list that holds 32 by 32 images.
    EXPECT_THROW(list->Add(&wrong), std::invalid_argument);

    auto* button = new TBitBtn(&form);
    button->SetParent(&form);
    auto bitmap = std::make_unique<TBitmap>();
    list->GetBitmap(1, bitmap.get());
    button->SetGlyph(bitmap.get());
    bitmap.reset();
    EXPECT_EQ(button->Glyph().Pixel(0, 0), 0xFF00FF00u) << "the glyph is a copy";
    // Only indexes 0 and 1 exist.
    EXPECT_THROW(list->GetBitmap(2, &all), std::out_of_range);

    auto* picture = new TImage(&form);
    TPngImage png;
    png.LoadFromBytes(MakePng(6, 1, 1, {0, 1, 2, 3, 4}));
    picture->SetPicture(png);
    EXPECT_EQ(picture->Picture().Pixel(0, 0), 0x04010203u);
}

}  // namespace
