#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/UnicodeString.h"

// Conversions through the system's ANSI code page, the one that GetACP gives when the module
// starts. What the code page cannot hold takes the system's substitutes (a close letter or "?").
std::string ToAnsi(std::u16string_view text);
UnicodeString FromAnsi(std::string_view text);
// None gives the empty text.
UnicodeString FromAnsi(const char* text);
// The text as it comes back from a trip through the ANSI code page.
UnicodeString AnsiRoundTrip(std::u16string_view text);
