/*
 * Shows a path in single quotes, as UTF-8, for error messages.
 */
#include "platform/rtl/FileSystem.h"

std::string DisplayPath(const UnicodeString& path) {
    return "'" + ToUtf8(path) + "'";
}
