/*
 * Adds a FromAnsi that accepts none and a round trip showing what the ANSI code page keeps.
 */
#include "platform/rtl/CodePage.h"

UnicodeString FromAnsi(const char* text) {
    return text ? FromAnsi(std::string_view(text)) : UnicodeString();
}

UnicodeString AnsiRoundTrip(std::u16string_view text) {
    return FromAnsi(ToAnsi(text));
}
