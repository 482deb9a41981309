#pragma once

#include <vector>

#include "platform/sheet/ByteSource.h"
#include "platform/sheet/SheetCells.h"

// One pass over a worksheet part (or a chart sheet's, which holds no cells) into the store:
// rows, cells and column settings. The store already knows the workbook's shared strings;
// dateStyles tells, by style index, which numbers are dates.
void ReadOoxmlWorksheet(ByteSource& part, const std::vector<bool>& dateStyles, SheetCells& into);

// A cell reference such as "AB12"; false when the text is none.
bool ParseCellReference(std::string_view text, int& row, int& column);

// The Excel serial number (days since 1899-12-30, the time as a fraction) of an ISO 8601 date
// such as "2024-03-01T12:30:00"; false when the text is none.
bool ParseIsoDate(std::string_view text, double& serial);
