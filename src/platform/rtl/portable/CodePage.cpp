/*
 * Converts between UTF-16 and the native build's narrow ANSI text, as UTF-8 or as code page 1252
 * with one byte per unit, whichever SetAnsiCodePage last chose.
 */
#include "platform/rtl/CodePage.h"

#include <stdexcept>

#include "platform/rtl/Windows1252.h"
#include "platform/rtl/portable/CodePageStandIn.h"

namespace {

// Shared by every conversion; it is 1252 until a test changes it.
unsigned ansiCodePage = 1252;

bool IsUtf8() {
    return ansiCodePage == 65001;
}

}  // namespace

namespace rtl::standin {

void SetAnsiCodePage(unsigned codePage) {
    if (codePage != 1252 && codePage != 65001) {
        throw std::invalid_argument("the stand-in knows code pages 1252 and 65001 only");
    }
    ansiCodePage = codePage;
}

}  // namespace rtl::standin

std::string ToAnsi(std::u16string_view text) {
    if (IsUtf8()) {
        return ToUtf8(text);
    }
    std::string out;
    out.reserve(text.size());
    // Each unit maps to one byte, so a surrogate pair gives two '?' bytes.
    for (char16_t unit : text) {
        out.push_back(static_cast<char>(cp1252::FromUnit(unit)));
    }
    return out;
}

UnicodeString FromAnsi(std::string_view text) {
    if (IsUtf8()) {
        return FromUtf8(text);
    }
    UnicodeString out;
    out.reserve(text.size());
    for (char byte : text) {
        out.push_back(cp1252::ToUnit(static_cast<std::uint8_t>(byte)));
    }
    return out;
}
