#pragma once

#include <memory>

#include "platform/sheet/BiffRecords.h"
#include "platform/sheet/SharedStrings.h"

// The shared-string table of an SST record, CONTINUE records joined. Raises EBiffDamage when a
// string runs past the table; a table that holds fewer strings than it declares gives those.
std::shared_ptr<const SharedStrings> ReadSharedStrings(const BiffRecord& record);
