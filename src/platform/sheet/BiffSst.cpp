#include "platform/sheet/BiffSst.h"

#include <algorithm>
#include <string>

#include "platform/sheet/BiffDamage.h"

std::vector<UnicodeString> ReadSharedStrings(const BiffRecord& record) {
    BiffRecordCursor cursor(record);
    cursor.Skip(4);  // the count of cells that use the table
    const std::uint32_t declared = cursor.U32();
    if (!cursor.Ok()) {
        throw EBiffDamage("the SST record is too short");
    }
    // Each string takes three bytes at least, so the record bounds what is reserved.
    std::vector<UnicodeString> strings;
    strings.reserve(std::min<std::size_t>(declared, cursor.Remaining() / 3));
    while (strings.size() < declared && cursor.Remaining() > 0) {
        strings.emplace_back();
        if (!cursor.ReadText(2, strings.back())) {
            throw EBiffDamage("shared string " + std::to_string(strings.size() - 1) +
                              " runs past the end of the SST record");
        }
    }
    return strings;
}
