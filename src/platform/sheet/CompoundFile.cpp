/*
 * Parses a compound file held in memory and copies out its top-level streams by name. The
 * constructor checks the header, loads the whole FAT from the header's entries and the DIFAT
 * chain, reads the directory along its FAT chain, and lists the entries reachable from the root's
 * child. Each step relies on fields the one before it sets, and any damage raises EBiffDamage.
 * Lookups search only that top-level list, comparing names without regard to ASCII case. Streams
 * under the mini cutoff are read from the root entry's mini stream through the mini FAT, and
 * larger ones straight from sectors.
 */
#include "platform/sheet/CompoundFile.h"

#include <algorithm>
#include <cstring>

#include "platform/rtl/ByteCursor.h"
#include "platform/rtl/UnicodeString.h"
#include "platform/sheet/BiffDamage.h"

namespace {

// Chain walkers reject both markers as out-of-range sector numbers, and BadChainSector then tells
// which one was met.
constexpr std::size_t kHeaderSize = 512;
constexpr std::uint32_t kFreeSector = 0xFFFFFFFF;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;
constexpr std::size_t kHeaderFatEntries = 109;
constexpr std::size_t kEntrySize = 128;
constexpr std::size_t kMiniSectorSize = 64;
// A stream smaller than this lives in the mini stream, and the header must declare exactly this
// value.
constexpr std::uint32_t kMiniStreamCutoff = 4096;
constexpr std::uint8_t kStreamEntry = 2;
constexpr std::uint8_t kRootEntry = 5;

[[noreturn]] void Damaged(const std::string& what) {
    throw EBiffDamage(what);
}

std::string Quoted(const std::u16string& name) {
    return "'" + ToUtf8(name) + "'";
}

// Only a to z are folded, so other letters must match exactly; for example "book" finds "Book".
char16_t FoldAscii(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool SameName(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return FoldAscii(x) == FoldAscii(y); });
}

// Why a sector number that a chain reached cannot be read.
[[noreturn]] void BadChainSector(std::uint32_t sector, const std::string& what) {
    // The two markers get their own messages because they mean the chain stopped early or ran into
    // unused space, not past the file.
    if (sector == kEndOfChain) {
        Damaged(what + " ends before its declared size");
    }
    if (sector == kFreeSector) {
        Damaged(what + " reaches a free sector");
    }
    Damaged(what + " reaches sector " + std::to_string(sector) + ", past the end of the file");
}

}  // namespace

// The order matters: the header gives the sector size and FAT location, the FAT gives the
// directory chain, and the directory entries feed the tree walk.
CompoundFile::CompoundFile(std::span<const std::uint8_t> file) : file_(file) {
    ReadHeader();
    ReadFat();
    ReadDirectory();
    ListTopLevel();
}

// Sector 0 starts right after the first sector, which the header takes; with 512-byte sectors,
// sector 3 lies at byte 2048.
std::size_t CompoundFile::SectorOffset(std::uint32_t sector) const {
    return (static_cast<std::size_t>(sector) + 1) * sectorSize_;
}

void CompoundFile::ReadHeader() {
    static const std::uint8_t kSignature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (file_.size() < kHeaderSize) {
        Damaged("the file is shorter than a compound file header");
    }
    if (std::memcmp(file_.data(), kSignature, sizeof kSignature) != 0) {
        Damaged("the compound file signature is missing");
    }
    ByteCursor header(file_.data(), kHeaderSize);
    header.Seek(26);
    majorVersion_ = header.U16();
    const std::uint16_t byteOrder = header.U16();
    const std::uint16_t sectorShift = header.U16();
    const std::uint16_t miniSectorShift = header.U16();
    if (byteOrder != 0xFFFE) {
        Damaged("the compound file header has no little-endian byte order mark");
    }
    // Only 512-byte and 4096-byte sectors are accepted, so the shift that sets sectorSize_ stays
    // small.
    if (sectorShift != 9 && sectorShift != 12) {
        Damaged("the compound file declares sectors of 2^" + std::to_string(sectorShift) +
                " bytes");
    }
    if (miniSectorShift != 6) {
        Damaged("the compound file declares mini sectors of 2^" + std::to_string(miniSectorShift) +
                " bytes");
    }
    header.Seek(44);
    fatSectorCount_ = header.U32();
    firstDirectorySector_ = header.U32();
    header.Skip(4);
    const std::uint32_t miniStreamCutoff = header.U32();
    firstMiniFatSector_ = header.U32();
    header.Skip(4);
    firstDifatSector_ = header.U32();
    if (miniStreamCutoff != kMiniStreamCutoff) {
        Damaged("the compound file declares a mini stream cutoff of " +
                std::to_string(miniStreamCutoff) + " bytes");
    }
    sectorSize_ = std::size_t{1} << sectorShift;
    // The header takes the whole first sector; a last sector cut short still counts, and each
    // read checks that the bytes it needs are there.
    if (file_.size() <= sectorSize_) {
        Damaged("the compound file holds no sectors");
    }
    // This counts whole sectors after the header, plus a partial last one: a 5000-byte file with
    // 512-byte sectors gives 4999/512 = 9, and sector 8 has only 392 of its bytes.
    sectorCount_ = static_cast<std::uint32_t>((file_.size() - 1) / sectorSize_);
}

