/*
 * Serves bytes from an in-memory view block by block and renders UTF-16 paths as UTF-8.
 */
#include "ifc/ByteSource.h"

#include <algorithm>
#include <cstring>

#include "platform/rtl/UnicodeString.h"

namespace ifc {

std::size_t MemorySource::Read(std::uint8_t* buffer, std::size_t size) {
    // position_ never passes the view's size, so this is the bytes left, 0 at the end.
    std::size_t count = std::min(size, bytes_.size() - position_);
    std::memcpy(buffer, bytes_.data() + position_, count);
    position_ += count;
    return count;
}

std::string DisplayPath(const std::u16string& path) {
    return ToUtf8(path);
}

}  // namespace ifc
