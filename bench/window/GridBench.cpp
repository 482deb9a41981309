// The grid of every link row of a large workbook, on the real window framework under Wine:
//   bench_grid WORKBOOK.xlsx
// the main window over the whole work area in all-documents mode; timed: filling the grid with
// every link row (the rows, the cells and the repaint that the fill asks for), painting one
// screen of it again, and a header click (sort, refill, repaint).
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <string>

#include "BenchReport.h"
#include "BenchWindow.h"
#include "host/Exports.h"
#include "links/LinkTable.h"

namespace {

void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

double PeakMegabytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_grid WORKBOOK.xlsx\n");
        return 2;
    }
    // The host's window stays visible, so the main window's timer leaves it shown.
    HWND host = CreateWindowW(L"STATIC", L"Bench host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                              100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    DllEntryPoint(GetModuleHandleW(nullptr), 1, nullptr);
    TVentLumavar& window = OpenMainWindow(host);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    window.SetBounds(work.left, work.top, work.right - work.left, work.bottom - work.top);
    Pump();

    const int rows = LoadLinks(reinterpret_cast<const char16_t*>(argv[1]));
    ShowWorkbookLoaded(window);
    AllDocumentsMode = true;
    HWND grid = static_cast<HWND>(window.GrdDocs->Handle());

    const double fill = bench::MedianMilliseconds([&] {
        window.FillAllDocuments();
        GdiFlush();
    });
    const double paint = bench::MedianMilliseconds([&] {
        RedrawWindow(grid, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        GdiFlush();
    });
    const double click = bench::MedianMilliseconds(
        [&] {
            window.GrdDocsFixedCellClick(nullptr, 1, 0);
            GdiFlush();
        },
        [&] {
            window.FillAllDocuments();
            ForgetSort(window);
        });
    Pump();

    RECT client{};
    GetClientRect(grid, &client);
    std::printf("rows=%d\ngrid_width=%ld\ngrid_height=%ld\n", rows, client.right, client.bottom);
    std::printf("fill_ms=%.1f\npaint_ms=%.1f\nclick_ms=%.1f\nruns=%d\npeak_mb=%.1f\n", fill, paint,
                click, bench::Runs(), PeakMegabytes());
    delete VentLumavar;
    VentLumavar = nullptr;
    ClearLinkTable();
    DestroyWindow(host);
    return 0;
}
