/*
 * Builds an xlsx file with libxlsxwriter whose one sheet, named Headers, holds the given texts in
 * row 0 from column A, with a bold blank cell for each nullopt. Writing stops at the first failed
 * cell, and the first error met raises std::runtime_error.
 */
#include "links/HeaderWorkbook.h"

#include <xlsxwriter.h>

#include <stdexcept>

std::string WriteHeaderWorkbook(const std::string& path,
                                const std::vector<std::optional<std::string>>& headers) {
    lxw_workbook* workbook = workbook_new(path.c_str());
    if (workbook == nullptr) {
        throw std::runtime_error("libxlsxwriter cannot create " + path);
    }
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Headers");
    // A blank cell is written only with a format of its own.
    lxw_format* blank = workbook_add_format(workbook);
    format_set_bold(blank);
    lxw_error error = LXW_NO_ERROR;
    for (std::size_t i = 0; i < headers.size() && error == LXW_NO_ERROR; ++i) {
        const auto column = static_cast<lxw_col_t>(i);
        error = headers[i] ? worksheet_write_string(sheet, 0, column, headers[i]->c_str(), nullptr)
                           : worksheet_write_blank(sheet, 0, column, blank);
    }
    // Closing writes the file, so it runs even after a failed cell; its own error counts only when
    // no cell failed.
    lxw_error closed = workbook_close(workbook);
    if (error == LXW_NO_ERROR) {
        error = closed;
    }
    if (error != LXW_NO_ERROR) {
        throw std::runtime_error(std::string("libxlsxwriter: ") + lxw_strerror(error));
    }
    return path;
}
