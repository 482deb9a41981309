/*
 * Converts UTF-16 text to and from the ANSI code page read at startup, each direction with two
 * Win32 calls: the first passes no buffer and returns the size the result needs, and the second
 * fills a string of exactly that size. Empty input, input too long for the int counts, and text
 * the system cannot convert all give an empty result.
 */
#include "platform/rtl/CodePage.h"

#include <windows.h>

#include <climits>

namespace {

// Taken once, when the module starts: a later change of the system's setting does not apply to a
// running process.
const UINT startupCodePage = GetACP();

}  // namespace

std::string ToAnsi(std::u16string_view text) {
    if (text.empty() || text.size() > INT_MAX / 4) {
        return std::string();
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    int length = static_cast<int>(text.size());
    // The length is passed explicitly, not as -1, so no terminating NUL is counted or written into
    // the result.
    int size = WideCharToMultiByte(startupCodePage, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return std::string();
    }
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(startupCodePage, 0, wide, length, out.data(), size, nullptr, nullptr);
    return out;
}

UnicodeString FromAnsi(std::string_view text) {
    if (text.empty() || text.size() > INT_MAX) {
        return UnicodeString();
    }
    int length = static_cast<int>(text.size());
    int size = MultiByteToWideChar(startupCodePage, 0, text.data(), length, nullptr, 0);
    if (size <= 0) {
        return UnicodeString();
    }
    UnicodeString out(static_cast<std::size_t>(size), u'\0');
    MultiByteToWideChar(startupCodePage, 0, text.data(), length,
                        reinterpret_cast<wchar_t*>(out.data()), size);
    return out;
}
