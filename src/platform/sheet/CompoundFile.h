#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An OLE2 compound file (the container of .xls workbooks), read from memory that another
// program wrote. Every sector number, chain and size is checked against the file; a fault raises
// EBiffDamage. The bytes must outlive the object.
class CompoundFile {
public:
    explicit CompoundFile(std::span<const std::uint8_t> file);

    // True when a stream of that name stands at the top level; names compare without case.
    bool HasStream(std::u16string_view name) const;
    // The content of a top-level stream; raises EBiffDamage when there is none of that name.
    std::vector<std::uint8_t> ReadStream(std::u16string_view name) const;

private:
    struct Entry {
        std::u16string name;
        std::uint8_t type = 0;
        std::uint32_t left = 0;
        std::uint32_t right = 0;
        std::uint32_t child = 0;
        std::uint32_t start = 0;
        std::uint64_t size = 0;
    };

    void ReadHeader();
    void ReadFat();
    void ReadDirectory();
    void ListTopLevel();
    const Entry* FindStream(std::u16string_view name) const;

    std::vector<std::uint32_t> Chain(std::uint32_t start, const char* what) const;
    std::vector<std::uint8_t> ReadSectors(std::uint32_t start, std::uint64_t size,
                                          const std::u16string& name) const;
    std::vector<std::uint8_t> ReadMiniSectors(std::uint32_t start, std::uint64_t size,
                                              const std::u16string& name) const;
    std::size_t SectorOffset(std::uint32_t sector) const;

    std::span<const std::uint8_t> file_;
    unsigned majorVersion_ = 0;
    std::size_t sectorSize_ = 0;
    std::uint32_t sectorCount_ = 0;  // sectors that begin inside the file
    std::uint32_t fatSectorCount_ = 0;
    std::uint32_t firstDirectorySector_ = 0;
    std::uint32_t firstMiniFatSector_ = 0;
    std::uint32_t firstDifatSector_ = 0;
    std::vector<std::uint32_t> fat_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> topLevel_;  // indexes into entries_
};
