#pragma once

// Builders of .xls files for the tests: BIFF8 records, workbook streams and compound files,
// written the way the format lays them out, so that a test can build one case and then damage
// exactly one thing in it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bifftest {

using Bytes = std::vector<std::uint8_t>;

void Put16(Bytes& out, unsigned value);
void Put32(Bytes& out, std::uint32_t value);
void PutDouble(Bytes& out, double value);
void Append(Bytes& out, const Bytes& more);
void Set16(Bytes& out, std::size_t at, unsigned value);
void Set32(Bytes& out, std::size_t at, std::uint32_t value);
std::uint32_t Get32(const Bytes& in, std::size_t at);

Bytes Record(std::uint16_t type, const Bytes& body);
// The record with the last bytes of its body left out, its size to match.
Bytes CutShort(const Bytes& record, std::size_t bytes);

// An XLUnicodeString with a count of countBytes (1 or 2): 8-bit units when every character
// fits, 16-bit units otherwise.
Bytes Text(std::u16string_view text, int countBytes = 2);

// Cell and sheet records; rows and columns count from 0 as in the file.
Bytes LabelSst(int row, int column, std::uint32_t index, std::uint16_t style = 15);
Bytes Label(int row, int column, std::u16string_view text);
Bytes Number(int row, int column, double value, std::uint16_t style = 15);
Bytes Rk(int row, int column, std::uint32_t rk, std::uint16_t style = 15);
Bytes MulRk(int row, int firstColumn, const std::vector<std::uint32_t>& rks,
            std::uint16_t style = 15);
Bytes Blank(int row, int column);
Bytes MulBlank(int row, int firstColumn, int count);
Bytes BoolErr(int row, int column, std::uint8_t value, bool error);
// result: the 8 bytes of the cached result as the record holds them
Bytes Formula(int row, int column, const Bytes& result);
Bytes FormulaNumber(int row, int column, double value);
Bytes FormulaText(int row, int column);  // a text result, in the STRING record to follow
Bytes StringRecord(std::u16string_view text);
Bytes Row(int row);
Bytes ColInfo(int first, int last);
Bytes Format(std::uint16_t index, std::u16string_view code);
Bytes Xf(std::uint16_t format);
Bytes Sst(const std::vector<std::u16string>& strings);
Bytes Bof(std::uint16_t type, std::uint16_t version = 0x0600);
Bytes Eof();

struct Sheet {
    std::u16string name;
    Bytes records;          // between the sheet's BOF and EOF
    std::uint8_t type = 0;  // as BOUNDSHEET gives it: 0 worksheet, 2 chart...
};

struct Workbook {
    Bytes globals;  // records after the globals' BOF, before the BOUNDSHEETs (XF, FORMAT...)
    Bytes sst;      // records after the BOUNDSHEETs (an SST, CONTINUEs)
    std::vector<Sheet> sheets;
};

// The whole workbook stream, BOUNDSHEET offsets filled in.
Bytes WorkbookStream(const Workbook& workbook);

struct Stream {
    std::u16string name;
    Bytes data;
    std::u16string storage;  // empty: at the top level; else inside a storage of this name
};

struct CompoundOptions {
    int sectorShift = 9;
    std::uint32_t extraFatSectors = 0;  // to make the FAT long enough to need DIFAT sectors
};

// A compound file and where its parts lie, for tests that damage one of them.
struct CompoundFileImage {
    Bytes bytes;
    std::size_t sectorSize = 0;
    std::vector<std::uint32_t> fatSectors;
    std::vector<std::uint32_t> difatSectors;
    std::uint32_t directoryStart = 0;
    std::vector<std::uint32_t> streamStarts;  // by stream: sector, or mini sector when small

    std::size_t SectorOffset(std::uint32_t sector) const { return (sector + 1) * sectorSize; }
    std::size_t DirectoryEntryOffset(std::uint32_t entry) const;  // stream i is entry i + 1
    void SetFatEntry(std::uint32_t sector, std::uint32_t next);
};

CompoundFileImage BuildCompoundFile(const std::vector<Stream>& streams,
                                    CompoundOptions options = {});

// A workbook stream in a compound file, as an .xls file holds it.
Bytes XlsFile(const Workbook& workbook);

}  // namespace bifftest
