#include "platform/sheet/ZipEntrySource.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/sheet/Crc32.h"
#include "platform/sheet/PackageError.h"

struct ZipEntrySource::Inflater {
    z_stream stream{};
    bool ready = false;
    ~Inflater() {
        if (ready) {
            inflateEnd(&stream);
        }
    }
};

namespace {

// zlib counts in uInt; a piece is never more than this.
constexpr std::size_t kMaxPiece = 1u << 30;

}  // namespace

ZipEntrySource::ZipEntrySource(const ZipEntry& entry, const std::uint8_t* compressed)
    : entry_(entry), compressed_(compressed) {
    if (entry_.method == 8) {
        inflater_ = std::make_unique<Inflater>();
        z_stream& stream = inflater_->stream;
        // zlib takes a non-const pointer but only reads the input.
        stream.next_in = const_cast<Bytef*>(compressed_);
        stream.avail_in = entry_.compressedSize;
        // Negative window bits: raw deflate, as zip entries hold it.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
            throw EEntryError("cannot be inflated: zlib would not start");
        }
        inflater_->ready = true;
    }
}

ZipEntrySource::~ZipEntrySource() = default;

std::size_t ZipEntrySource::Read(std::uint8_t* into, std::size_t capacity) {
    if (finished_ || capacity == 0) {
        return 0;
    }
    capacity = std::min(capacity, kMaxPiece);
    std::size_t got =
        entry_.method == 8 ? ReadDeflated(into, capacity) : ReadStored(into, capacity);
    if (got > 0) {
        // Over each piece as it comes, while it is still in the cache.
        crc_ = ZipCrc32(crc_, into, got);
        produced_ += static_cast<std::uint32_t>(got);
    } else {
        Finish();
    }
    return got;
}

std::size_t ZipEntrySource::ReadStored(std::uint8_t* into, std::size_t capacity) {
    std::size_t count = std::min<std::size_t>(capacity, entry_.size - produced_);
    std::memcpy(into, compressed_ + produced_, count);
    return count;
}

std::size_t ZipEntrySource::ReadDeflated(std::uint8_t* into, std::size_t capacity) {
    z_stream& stream = inflater_->stream;
    // Room for one byte past the declared size, so that a longer stream shows itself.
    std::size_t room = std::min<std::size_t>(capacity, std::size_t{entry_.size - produced_} + 1);
    stream.next_out = into;
    stream.avail_out = static_cast<uInt>(room);
    while (stream.avail_out == room) {
        uInt inputBefore = stream.avail_in;
        int result = inflate(&stream, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            break;
        }
        if (result == Z_DATA_ERROR || result == Z_NEED_DICT || result == Z_MEM_ERROR ||
            result == Z_STREAM_ERROR) {
            throw EEntryError(std::string("has corrupt compressed data (") +
                              (stream.msg ? stream.msg : "inflate failed") + ")");
        }
        if (stream.avail_out == room && stream.avail_in == inputBefore) {
            // No progress: the compressed data ended before the stream did.
            throw EEntryError("is cut short: its compressed data ends early");
        }
    }
    std::size_t got = room - stream.avail_out;
    if (std::size_t{produced_} + got > entry_.size) {
        throw EEntryError("inflates past its declared size of " + std::to_string(entry_.size) +
                          " bytes");
    }
    return got;
}

void ZipEntrySource::Finish() {
    finished_ = true;
    if (produced_ != entry_.size) {
        throw EEntryError("is cut short: it gives " + std::to_string(produced_) + " of its " +
                          std::to_string(entry_.size) + " bytes");
    }
    if (crc_ != entry_.crc) {
        throw EEntryError("fails its CRC check");
    }
}