void CompoundFile::ReadFat() {
    // Each FAT sector is a distinct sector of the file, so more of them than the file holds is
    // damage, and zero leaves no FAT to follow.
    if (fatSectorCount_ == 0 || fatSectorCount_ > sectorCount_) {
        Damaged("the compound file declares " + std::to_string(fatSectorCount_) +
                " FAT sectors in a file of " + std::to_string(sectorCount_) + " sectors");
    }
    std::vector<std::uint32_t> fatSectors;
    fatSectors.reserve(fatSectorCount_);
    ByteCursor header(file_.data(), kHeaderSize);
    header.Seek(76);
    // The header lists at most 109 FAT sectors; a file with fewer reads only that many.
    while (fatSectors.size() < std::min<std::size_t>(fatSectorCount_, kHeaderFatEntries)) {
        fatSectors.push_back(header.U32());
    }

    // The DIFAT chain lists the FAT sectors beyond the header's; its last entry links on.
    const std::size_t entriesPerDifatSector = sectorSize_ / 4 - 1;
    // Visited DIFAT sectors are marked so that a chain linking back on itself stops with an error
    // instead of looping forever.
    std::vector<bool> seen(sectorCount_);
    std::uint32_t difatSector = firstDifatSector_;
    while (fatSectors.size() < fatSectorCount_) {
        if (difatSector >= sectorCount_) {
            BadChainSector(difatSector, "the DIFAT chain");
        }
        if (seen[difatSector]) {
            Damaged("the DIFAT chain runs in a loop at sector " + std::to_string(difatSector));
        }
        seen[difatSector] = true;
        const std::size_t offset = SectorOffset(difatSector);
        // A DIFAT sector is read whole, including its link in the last four bytes, so a sector cut
        // short is refused.
        if (offset + sectorSize_ > file_.size()) {
            Damaged("DIFAT sector " + std::to_string(difatSector) + " is cut short");
        }
        ByteCursor difat(file_.data() + offset, sectorSize_);
        for (std::size_t i = 0; i < entriesPerDifatSector && fatSectors.size() < fatSectorCount_;
             ++i) {
            fatSectors.push_back(difat.U32());
        }
        difat.Seek(sectorSize_ - 4);
        difatSector = difat.U32();
    }

    // Each FAT sector adds sectorSize_/4 entries (128 for 512 bytes), so fat_[n] is the sector
    // after sector n. Entries past sectorCount_ are rejected where they are used.
    const std::size_t entriesPerSector = sectorSize_ / 4;
    fat_.reserve(fatSectors.size() * entriesPerSector);
    for (std::uint32_t sector : fatSectors) {
        if (sector >= sectorCount_ || SectorOffset(sector) + sectorSize_ > file_.size()) {
            Damaged("FAT sector " + std::to_string(sector) + " lies past the end of the file");
        }
        ByteCursor entries(file_.data() + SectorOffset(sector), sectorSize_);
        for (std::size_t i = 0; i < entriesPerSector; ++i) {
            fat_.push_back(entries.U32());
        }
    }
}

// Follows the FAT from start until kEndOfChain and returns the sectors in order; a start of
// kEndOfChain gives an empty list. Each sector is range-checked before fat_[sector] is read.
std::vector<std::uint32_t> CompoundFile::Chain(std::uint32_t start, const char* what) const {
    std::vector<std::uint32_t> sectors;
    std::vector<bool> seen(sectorCount_);
    for (std::uint32_t sector = start; sector != kEndOfChain; sector = fat_[sector]) {
        if (sector >= sectorCount_ || sector >= fat_.size()) {
            BadChainSector(sector, what);
        }
        if (seen[sector]) {
            Damaged(std::string(what) + " runs in a loop at sector " + std::to_string(sector));
        }
        seen[sector] = true;
        if (SectorOffset(sector) + sectorSize_ > file_.size()) {
            Damaged(std::string(what) + " has sector " + std::to_string(sector) +
                    " cut short by the end of the file");
        }
        sectors.push_back(sector);
    }
    return sectors;
}

