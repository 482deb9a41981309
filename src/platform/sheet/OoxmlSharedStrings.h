#pragma once

#include <memory>

#include "platform/sheet/ByteSource.h"
#include "platform/sheet/SharedStrings.h"

// The shared strings part (sharedStrings.xml): the text of every <si>, in order. sizeHint is
// the part's size, an upper bound of the UTF-16 units it holds.
std::shared_ptr<const SharedStrings> ReadOoxmlSharedStrings(ByteSource& part, std::size_t sizeHint);
