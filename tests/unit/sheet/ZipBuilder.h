#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Writes small zip archives for tests, with stored or deflated entries and, for the tests of
// damaged files, directory fields that lie.
namespace testzip {

// Where the CRC and sizes go besides the directory: the local header, or (flag bit 3, as a
// writer that streams puts them) a descriptor after the data, with its signature or without;
// or the local header under flag bit 3, with no descriptor, as some writers leave them.
enum class Sizes { InLocalHeader, InSignedDescriptor, InUnsignedDescriptor, FlaggedInLocalHeader };

struct Entry {
    std::string name;
    std::string data;
    bool deflate = true;
    std::optional<std::uint32_t> declaredSize;  // the size the directory gives, when it lies
    std::optional<std::uint32_t> declaredCrc;
    std::uint16_t flags = 0;
    std::optional<std::uint16_t> method;  // the method the headers give, when it lies
    std::optional<std::string> packed;    // the bytes stored, when not the data packed
    Sizes sizes = Sizes::InLocalHeader;
};

inline Entry File(std::string name, std::string data, bool deflate = true) {
    Entry entry;
    entry.name = std::move(name);
    entry.data = std::move(data);
    entry.deflate = deflate;
    return entry;
}

// The archive, its offsets counted as if it began at that offset of a file.
std::string Build(const std::vector<Entry>& entries, std::uint32_t at = 0);

// Raw deflate of the data, as a zip entry holds it.
std::string Deflate(const std::string& data);

}  // namespace testzip
