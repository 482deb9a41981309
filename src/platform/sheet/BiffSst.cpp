#include "platform/sheet/BiffSst.h"

#include <algorithm>
#include <string>

#include "platform/sheet/BiffDamage.h"

std::shared_ptr<const SharedStrings> ReadSharedStrings(const BiffRecord& record) {
    BiffRecordCursor cursor(record);
    cursor.Skip(4);  // the count of cells that use the table
    const std::uint32_t declared = cursor.U32();
    if (!cursor.Ok()) {
        throw EBiffDamage("the SST record is too short");
    }
    // Each string takes three bytes at least and gives at most one unit a byte, so the record
    // bounds what is reserved.
    auto strings = std::make_shared<SharedStrings>();
    strings->Reserve(std::min<std::size_t>(declared, cursor.Remaining() / 3), cursor.Remaining());
    while (strings->Count() < declared && cursor.Remaining() > 0) {
        if (!cursor.AppendText(2, strings->Units())) {
            throw EBiffDamage("shared string " + std::to_string(strings->Count()) +
                              " runs past the end of the SST record");
        }
        strings->EndString();
    }
    return strings;
}
