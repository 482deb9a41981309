#include "platform/sheet/WorkbookReader.h"

std::unique_ptr<WorkbookReader> OpenBiffWorkbook(std::vector<std::uint8_t>,
                                                 const UnicodeString& path) {
    ThrowNotWorkbook(path, "BIFF8 workbooks cannot be read yet");
}
