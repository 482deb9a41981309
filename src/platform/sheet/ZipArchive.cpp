#include "platform/sheet/ZipArchive.h"

#include <algorithm>

#include "platform/rtl/ByteCursor.h"
#include "platform/sheet/PackageError.h"
#include "platform/sheet/ZipEntrySource.h"

namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kDescriptorSignature = 0x08074b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kLocalSize = 30;
constexpr std::size_t kDescriptorSize = 16;  // with its signature
constexpr std::size_t kMaxComment = 0xFFFF;
// Bytes looked at in the search for the end record, for each byte of the file. A directory
// that checks out looks at each byte of the file once at most, so this leaves room for the
// archive's own and several left over from longer ones.
constexpr std::size_t kSearchBytesPerByte = 8;

[[noreturn]] void Fail(const std::string& what) {
    throw EPackageError(what);
}

[[noreturn]] void FailEntry(const std::string& what) {
    throw EEntryError(what);
}

[[noreturn]] void FailZip64() {
    throw EUnsupportedPackage("it is a ZIP64 archive, which a workbook never needs");
}

// The end of central directory record.
struct EndRecord {
    std::uint16_t disk = 0;
    std::uint16_t directoryDisk = 0;
    std::uint16_t entriesHere = 0;
    std::uint16_t entryCount = 0;
    std::uint32_t directorySize = 0;
    std::uint32_t directoryOffset = 0;
    std::uint16_t commentLength = 0;

    // The record at data[at], which holds kEndSize bytes at least.
    EndRecord(const std::uint8_t* data, std::size_t at) {
        ByteCursor record(data + at, kEndSize);
        record.Skip(4);
        disk = record.U16();
        directoryDisk = record.U16();
        entriesHere = record.U16();
        entryCount = record.U16();
        directorySize = record.U32();
        directoryOffset = record.U32();
        commentLength = record.U16();
    }
};

enum class DirectoryFault { None, Zip64, SplitOverDisks, OutsideTheFile, TooShort };

// What keeps the directory that the record at `at` describes from being read, as far as the
// record tells.
DirectoryFault FaultOf(const EndRecord& record, std::size_t at) {
    if (record.entryCount == 0xFFFF || record.directorySize == 0xFFFFFFFF ||
        record.directoryOffset == 0xFFFFFFFF) {
        return DirectoryFault::Zip64;
    }
    if (record.disk != 0 || record.directoryDisk != 0 || record.entriesHere != record.entryCount) {
        return DirectoryFault::SplitOverDisks;
    }
    if (record.directoryOffset > at || record.directorySize > at - record.directoryOffset) {
        return DirectoryFault::OutsideTheFile;
    }
    if (record.entryCount > record.directorySize / kCentralSize) {
        return DirectoryFault::TooShort;
    }
    return DirectoryFault::None;
}

enum class EntryRead { Ok, Damaged, PastTheDirectory };

// One entry of the central directory at the cursor, its name as stored.
EntryRead ReadCentralEntry(ByteCursor& cursor, ZipEntry& entry) {
    if (cursor.U32() != kCentralSignature) {
        return EntryRead::Damaged;
    }
    cursor.Skip(4);  // versions
    entry.flags = cursor.U16();
    entry.method = cursor.U16();
    cursor.Skip(4);  // time and date
    entry.crc = cursor.U32();
    entry.compressedSize = cursor.U32();
    entry.size = cursor.U32();
    std::uint16_t nameLength = cursor.U16();
    std::uint16_t extraLength = cursor.U16();
    std::uint16_t commentLength = cursor.U16();
    cursor.Skip(8);  // disk, attributes
    entry.localHeaderOffset = cursor.U32();
    const std::uint8_t* name = cursor.Take(nameLength);
    cursor.Skip(std::size_t{extraLength} + commentLength);
    if (!cursor.Ok()) {
        return EntryRead::PastTheDirectory;
    }
    entry.name.assign(reinterpret_cast<const char*>(name), nameLength);
    return EntryRead::Ok;
}

// Whether the CRC and the two sizes at the cursor are the entry's.
bool SizesAgree(ByteCursor fields, const ZipEntry& entry) {
    const std::uint32_t crc = fields.U32();
    const std::uint32_t compressedSize = fields.U32();
    const std::uint32_t size = fields.U32();
    return fields.Ok() && crc == entry.crc && compressedSize == entry.compressedSize &&
           size == entry.size;
}

