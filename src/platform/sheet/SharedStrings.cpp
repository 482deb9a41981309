/*
 * Stores each shared string as an end offset into one UTF-16 block. EndString records where the
 * string just appended stops, and fails past 2³² units.
 */
#include "platform/sheet/SharedStrings.h"

#include <stdexcept>

void SharedStrings::Reserve(std::size_t strings, std::size_t units) {
    ends_.reserve(strings);
    units_.reserve(units);
}

void SharedStrings::EndString() {
    if (units_.size() > UINT32_MAX) {
        throw std::length_error("the shared strings are too long");
    }
    ends_.push_back(static_cast<std::uint32_t>(units_.size()));
}
