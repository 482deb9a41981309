#include "platform/sheet/BareBiffFormat.h"

#include "platform/rtl/ByteCursor.h"

namespace {

constexpr std::uint16_t kSheet = 0x0010;
constexpr std::uint16_t kChart = 0x0020;
constexpr std::uint16_t kMacroSheet = 0x0040;
constexpr std::uint16_t kWorkbookGlobals = 0x0100;  // Excel 4.0's workbooks only

struct Version {
    std::uint16_t bof;
    std::uint16_t bodySize;
    bool workbooks;
    const char* name;
};

// The record number of the first BOF tells the version. Its body's first field goes unused
// and writers put all kinds of values there, so the size and the type of what follows must
// agree as well: few other files begin with these bytes, and a text never does.
constexpr Version kVersions[] = {
    {0x0009, 4, false, "Excel 2.x"},
    {0x0209, 6, false, "Excel 3.0"},
    {0x0409, 6, true, "Excel 4.0"},
};

}  // namespace

std::string BareBiffFormat(const std::uint8_t* data, std::size_t size) {
    ByteCursor bof(data, size);
    const std::uint16_t number = bof.U16();
    const std::uint16_t bodySize = bof.U16();
    bof.Skip(2);
    const std::uint16_t type = bof.U16();
    if (!bof.Ok()) {
        return {};
    }
    for (const Version& version : kVersions) {
        if (number == version.bof && bodySize == version.bodySize && size - 4 >= version.bodySize &&
            (type == kSheet || type == kChart || type == kMacroSheet ||
             (version.workbooks && type == kWorkbookGlobals))) {
            return version.name;
        }
    }
    return {};
}
