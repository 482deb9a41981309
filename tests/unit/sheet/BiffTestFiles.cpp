/*
 * Builds byte images of legacy Excel files for the tests. Little-endian put and set helpers write
 * raw fields, and the record builders each return a body framed by Record's 4-byte header.
 * WorkbookStream lays out a globals section followed by the sheet sections and patches each
 * sheet's position into its BOUNDSHEET record once that position is known. BuildCompoundFile first
 * sizes every region, then allocates sectors in one fixed order, writes the header, the FAT, the
 * DIFAT, the mini FAT and the data, and builds the directory tree last. XlsFile joins the two by
 * storing the workbook stream as a root stream named Workbook.
 */
#include "sheet/BiffTestFiles.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace bifftest {

namespace {

// Sector chain markers: kFree for an unused sector, kEnd for the end of a chain, and the two marks
// for sectors that hold the FAT or the DIFAT themselves.
constexpr std::uint32_t kFree = 0xFFFFFFFF;
constexpr std::uint32_t kEnd = 0xFFFFFFFE;
constexpr std::uint32_t kFatMark = 0xFFFFFFFD;
constexpr std::uint32_t kDifatMark = 0xFFFFFFFC;
// Directory links that point nowhere; the value is the same as kFree's.
constexpr std::uint32_t kNone = 0xFFFFFFFF;

// The 6 bytes that begin each cell record here: row, column, then style, each 16 bits.
Bytes CellStart(int row, int column, std::uint16_t style) {
    Bytes body;
    Put16(body, static_cast<unsigned>(row));
    Put16(body, static_cast<unsigned>(column));
    Put16(body, style);
    return body;
}

// Rounds the quotient up, e.g. CeilDiv(300, 64) is 5 while 300 / 64 is 4.
std::size_t CeilDiv(std::size_t a, std::size_t b) {
    return (a + b - 1) / b;
}

}  // namespace

// Writes the low byte first; the casts drop any bits above 16.
void Put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Copies the double's bits through memcpy and writes the low 32 bits first, which gives the
// little-endian 8-byte layout when the host stores doubles as IEEE 754 binary64.
void PutDouble(Bytes& out, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Put32(out, static_cast<std::uint32_t>(bits));
    Put32(out, static_cast<std::uint32_t>(bits >> 32));
}

void Append(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// Overwrites in place; at() throws std::out_of_range when the two bytes do not already exist, so
// the buffer never grows.
void Set16(Bytes& out, std::size_t at, unsigned value) {
    out.at(at) = static_cast<std::uint8_t>(value);
    out.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

void Set32(Bytes& out, std::size_t at, std::uint32_t value) {
    Set16(out, at, value & 0xFFFF);
    Set16(out, at + 2, value >> 16);
}

// Reads four bytes little-endian, the inverse of Put32 and Set32.
std::uint32_t Get32(const Bytes& in, std::size_t at) {
    return static_cast<std::uint32_t>(in.at(at)) | static_cast<std::uint32_t>(in.at(at + 1)) << 8 |
           static_cast<std::uint32_t>(in.at(at + 2)) << 16 |
           static_cast<std::uint32_t>(in.at(at + 3)) << 24;
}

// Frames a body with a 2-byte type and a 2-byte length, e.g. a 6-byte body gives a 10-byte record.
Bytes Record(std::uint16_t type, const Bytes& body) {
    Bytes out;
    Put16(out, type);
    Put16(out, static_cast<unsigned>(body.size()));
    Append(out, body);
    return out;
}

// Drops the last bytes of a finished record and rewrites its length to match, e.g. a 16-byte
// ColInfo record cut by 2 becomes 14 bytes that declare a 10-byte body; the record must be at
// least bytes + 4 long.
Bytes CutShort(const Bytes& record, std::size_t bytes) {
    Bytes out(record.begin(), record.end() - static_cast<std::ptrdiff_t>(bytes));
    Set16(out, 2, static_cast<unsigned>(out.size() - 4));
    return out;
}

// Writes a character count, an option byte, then the characters. The option is 1, and every
// character takes 16 bits, when any character is above 0xFF; otherwise each takes one byte, so
// characters 0x80 to 0xFF stay 8-bit.
Bytes Text(std::u16string_view text, int countBytes) {
    const bool wide = std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0xFF; });
    Bytes out;
    // countBytes 1 writes a one-byte count, the form the BOUNDSHEET names use below; any other
    // value writes 2 bytes.
    if (countBytes == 1) {
        out.push_back(static_cast<std::uint8_t>(text.size()));
    } else {
        Put16(out, static_cast<unsigned>(text.size()));
    }
    out.push_back(wide ? 1 : 0);
    for (char16_t c : text) {
        if (wide) {
            Put16(out, c);
        } else {
            out.push_back(static_cast<std::uint8_t>(c));
        }
    }
    return out;
}

