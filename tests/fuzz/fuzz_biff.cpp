// Any bytes given to the BIFF8 reader end in a workbook whose every cell reads, or an EXlsError.
#include "EveryCell.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ReadEveryCell(
        [](std::vector<std::uint8_t> bytes) {
            return OpenBiffWorkbook(std::move(bytes), u"fuzz.xls");
        },
        data, size);
    return 0;
}
