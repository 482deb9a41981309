// What a C or C++ program would otherwise do to read the link table of an .xls: FreeXL opens
// the workbook and the program copies the first three columns of every data row, trimmed, as
// bench_links does with LoadLinkTable. Timed the same way:
//   freexl_links FILE.xls     prints "median_ms=", "runs=", "peak_mb=" and "rows=", one a line
#include <freexl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchReport.h"

namespace {

struct Row {
    std::string text;
    std::string doc;
    std::string type;
};

// What the link table keeps of a cell: a text without the blanks and control codes around it,
// and one fixed text for every other cell.
std::string CellText(const void* book, unsigned row, unsigned short column) {
    FreeXL_CellValue cell{};
    if (freexl_get_cell_value(book, row, column, &cell) != FREEXL_OK ||
        (cell.type != FREEXL_CELL_TEXT && cell.type != FREEXL_CELL_SST_TEXT)) {
        return "??? Tipo no definido / Type not defined";
    }
    std::string text = cell.value.text_value;
    std::size_t last = text.size();
    while (last > 0 && static_cast<unsigned char>(text[last - 1]) <= ' ') {
        --last;
    }
    std::size_t first = 0;
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') {
        ++first;
    }
    return text.substr(first, last - first);
}

// The table is the caller's, so that freeing it is not timed, as it is not for LoadLinkTable.
void Load(const char* path, std::vector<Row>& table) {
    const void* book = nullptr;
    if (freexl_open(path, &book) != FREEXL_OK ||
        freexl_select_active_worksheet(book, 0) != FREEXL_OK) {
        std::fprintf(stderr, "FreeXL cannot open %s\n", path);
        std::exit(1);
    }
    unsigned rows = 0;
    unsigned short columns = 0;
    freexl_worksheet_dimensions(book, &rows, &columns);
    for (unsigned row = 1; row < rows; ++row) {
        table.push_back({CellText(book, row, 0), CellText(book, row, 1), CellText(book, row, 2)});
    }
    freexl_close(book);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: freexl_links FILE.xls\n");
        return 2;
    }
    std::vector<Row> table;
    double ms = bench::MedianMilliseconds([&] { Load(argv[1], table); },
                                          [&] { std::vector<Row>().swap(table); });
    bench::Report(ms);
    std::printf("rows=%zu\n", table.size());
    return 0;
}