// The cell start followed by a 32-bit index into the shared-string table.
Bytes LabelSst(int row, int column, std::uint32_t index, std::uint16_t style) {
    Bytes body = CellStart(row, column, style);
    Put32(body, index);
    return Record(0x00FD, body);
}

// Uses the fixed style 15, unlike the builders that take a style argument.
Bytes Label(int row, int column, std::u16string_view text) {
    Bytes body = CellStart(row, column, 15);
    Append(body, Text(text));
    return Record(0x0204, body);
}

Bytes Number(int row, int column, double value, std::uint16_t style) {
    Bytes body = CellStart(row, column, style);
    PutDouble(body, value);
    return Record(0x0203, body);
}

Bytes Rk(int row, int column, std::uint32_t rk, std::uint16_t style) {
    Bytes body = CellStart(row, column, style);
    Put32(body, rk);
    return Record(0x027E, body);
}

// Each value gets a 6-byte pair of style and RK, and the record ends with the last column, first +
// count - 1, e.g. 254 with three values ends at 256.
Bytes MulRk(int row, int firstColumn, const std::vector<std::uint32_t>& rks, std::uint16_t style) {
    Bytes body;
    Put16(body, static_cast<unsigned>(row));
    Put16(body, static_cast<unsigned>(firstColumn));
    for (std::uint32_t rk : rks) {
        Put16(body, style);
        Put32(body, rk);
    }
    Put16(body, static_cast<unsigned>(firstColumn + static_cast<int>(rks.size()) - 1));
    return Record(0x00BD, body);
}

Bytes Blank(int row, int column) {
    return Record(0x0201, CellStart(row, column, 15));
}

// Like MulRk, with a 2-byte style alone per column and the last column at the end.
Bytes MulBlank(int row, int firstColumn, int count) {
    Bytes body;
    Put16(body, static_cast<unsigned>(row));
    Put16(body, static_cast<unsigned>(firstColumn));
    for (int i = 0; i < count; ++i) {
        Put16(body, 15);
    }
    Put16(body, static_cast<unsigned>(firstColumn + count - 1));
    return Record(0x00BE, body);
}

// The value byte, then 1 to mark it as an error code or 0 for a boolean.
Bytes BoolErr(int row, int column, std::uint8_t value, bool error) {
    Bytes body = CellStart(row, column, 15);
    body.push_back(value);
    body.push_back(error ? 1 : 0);
    return Record(0x0205, body);
}

// After the cell start: the caller's result bytes, 16-bit options, a 32-bit chain field, the token
// length 3 and three token bytes.
Bytes Formula(int row, int column, const Bytes& result) {
    Bytes body = CellStart(row, column, 15);
    Append(body, result);
    Put16(body, 0);  // options
    Put32(body, 0);  // chain
    Put16(body, 3);  // formula tokens: the integer 0
    body.push_back(0x1E);
    Put16(body, 0);
    return Record(0x0006, body);
}

Bytes FormulaNumber(int row, int column, double value) {
    Bytes result;
    PutDouble(result, value);
    return Formula(row, column, result);
}

Bytes FormulaText(int row, int column) {
    return Formula(row, column, {0, 0, 0, 0, 0, 0, 0xFF, 0xFF});
}

