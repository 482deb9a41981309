#include "platform/sheet/SheetCells.h"

#include <algorithm>

void SheetCells::AddRow(int row) {
    rowCount_ = std::max(rowCount_, row);
}

void SheetCells::AddColumnSettings(int first, int last, int formatLastColumn) {
    if (first < 1 || last < first || last >= formatLastColumn) {
        return;
    }
    columnCount_ = std::max(columnCount_, last);
}

void SheetCells::SetCell(int row, int column, TCellValue value) {
    if (row < 1 || column < 1) {
        return;
    }
    AddRow(row);
    columnCount_ = std::max(columnCount_, column);
    if (rows_.size() < static_cast<std::size_t>(row)) {
        rows_.resize(static_cast<std::size_t>(row));
    }
    std::vector<TCellValue>& cells = rows_[static_cast<std::size_t>(row - 1)].cells;
    if (cells.size() < static_cast<std::size_t>(column)) {
        cells.resize(static_cast<std::size_t>(column));
    }
    cells[static_cast<std::size_t>(column - 1)] = std::move(value);
}

const TCellValue* SheetCells::Find(int row, int column) const {
    if (row < 1 || column < 1 || static_cast<std::size_t>(row) > rows_.size()) {
        return nullptr;
    }
    const std::vector<TCellValue>& cells = rows_[static_cast<std::size_t>(row - 1)].cells;
    if (static_cast<std::size_t>(column) > cells.size()) {
        return nullptr;
    }
    return &cells[static_cast<std::size_t>(column - 1)];
}
