// Times reading an IFC model and reports the peak memory of the process.
//   ifc_load_bench <model.ifc>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "ifc/IfcModel.h"
#include "ifc/ReadError.h"

namespace {

// Times one call of ifc::LoadModel on the path in the first argument, then prints the file's size,
// the schema, the element counts, the load time with its MB/s, and the peak resident memory after
// the load and before it. The path's bytes are widened one by one to char16_t units. An
// ifc::ReadError prints its message and exits with 1.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double FileMegabytes(const char* path) {
    // Opening the file at its end lets tellg give the size in bytes without reading anything.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    return static_cast<double>(file.tellg()) / (1024 * 1024);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ifc_load_bench <model.ifc>\n");
        return 2;
    }
    std::string path = argv[1];
    double before = PeakMegabytes();
    auto start = std::chrono::steady_clock::now();
    try {
        ifc::Model model = ifc::LoadModel(std::u16string(path.begin(), path.end()));
        // The clock stops here, so the time covers only the load, not the file sizing or the
        // printing.
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        double megabytes = FileMegabytes(argv[1]);
        std::printf("file            %.1f MB (%s)\n", megabytes, argv[1]);
        std::printf("schema          %s\n", model.Schema().c_str());
        std::printf("elements kept   %zu (%zu at the top level)\n", model.Elements().size(),
                    model.ChildrenOf(model.WholeModelId()).size());
        std::printf("time            %.3f s (%.0f MB/s)\n", seconds, megabytes / seconds);
        std::printf("peak memory     %.1f MB (%.1f MB before reading)\n", PeakMegabytes(), before);
    } catch (const ifc::ReadError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