Bytes StringRecord(std::u16string_view text) {
    return Record(0x0207, Text(text));
}

// Only the row number varies; the other fields are fixed values.
Bytes Row(int row) {
    Bytes body;
    Put16(body, static_cast<unsigned>(row));
    Put16(body, 0);
    Put16(body, 0);
    Put16(body, 0x00FF);
    Put16(body, 0);
    Put16(body, 0);
    Put32(body, 0x000F0100);
    return Record(0x0208, body);
}

// A 12-byte body: the column range, then a fixed width, style 15 and two zero fields.
Bytes ColInfo(int first, int last) {
    Bytes body;
    Put16(body, static_cast<unsigned>(first));
    Put16(body, static_cast<unsigned>(last));
    Put16(body, 0x0A00);
    Put16(body, 15);
    Put16(body, 0);
    Put16(body, 0);
    return Record(0x007D, body);
}

Bytes Format(std::uint16_t index, std::u16string_view code) {
    Bytes body;
    Put16(body, index);
    Append(body, Text(code));
    return Record(0x041E, body);
}

// The format index sits in body bytes 2 and 3; resize pads the body with zeros to 20 bytes.
Bytes Xf(std::uint16_t format) {
    Bytes body;
    Put16(body, 0);
    Put16(body, format);
    body.resize(20);
    return Record(0x00E0, body);
}

// Both counts are the number of strings, and every string goes into this one record, so no
// CONTINUE record is written.
Bytes Sst(const std::vector<std::u16string>& strings) {
    Bytes body;
    Put32(body, static_cast<std::uint32_t>(strings.size()));
    Put32(body, static_cast<std::uint32_t>(strings.size()));
    for (const std::u16string& s : strings) {
        Append(body, Text(s));
    }
    return Record(0x00FC, body);
}

// A 16-byte body that starts with the version and then the type, so every BOF record is 20 bytes
// long; the remaining fields are fixed.
Bytes Bof(std::uint16_t type, std::uint16_t version) {
    Bytes body;
    Put16(body, version);
    Put16(body, type);
    Put16(body, 0x0DBB);
    Put16(body, 0x07CC);
    Put32(body, 0);
    Put32(body, 0x00000006);
    return Record(0x0809, body);
}

Bytes Eof() {
    return Record(0x000A, {});
}

// Order: globals BOF, the caller's globals records, one BOUNDSHEET per sheet, the SST bytes and an
// EOF, then each sheet as BOF, its records and EOF.
Bytes WorkbookStream(const Workbook& workbook) {
    std::vector<Bytes> boundSheets;
    for (const Sheet& sheet : workbook.sheets) {
        Bytes body(4);  // the offset, filled in below
        body.push_back(0);
        // The sheet's type also chooses the BOF type that is written for that sheet below.
        body.push_back(sheet.type);
        Append(body, Text(sheet.name, 1));
        boundSheets.push_back(Record(0x0085, body));
    }
    Bytes stream = Bof(0x0005);
    Append(stream, workbook.globals);
    std::vector<std::size_t> offsetAt;
    for (const Bytes& record : boundSheets) {
        // Position of the offset field: just past the 4-byte header of the BOUNDSHEET about to be
        // appended.
        offsetAt.push_back(stream.size() + 4);
        Append(stream, record);
    }
    Append(stream, workbook.sst);
    Append(stream, Eof());
    for (std::size_t i = 0; i < workbook.sheets.size(); ++i) {
        // Each sheet's offset is the position of its BOF, known only once the globals and all
        // earlier sheets are in place.
        Set32(stream, offsetAt[i], static_cast<std::uint32_t>(stream.size()));
        Append(stream, Bof(workbook.sheets[i].type == 2 ? 0x0020 : 0x0010));
        Append(stream, workbook.sheets[i].records);
        Append(stream, Eof());
    }
    return stream;
}

// Entries are 128 bytes each and lie back to back, since the directory's sectors are allocated as
// one run.
std::size_t CompoundFileImage::DirectoryEntryOffset(std::uint32_t entry) const {
    return SectorOffset(directoryStart) + entry * 128;
}

