#pragma once
// Timing and reporting shared by the in-process benchmarks. Each program times one thing per
// run of the program, so that its peak memory is its own.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace bench {

// BENCH_RUNS changes it, for a profiler's single run or a whole-process measurement.
inline int Runs() {
    const char* runs = std::getenv("BENCH_RUNS");
    return runs ? std::max(1, std::atoi(runs)) : 9;
}

// The process's peak resident memory in MiB, as the kernel counts it.
inline double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

// The median of Runs() timed runs, after one that warms the page cache and the allocator when
// there are several; prepare runs before each, outside the time.
inline double MedianMilliseconds(
    const std::function<void()>& run, const std::function<void()>& prepare = [] {}) {
    int runs = Runs();
    if (runs > 1) {
        prepare();
        run();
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

inline void Report(double milliseconds) {
    std::printf("median_ms=%.1f\nruns=%d\npeak_mb=%.1f\n", milliseconds, Runs(), PeakMegabytes());
}

}  // namespace bench
