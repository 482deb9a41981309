#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sheet/CellValue.h"
#include "platform/sheet/SharedStrings.h"

// The cells of one sheet, as a reader delivers them. Rows and columns count from 1.
class SheetCells {
public:
    // Room for about this many cells, so that a large sheet is not copied as it grows: a reader
    // that can guess how many come says so first. A guess from sizes that a file declares may
    // be a lie, so the room taken ahead of the content is bounded.
    void Reserve(std::size_t cells);
    // A row that the sheet holds, with or without values.
    void AddRow(int row);
    // Columns from first to last that have settings of their own. A range that runs to the
    // format's last column is formatting of whole rows and makes no column count.
    void AddColumnSettings(int first, int last, int formatLastColumn);
    // Replaces what the place held before.
    void SetCell(int row, int column, TCellValue value);

    // The workbook's shared strings, which text cells then name by index without a copy each.
    void UseSharedStrings(std::shared_ptr<const SharedStrings> strings);
    // Like SetCell with a text cell of the shared string at that index; raises
    // std::out_of_range past the table's end.
    void SetSharedCell(int row, int column, std::size_t index);

    // The last row that the sheet holds; 0 for none.
    int RowCount() const { return rowCount_; }
    // The last column that holds a cell or has settings of its own; 0 for none.
    int ColumnCount() const { return columnCount_; }
    // The value at a place, its text left in the store, or none when the sheet holds no cell
    // there.
    std::optional<TCellView> Find(int row, int column) const;
    // The same with an empty value where the sheet holds no cell.
    TCellView ViewAt(int row, int column) const;
    // A copy of the value at a place; an empty value where the sheet holds no cell.
    TCellValue ValueAt(int row, int column) const;

private:
    // Where a cell's value is kept. Most cells hold a shared string or a number alone, which
    // take no more than the cell's index; the rest keep a whole value.
    enum class Store : std::uint8_t { None, Shared, Number, Whole };
    struct Cell {
        std::int32_t row;
        std::uint16_t column;
        std::uint8_t kind;  // a TCellKind
        Store store;
        std::uint32_t index;  // into the shared strings, numbers_ or values_
    };
    static_assert(sizeof(Cell) == 12, "a large sheet holds millions of cells");

    void Place(int row, int column, TCellKind kind, Store store, std::size_t index);
    const Cell* Locate(int row, int column) const;
    TCellView View(const Cell& cell) const;
    void Index() const;

    // Cells in the order they came. Before the first lookup they are sorted by place, the last
    // of equal places kept (readers deliver them in order, so that is usually nothing to do),
    // and the start of each row is noted.
    mutable std::vector<Cell> cells_;
    mutable std::vector<std::uint32_t> rowStarts_;  // index row: first cell of that row or later
    mutable bool ordered_ = true;
    mutable bool indexed_ = false;
    std::vector<double> numbers_;
    std::vector<TCellValue> values_;
    std::shared_ptr<const SharedStrings> shared_;
    int rowCount_ = 0;
    int columnCount_ = 0;
};
