// Writes the benchmark's workbook: a header and 100,000 data rows of links (or as many as the
// second argument says). Column A is a text with accents (about one in five repeats an earlier
// one), B a Windows path, C a type, D a number; a few cells are left blank. The .xls case is
// written with 65,535 data rows, the most that an .xls sheet holds under its header, and
// converted from that.
#include <xlsxwriter.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kDataRows = 100000;
// An .xls sheet ends at row 65,536.
constexpr int kMostXlsDataRows = 65535;

const char* const kTypes[] = {"PDF", "DWG", "Imagen", "Documento", "Hoja de c\xC3\xA1lculo"};

std::string LinkText(int row) {
    if (row % 5 == 0) {
        row /= 2;  // an earlier row's text again
    }
    return "Muro de fachada \xC3\x91"
           "and\xC3\xBA n\xC2\xBA " +
           std::to_string(row) + " \xE2\x80\x93 secci\xC3\xB3n " + std::to_string(row % 97);
}

std::string DocumentPath(int row) {
    return "C:\\Proyectos\\Edificio \xC3\x91u\xC3\xB1oa\\Planos\\Planta " +
           std::to_string(row % 40) + "\\Plano_" + std::to_string(row) + ".pdf";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: make_links_workbook OUT.xlsx [DATA_ROWS]\n");
        return 2;
    }
    const int dataRows = argc == 3 ? std::atoi(argv[2]) : kDataRows;
    if (dataRows < 1 || dataRows > 1048575) {
        std::fprintf(stderr, "DATA_ROWS must be 1 to 1048575\n");
        return 2;
    }
    if (dataRows > kMostXlsDataRows) {
        std::printf("%s: %d data rows, more than an .xls sheet holds (%d under its header)\n",
                    argv[1], dataRows, kMostXlsDataRows);
    } else {
        std::printf("%s: %d data rows\n", argv[1], dataRows);
    }
    lxw_workbook* workbook = workbook_new(argv[1]);
    if (workbook == nullptr) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Links");
    worksheet_write_string(sheet, 0, 0, "Texto", nullptr);
    worksheet_write_string(sheet, 0, 1, "Documento", nullptr);
    worksheet_write_string(sheet, 0, 2, "Tipo", nullptr);
    worksheet_write_string(sheet, 0, 3, "Importe", nullptr);
    for (int row = 1; row <= dataRows; ++row) {
        worksheet_write_string(sheet, row, 0, LinkText(row).c_str(), nullptr);
        if (row % 997 != 0) {
            worksheet_write_string(sheet, row, 1, DocumentPath(row).c_str(), nullptr);
        }
        if (row % 1499 != 0) {
            worksheet_write_string(sheet, row, 2, kTypes[row % 5], nullptr);
        }
        worksheet_write_number(sheet, row, 3, row * 1.25, nullptr);
    }
    lxw_error error = workbook_close(workbook);
    if (error != LXW_NO_ERROR) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], lxw_strerror(error));
        return 1;
    }
    return 0;
}
