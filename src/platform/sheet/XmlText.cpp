#include "platform/sheet/XmlText.h"

#include <bit>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

constexpr char16_t kReplacement = 0xFFFD;

int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') {
        return static_cast<int>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<int>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<int>(c - 'A' + 10);
    }
    return -1;
}

// The character of an entity or reference between "&" and ";", or a value above U+10FFFF
// when it names none.
char32_t EntityValue(std::string_view name) {
    if (name == "lt") {
        return '<';
    }
    if (name == "gt") {
        return '>';
    }
    if (name == "amp") {
        return '&';
    }
    if (name == "quot") {
        return '"';
    }
    if (name == "apos") {
        return '\'';
    }
    constexpr char32_t kNone = 0x110000;
    if (name.size() < 2 || name[0] != '#') {
        return kNone;
    }
    bool hex = name[1] == 'x' || name[1] == 'X';
    std::size_t start = hex ? 2 : 1;
    if (start == name.size() || name.size() - start > 8) {
        return kNone;
    }
    char32_t value = 0;
    for (std::size_t i = start; i < name.size(); ++i) {
        int digit = HexDigit(static_cast<unsigned char>(name[i]));
        if (digit < 0 || (!hex && digit > 9)) {
            return kNone;
        }
        value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
    }
    return value == 0 || value > 0x10FFFF ? char32_t{kReplacement} : value;
}

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// The high bit of each byte of the word that equals the byte, and maybe of bytes after the
// first that does (a borrow runs on); the lowest set bit is always right.
std::uint64_t BytesEqualTo(std::uint64_t word, unsigned char byte) {
    std::uint64_t x = word ^ (kOnes * byte);
    return (x - kOnes) & ~x & kHighBits;
}

// Eight bytes as eight UTF-16 units.
void Widen8(const char* from, char16_t* to) {
#ifdef __SSE2__
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
#else
    for (std::size_t k = 0; k < 8; ++k) {
        to[k] = static_cast<unsigned char>(from[k]);
    }
#endif
}

// A two-byte UTF-8 sequence at p (lead byte 0xC2 to 0xDF); 0 when it is not whole there.
char16_t TwoByteSequence(const char* p, const char* end) {
    auto lead = static_cast<unsigned char>(p[0]);
    if (lead < 0xC2 || lead > 0xDF || end - p < 2) {
        return 0;
    }
    auto next = static_cast<unsigned char>(p[1]);
    if ((next & 0xC0) != 0x80) {
        return 0;
    }
    return static_cast<char16_t>((lead & 0x1F) << 6 | (next & 0x3F));
}

void AppendText(std::string_view raw, UnicodeString& out, bool entities) {
    static_assert(std::endian::native == std::endian::little, "the word scan reads bytes in order");
    // Converted through a small buffer and appended from there, rather than into the string
    // grown ahead: growing would first fill with zeros what is about to be written.
    constexpr std::size_t kPiece = 256;
    constexpr std::size_t kMostPerStep = 8;
    char16_t piece[kPiece];
    char16_t* write = piece;
    const char* p = raw.data();
    const char* const end = p + raw.size();
    while (p < end) {
        if (write > piece + kPiece - kMostPerStep) {
            out.append(piece, static_cast<std::size_t>(write - piece));
            write = piece;
        }
        // Most text is ASCII without entities: eight bytes at a time up to the first that is
        // not, which the lowest bit of the stop mask points at.
        while (end - p >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, 8);
            std::uint64_t stop = (word & kHighBits) | (entities ? BytesEqualTo(word, '&') : 0);
            std::size_t plain =
                stop == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(stop) / 8);
            Widen8(p, write);  // all eight: what follows a stop is written over next
            write += plain;
            p += plain;
            if (stop != 0 || write > piece + kPiece - kMostPerStep) {
                break;
            }
        }
        if (p == end || write > piece + kPiece - kMostPerStep) {
            continue;
        }
        auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x80 && (byte != '&' || !entities)) {
            *write++ = byte;
            ++p;
        } else if (byte == '&') {
            std::string_view rest(p, static_cast<std::size_t>(end - p));
            std::size_t semicolon = rest.find(';', 1);
            char32_t value = 0x110000;
            if (semicolon != std::string_view::npos && semicolon <= 12) {
                value = EntityValue(rest.substr(1, semicolon - 1));
            }
            if (value > 0x10FFFF) {
                *write++ = u'&';
                ++p;
            } else {
                write += EncodeUtf16(value, write);
                p += semicolon + 1;
            }
        } else if (char16_t accented = TwoByteSequence(p, end)) {
            // Latin letters with accents, the usual non-ASCII of a link table.
            *write++ = accented;
            p += 2;
        } else {
            std::string_view rest(p, static_cast<std::size_t>(end - p));
            std::size_t used = 0;
            write += EncodeUtf16(DecodeUtf8(rest, used), write);
            p += used;
        }
    }
    out.append(piece, static_cast<std::size_t>(write - piece));
}

}  // namespace

void AppendXmlText(std::string_view raw, UnicodeString& out) {
    AppendText(raw, out, true);
}

void AppendUtf8Text(std::string_view raw, UnicodeString& out) {
    AppendText(raw, out, false);
}

std::string XmlAttributeText(std::string_view raw) {
    UnicodeString wide;
    AppendXmlText(raw, wide);
    return ToUtf8(wide);
}

// Each white space byte of the raw text gives one unit of the decoded text, which is what
// lets the counts of bytes say how many units to remove.
void XmlEdgeSpace::Add(std::string_view raw) {
    std::size_t lead = 0;
    while (lead < raw.size() && IsXmlSpace(raw[lead])) {
        ++lead;
    }
    if (lead == raw.size()) {
        leading_ += other_ ? 0 : lead;
        trailing_ += lead;
        return;
    }
    if (!other_) {
        leading_ += lead;
        other_ = true;
    }
    std::size_t trail = 0;
    while (IsXmlSpace(raw[raw.size() - 1 - trail])) {
        ++trail;
    }
    trailing_ = trail;
}

void XmlEdgeSpace::Trim(UnicodeString& text, std::size_t from) const {
    if (!other_ || from > text.size() || leading_ + trailing_ >= text.size() - from) {
        return;
    }
    text.erase(text.size() - trailing_);
    text.erase(from, leading_);
}

void DecodeExcelEscapes(UnicodeString& text, std::size_t from) {
    std::size_t at = text.find(u"_x", from);
    if (at == UnicodeString::npos) {
        return;
    }
    std::size_t write = at;
    for (std::size_t read = at; read < text.size();) {
        if (text[read] == u'_' && read + 7 <= text.size() && text[read + 1] == u'x' &&
            text[read + 6] == u'_') {
            int d0 = HexDigit(text[read + 2]);
            int d1 = HexDigit(text[read + 3]);
            int d2 = HexDigit(text[read + 4]);
            int d3 = HexDigit(text[read + 5]);
            if ((d0 | d1 | d2 | d3) >= 0) {
                text[write++] = static_cast<char16_t>(d0 << 12 | d1 << 8 | d2 << 4 | d3);
                read += 7;
                continue;
            }
        }
        text[write++] = text[read++];
    }
    text.resize(write);
}
