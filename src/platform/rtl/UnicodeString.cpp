/*
 * Converts between UTF-16 texts, ASCII and UTF-8, and splits backslash paths. FromUtf8 decodes one
 * code point at a time with DecodeUtf8 and writes it through EncodeUtf16; ToUtf8 pairs surrogates
 * itself and turns any lone one into U+FFFD.
 */
#include "platform/rtl/UnicodeString.h"

UnicodeString TextOrEmpty(const char16_t* text) {
    return text ? UnicodeString(text) : UnicodeString();
}

UnicodeString FromAscii(std::string_view text) {
    return UnicodeString(text.begin(), text.end());
}

char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    constexpr char32_t kReplacement = 0xFFFD;
    // For example, bytes E2 82 AC: lead E2 gives length 3 and code 2, and each continuation adds
    // six bits, so 2<<12 | 2<<6 | 0x2C = 0x20AC.
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    // Stops at a byte that is not a continuation, or at the end of the text; that byte is left for
    // the next call, so i moves only past the bytes read.
    std::size_t k = 1;
    for (; k < length && i + k < text.size(); ++k) {
        auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            break;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += k;
    // A sequence cut short, or a value above U+10FFFF, gives U+FFFD; a surrogate value passes on
    // to EncodeUtf16, which replaces it.
    return k < length || code > 0x10FFFF ? kReplacement : code;
}

std::size_t EncodeUtf16(char32_t code, char16_t* out) {
    if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        code = 0xFFFD;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char16_t>(code);
        return 1;
    }
    // For example, U+1F600 becomes 0xF600 here, then 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 =
    // 0xDE00.
    code -= 0x10000;
    out[0] = static_cast<char16_t>(0xD800 + (code >> 10));
    out[1] = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    return 2;
}

UnicodeString FromUtf8(std::string_view text) {
    UnicodeString out;
    // Each byte gives at most one unit, even a four-byte sequence that yields two.
    out.reserve(text.size());
    char16_t units[2];
    for (std::size_t i = 0; i < text.size();) {
        out.append(units, EncodeUtf16(DecodeUtf8(text, i), units));
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // A high surrogate followed by a low one combines into one code point and consumes both
        // units.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;  // a lone surrogate has no UTF-8 form
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

UnicodeString IntToStr(long long value) {
    return FromAscii(std::to_string(value));
}

UnicodeString FolderWithSeparator(const UnicodeString& path) {
    std::size_t last = path.rfind(u'\\');
    return last == UnicodeString::npos ? UnicodeString() : path.substr(0, last + 1);
}

UnicodeString FileNameOf(const UnicodeString& path) {
    std::size_t last = path.rfind(u'\\');
    return last == UnicodeString::npos ? path : path.substr(last + 1);
}
