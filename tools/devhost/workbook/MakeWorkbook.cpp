// Writes a workbook from a tab-separated text file (UTF-8): each line a row, each tab a new
// cell, every cell a text. The development host's sample and test workbooks come from such
// files, so that their content stays readable in the tree. With --end-at-last-row the sheet
// ends with an empty row of a height of its own at 1,048,576, as an office suite saves a sheet
// whose last row once had a format (the benchmarks' worst case).
//   make_workbook [--end-at-last-row] IN.tsv OUT.xlsx
#include <xlsxwriter.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

constexpr lxw_row_t kLastRow = 1048575;  // 0-based: row 1,048,576

}  // namespace

int main(int argc, char** argv) {
    const bool endAtLastRow = argc == 4 && std::string_view(argv[1]) == "--end-at-last-row";
    if (argc != 3 && !endAtLastRow) {
        std::fprintf(stderr, "usage: make_workbook [--end-at-last-row] IN.tsv OUT.xlsx\n");
        return 2;
    }
    const char* inPath = argv[argc - 2];
    const char* outPath = argv[argc - 1];
    std::ifstream in(inPath, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", inPath);
        return 1;
    }
    lxw_workbook_options options{};
    options.use_zip64 = LXW_FALSE;
    lxw_workbook* workbook = workbook_new_opt(outPath, &options);
    if (workbook == nullptr) {
        std::fprintf(stderr, "cannot create %s\n", outPath);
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
        std::size_t start = 0;
        while (true) {
            std::size_t tab = line.find('\t', start);
            std::string cell = line.substr(start, tab == std::string::npos ? tab : tab - start);
            if (!cell.empty()) {
                worksheet_write_string(sheet, row, col, cell.c_str(), nullptr);
            }
            if (tab == std::string::npos) {
                break;
            }
            start = tab + 1;
            ++col;
        }
        ++row;
    }
    worksheet_set_column(sheet, 0, 0, 18, nullptr);
    worksheet_set_column(sheet, 1, 1, 52, nullptr);
    worksheet_set_column(sheet, 2, 2, 20, nullptr);
    if (endAtLastRow) {
        worksheet_set_row(sheet, kLastRow, 16.5, nullptr);
    }
    lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        std::fprintf(stderr, "cannot write %s: %s\n", outPath, lxw_strerror(error));
        return 1;
    }
    return 0;
}
