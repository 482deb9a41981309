/*
 * Produces the fixture workbook that the format tests read. The .xlsx is written from scratch with
 * libxlsxwriter, with each call's error turned into an exception by Check, while the .xls is
 * copied from a committed fixture. Both end up as cases.<format> in the given folder.
 */
#include <xlsxwriter.h>

#include <filesystem>
#include <stdexcept>

#include "sheet/WorkbookCases.h"

namespace workbook_cases {
namespace {

void Check(lxw_error error) {
    if (error != LXW_NO_ERROR) {
        throw std::runtime_error(std::string("libxlsxwriter: ") + lxw_strerror(error));
    }
}

void WriteXlsx(const std::string& path) {
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (workbook == nullptr) {
        throw std::runtime_error("libxlsxwriter cannot create " + path);
    }
    lxw_worksheet* links = workbook_add_worksheet(workbook, "Links");
    lxw_worksheet* second = workbook_add_worksheet(workbook, "Second");
    lxw_format* date = workbook_add_format(workbook);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);

    // libxlsxwriter rows and columns are 0-based, so (0, 0) here is the test table's (1, 1).
    Check(worksheet_write_string(links, 0, 0, "Text", nullptr));
    Check(worksheet_write_string(links, 0, 1, "Document", nullptr));
    Check(worksheet_write_string(links, 0, 2, "Type", nullptr));
    Check(worksheet_write_string(links, 0, 3, "Notes", nullptr));
    Check(worksheet_write_string(links, 1, 0, "Muro exterior", nullptr));
    Check(worksheet_write_string(links, 1, 1, "C:\\Docs\\muro.pdf", nullptr));
    Check(worksheet_write_string(links, 1, 2, "PDF", nullptr));
    Check(worksheet_write_number(links, 1, 3, 12.5, nullptr));
    Check(worksheet_write_string(links, 2, 0, "  Ventana\t", nullptr));
    Check(worksheet_write_string(links, 2, 1, "planos\\ventana.dwg", nullptr));
    Check(worksheet_write_string(links, 2, 2, "   ", nullptr));
    lxw_datetime day{2024, 3, 1, 0, 0, 0};
    // The date format is the only difference from the plain number in D2, and the table expects
    // DateTime here but Number there.
    Check(worksheet_write_datetime(links, 2, 3, &day, date));
    Check(worksheet_write_string(links, 4, 0, "Puerta", nullptr));
    // The last argument is the result stored with the formula; the reader still reports the cell
    // as Formula.
    Check(worksheet_write_formula_str(links, 4, 1, "=\"doc\"&\".pdf\"", nullptr, "doc.pdf"));
    Check(worksheet_write_string(links, 4, 3, "x", nullptr));
    Check(
        worksheet_write_string(links, 5, 0,
                               "\xC3\x91"
                               "and\xC3\xBA \xE2\x80\x93 \xE5\x8C\x97\xE4\xBA\xAC \xF0\x9F\x98\x80",
                               nullptr));
    Check(worksheet_write_string(links, 5, 2, "DWG", nullptr));
    Check(worksheet_write_string(links, 6, 0, "Line\nbreak", nullptr));
    // Row 8 gets a format but no cells, and column F gets a width, so the sheet's counts reach 8
    // rows and 6 columns through settings alone.
    Check(worksheet_set_row(links, 7, LXW_DEF_ROW_HEIGHT, bold));
    Check(worksheet_set_column(links, 5, 5, 30, nullptr));

    Check(worksheet_write_string(second, 0, 0, "Other", nullptr));
    // Making Second the active sheet lets the tests check that sheet 1 is chosen by order, not by
    // which sheet is active.
    worksheet_activate(second);
    Check(workbook_close(workbook));
}

}  // namespace

std::string WriteCasesWorkbook(const std::string& format, const std::string& folder) {
    std::string path = folder + "/cases." + format;
    if (format == "xlsx") {
        WriteXlsx(path);
        return path;
    }
    if (format == "xls") {
        // No .xls writer here: the committed file is the .xlsx above saved by an office suite
        // (tests/fixtures/xls/make-fixtures.sh).
        std::filesystem::copy_file(LUMAVAR_FIXTURE_DIR "/xls/cases.xls", path,
                                   std::filesystem::copy_options::overwrite_existing);
        return path;
    }
    // Any other format is an error instead of a path to a file that was never written.
    throw std::invalid_argument("no writer for " + format);
}

}  // namespace workbook_cases
