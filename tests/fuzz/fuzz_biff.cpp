// Any bytes given to the BIFF8 reader end in a workbook or an EXlsError, never worse.
#include <cstddef>
#include <cstdint>

#include "platform/sheet/WorkbookReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto reader = OpenBiffWorkbook(std::vector<std::uint8_t>(data, data + size), u"fuzz.xls");
        for (int sheet = 0; sheet < reader->SheetCount() && sheet < 4; ++sheet) {
            SheetCells cells;
            reader->ReadSheet(sheet, cells);
            for (int row = 1; row <= cells.RowCount() && row <= 64; ++row) {
                for (int column = 1; column <= cells.ColumnCount() && column <= 64; ++column) {
                    (void)cells.Find(row, column);
                }
            }
        }
    } catch (const EXlsError&) {
    }
    return 0;
}
