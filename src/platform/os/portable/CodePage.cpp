/*
 * Converts between UTF-16 and the ANSI code page that the native build answers with: UTF-8 when
 * the code page held in the services state is 65001, Windows-1252 otherwise.
 */
#include "platform/os/CodePage.h"

#include "platform/os/Windows1252.h"
#include "platform/os/portable/ServicesState.h"

namespace os {
namespace {

bool IsUtf8() {
    // 65001 is the UTF-8 code page.
    return standin::Services().codePage == 65001;
}

}  // namespace

std::string ToAnsi(std::u16string_view text) {
    if (IsUtf8()) {
        return ToUtf8(text);
    }
    std::string out;
    out.reserve(text.size());
    // Each unit becomes exactly one byte, so the output is as long as the input.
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

}  // namespace os
