// Any bytes given to the OOXML reader end in a workbook whose every cell reads, or an EXlsError.
#include "EveryCell.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadEveryCell(
        [](std::vector<std::uint8_t> bytes) {
            return OpenOoxmlWorkbook(std::move(bytes), u"fuzz.xlsx");
        },
        data, size);
    return 0;
}
