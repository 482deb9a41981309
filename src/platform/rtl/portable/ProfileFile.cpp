/*
 * Keeps a profile file as raw bytes, parses them into lines, and edits the bytes in place, so
 * untouched text keeps its exact form. The constructor picks the encoding from a byte-order mark
 * (UTF-16 LE, UTF-8, or else the ANSI code page) and parses. SplitLines records each line's byte
 * range, and Parse marks each line as blank, a header or a key. FindSection and FindKey search
 * those lines by case-blind name; SetValue splices new bytes in and then parses again.
 */
#include "platform/rtl/portable/ProfileFile.h"

#include "platform/rtl/CodePage.h"
#include "platform/rtl/UpperCaseTable.h"

namespace {

bool IsBlank(char16_t unit) {
    // 0x1A is the end-of-file mark that old editors leave behind.
    return unit == u' ' || unit == u'\t' || unit == u'\n' || unit == u'\v' || unit == u'\f' ||
           unit == u'\r' || unit == 0x1A;
}

UnicodeString TrimLeft(const UnicodeString& text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) {
        ++start;
    }
    return text.substr(start);
}

UnicodeString TrimRight(const UnicodeString& text) {
    std::size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) {
        --end;
    }
    return text.substr(0, end);
}

UnicodeString Trim(const UnicodeString& text) {
    return TrimLeft(TrimRight(text));
}

// Compares unit by unit through UpperOf, so names of different length never match, and a
// supplementary character is compared as two lone surrogates, which UpperOf leaves unchanged.
bool SameName(const UnicodeString& a, const UnicodeString& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (casing::UpperOf(a[i]) != casing::UpperOf(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

ProfileFile::ProfileFile(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
    if (bytes_.empty()) {
        // A new file is UTF-16 so that every character of a path survives, whatever the ANSI
        // code page holds.
        bytes_ = {0xFF, 0xFE};
    }
    if (bytes_.size() >= 2 && bytes_[0] == 0xFF && bytes_[1] == 0xFE) {
        encoding_ = Encoding::Utf16Le;
        textStart_ = 2;
    } else if (bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF) {
        encoding_ = Encoding::Utf8;
        textStart_ = 3;
    }
    Parse();
}

std::vector<UnicodeString> ProfileFile::SplitLines() {
    std::vector<UnicodeString> texts;
    lines_.clear();
    const std::size_t unit = encoding_ == Encoding::Utf16Le ? 2 : 1;
    // A UTF-16 file with an odd size has a last byte that belongs to no character.
    const std::size_t end = textStart_ + (bytes_.size() - textStart_) / unit * unit;
    auto read = [&](std::size_t at) -> char16_t {
        return unit == 2 ? static_cast<char16_t>(bytes_[at] | (bytes_[at + 1] << 8)) : bytes_[at];
    };
    std::size_t begin = textStart_;
    // Runs once more at at == end, so the text after the final break, even when empty, becomes a
    // last line; an empty file therefore still has one line, which SetValue needs when it takes
    // lines_.back().
    for (std::size_t at = textStart_; at <= end; at += unit) {
        if (at < end && read(at) != u'\n') {
            continue;
        }
        Line line;
        line.begin = begin;
        line.end = at;
        // A CR is dropped only before an LF; at the end of the file it stays within the line's
        // range.
        if (line.end > line.begin && at < end && read(line.end - unit) == u'\r') {
            line.end -= unit;
        }
        // next == end marks a last line without a break, which SetValue checks before writing
        // after it.
        line.next = at < end ? at + unit : end;
        UnicodeString text;
        if (encoding_ == Encoding::Utf16Le) {
            for (std::size_t p = line.begin; p < line.end; p += 2) {
                text.push_back(read(p));
            }
        } else {
            std::string_view raw(reinterpret_cast<const char*>(bytes_.data()) + line.begin,
                                 line.end - line.begin);
            text = encoding_ == Encoding::Utf8 ? FromUtf8(raw) : FromAnsi(raw);
        }
        lines_.push_back(line);
        texts.push_back(std::move(text));
        begin = line.next;
    }
    return texts;
}

void ProfileFile::Parse() {
    std::vector<UnicodeString> texts = SplitLines();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        UnicodeString text = Trim(texts[i]);
        // The last ']' closes the header, so "[a]b]" names section "a]b"; "[]" gives an empty
        // name, which SectionNames leaves out.
        std::size_t close = text.rfind(u']');
        std::size_t equals = text.find(u'=');
        if (text.empty()) {
            line.kind = Kind::Blank;
        } else if (text[0] == u'[' && close != UnicodeString::npos && close > 0) {
            line.kind = Kind::Section;
            line.name = Trim(text.substr(1, close - 1));
        } else if (equals != UnicodeString::npos) {
            // A line without "=" holds no value: the system never finds a key there.
            line.kind = Kind::Key;
            // Only the first '=' splits: "a = b=c" gives key "a" and value "b=c".
            line.name = TrimRight(text.substr(0, equals));
            line.value = TrimLeft(text.substr(equals + 1));
        }
    }
}

std::vector<UnicodeString> ProfileFile::SectionNames() const {
    std::vector<UnicodeString> names;
    for (const Line& line : lines_) {
        if (line.kind == Kind::Section && !line.name.empty()) {
            names.push_back(line.name);
        }
    }
    return names;
}

std::optional<ProfileFile::Span> ProfileFile::FindSection(const UnicodeString& name) const {
    UnicodeString wanted = Trim(name);
    std::optional<Span> found;
    if (wanted.empty()) {
        // The lines before the first header form a section without a name.
        found = Span{0, 0, false};
    }
    // A section ends at the next header or at lines_.size(); the search returns at the first
    // header after a match, so only the first section of a name counts. For example, blank, "[a]",
    // "k=v", "[b]" gives "a" the span 1 to 3.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].kind != Kind::Section) {
            continue;
        }
        if (found) {
            found->last = i;
            return found;
        }
        if (SameName(lines_[i].name, wanted)) {
            found = Span{i, i, true};
        }
    }
    if (found) {
        found->last = lines_.size();
    }
    return found;
}

