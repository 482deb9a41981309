#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/rtl/UnicodeString.h"
#include "platform/sheet/SharedStrings.h"

// One sheet as the workbook lists it.
struct BiffSheetEntry {
    std::uint32_t offset = 0;  // of the sheet's BOF record in the workbook stream
    std::uint8_t type = 0;     // 0 worksheet, 1 macro sheet, 2 chart, 6 module
    UnicodeString name;
};

inline constexpr std::uint16_t kBiff8Version = 0x0600;
inline constexpr std::uint8_t kWorksheetType = 0;

// What the workbook globals substream says about the whole workbook.
struct BiffGlobals {
    std::uint16_t version = 0;           // of the BOF record; nothing else is read unless BIFF8
    bool passwordProtected = false;      // FILEPASS met; nothing after it is read
    std::vector<BiffSheetEntry> sheets;  // in the workbook's order of sheets
    std::shared_ptr<const SharedStrings> sharedStrings = std::make_shared<SharedStrings>();
    std::vector<bool> dateStyles;  // by XF index: a number in that style is a date or a time
};

// Reads the globals substream at the start of a workbook stream; raises EBiffDamage.
BiffGlobals ReadBiffGlobals(std::span<const std::uint8_t> stream);
