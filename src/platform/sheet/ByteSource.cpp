/*
 * Hands out a memory block's bytes in order, copying up to capacity each call and 0 at its end.
 */
#include "platform/sheet/ByteSource.h"

#include <algorithm>
#include <cstring>

std::size_t MemorySource::Read(std::uint8_t* into, std::size_t capacity) {
    std::size_t count = std::min(capacity, size_ - position_);
    if (count > 0) {
        std::memcpy(into, data_ + position_, count);
        position_ += count;
    }
    return count;
}
