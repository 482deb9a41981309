#pragma once

#include <string>
#include <string_view>

// The host kit's texts are UTF-16 in char16_t; Windows takes the same units as wchar_t.
namespace hostkit {

inline std::u16string U16(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

inline std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

}  // namespace hostkit
