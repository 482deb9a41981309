#pragma once

#include "platform/rtl/UnicodeString.h"

// Fills a language text that serves as a message format with one path. The text comes from a
// language file, so it is never handed to printf: each "%s" takes the path, "%%" gives "%", and
// every other "%" stays as it is. A format of none gives the empty text.
UnicodeString FormatWithPath(const char16_t* format, const UnicodeString& path);
