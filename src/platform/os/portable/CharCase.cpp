/*
 * Upper-cases a text in place from the run-time library's case table, one code point at a time, so
 * the text's length never changes.
 */
#include "platform/os/CharCase.h"

#include "platform/rtl/UpperCaseTable.h"

namespace os {

void CharUpperBuff(UnicodeString& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        // A lone or badly ordered surrogate is not a pair and is cased as a single unit.
        bool pair = unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() &&
                    text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        if (!pair) {
            text[i] = static_cast<char16_t>(casing::UpperOf(unit));
            continue;
        }
        // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        char32_t code = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        char32_t upper = casing::UpperOf(code) - 0x10000;
        text[i] = static_cast<char16_t>(0xD800 + (upper >> 10));
        // The upper form is split back into a high and a low unit, and the ++i below skips the low
        // one.
        text[i + 1] = static_cast<char16_t>(0xDC00 + (upper & 0x3FF));
        ++i;
    }
}

}  // namespace os