// Whether the data descriptor at the cursor, with its signature or without, agrees with the
// entry. A CRC may itself read as the signature, so both forms are tried.
bool DescriptorAgrees(ByteCursor descriptor, const ZipEntry& entry) {
    if (SizesAgree(descriptor, entry)) {
        return true;
    }
    return descriptor.U32() == kDescriptorSignature && SizesAgree(descriptor, entry);
}

// Whether a local header that agrees with the entry stands where the entry puts it, within
// data[0, limit), and for an entry whose CRC and sizes follow its data, a descriptor that
// agrees right after the data, unless the header gives them all itself.
bool LocalHeaderAgrees(const std::uint8_t* data, std::size_t limit, const ZipEntry& entry) {
    ByteCursor local(data, limit);
    local.Seek(entry.localHeaderOffset);
    if (local.U32() != kLocalSignature) {
        return false;
    }
    local.Skip(10);  // version, flags, method, time and date
    std::uint32_t crc = local.U32();
    std::uint32_t compressedSize = local.U32();
    std::uint32_t size = local.U32();
    std::uint16_t nameLength = local.U16();
    std::uint16_t extraLength = local.U16();
    const std::uint8_t* name = local.Take(nameLength);
    if (!local.Ok() ||
        std::string_view(reinterpret_cast<const char*>(name), nameLength) != entry.name) {
        return false;
    }
    if ((entry.flags & 0x0008) == 0) {
        return crc == entry.crc && compressedSize == entry.compressedSize;
    }
    // Some writers flag a descriptor, yet give the CRC and sizes here and write none.
    if (crc == entry.crc && compressedSize == entry.compressedSize && size == entry.size) {
        return true;
    }
    local.Skip(extraLength);
    local.Skip(entry.compressedSize);
    return local.Ok() && DescriptorAgrees(local, entry);
}

// Whether the record at data[at] is the archive's own: right before it a directory without
// faults, each of whose entries has its local header where it says. A "PK\5\6" elsewhere (in
// bytes left after the archive, in its comment, the end of a longer archive that a shorter one
// was written over) does not pass. The bytes that each entry looks at come off the budget, which
// bounds the work that a file of many such records can cause; none left, none passes.
bool DirectoryChecksOut(const std::uint8_t* data, std::size_t at, std::size_t& budget) {
    EndRecord record(data, at);
    if (FaultOf(record, at) != DirectoryFault::None || record.entryCount == 0 ||
        std::size_t{record.directoryOffset} + record.directorySize != at) {
        return false;
    }
    ByteCursor cursor(data + record.directoryOffset, record.directorySize);
    ZipEntry entry;
    for (std::uint16_t i = 0; i < record.entryCount; ++i) {
        if (budget < kCentralSize || ReadCentralEntry(cursor, entry) != EntryRead::Ok) {
            return false;
        }
        const std::size_t cost = kCentralSize + kLocalSize + 2 * entry.name.size() +
                                 ((entry.flags & 0x0008) != 0 ? kDescriptorSize : 0);
        if (cost > budget) {
            budget = 0;
            return false;
        }
        budget -= cost;
        if (!LocalHeaderAgrees(data, record.directoryOffset, entry)) {
            return false;
        }
    }
    return true;
}

}  // namespace

