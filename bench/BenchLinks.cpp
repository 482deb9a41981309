// Times one thing per run of the program, so that its peak memory is its own:
//   bench_links floor FILE.xlsx   zlib inflate of the sheet part and the shared strings (and,
//                                 apart, their CRC-32 as the reader and as zlib compute it)
//   bench_links xlsx FILE.xlsx    LoadLinkTable on the workbook
//   bench_links xls FILE.xls      the same
//   bench_links table FILE        only making the table's rows from the same texts in memory
//   bench_links bytes FILE        reading the file's bytes
// Each prints "median_ms=", "runs=", "peak_mb=" and what it read, one per line.
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "links/LinkTable.h"
#include "platform/rtl/FileSystem.h"
#include "platform/sheet/Crc32.h"
#include "platform/sheet/XlsFile.h"
#include "platform/sheet/ZipArchive.h"

namespace {

using bench::MedianMilliseconds;
using bench::Report;

std::size_t Inflate(const std::vector<std::uint8_t>& file, const ZipEntry& entry,
                    std::vector<std::uint8_t>& out) {
    const std::uint8_t* local = file.data() + entry.localHeaderOffset;
    std::size_t start =
        entry.localHeaderOffset + 30 + (local[26] | local[27] << 8) + (local[28] | local[29] << 8);
    z_stream stream{};
    inflateInit2(&stream, -MAX_WBITS);
    stream.next_in = const_cast<Bytef*>(file.data() + start);
    stream.avail_in = entry.compressedSize;
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    if (result != Z_STREAM_END) {
        std::fprintf(stderr, "inflate failed on %s\n", entry.name.c_str());
        std::exit(1);
    }
    return stream.total_out;
}

int Floor(const char* path) {
    std::vector<std::uint8_t> file = ReadFileBytes(FromUtf8(path));
    ZipArchive zip(file.data(), file.size());
    std::vector<const ZipEntry*> parts{zip.Find("xl/worksheets/sheet1.xml"),
                                       zip.Find("xl/sharedStrings.xml")};
    std::vector<std::vector<std::uint8_t>> buffers;
    for (const ZipEntry* part : parts) {
        if (part == nullptr || part->method != 8) {
            std::fprintf(stderr, "%s lacks a deflated sheet or shared strings part\n", path);
            return 1;
        }
        buffers.emplace_back(part->size);
    }
    std::size_t inflated = 0;
    double ms = MedianMilliseconds([&] {
        inflated = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            inflated += Inflate(file, *parts[i], buffers[i]);
        }
    });
    Report(ms);
    std::printf("inflated_mb=%.1f\n", static_cast<double>(inflated) / (1 << 20));
    // Not part of the floor, but part of every checked zip read: the CRC of the same data, as
    // the reader computes it and as zlib alone does.
    const auto crcMilliseconds = [&](auto crc) {
        return MedianMilliseconds([&] {
            for (std::size_t i = 0; i < parts.size(); ++i) {
                if (crc(buffers[i]) != parts[i]->crc) {
                    std::fprintf(stderr, "CRC mismatch in %s\n", parts[i]->name.c_str());
                    std::exit(1);
                }
            }
        });
    };
    double crcMs = crcMilliseconds([](const std::vector<std::uint8_t>& data) {
        return ZipCrc32(0, data.data(), data.size());
    });
    double zlibCrcMs = crcMilliseconds([](const std::vector<std::uint8_t>& data) {
        return static_cast<std::uint32_t>(crc32(0, data.data(), static_cast<uInt>(data.size())));
    });
    std::printf("zlib_crc_ms=%.1f\n", zlibCrcMs);
    std::printf("crc_ms=%.1f\n", crcMs);
    return 0;
}

std::unique_ptr<DatosDoc> Entry(const char* path) {
    auto entry = std::make_unique<DatosDoc>();
    entry->Excel = FromUtf8(path);
    entry->Value = 0;
    entry->Doc = 1;
    entry->Type = 2;
    return entry;
}

int Load(const char* path) {
    auto entry = Entry(path);
    // The previous run's table is cleared first, so that a run times one load into an empty
    // table.
    double ms =
        MedianMilliseconds([&] { LoadLinkTable(entry.get(), u"bench"); }, [] { ClearLinkTable(); });
    Report(ms);
    std::printf("rows=%d\n", LinkTable->Count());
    ClearLinkTable();
    return 0;
}

// The part of a load that no reader can spare: making the table's rows from texts already in
// memory, the same texts that the workbook holds.
int Table(const char* path) {
    auto entry = Entry(path);
    LoadLinkTable(entry.get(), u"bench");
    std::vector<UnicodeString> texts;
    for (int i = 0; i < LinkTable->Count(); ++i) {
        const ColExcel* link = LinkTable->Item(i);
        texts.insert(texts.end(), {UnicodeString(link->Text), UnicodeString(link->Doc),
                                   UnicodeString(link->Type)});
    }
    ClearLinkTable();
    double ms = MedianMilliseconds(
        [&] {
            LinkTable = new TMiLista<ColExcel>();
            LinkTable->OwnsObjects = false;
            for (std::size_t i = 0; i + 2 < texts.size(); i += 3) {
                auto link = std::make_unique<ColExcel>();
                link->Text = texts[i];
                link->Doc = texts[i + 1];
                link->Type = texts[i + 2];
                LinkTable->Add(link.release());
            }
        },
        [] { ClearLinkTable(); });
    Report(ms);
    std::printf("rows=%d\n", LinkTable->Count());
    ClearLinkTable();
    return 0;
}

int Bytes(const char* path) {
    std::size_t size = 0;
    double ms = MedianMilliseconds([&] { size = ReadFileBytes(FromUtf8(path)).size(); });
    Report(ms);
    std::printf("file_mb=%.1f\n", static_cast<double>(size) / (1 << 20));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_links floor|xlsx|xls|table|bytes FILE\n");
        return 2;
    }
    std::string mode = argv[1];
    try {
        if (mode == "floor") {
            return Floor(argv[2]);
        }
        if (mode == "xlsx" || mode == "xls") {
            return Load(argv[2]);
        }
        if (mode == "table") {
            return Table(argv[2]);
        }
        if (mode == "bytes") {
            return Bytes(argv[2]);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
