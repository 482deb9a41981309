#pragma once

#include <memory>

#include "platform/rtl/ObjectList.h"
#include "platform/sheet/CellValue.h"
#include "platform/sheet/SheetCells.h"
#include "platform/sheet/WorkbookReader.h"

// A workbook file opened by path. The format is told by the content: a ZIP package is OOXML
// (xlsx, xlsm), an OLE2 compound file is BIFF8 (xls). Only the active sheet's cells are kept.
class TXlsFile : public TObject {
public:
    // Raises EXlsError when the file cannot be read as a workbook.
    explicit TXlsFile(const UnicodeString& path);
    ~TXlsFile() override;

    // 1-based; raises outside 1 to the sheet count.
    void SelectSheet(int number);
    int SheetCount() const;
    int SheetRowCount() const;
    int SheetColumnCount() const;
    // 1-based; an empty value where the sheet holds no cell; raises for a row outside
    // 1..1,048,576 or a column outside 1..16,384.
    TCellValue CellValueAt(int row, int column) const;
    // The same, without a copy of the text (see TCellView), for callers that read many cells.
    TCellView CellViewAt(int row, int column) const;

private:
    UnicodeString path_;
    std::unique_ptr<WorkbookReader> reader_;
    std::unique_ptr<SheetCells> active_;
};