ZipArchive::ZipArchive(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {
    ReadDirectory();
}

std::string ZipArchive::NormalisedName(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        if (c == '\\') {
            c = '/';
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    std::size_t start = key.find_first_not_of('/');
    return start == std::string::npos ? std::string() : key.substr(start);
}

void ZipArchive::ReadDirectory() {
    if (size_ < kEndSize) {
        Fail("the file is too short for a zip archive; it may be cut short");
    }
    // The end record lies in the last 64 KiB and 22 bytes, its comment included. Other bytes
    // may follow it (a file rewritten shorter in place): of the records there, the last whose
    // directory checks out holds. Failing that, the last whose comment reaches exactly to the
    // end of the file is read, and its faults reported.
    std::size_t lowest = size_ - kEndSize > kMaxComment ? size_ - kEndSize - kMaxComment : 0;
    std::size_t end = std::string::npos;
    std::size_t endOfFile = std::string::npos;
    std::size_t budget =
        size_ > SIZE_MAX / kSearchBytesPerByte ? SIZE_MAX : size_ * kSearchBytesPerByte;
    for (std::size_t at = size_ - kEndSize + 1; at-- > lowest;) {
        if (ByteCursor(data_ + at, 4).U32() != kEndSignature) {
            continue;
        }
        std::size_t recordEnd = at + kEndSize + EndRecord(data_, at).commentLength;
        if (recordEnd > size_) {
            continue;
        }
        if (DirectoryChecksOut(data_, at, budget)) {
            end = at;
            break;
        }
        if (recordEnd == size_ && endOfFile == std::string::npos) {
            endOfFile = at;
        }
    }
    if (end == std::string::npos) {
        end = endOfFile;
    }
    if (end == std::string::npos) {
        Fail("the zip directory is missing; the file may be cut short");
    }
    const EndRecord record(data_, end);
    switch (FaultOf(record, end)) {
        case DirectoryFault::Zip64:
            FailZip64();
        case DirectoryFault::SplitOverDisks:
            throw EUnsupportedPackage("it is a zip archive split over several disks");
        case DirectoryFault::OutsideTheFile:
            Fail("the zip directory lies outside the file; the file may be cut short");
        case DirectoryFault::TooShort:
            Fail("the zip directory is shorter than its " + std::to_string(record.entryCount) +
                 " entries");
        case DirectoryFault::None:
            break;
    }
    const std::uint16_t entryCount = record.entryCount;

    ByteCursor cursor(data_ + record.directoryOffset, record.directorySize);
    entries_.reserve(entryCount);
    keys_.reserve(entryCount);
    for (std::uint16_t i = 0; i < entryCount; ++i) {
        ZipEntry entry;
        switch (ReadCentralEntry(cursor, entry)) {
            case EntryRead::Damaged:
                Fail("zip directory entry " + std::to_string(i + 1) + " is damaged");
            case EntryRead::PastTheDirectory:
                Fail("zip directory entry " + std::to_string(i + 1) + " runs past the directory");
            case EntryRead::Ok:
                break;
        }
        if (entry.compressedSize == 0xFFFFFFFF || entry.size == 0xFFFFFFFF ||
            entry.localHeaderOffset == 0xFFFFFFFF) {
            FailZip64();
        }
        std::replace(entry.name.begin(), entry.name.end(), '\\', '/');
        entry.name.erase(0, std::min(entry.name.find_first_not_of('/'), entry.name.size()));
        keys_.push_back(NormalisedName(entry.name));
        entries_.push_back(std::move(entry));
    }
}

const ZipEntry* ZipArchive::Find(std::string_view name) const {
    std::string key = NormalisedName(name);
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            return &entries_[i];
        }
    }
    return nullptr;
}

std::unique_ptr<ByteSource> ZipArchive::Open(const ZipEntry& entry) const {
    if ((entry.flags & 0x0001) != 0) {
        throw EUnsupportedPackage("the part " + entry.name + " is encrypted");
    }
    if (entry.method != 0 && entry.method != 8) {
        throw EUnsupportedPackage("the part " + entry.name + " is compressed by method " +
                                  std::to_string(entry.method) + ", which cannot be read");
    }
    if (entry.size > kMaxEntrySize) {
        FailEntry("declares " + std::to_string(entry.size) + " bytes, more than the " +
                  std::to_string(kMaxEntrySize >> 20) + " MiB a workbook part may hold");
    }
    if (entry.method == 0 && entry.compressedSize != entry.size) {
        FailEntry("is stored with two different sizes");
    }
    ByteCursor local(data_, size_);
    local.Seek(entry.localHeaderOffset);
    if (local.U32() != kLocalSignature) {
        FailEntry("has no local header where the zip directory puts it");
    }
    local.Skip(22);
    std::size_t nameLength = local.U16();
    std::size_t extraLength = local.U16();
    local.Skip(nameLength + extraLength);
    const std::uint8_t* compressed = local.Take(entry.compressedSize);
    if (!local.Ok()) {
        FailEntry("runs past the end of the file; the file may be cut short");
    }
    return std::make_unique<ZipEntrySource>(entry, compressed);
}

std::vector<std::uint8_t> ZipArchive::ReadAll(const ZipEntry& entry, std::size_t limit) const {
    if (entry.size > limit) {
        FailEntry("declares " + std::to_string(entry.size) + " bytes, more than the " +
                  std::to_string(limit) + " it may hold");
    }
    std::unique_ptr<ByteSource> source = Open(entry);
    // The source never gives more than the declared size, so one byte to spare leaves room
    // for the read that ends it.
    std::vector<std::uint8_t> bytes(std::size_t{entry.size} + 1);
    std::size_t have = 0;
    while (std::size_t got = source->Read(bytes.data() + have, bytes.size() - have)) {
        have += got;
    }
    bytes.resize(have);
    return bytes;
}
