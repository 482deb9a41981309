#pragma once

#include <vector>

#include "platform/sheet/ByteSource.h"
#include "platform/sheet/SheetCells.h"

// One pass over a worksheet part (or a chart sheet's, which holds no cells) into the store:
// rows, cells and column settings. The store already knows the workbook's shared strings;
// dateStyles tells, by style index, which numbers are dates; sizeHint is the part's declared
// size.
void ReadOoxmlWorksheet(ByteSource& part, std::size_t sizeHint, const std::vector<bool>& dateStyles,
                        SheetCells& into);
