#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sheet/SheetCells.h"

// Raised when a file cannot be read as a workbook; the message names the file and the reason.
class EXlsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "'<path>' is not a workbook: <reason>"
[[noreturn]] void ThrowNotWorkbook(const UnicodeString& path, const std::string& reason);
// "'<path>' is damaged: <what>"
[[noreturn]] void ThrowDamaged(const UnicodeString& path, const std::string& what);
// "'<path>' cannot be read: <what>", for a workbook in a form that the reader does not read
[[noreturn]] void ThrowUnsupported(const UnicodeString& path, const std::string& what);
// "'<path>' is password-protected"
[[noreturn]] void ThrowPasswordProtected(const UnicodeString& path);
// "'<path>' is saved in the <format> format, which cannot be read; save it in a newer format"
[[noreturn]] void ThrowOlderFormat(const UnicodeString& path, const std::string& format);

// One workbook file, opened; reads one sheet at a time.
class WorkbookReader {
public:
    virtual ~WorkbookReader() = default;
    // The number of worksheets, in the workbook's order of sheets.
    virtual int SheetCount() const = 0;
    // Reads the sheet at a 0-based position in the workbook's order into an empty store.
    virtual void ReadSheet(int index, SheetCells& into) = 0;
};

// Readers by format; each raises EXlsError for what it cannot read.
std::unique_ptr<WorkbookReader> OpenOoxmlWorkbook(std::vector<std::uint8_t> bytes,
                                                  const UnicodeString& path);
std::unique_ptr<WorkbookReader> OpenBiffWorkbook(std::vector<std::uint8_t> bytes,
                                                 const UnicodeString& path);
