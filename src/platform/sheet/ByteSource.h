#pragma once

#include <cstddef>
#include <cstdint>

// A stream of bytes read in pieces.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills up to capacity bytes (capacity > 0) and gives how many; 0 only at the end.
    virtual std::size_t Read(std::uint8_t* into, std::size_t capacity) = 0;
};

// The bytes of a block in memory, which must outlive the source.
class MemorySource : public ByteSource {
public:
    MemorySource(const void* data, std::size_t size)
        : data_(static_cast<const std::uint8_t*>(data)), size_(size) {}
    std::size_t Read(std::uint8_t* into, std::size_t capacity) override;

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};