std::optional<std::size_t> ProfileFile::FindKey(const Span& span, const UnicodeString& key) const {
    UnicodeString wanted = Trim(key);
    for (std::size_t i = span.hasHeader ? span.first + 1 : span.first; i < span.last; ++i) {
        if (lines_[i].kind == Kind::Key && SameName(lines_[i].name, wanted)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<UnicodeString> ProfileFile::Value(const UnicodeString& section,
                                                const UnicodeString& key) const {
    std::optional<Span> span = FindSection(section);
    if (!span) {
        return std::nullopt;
    }
    std::optional<std::size_t> line = FindKey(*span, key);
    if (!line) {
        return std::nullopt;
    }
    return lines_[*line].value;
}

// Uses the file's own encoding, so in an ANSI file a character the code page lacks is written as
// ToAnsi converts it, possibly as '?'.
std::vector<std::uint8_t> ProfileFile::Encode(const UnicodeString& text) const {
    std::vector<std::uint8_t> out;
    if (encoding_ == Encoding::Utf16Le) {
        out.reserve(text.size() * 2);
        for (char16_t unit : text) {
            out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
            out.push_back(static_cast<std::uint8_t>(unit >> 8));
        }
        return out;
    }
    std::string narrow = encoding_ == Encoding::Utf8 ? ToUtf8(text) : ToAnsi(text);
    return std::vector<std::uint8_t>(narrow.begin(), narrow.end());
}

void ProfileFile::Insert(std::size_t at, const UnicodeString& text) {
    std::vector<std::uint8_t> encoded = Encode(text);
    bytes_.insert(bytes_.begin() + static_cast<std::ptrdiff_t>(at), encoded.begin(), encoded.end());
}

void ProfileFile::SetValue(const UnicodeString& section, const UnicodeString& key,
                           const UnicodeString& value) {
    const UnicodeString lineBreak = u"\r\n";
    auto unterminated = [](const Line& line) { return line.next == line.end; };
    std::optional<Span> span = FindSection(section);
    if (!span) {
        // A new section goes at the end of the file. For example, a file "k=v" with no final break
        // has a last line spanning bytes 0 to 3 with next 3, so a break is written first.
        const Line& last = lines_.back();
        UnicodeString text = last.end > last.begin && unterminated(last) ? lineBreak : u"";
        text += u"[" + section + u"]" + lineBreak + key + u"=" + value + lineBreak;
        Insert(last.next, text);
    } else if (std::optional<std::size_t> found = FindKey(*span, key)) {
        const Line& line = lines_[*found];
        // The line up to its break is rewritten as the stored name, '=' and the value, so an
        // indent or spaces around '=' are not kept; the break stays.
        std::vector<std::uint8_t> encoded = Encode(line.name + u"=" + value);
        bytes_.erase(bytes_.begin() + static_cast<std::ptrdiff_t>(line.begin),
                     bytes_.begin() + static_cast<std::ptrdiff_t>(line.end));
        bytes_.insert(bytes_.begin() + static_cast<std::ptrdiff_t>(line.begin), encoded.begin(),
                      encoded.end());
    } else {
        // After the section's last line that holds anything, so that blank lines stay between
        // this section and the next.
        std::optional<std::size_t> after;
        // The loop starts at the header, so a section that holds only blank lines gets its key
        // right after the header.
        for (std::size_t i = span->first; i < span->last; ++i) {
            if (lines_[i].kind != Kind::Blank) {
                after = i;
            }
        }
        UnicodeString text = key + u"=" + value + lineBreak;
        if (!after) {
            // Only the unnamed section can get here, since a named span includes its non-blank
            // header; the key then goes at the start of the text, after any byte-order mark.
            Insert(textStart_, text);
        } else {
            const Line& line = lines_[*after];
            Insert(line.next, (unterminated(line) ? lineBreak : u"") + text);
        }
    }
    // Every branch shifts byte offsets, so lines_ must be rebuilt before any further lookup.
    Parse();
}
