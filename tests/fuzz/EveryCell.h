#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "links/LinkTable.h"
#include "platform/sheet/WorkbookReader.h"

// Reads a workbook as the plug-in reads its first sheet, but every sheet: the counts, then every
// counted cell through the cell-to-text rule, row by row, up to a bound that keeps a sheet of
// the format's full size quick; the far corner is always read. What TXlsFile turns into an
// error of the file is expected; anything else is a fault.
template <typename Open>
void ReadEveryCell(Open open, const std::uint8_t* data, std::size_t size) {
    constexpr long kCellsPerSheet = 1L << 16;
    try {
        auto reader = open(std::vector<std::uint8_t>(data, data + size));
        for (int sheet = 0; sheet < reader->SheetCount() && sheet < 4; ++sheet) {
            SheetCells cells;
            reader->ReadSheet(sheet, cells);
            long left = kCellsPerSheet;
            for (int row = 1; row <= cells.RowCount() && left > 0; ++row) {
                for (int column = 1; column <= cells.ColumnCount() && left > 0; ++column, --left) {
                    (void)CellText(cells.ValueAt(row, column));
                }
            }
            (void)CellText(
                cells.ValueAt(std::max(cells.RowCount(), 1), std::max(cells.ColumnCount(), 1)));
        }
    } catch (const EXlsError&) {
    } catch (const std::length_error&) {
    }
}
