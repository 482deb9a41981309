/*
 * Copies the format unit by unit, replacing only the two recognised '%' pairs.
 */
#include "platform/rtl/WideFormat.h"

UnicodeString FormatWithPath(const char16_t* format, const UnicodeString& path) {
    UnicodeString out;
    if (format == nullptr) {
        return out;
    }
    for (const char16_t* p = format; *p != 0; ++p) {
        // A '%' at the very end sees the terminating zero as p[1] and is copied alone.
        if (p[0] == u'%' && p[1] == u's') {
            out += path;
            ++p;
        } else if (p[0] == u'%' && p[1] == u'%') {
            out += u'%';
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}
