#pragma once

#include <memory>
#include <vector>

#include "platform/sheet/ByteSource.h"
#include "platform/sheet/CellValue.h"

// The shared strings part (sharedStrings.xml): every <si> as a text value, in order.
std::shared_ptr<const std::vector<TCellValue>> ReadOoxmlSharedStrings(ByteSource& part);
