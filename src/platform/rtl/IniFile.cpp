/*
 * Implements the integer and error parts of the INI file. Numbers are read and written as text
 * through ReadString and WriteString, and a text that is not a valid number gives the caller's
 * default. The destructor calls UpdateFile.
 */
#include "platform/rtl/IniFile.h"

#include <cstdint>

TIniFile::TIniFile(const UnicodeString& fileName) : fileName_(fileName) {}

TIniFile::~TIniFile() {
    UpdateFile();
}

int TIniFile::ReadInteger(const UnicodeString& section, const UnicodeString& ident,
                          int defaultValue) const {
    int value = 0;
    // An absent key reads as the empty text, which fails to parse and so gives the default.
    return IniTextToInteger(ReadString(section, ident, UnicodeString()), value) ? value
                                                                                : defaultValue;
}

void TIniFile::WriteInteger(const UnicodeString& section, const UnicodeString& ident, int value) {
    WriteString(section, ident, IntToStr(value));
}

void TIniFile::RaiseWriteError() const {
    throw EIniFileException("Unable to write to " + ToUtf8(fileName_));
}

// The run-time library's rule: leading spaces are skipped, then a sign, then "$" or "0x" for
// hexadecimal; every character after that must be a digit. Decimal must fit a 32-bit signed
// integer; hexadecimal may use all 32 bits, so "$FFFFFFFF" is -1.
bool IniTextToInteger(const UnicodeString& text, int& value) {
    std::size_t at = 0;
    // Only spaces are skipped, not tabs; a trailing space is not a digit and makes the text
    // invalid.
    while (at < text.size() && text[at] == u' ') {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    int base = 10;
    if (at < text.size() && text[at] == u'$') {
        base = 16;
        ++at;
    } else if (at + 1 < text.size() && text[at] == u'0' &&
               (text[at + 1] == u'x' || text[at + 1] == u'X')) {
        base = 16;
        at += 2;
    }
    // A text with no digits after its prefix, such as "", "-" or "$", is not a number.
    if (at == text.size()) {
        return false;
    }
    // The negative limit is one larger so that "-2147483648" fits: its magnitude 0x80000000 equals
    // the limit.
    const std::uint64_t limit =
        base == 16 ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        char16_t unit = text[at];
        unsigned digit = 0;
        if (unit >= u'0' && unit <= u'9') {
            digit = unit - u'0';
        } else if (base == 16 && unit >= u'a' && unit <= u'f') {
            digit = unit - u'a' + 10;
        } else if (base == 16 && unit >= u'A' && unit <= u'F') {
            digit = unit - u'A' + 10;
        } else {
            return false;
        }
        magnitude = magnitude * static_cast<unsigned>(base) + digit;
        // Checked after every digit, so the magnitude stays at most 0xFFFFFFFF before it is
        // multiplied, and the 64-bit sum cannot overflow.
        if (magnitude > limit) {
            return false;
        }
    }
    std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
    if (negative) {
        // Negation is done in 32 bits: "-5" has magnitude 5 and gives 0xFFFFFFFB, which reads as
        // -5.
        bits = 0u - bits;
    }
    value = static_cast<int>(bits);
    return true;
}
