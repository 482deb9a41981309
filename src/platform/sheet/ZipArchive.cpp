#include "platform/sheet/ZipArchive.h"

#include <algorithm>

#include "platform/rtl/ByteCursor.h"
#include "platform/sheet/PackageError.h"
#include "platform/sheet/ZipEntrySource.h"

namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kCentralSize = 46;
constexpr std::size_t kMaxComment = 0xFFFF;

[[noreturn]] void Fail(const std::string& what) {
    throw EPackageError(what);
}

[[noreturn]] void FailEntry(const std::string& what) {
    throw EEntryError(what);
}

[[noreturn]] void FailZip64() {
    throw EUnsupportedPackage("it is a ZIP64 archive, which a workbook never needs");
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
    // The end record is the last one whose comment reaches exactly to the end of the file.
    std::size_t lowest = size_ - kEndSize > kMaxComment ? size_ - kEndSize - kMaxComment : 0;
    std::size_t end = std::string::npos;
    for (std::size_t at = size_ - kEndSize + 1; at-- > lowest;) {
        ByteCursor probe(data_ + at, size_ - at);
        if (probe.U32() != kEndSignature) {
            continue;
        }
        probe.Seek(20);
        if (at + kEndSize + probe.U16() == size_) {
            end = at;
            break;
        }
    }
    if (end == std::string::npos) {
        Fail("the zip directory is missing; the file may be cut short");
    }
    ByteCursor record(data_ + end, size_ - end);
    record.Skip(4);
    std::uint16_t disk = record.U16();
    std::uint16_t directoryDisk = record.U16();
    std::uint16_t entriesHere = record.U16();
    std::uint16_t entryCount = record.U16();
    std::uint32_t directorySize = record.U32();
    std::uint32_t directoryOffset = record.U32();
    if (entryCount == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF) {
        FailZip64();
    }
    if (disk != 0 || directoryDisk != 0 || entriesHere != entryCount) {
        throw EUnsupportedPackage("it is a zip archive split over several disks");
    }
    if (directoryOffset > end || directorySize > end - directoryOffset) {
        Fail("the zip directory lies outside the file; the file may be cut short");
    }
    if (entryCount > directorySize / kCentralSize) {
        Fail("the zip directory is shorter than its " + std::to_string(entryCount) + " entries");
    }

    ByteCursor cursor(data_ + directoryOffset, directorySize);
    entries_.reserve(entryCount);
    keys_.reserve(entryCount);
    for (std::uint16_t i = 0; i < entryCount; ++i) {
        if (cursor.U32() != kCentralSignature) {
            Fail("zip directory entry " + std::to_string(i + 1) + " is damaged");
        }
        ZipEntry entry;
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
            Fail("zip directory entry " + std::to_string(i + 1) + " runs past the directory");
        }
        if (entry.compressedSize == 0xFFFFFFFF || entry.size == 0xFFFFFFFF ||
            entry.localHeaderOffset == 0xFFFFFFFF) {
            FailZip64();
        }
        entry.name.assign(reinterpret_cast<const char*>(name), nameLength);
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
