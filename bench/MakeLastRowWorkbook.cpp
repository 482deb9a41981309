// Writes a workbook of a few link rows that ends at the sheet's last row, 1,048,576, as an office
// suite saves a sheet whose last row once had a format: the rows of a tab-separated file (UTF-8,
// every cell a text), then an empty row with a height of its own at the very end.
//   make_last_row_workbook IN.tsv OUT.xlsx
#include <xlsxwriter.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr lxw_row_t kLastRow = 1048575;  // 0-based: row 1,048,576

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_last_row_workbook IN.tsv OUT.xlsx\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    lxw_workbook* workbook = workbook_new(argv[2]);
    if (workbook == nullptr) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Documents");
    std::string line;
    lxw_row_t row = 0;
    while (std::getline(in, line) && row < kLastRow) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lxw_col_t col = 0;
        for (std::size_t start = 0;; ++col) {
            const std::size_t tab = line.find('\t', start);
            const std::string cell =
                line.substr(start, tab == std::string::npos ? tab : tab - start);
            if (!cell.empty()) {
                worksheet_write_string(sheet, row, col, cell.c_str(), nullptr);
            }
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
        }
        ++row;
    }
    worksheet_set_row(sheet, kLastRow, 16.5, nullptr);
    const lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[2], lxw_strerror(error));
        return 1;
    }
    std::printf("%s: %u rows of %s, then an empty row at 1,048,576\n", argv[2], row, argv[1]);
    return 0;
}
