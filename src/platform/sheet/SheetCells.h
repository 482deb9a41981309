#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sheet/CellValue.h"

// The cells of one sheet, as a reader delivers them. Rows and columns count from 1.
class SheetCells {
public:
    // A row that the sheet holds, with or without values.
    void AddRow(int row);
    // Columns from first to last that have settings of their own. A range that runs to the
    // format's last column is formatting of whole rows and makes no column count.
    void AddColumnSettings(int first, int last, int formatLastColumn);
    // Replaces what the place held before.
    void SetCell(int row, int column, TCellValue value);

    // Values that many cells share (a workbook's shared strings), kept without a copy per cell.
    void UseSharedValues(std::shared_ptr<const std::vector<TCellValue>> values);
    // Like SetCell with the shared value at that index; raises std::out_of_range past the end.
    void SetSharedCell(int row, int column, std::size_t index);

    // The last row that the sheet holds; 0 for none.
    int RowCount() const { return rowCount_; }
    // The last column that holds a cell or has settings of its own; 0 for none.
    int ColumnCount() const { return columnCount_; }
    // The value at a place, or none when the sheet holds no cell there. The pointer stays valid
    // until the store changes.
    const TCellValue* Find(int row, int column) const;

    // The number of places that hold a cell (an upper bound until the first Find).
    std::size_t CellCount() const { return cells_.size(); }

private:
    struct Cell {
        std::int32_t row;
        std::int32_t column;
        std::uint32_t value;  // see ValueAt
    };
    static constexpr std::uint32_t kSharedFlag = 0x80000000u;
    static constexpr std::uint32_t kEmptyValue = 0xFFFFFFFFu;

    void Place(int row, int column, std::uint32_t value);
    void Normalise() const;
    const TCellValue* ValueAt(std::uint32_t value) const;

    // Cells in the order they came; sorted by place, the last of equal places kept, before
    // the first lookup. Readers deliver them in order, so that is usually nothing to do.
    mutable std::vector<Cell> cells_;
    mutable bool ordered_ = true;
    std::vector<TCellValue> values_;
    std::shared_ptr<const std::vector<TCellValue>> shared_;
    int rowCount_ = 0;
    int columnCount_ = 0;
};
