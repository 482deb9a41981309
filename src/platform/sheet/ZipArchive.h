#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sheet/ByteSource.h"

// One file of a zip archive, as its central directory describes it.
struct ZipEntry {
    std::string name;  // as stored, with "/" as separator and no leading "/"
    std::uint16_t flags = 0;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t size = 0;
    std::uint32_t localHeaderOffset = 0;
};

// The central directory of a zip archive held in memory. Every size and offset is checked
// against the archive before use; what does not fit raises EPackageError.
class ZipArchive {
public:
    // The largest part that is inflated; workbooks of a million rows stay well below.
    static constexpr std::uint32_t kMaxEntrySize = 256u << 20;

    // The bytes must outlive the archive.
    ZipArchive(const std::uint8_t* data, std::size_t size);

    const std::vector<ZipEntry>& Entries() const { return entries_; }
    // The entry of a part name, compared without case, "\" taken as "/", a leading "/"
    // ignored; none when the archive lacks it.
    const ZipEntry* Find(std::string_view name) const;

    // Streams the entry's content: stored or deflated, checked against its declared size and
    // CRC at the end. Raises EPackageError for an entry that cannot be read.
    std::unique_ptr<ByteSource> Open(const ZipEntry& entry) const;
    // The whole content of a small entry, at most limit bytes.
    std::vector<std::uint8_t> ReadAll(const ZipEntry& entry, std::size_t limit) const;

    // The lookup form of a part name.
    static std::string NormalisedName(std::string_view name);

private:
    void ReadDirectory();

    const std::uint8_t* data_;
    std::size_t size_;
    std::vector<ZipEntry> entries_;
    std::vector<std::string> keys_;  // NormalisedName of each entry
};