void CompoundFile::ReadDirectory() {
    // Entries are numbered across the directory sectors in chain order, four per 512-byte sector,
    // and the left, right and child links use these numbers.
    const std::vector<std::uint32_t> sectors = Chain(firstDirectorySector_, "the directory");
    const std::size_t entriesPerSector = sectorSize_ / kEntrySize;
    entries_.resize(sectors.size() * entriesPerSector);
    for (std::size_t s = 0; s < sectors.size(); ++s) {
        for (std::size_t e = 0; e < entriesPerSector; ++e) {
            const std::size_t index = s * entriesPerSector + e;
            ByteCursor raw(file_.data() + SectorOffset(sectors[s]) + e * kEntrySize, kEntrySize);
            Entry& entry = entries_[index];
            raw.Seek(64);
            const std::uint16_t nameBytes = raw.U16();
            entry.type = raw.U8();
            raw.Skip(1);
            entry.left = raw.U32();
            entry.right = raw.U32();
            entry.child = raw.U32();
            raw.Seek(116);
            entry.start = raw.U32();
            entry.size = raw.U64();
            if (majorVersion_ == 3) {
                // Version 3 files may leave garbage in the high half.
                entry.size &= 0xFFFFFFFF;
            }
            // An entry of type 0 keeps an empty name with no length check, and FindStream passes
            // over it.
            if (entry.type == 0) {
                continue;
            }
            // The length counts bytes, including a final unit that is dropped: a name stored as 18
            // bytes gives 18/2 - 1 = 8 characters.
            if (nameBytes < 2 || nameBytes > 64 || nameBytes % 2 != 0) {
                Damaged("directory entry " + std::to_string(index) + " has a name of " +
                        std::to_string(nameBytes) + " bytes");
            }
            raw.Seek(0);
            entry.name.resize(nameBytes / 2 - 1);
            for (char16_t& c : entry.name) {
                c = raw.U16();
            }
        }
    }
    // ListTopLevel starts from entry 0's child, and ReadMiniSectors reads the mini stream from
    // entry 0.
    if (entries_.empty() || entries_[0].type != kRootEntry) {
        Damaged("the compound file directory has no root entry");
    }
}

void CompoundFile::ListTopLevel() {
    // The root's children form a tree through their left and right links; every entry reached
    // is at the top level. A hostile file can point back into the tree, so each entry is
    // visited once at most.
    std::vector<bool> seen(entries_.size());
    // The walk is depth-first with an explicit stack, so a deep or lopsided tree cannot exhaust
    // the call stack.
    std::vector<std::uint32_t> pending{entries_[0].child};
    while (!pending.empty()) {
        const std::uint32_t index = pending.back();
        pending.pop_back();
        if (index == kNoEntry) {
            continue;
        }
        if (index >= entries_.size()) {
            Damaged("a directory entry points to entry " + std::to_string(index) +
                    ", past the directory's " + std::to_string(entries_.size()));
        }
        // Entry 0 is the root, so a link back to it counts as a cycle.
        if (index == 0 || seen[index]) {
            Damaged("the compound file directory runs in a cycle at entry " +
                    std::to_string(index));
        }
        seen[index] = true;
        topLevel_.push_back(index);
        pending.push_back(entries_[index].left);
        pending.push_back(entries_[index].right);
    }
}

// When names repeat without regard to case, the first stream in walk order wins.
const CompoundFile::Entry* CompoundFile::FindStream(std::u16string_view name) const {
    for (std::uint32_t index : topLevel_) {
        const Entry& entry = entries_[index];
        if (entry.type == kStreamEntry && SameName(entry.name, name)) {
            return &entry;
        }
    }
    return nullptr;
}

bool CompoundFile::HasStream(std::u16string_view name) const {
    return FindStream(name) != nullptr;
}

