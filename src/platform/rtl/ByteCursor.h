#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads little-endian values from a block of bytes that another program wrote. Every read is
// checked against the block's end; once a read fails, the cursor stays failed and every later
// read gives 0, so a decoder can read a whole record and test Ok() once.
class ByteCursor {
public:
    ByteCursor() = default;
    ByteCursor(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Ok() const { return ok_; }
    std::size_t Position() const { return position_; }
    std::size_t Size() const { return size_; }
    std::size_t Remaining() const { return ok_ ? size_ - position_ : 0; }
    const std::uint8_t* Here() const { return data_ + position_; }

    void Seek(std::size_t position) {
        if (!ok_ || position > size_) {
            ok_ = false;
            return;
        }
        position_ = position;
    }
    void Skip(std::size_t count) {
        if (!Has(count)) {
            return;
        }
        position_ += count;
    }

    std::uint8_t U8() { return Read<std::uint8_t>(); }
    std::uint16_t U16() { return Read<std::uint16_t>(); }
    std::uint32_t U32() { return Read<std::uint32_t>(); }
    std::uint64_t U64() { return Read<std::uint64_t>(); }
    std::int32_t I32() { return static_cast<std::int32_t>(Read<std::uint32_t>()); }
    double F64() {
        std::uint64_t bits = U64();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // A view of the next count bytes, or none (and a failed cursor) when they are not there.
    const std::uint8_t* Take(std::size_t count) {
        if (!Has(count)) {
            return nullptr;
        }
        const std::uint8_t* start = data_ + position_;
        position_ += count;
        return start;
    }

private:
    bool Has(std::size_t count) {
        if (!ok_ || count > size_ - position_) {
            ok_ = false;
            return false;
        }
        return true;
    }

    template <typename T>
    T Read() {
        if (!Has(sizeof(T))) {
            return 0;
        }
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value = static_cast<T>(value | static_cast<T>(T(data_[position_ + i]) << (8 * i)));
        }
        position_ += sizeof(T);
        return value;
    }

    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t position_ = 0;
    bool ok_ = true;
};
