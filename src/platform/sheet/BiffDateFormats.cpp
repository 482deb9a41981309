/*
 * Decides whether a number format shows dates or times, either by its built-in index or by
 * scanning its format code. The scan skips quoted text, escaped characters, width and fill
 * markers, and bracketed colours, conditions and locales. It stops at the first date letter or
 * bracketed elapsed time.
 */
#include "platform/sheet/BiffDateFormats.h"

namespace {

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool IsDateLetter(char16_t c) {
    c = Lower(c);
    return c == u'd' || c == u'm' || c == u'y' || c == u'h' || c == u's';
}

// True only for a non-empty run of h, m and s in either case, so [h] and [mm] count but [Red] and
// [>100] do not.
bool IsElapsedTime(std::u16string_view bracketed) {
    if (bracketed.empty()) {
        return false;
    }
    for (char16_t c : bracketed) {
        c = Lower(c);
        if (c != u'h' && c != u'm' && c != u's') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsBuiltInDateFormat(std::uint16_t index) {
    return (index >= 14 && index <= 22) || (index >= 45 && index <= 47);
}

bool IsDateFormatCode(std::u16string_view code) {
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char16_t c = code[i];
        if (c == u'"') {
            const std::size_t close = code.find(u'"', i + 1);
            // An unclosed quote or bracket ends the scan as no date, since any date letter before
            // it would already have returned true.
            if (close == std::u16string_view::npos) {
                return false;
            }
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character is shown as it is, or sets a width or a fill
        } else if (c == u'[') {
            const std::size_t close = code.find(u']', i + 1);
            if (close == std::u16string_view::npos) {
                return false;
            }
            // Colours, conditions and locales stand in brackets; so does an elapsed time.
            if (IsElapsedTime(code.substr(i + 1, close - i - 1))) {
                return true;
            }
            i = close;
        } else if (IsDateLetter(c)) {
            return true;
        }
    }
    return false;
}
