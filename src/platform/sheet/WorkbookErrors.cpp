/*
 * Builds the EXlsError messages that WorkbookReader.h declares, each starting with the file's path
 * as DisplayPath renders it; every one of these functions throws and none returns.
 */
#include "platform/rtl/FileSystem.h"
#include "platform/sheet/WorkbookReader.h"

void ThrowNotWorkbook(const UnicodeString& path, const std::string& reason) {
    throw EXlsError(DisplayPath(path) + " is not a workbook: " + reason);
}

void ThrowDamaged(const UnicodeString& path, const std::string& what) {
    throw EXlsError(DisplayPath(path) + " is damaged: " + what);
}

void ThrowUnsupported(const UnicodeString& path, const std::string& what) {
    throw EXlsError(DisplayPath(path) + " cannot be read: " + what);
}

void ThrowPasswordProtected(const UnicodeString& path) {
    throw EXlsError(DisplayPath(path) + " is password-protected");
}

// The format text goes in as given, such as the older format name that XlsFile.cpp gets from
// BareBiffFormat.
void ThrowOlderFormat(const UnicodeString& path, const std::string& format) {
    throw EXlsError(DisplayPath(path) + " is saved in the " + format +
                    " format, which cannot be read; save it in a newer format");
}
