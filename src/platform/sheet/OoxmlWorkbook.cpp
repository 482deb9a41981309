#include "platform/sheet/WorkbookReader.h"

std::unique_ptr<WorkbookReader> OpenOoxmlWorkbook(std::vector<std::uint8_t>,
                                                  const UnicodeString& path) {
    ThrowNotWorkbook(path, "OOXML workbooks cannot be read yet");
}
