#pragma once

#include <windows.h>

#include "platform/rtl/UnicodeString.h"

// UTF-16 texts cross into Win32 as wchar_t, which has the same size and encoding on Windows.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* Wide(const UnicodeString& text) {
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline const wchar_t* Wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

inline UnicodeString FromWide(const wchar_t* text) {
    return text ? UnicodeString(reinterpret_cast<const char16_t*>(text)) : UnicodeString();
}

inline UnicodeString FromWide(const wchar_t* text, std::size_t length) {
    return UnicodeString(reinterpret_cast<const char16_t*>(text), length);
}
