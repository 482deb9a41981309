#pragma once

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

    // The last row that the sheet holds; 0 for none.
    int RowCount() const { return rowCount_; }
    // The last column that holds a cell or has settings of its own; 0 for none.
    int ColumnCount() const { return columnCount_; }
    // The value at a place, or none when the sheet holds no cell there.
    const TCellValue* Find(int row, int column) const;

private:
    struct Row {
        std::vector<TCellValue> cells;  // index column - 1; Empty beyond what was set
    };
    std::vector<Row> rows_;  // index row - 1
    int rowCount_ = 0;
    int columnCount_ = 0;
};
