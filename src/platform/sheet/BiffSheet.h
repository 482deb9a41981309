#pragma once

#include <cstdint>
#include <span>

#include "platform/sheet/BiffGlobals.h"
#include "platform/sheet/SheetCells.h"

// Reads the cells, rows and column settings of one worksheet of a BIFF8 workbook stream into
// an empty store. Raises EBiffDamage.
void ReadBiffSheet(std::span<const std::uint8_t> stream, const BiffGlobals& globals,
                   const BiffSheetEntry& sheet, SheetCells& into);
