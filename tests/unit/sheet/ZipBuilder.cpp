/*
 * Builds zip archives in memory for tests. For each entry it appends a local header, the name, the
 * stored or raw-deflated bytes and possibly a data descriptor, while a matching central directory
 * record grows in a second string. The directory and an end-of-central-directory record follow the
 * last entry. Put16 and Put32 write little-endian fields, as zip requires. An Entry's packed
 * bytes, method, CRC or size, when set, replace the computed value in every header, so tests can
 * describe archives whose headers disagree with their data.
 */
#include "sheet/ZipBuilder.h"

#include <zlib.h>

#include <stdexcept>

namespace testzip {
namespace {

// Low byte first; any bits above the lowest 16 are dropped.
void Put16(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

std::string Deflate(const std::string& data) {
    z_stream stream{};
    // Negative window bits make zlib write raw deflate with no zlib header or Adler-32 trailer,
    // which is the form zip method 8 stores.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::runtime_error("deflateInit2 failed");
    }
    // deflateBound bounds the output for the whole input, so the single Z_FINISH call below can
    // complete.
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int result = deflate(&stream, Z_FINISH);
    // Trimmed to what was written before the stream is freed; anything other than Z_STREAM_END
    // throws after that cleanup.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("deflate failed");
    }
    return out;
}

// Offsets are at plus the bytes written so far, so the archive stays correct when placed after at
// bytes of other data, as with a second archive appended to a first.
std::string Build(const std::vector<Entry>& entries, std::uint32_t at) {
    std::string out;
    std::string directory;
    for (const Entry& entry : entries) {
        std::string packed =
            entry.packed.value_or(entry.deflate ? Deflate(entry.data) : entry.data);
        std::uint16_t method = entry.method.value_or(entry.deflate ? 8 : 0);
        // The CRC is always of entry.data, the unpacked bytes, whatever packed holds.
        std::uint32_t crc = entry.declaredCrc.value_or(
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()),
                                             static_cast<uInt>(entry.data.size()))));
        std::uint32_t size =
            entry.declaredSize.value_or(static_cast<std::uint32_t>(entry.data.size()));
        auto offset = static_cast<std::uint32_t>(at + out.size());
        // InLocalHeader sets neither. FlaggedInLocalHeader sets flag bit 3 yet keeps the values in
        // the local header and writes no descriptor. Both descriptor kinds set the bit, zero those
        // local fields and write the values after the data.
        const bool descriptor =
            entry.sizes == Sizes::InSignedDescriptor || entry.sizes == Sizes::InUnsignedDescriptor;
        const bool flagged = entry.sizes != Sizes::InLocalHeader;
        const std::uint16_t flags = entry.flags | (flagged ? 0x0008 : 0);

        // Local header: signature, version needed 20, flags, method, time and date, CRC, packed
        // size, unpacked size, name length, extra length 0.
        Put32(out, 0x04034b50);
        Put16(out, 20);
        Put16(out, flags);
        Put16(out, method);
        Put32(out, 0);  // time and date
        Put32(out, descriptor ? 0 : crc);
        Put32(out, descriptor ? 0 : static_cast<std::uint32_t>(packed.size()));
        Put32(out, descriptor ? 0 : size);
        Put16(out, static_cast<std::uint32_t>(entry.name.size()));
        Put16(out, 0);
        out += entry.name;
        out += packed;
        if (descriptor) {
            // Only the signed kind starts its descriptor with the signature; the unsigned one
            // begins directly with the CRC.
            if (entry.sizes == Sizes::InSignedDescriptor) {
                Put32(out, 0x08074b50);
            }
            Put32(out, crc);
            Put32(out, static_cast<std::uint32_t>(packed.size()));
            Put32(out, size);
        }

        // Directory record: signature, version made by, version needed, flags, method, time and
        // date, CRC, sizes, name, extra and comment lengths, disk, internal and external
        // attributes, then the local header's offset. The CRC and sizes here are never zeroed.
        Put32(directory, 0x02014b50);
        Put16(directory, 20);
        Put16(directory, 20);
        Put16(directory, flags);
        Put16(directory, method);
        Put32(directory, 0);
        Put32(directory, crc);
        Put32(directory, static_cast<std::uint32_t>(packed.size()));
        Put32(directory, size);
        Put16(directory, static_cast<std::uint32_t>(entry.name.size()));
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put32(directory, 0);
        Put32(directory, offset);
        directory += entry.name;
    }
    // End record of 22 bytes: signature, two disk numbers of 0, entry count twice, directory size,
    // directory offset and a comment length of 0.
    auto directoryOffset = static_cast<std::uint32_t>(at + out.size());
    out += directory;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put16(out, static_cast<std::uint32_t>(entries.size()));
    Put32(out, static_cast<std::uint32_t>(directory.size()));
    Put32(out, directoryOffset);
    Put16(out, 0);
    return out;
}

}  // namespace testzip
