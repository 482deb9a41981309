// Writes a workbook from a tab-separated text file (UTF-8): each line a row, each tab a new
// cell, every cell a text. The development host's sample and test workbooks come from such
// files, so that their content stays readable in the tree.
#include <xlsxwriter.h>

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_workbook IN.tsv OUT.xlsx\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    lxw_workbook_options options{};
    options.use_zip64 = LXW_FALSE;
    lxw_workbook* workbook = workbook_new_opt(argv[2], &options);
    if (workbook == nullptr) {
        std::fprintf(stderr, "cannot create %s\n", argv[2]);
        return 1;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Documents");
    std::string line;
    lxw_row_t row = 0;
    while (std::getline(in, line)) {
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
    lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[2], lxw_strerror(error));
        return 1;
    }
    return 0;
}
