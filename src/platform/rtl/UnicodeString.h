#pragma once

#include <string>
#include <string_view>

// Wide texts are UTF-16 everywhere, as on Windows; 8-bit texts are language keys and the like.
using UnicodeString = std::u16string;

// A text that the host gives may be none, which counts as the empty text.
UnicodeString TextOrEmpty(const char16_t* text);

UnicodeString FromAscii(std::string_view text);
UnicodeString FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

UnicodeString IntToStr(long long value);

// Everything up to and including the last backslash, or empty without one.
UnicodeString FolderWithSeparator(const UnicodeString& path);
// Everything after the last backslash, or the whole path without one.
UnicodeString FileNameOf(const UnicodeString& path);