// Finds the FAT sector and the slot inside it, e.g. with 128 entries per sector, sector 300 is
// slot 44 of the third FAT sector.
void CompoundFileImage::SetFatEntry(std::uint32_t sector, std::uint32_t next) {
    const std::size_t perSector = sectorSize / 4;
    Set32(bytes, SectorOffset(fatSectors.at(sector / perSector)) + (sector % perSector) * 4, next);
}

CompoundFileImage BuildCompoundFile(const std::vector<Stream>& streams, CompoundOptions options) {
    CompoundFileImage image;
    // A shift of 9 gives 512-byte sectors with 128 four-byte FAT entries each.
    const std::size_t sectorSize = std::size_t{1} << options.sectorShift;
    const std::size_t perSector = sectorSize / 4;
    image.sectorSize = sectorSize;

    // Small streams go to the mini stream, 64 bytes a mini sector.
    Bytes miniStream;
    std::vector<std::uint32_t> miniFat;
    std::vector<std::size_t> regular;
    image.streamStarts.assign(streams.size(), kEnd);
    for (std::size_t i = 0; i < streams.size(); ++i) {
        const Bytes& data = streams[i].data;
        // Streams of 4096 bytes or more get regular sectors, matching the cutoff written at header
        // offset 56; smaller ones go to the mini stream.
        if (data.size() >= 4096) {
            regular.push_back(i);
            continue;
        }
        // An empty stream keeps kEnd as its start and takes no mini sectors.
        if (data.empty()) {
            continue;
        }
        const std::size_t first = miniFat.size();
        // e.g. a 300-byte stream takes 5 mini sectors, chained from first to first + 4 in the mini
        // FAT with kEnd last.
        const std::size_t count = CeilDiv(data.size(), 64);
        for (std::size_t k = 0; k < count; ++k) {
            miniFat.push_back(k + 1 < count ? static_cast<std::uint32_t>(first + k + 1) : kEnd);
        }
        image.streamStarts[i] = static_cast<std::uint32_t>(first);
        Append(miniStream, data);
        // Pads to whole mini sectors, so the next stream starts on a 64-byte boundary.
        miniStream.resize(miniFat.size() * 64);
    }

    // Directory: the root, the streams, then the storages that hold some of them.
    std::vector<std::u16string> storages;
    for (const Stream& stream : streams) {
        if (!stream.storage.empty() &&
            std::find(storages.begin(), storages.end(), stream.storage) == storages.end()) {
            storages.push_back(stream.storage);
        }
    }
    // The root, one entry per stream and one per distinct storage name; streams that name the same
    // storage share one entry.
    const std::size_t entryCount = 1 + streams.size() + storages.size();

    const std::size_t directorySectors = CeilDiv(entryCount * 128, sectorSize);
    const std::size_t miniFatSectors = CeilDiv(miniFat.size() * 4, sectorSize);
    const std::size_t miniStreamSectors = CeilDiv(miniStream.size(), sectorSize);
    std::size_t streamSectors = 0;
    for (std::size_t i : regular) {
        streamSectors += CeilDiv(streams[i].data.size(), sectorSize);
    }
    const std::size_t others =
        directorySectors + miniFatSectors + miniStreamSectors + streamSectors;
    // The header lists 109 FAT sectors, and each DIFAT sector lists perSector - 1 more because its
    // last slot links onward, e.g. 300 FAT sectors of 128 entries need CeilDiv(191, 127) = 2.
    const auto difatFor = [&](std::size_t fat) {
        return fat > 109 ? CeilDiv(fat - 109, perSector - 1) : 0;
    };
    std::size_t fatCount = 1;
    // Grows the FAT until it has an entry for every sector, its own and the DIFAT's included,
    // since both depend on fatCount. With 512-byte sectors and a 300-byte workbook stream, others
    // is 3 (directory, mini FAT, mini stream) and one FAT sector is enough.
    while (fatCount * perSector < fatCount + difatFor(fatCount) + others) {
        ++fatCount;
    }
    // Extra FAT sectors are added after sizing, and their unused entries stay kFree.
    fatCount += options.extraFatSectors;
    const std::size_t difatCount = difatFor(fatCount);
    const std::size_t total = fatCount + difatCount + others;

    std::vector<std::uint32_t> fat(fatCount * perSector, kFree);
    std::uint32_t next = 0;
    // Hands out the next count sectors in order. A nonzero mark labels each of them; otherwise
    // each sector chains to the next and the last to kEnd. A count of 0 returns kEnd and takes
    // nothing.
    const auto allocate = [&](std::size_t count, std::uint32_t mark) {
        const std::uint32_t first = count > 0 ? next : kEnd;
        for (std::size_t k = 0; k < count; ++k, ++next) {
            fat[next] = mark != 0 ? mark : (k + 1 < count ? next + 1 : kEnd);
        }
        return first;
    };
    // Sectors are laid out in this order: FAT, DIFAT, directory, mini FAT, mini stream, then the
    // regular streams.
    for (std::size_t k = 0; k < fatCount; ++k) {
        image.fatSectors.push_back(next);
        allocate(1, kFatMark);
    }
    for (std::size_t k = 0; k < difatCount; ++k) {
        image.difatSectors.push_back(next);
        allocate(1, kDifatMark);
    }
    image.directoryStart = allocate(directorySectors, 0);
    const std::uint32_t miniFatStart = allocate(miniFatSectors, 0);
    const std::uint32_t miniStreamStart = allocate(miniStreamSectors, 0);
    for (std::size_t i : regular) {
        image.streamStarts[i] = allocate(CeilDiv(streams[i].data.size(), sectorSize), 0);
    }

    Bytes& file = image.bytes;
    // Room for the header ahead of all allocated sectors, zero-filled, so unwritten fields and
    // padding read as 0.
    file.assign((total + 1) * sectorSize, 0);
    const std::uint8_t signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(std::begin(signature), std::end(signature), file.begin());
    Set16(file, 24, 0x003E);
    // Version 4 for 4096-byte sectors and 3 otherwise; likewise, the directory sector count at 40
    // is set only for version 4.
    Set16(file, 26, options.sectorShift == 12 ? 4 : 3);
    Set16(file, 28, 0xFFFE);
    Set16(file, 30, static_cast<unsigned>(options.sectorShift));
    Set16(file, 32, 6);
    Set32(file, 40, options.sectorShift == 12 ? static_cast<std::uint32_t>(directorySectors) : 0);
    Set32(file, 44, static_cast<std::uint32_t>(fatCount));
    Set32(file, 48, image.directoryStart);
    Set32(file, 56, 4096);
    Set32(file, 60, miniFatStart);
    Set32(file, 64, static_cast<std::uint32_t>(miniFatSectors));
    Set32(file, 68, difatCount > 0 ? image.difatSectors[0] : kEnd);
    Set32(file, 72, static_cast<std::uint32_t>(difatCount));
    // The header's 109 slots name the first FAT sectors; unused slots are kFree.
    for (std::size_t k = 0; k < 109; ++k) {
        Set32(file, 76 + 4 * k, k < fatCount ? image.fatSectors[k] : kFree);
    }
    for (std::size_t d = 0; d < difatCount; ++d) {
        const std::size_t at = image.SectorOffset(image.difatSectors[d]);
        for (std::size_t k = 0; k < perSector - 1; ++k) {
            // Carries the FAT sector list on after the header's 109 entries.
            const std::size_t index = 109 + d * (perSector - 1) + k;
            Set32(file, at + 4 * k, index < fatCount ? image.fatSectors[index] : kFree);
        }
        // The last slot links to the next DIFAT sector, or holds kEnd in the last one.
        Set32(file, at + sectorSize - 4, d + 1 < difatCount ? image.difatSectors[d + 1] : kEnd);
    }
    for (std::size_t k = 0; k < fat.size(); ++k) {
        Set32(file, image.SectorOffset(image.fatSectors[k / perSector]) + (k % perSector) * 4,
              fat[k]);
    }
    for (std::size_t k = 0; k < miniFat.size(); ++k) {
        Set32(file, image.SectorOffset(miniFatStart) + k * 4, miniFat[k]);
    }
    // Marks the unused tail of the last mini FAT sector as free.
    for (std::size_t k = miniFat.size(); k < miniFatSectors * perSector; ++k) {
        Set32(file, image.SectorOffset(miniFatStart) + k * 4, kFree);
    }
    std::copy(miniStream.begin(), miniStream.end(),
              file.begin() + static_cast<std::ptrdiff_t>(image.SectorOffset(miniStreamStart)));
    for (std::size_t i : regular) {
        std::copy(
            streams[i].data.begin(), streams[i].data.end(),
            file.begin() + static_cast<std::ptrdiff_t>(image.SectorOffset(image.streamStarts[i])));
    }

    // Siblings are chained through their right links: a degenerate tree, which is still one.
    std::map<std::u16string, std::vector<std::uint32_t>> children;
    for (std::size_t i = 0; i < streams.size(); ++i) {
        // Entry indexes: 0 is the root, the streams follow from 1 in order, and the storages come
        // after them.
        children[streams[i].storage].push_back(static_cast<std::uint32_t>(i + 1));
    }
    for (std::size_t s = 0; s < storages.size(); ++s) {
        // Each storage is a child of the root, alongside the streams that name no storage.
        children[u""].push_back(static_cast<std::uint32_t>(1 + streams.size() + s));
    }
    const auto writeEntry = [&](std::uint32_t index, std::u16string_view name, std::uint8_t type,
                                std::uint32_t child, std::uint32_t start, std::uint32_t size) {
        const std::size_t at = image.DirectoryEntryOffset(index);
        for (std::size_t k = 0; k < name.size(); ++k) {
            Set16(file, at + 2 * k, name[k]);
        }
        // Name length in bytes including a terminating null, e.g. 18 for Workbook; the
        // terminator's bytes stay zero from the fill.
        Set16(file, at + 64, static_cast<unsigned>((name.size() + 1) * 2));
        file[at + 66] = type;
        file[at + 67] = 1;
        // Both sibling links start empty; the loop at the end fills in the right-hand ones.
        Set32(file, at + 68, kNone);
        Set32(file, at + 72, kNone);
        Set32(file, at + 76, child);
        Set32(file, at + 116, start);
        Set32(file, at + 120, size);
    };
    const auto firstChild = [&](const std::u16string& parent) {
        const auto found = children.find(parent);
        // kNone for a root or storage with no children; otherwise the first listed child, whose
        // right links reach the rest.
        return found == children.end() ? kNone : found->second.front();
    };
    // The root holds the mini stream, so its start and size are those of the mini stream.
    writeEntry(0, u"Root Entry", 5, firstChild(u""), miniStream.empty() ? kEnd : miniStreamStart,
               static_cast<std::uint32_t>(miniStream.size()));
    for (std::size_t i = 0; i < streams.size(); ++i) {
        writeEntry(static_cast<std::uint32_t>(i + 1), streams[i].name, 2, kNone,
                   image.streamStarts[i], static_cast<std::uint32_t>(streams[i].data.size()));
    }
    for (std::size_t s = 0; s < storages.size(); ++s) {
        // Storages take no sectors, so their start and size are 0.
        writeEntry(static_cast<std::uint32_t>(1 + streams.size() + s), storages[s], 1,
                   firstChild(storages[s]), 0, 0);
    }
    for (const auto& [parent, list] : children) {
        // Each child's right link points at its next sibling; the last child keeps kNone.
        for (std::size_t k = 0; k + 1 < list.size(); ++k) {
            Set32(file, image.DirectoryEntryOffset(list[k]) + 72, list[k + 1]);
        }
    }
    return image;
}

Bytes XlsFile(const Workbook& workbook) {
    return BuildCompoundFile({{u"Workbook", WorkbookStream(workbook), u""}}).bytes;
}

}  // namespace bifftest
