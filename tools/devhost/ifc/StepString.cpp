#include "ifc/StepString.h"

#include <cstdint>

#include "ifc/Iso8859.h"
#include "ifc/ReadError.h"

namespace ifc {

namespace {

// Maps one hex digit of either case to 0..15, and anything else to -1, so callers can reject it.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Reads `count` hex digits at `at`; -1 when they are not all there.
std::int64_t ReadHex(std::string_view raw, std::size_t at, std::size_t count) {
    // The size check comes before any indexing, so a run of digits cut short by the end of the
    // string gives -1 and not a read past it.
    if (raw.size() - at < count) {
        return -1;
    }
    std::int64_t value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        int digit = HexValue(raw[at + k]);
        if (digit < 0) {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

bool StartsWith(std::string_view raw, std::size_t at, std::string_view what) {
    return raw.substr(at, what.size()) == what;
}

// Code points from 0x10000 up become a surrogate pair. For example 0x1F600 minus 0x10000 is
// 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
void AppendCodePoint(std::u16string& out, char32_t code) {
    if (code >= 0x10000) {
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(code));
    }
}

// Raw bytes of the upper half are not STEP, but files carry them: UTF-8 when they form it,
// ISO 8859-1 otherwise. Gives the bytes used.
std::size_t DecodeHighByte(std::string_view raw, std::size_t at, std::u16string& out) {
    auto lead = static_cast<unsigned char>(raw[at]);
    // The lead byte's high bits give the sequence length. Continuation bytes (0x80..0xBF) and 0xF8
    // upward give 0 and fall through to the ISO 8859-1 path.
    std::size_t length = (lead & 0xE0) == 0xC0   ? 2
                         : (lead & 0xF0) == 0xE0 ? 3
                         : (lead & 0xF8) == 0xF0 ? 4
                                                 : 0;
    if (length > 0 && raw.size() - at >= length) {
        // 0x7F >> length keeps the lead byte's payload bits: 5 for length 2, 4 for 3 and 3 for 4.
        // For C3 A9, 0x03 followed by 0x29 gives (3 << 6) | 0x29 = 0xE9.
        char32_t code = lead & (0x7F >> length);
        bool valid = true;
        for (std::size_t k = 1; k < length && valid; ++k) {
            auto next = static_cast<unsigned char>(raw[at + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values above 0x10FFFF are refused, so such bytes are read
        // one at a time as ISO 8859-1.
        char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (valid && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            AppendCodePoint(out, code);
            return length;
        }
    }
    out.push_back(lead);
    return 1;
}

class Decoder {
public:
    Decoder(std::string_view raw, std::size_t line) : raw_(raw), line_(line) {}

    // Scans until the end. Each branch, or the escape it calls, advances at_ by at least one byte,
    // so the loop always ends.
    std::u16string Run() {
        while (at_ < raw_.size()) {
            auto c = static_cast<unsigned char>(raw_[at_]);
            if (c == '\\') {
                Escape();
            } else if (c == '\'') {
                out_.push_back(u'\'');
                // Inside the quotes an apostrophe is written doubled. The pair gives one ', and a
                // lone ' is still kept as one.
                at_ += StartsWith(raw_, at_, "''") ? 2 : 1;
            } else if (c >= 0x80) {
                at_ += DecodeHighByte(raw_, at_, out_);
            } else {
                if (c >= 0x20 && c != 0x7F) {
                    out_.push_back(c);  // line breaks that split a long string are not text
                }
                ++at_;
            }
        }
        return std::move(out_);
    }

private:
    void Escape() {
        if (StartsWith(raw_, at_, "\\\\")) {
            out_.push_back(u'\\');
            at_ += 2;
        } else if (StartsWith(raw_, at_, "\\S\\")) {
            at_ += 3;
            auto c = at_ < raw_.size() ? static_cast<unsigned char>(raw_[at_]) : 0;
            if (c < 0x20 || c > 0x7E) {
                Fail("expected a character after \\S\\");
            }
            out_.push_back(Iso8859Character(part_, static_cast<unsigned char>(c + 0x80)));
            at_ += StartsWith(raw_, at_, "''") ? 2 : 1;
        } else if (StartsWith(raw_, at_, "\\X\\")) {
            std::int64_t value = ReadHex(raw_, at_ + 3, 2);
            if (value < 0) {
                Fail("expected two hexadecimal digits after \\X\\");
            }
            out_.push_back(static_cast<char16_t>(value));
            // Skips the three escape bytes and the two hex digits.
            at_ += 5;
        } else if (StartsWith(raw_, at_, "\\X2\\")) {
            Wide(4);
        } else if (StartsWith(raw_, at_, "\\X4\\")) {
            Wide(8);
        } else if (raw_.size() - at_ >= 4 && raw_[at_ + 1] == 'P' && raw_[at_ + 2] >= 'A' &&
                   raw_[at_ + 2] <= 'I' && raw_[at_ + 3] == '\\') {
            part_ = raw_[at_ + 2] - 'A' + 1;  // for the \S\ characters up to the next switch
            at_ += 4;
        } else {
            // Writers leave lone backslashes in paths and the like; keep them as written.
            out_.push_back(u'\\');
            ++at_;
        }
    }

    void Wide(std::size_t digits) {
        const char* name = digits == 4 ? "\\X2\\" : "\\X4\\";
        at_ += 4;
        for (;;) {
            if (StartsWith(raw_, at_, "\\X0\\")) {
                at_ += 4;
                return;
            }
            std::int64_t value = ReadHex(raw_, at_, digits);
            if (value < 0) {
                Fail(std::string("expected ") + (digits == 4 ? "four" : "eight") +
                     " hexadecimal digits or \\X0\\ after " + name);
            }
            if (digits == 4) {
                out_.push_back(static_cast<char16_t>(value));
            } else if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
                Fail("\\X4\\ holds a value that is not a Unicode character");
            } else {
                AppendCodePoint(out_, static_cast<char32_t>(value));
            }
            at_ += digits;
        }
    }

    // Every decoding error goes through here, so each error carries the line given to
    // DecodeStepString.
    [[noreturn]] void Fail(const std::string& what) { throw ReadError(line_, what); }

    std::string_view raw_;
    std::size_t line_;
    std::size_t at_ = 0;
    int part_ = 1;  // the ISO 8859 part that \PA\ to \PI\ selected
    std::u16string out_;
};

}  // namespace

std::u16string DecodeStepString(std::string_view raw, std::size_t line) {
    return Decoder(raw, line).Run();
}

// Each unit below 0x100 is kept as its byte. Everything else becomes '?', and a surrogate pair
// counts as a single '?' rather than two.
std::string ToNarrow(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i;  // one character, one '?'
        }
        out.push_back(unit < 0x100 ? static_cast<char>(unit) : '?');
    }
    return out;
}

}  // namespace ifc
