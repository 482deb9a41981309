// Times one thing per run of the program, so that its peak memory is its own:
//   bench_links floor FILE.xlsx   zlib inflate of the sheet part and the shared strings (and,
//                                 apart, their CRC-32)
//   bench_links xlsx FILE.xlsx    LoadLinkTable on the workbook
//   bench_links xls FILE.xls      the same; "not readable yet" while the reader cannot
//   bench_links bytes FILE        reading the file's bytes
// Each prints "median_ms=", "runs=", "peak_mb=" and what it read, one per line.
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "links/LinkTable.h"
#include "platform/rtl/FileSystem.h"
#include "platform/sheet/XlsFile.h"
#include "platform/sheet/ZipArchive.h"

namespace {

// BENCH_RUNS changes it, for a profiler's single run.
int Runs() {
    const char* runs = std::getenv("BENCH_RUNS");
    return runs ? std::max(1, std::atoi(runs)) : 9;
}

// The process's peak resident memory in MiB, as the kernel counts it.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// prepare runs before each timed run, outside the time.
double MedianMilliseconds(
    const std::function<void()>& run, const std::function<void()>& prepare = [] {}) {
    int runs = Runs();
    if (runs > 1) {
        prepare();
        run();  // warms the page cache and the allocator
    }
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        auto start = std::chrono::steady_clock::now();
        run();
        auto stop = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Report(double milliseconds) {
    std::printf("median_ms=%.1f\nruns=%d\npeak_mb=%.1f\n", milliseconds, Runs(), PeakMegabytes());
}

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
    // Not part of the floor, but part of every checked zip read: the CRC of the same data.
    double crcMs = MedianMilliseconds([&] {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (crc32(0, buffers[i].data(), static_cast<uInt>(buffers[i].size())) !=
                parts[i]->crc) {
                std::fprintf(stderr, "CRC mismatch in %s\n", parts[i]->name.c_str());
                std::exit(1);
            }
        }
    });
    std::printf("crc_ms=%.1f\n", crcMs);
    return 0;
}

int Load(const char* path, bool mayNotRead) {
    auto entry = std::make_unique<DatosDoc>();
    entry->Excel = FromUtf8(path);
    entry->Value = 0;
    entry->Doc = 1;
    entry->Type = 2;
    try {
        // The previous run's table is cleared first, so that a run times one load into an
        // empty table.
        double ms = MedianMilliseconds([&] { LoadLinkTable(entry.get(), u"bench"); },
                                       [] { ClearLinkTable(); });
        Report(ms);
        std::printf("rows=%d\n", LinkTable->Count());
    } catch (const EXlsError& error) {
        if (!mayNotRead) {
            throw;
        }
        std::printf("not readable yet (%s)\n", error.what());
    }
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
        std::fprintf(stderr, "usage: bench_links floor|xlsx|xls|bytes FILE\n");
        return 2;
    }
    std::string mode = argv[1];
    try {
        if (mode == "floor") {
            return Floor(argv[2]);
        }
        if (mode == "xlsx" || mode == "xls") {
            return Load(argv[2], mode == "xls");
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
