#pragma once

#include <string>
#include <string_view>

// Wide texts are UTF-16 everywhere, as on Windows; 8-bit texts are language keys and the like.
using UnicodeString = std::u16string;

// A text that the host gives may be none, which counts as the empty text.
UnicodeString TextOrEmpty(const char16_t* text);

UnicodeString FromAscii(std::string_view text);

// Decodes the UTF-8 sequence at text[i] and moves i past it. A broken sequence gives U+FFFD and
// moves past its lead byte and the continuation bytes that belong to it.
char32_t DecodeUtf8(std::string_view text, std::size_t& i);
// Writes a code point as one or two UTF-16 units at out and gives how many; a surrogate or a
// value above U+10FFFF is written as U+FFFD.
std::size_t EncodeUtf16(char32_t code, char16_t* out);
UnicodeString FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

UnicodeString IntToStr(long long value);

// Everything up to and including the last backslash, or empty without one.
UnicodeString FolderWithSeparator(const UnicodeString& path);
// Everything after the last backslash, or the whole path without one.
UnicodeString FileNameOf(const UnicodeString& path);
