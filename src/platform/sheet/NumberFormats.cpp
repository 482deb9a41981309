/*
 * Decides whether a number format shows a date or a time, either from its built-in id or by
 * scanning the code once from the left. The scan stops at the first date or time placeholder,
 * elapsed-time bracket or section separator. Quoted text, escaped characters and other brackets
 * are skipped whole, so letters inside them never count.
 */
#include "platform/sheet/NumberFormats.h"

namespace {

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Examples: "[h]" and "[MM]" are true, while "[Red]" and "[$-409]" are false, and so are skipped
// as colour or locale.
bool IsElapsedTime(std::u16string_view bracket) {
    if (bracket.empty()) {
        return false;
    }
    for (char16_t c : bracket) {
        c = Lower(c);
        if (c != u'h' && c != u'm' && c != u's') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsBuiltInDateFormat(int id) {
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
}

bool IsDateFormatCode(std::u16string_view code) {
    for (std::size_t i = 0; i < code.size(); ++i) {
        char16_t c = Lower(code[i]);
        switch (c) {
            // A ';' ends the first section, so "0;[Red]d" counts as no date.
            case u';':
                return false;
            case u'"': {
                // An unclosed quote makes the whole code count as no date.
                std::size_t close = code.find(u'"', i + 1);
                if (close == std::u16string_view::npos) {
                    return false;
                }
                i = close;
                break;
            }
            case u'\\':
            case u'_':
            case u'*':
                ++i;  // the next character is shown as it is, or only spaces the number
                break;
            case u'[': {
                std::size_t close = code.find(u']', i + 1);
                if (close == std::u16string_view::npos) {
                    return false;
                }
                if (IsElapsedTime(code.substr(i + 1, close - i - 1))) {
                    return true;
                }
                i = close;
                break;
            }
            // An 'm' counts whether it means month or minute. "0.00" and "General" hold none of
            // these letters and give false.
            case u'd':
            case u'm':
            case u'y':
            case u'h':
            case u's':
                return true;
            default:
                break;
        }
    }
    return false;
}