std::vector<std::uint8_t> CompoundFile::ReadStream(std::u16string_view name) const {
    const Entry* entry = FindStream(name);
    if (entry == nullptr) {
        Damaged("the compound file has no stream " + Quoted(std::u16string(name)));
    }
    // With the 4096-byte cutoff, a 4095-byte stream goes through the mini stream and a 4096-byte
    // stream through ordinary sectors.
    if (entry->size < kMiniStreamCutoff) {
        return ReadMiniSectors(entry->start, entry->size, entry->name);
    }
    return ReadSectors(entry->start, entry->size, entry->name);
}

std::vector<std::uint8_t> CompoundFile::ReadSectors(std::uint32_t start, std::uint64_t size,
                                                    const std::u16string& name) const {
    const std::string what = "the chain of stream " + Quoted(name);
    // The allocation is bounded before it is made: 9 sectors of 512 bytes allow at most 4608
    // bytes.
    if (size > static_cast<std::uint64_t>(sectorCount_) * sectorSize_) {
        Damaged("stream " + Quoted(name) + " declares " + std::to_string(size) +
                " bytes, more than the file holds");
    }
    std::vector<std::uint8_t> content(static_cast<std::size_t>(size));
    std::vector<bool> seen(sectorCount_);
    std::size_t done = 0;
    std::uint32_t sector = start;
    while (done < content.size()) {
        if (sector >= sectorCount_ || sector >= fat_.size()) {
            BadChainSector(sector, what);
        }
        if (seen[sector]) {
            Damaged(what + " runs in a loop at sector " + std::to_string(sector));
        }
        seen[sector] = true;
        // The last sector may be partly used: 1000 bytes over 512-byte sectors copy 512 bytes,
        // then 488.
        const std::size_t count = std::min(sectorSize_, content.size() - done);
        const std::size_t offset = SectorOffset(sector);
        // Since sector < sectorCount_, offset is below the file size, so this subtraction cannot
        // wrap; it catches a partial last sector.
        if (count > file_.size() - offset) {
            Damaged("stream " + Quoted(name) + " runs past the end of the file");
        }
        std::memcpy(content.data() + done, file_.data() + offset, count);
        done += count;
        sector = fat_[sector];
    }
    return content;
}

std::vector<std::uint8_t> CompoundFile::ReadMiniSectors(std::uint32_t start, std::uint64_t size,
                                                        const std::u16string& name) const {
    // An empty stream needs neither the mini FAT nor the mini stream.
    if (size == 0) {
        return {};
    }
    // The mini FAT and the mini stream are rebuilt on every call, and the mini FAT is indexed by
    // mini sector number.
    std::vector<std::uint32_t> miniFat;
    for (std::uint32_t sector : Chain(firstMiniFatSector_, "the mini FAT")) {
        ByteCursor entries(file_.data() + SectorOffset(sector), sectorSize_);
        for (std::size_t i = 0; i < sectorSize_ / 4; ++i) {
            miniFat.push_back(entries.U32());
        }
    }
    const Entry& root = entries_[0];
    // The mini stream is the root entry's content, read from ordinary sectors whatever its size.
    const std::vector<std::uint8_t> miniStream = ReadSectors(root.start, root.size, root.name);

    const std::string what = "the mini chain of stream " + Quoted(name);
    std::vector<std::uint8_t> content(static_cast<std::size_t>(size));
    std::vector<bool> seen(miniFat.size());
    std::size_t done = 0;
    std::uint32_t sector = start;
    while (done < content.size()) {
        if (sector >= miniFat.size()) {
            // A number outside the mini FAT is either a chain marker, reported as in ordinary
            // chains, or a plain out-of-range mini sector.
            if (sector == kEndOfChain || sector == kFreeSector) {
                BadChainSector(sector, what);
            }
            Damaged(what + " reaches mini sector " + std::to_string(sector) +
                    ", which the mini FAT does not hold");
        }
        if (seen[sector]) {
            Damaged(what + " runs in a loop at mini sector " + std::to_string(sector));
        }
        seen[sector] = true;
        const std::size_t count = std::min(kMiniSectorSize, content.size() - done);
        // Mini sector n starts at byte n*64 of the mini stream; for example, mini sector 10 starts
        // at byte 640.
        const std::uint64_t offset = std::uint64_t{sector} * kMiniSectorSize;
        // Checking offset first keeps the subtraction from wrapping.
        if (offset > miniStream.size() || count > miniStream.size() - offset) {
            Damaged("stream " + Quoted(name) + " runs past the end of the mini stream");
        }
        std::memcpy(content.data() + done, miniStream.data() + static_cast<std::size_t>(offset),
                    count);
        done += count;
        sector = miniFat[sector];
    }
    return content;
}
