#pragma once

#include <vector>

#include "platform/rtl/UnicodeString.h"
#include "platform/sheet/BiffRecords.h"

// The shared-string table of an SST record, CONTINUE records joined. Raises EBiffDamage when a
// string runs past the table; a table that holds fewer strings than it declares gives those.
std::vector<UnicodeString> ReadSharedStrings(const BiffRecord& record);
