#pragma once

#include <vector>

#include "platform/sheet/ByteSource.h"

// From the styles part (styles.xml): for each cell format (<cellXfs>, by the index that a
// cell's s attribute gives), whether its number format shows a date or a time.
std::vector<bool> ReadOoxmlDateStyles(ByteSource& part, std::size_t sizeHint);
