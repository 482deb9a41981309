#pragma once

#include <cstdint>
#include <memory>

#include "platform/sheet/ByteSource.h"
#include "platform/sheet/ZipArchive.h"

// The content of one zip entry, stored or deflated (raw deflate), read in pieces. It never
// gives more than the entry's declared size; an entry that would inflate past it, ends early,
// holds corrupt deflate data or fails its CRC raises EPackageError.
class ZipEntrySource : public ByteSource {
public:
    // compressed: the entry's compressedSize bytes, which must outlive the source.
    ZipEntrySource(const ZipEntry& entry, const std::uint8_t* compressed);
    ~ZipEntrySource() override;
    ZipEntrySource(const ZipEntrySource&) = delete;
    ZipEntrySource& operator=(const ZipEntrySource&) = delete;

    std::size_t Read(std::uint8_t* into, std::size_t capacity) override;

private:
    std::size_t ReadStored(std::uint8_t* into, std::size_t capacity);
    std::size_t ReadDeflated(std::uint8_t* into, std::size_t capacity);
    void Finish();

    struct Inflater;
    ZipEntry entry_;
    const std::uint8_t* compressed_;
    std::uint32_t produced_ = 0;
    std::uint32_t crc_ = 0;
    bool finished_ = false;
    std::unique_ptr<Inflater> inflater_;  // zlib's stream must not move once initialised
};
