#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/rtl/UnicodeString.h"

// The content of a Windows profile file, read the way the system's profile functions read it, and
// changed the way they change it: one line at a time, every other byte of the file left as it
// was. The file's encoding stays: UTF-16LE after its byte order mark, UTF-8 after its mark, or
// the ANSI code page without a mark; an empty file becomes UTF-16LE with a mark.
class ProfileFile {
public:
    explicit ProfileFile(std::vector<std::uint8_t> bytes);

    // Every "[name]" line's name, in file order, duplicates too; an empty name is not listed.
    std::vector<UnicodeString> SectionNames() const;
    // The value text of a key, without the blanks around it; none for a missing section or key.
    std::optional<UnicodeString> Value(const UnicodeString& section,
                                       const UnicodeString& key) const;
    // Replaces the value of the key, or adds the key at the end of its section, or the section at
    // the end of the file.
    void SetValue(const UnicodeString& section, const UnicodeString& key,
                  const UnicodeString& value);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    enum class Encoding { Ansi, Utf8, Utf16Le };
    enum class Kind { Blank, Section, Key, Other };
    struct Line {
        std::size_t begin = 0;  // bytes of the line's text, without its line break
        std::size_t end = 0;
        std::size_t next = 0;  // where the next line starts
        Kind kind = Kind::Other;
        UnicodeString name;  // of a section or a key
        UnicodeString value;
    };
    struct Span {
        std::size_t first;  // the header line, or 0 for the lines before any header
        std::size_t last;   // one past the section's last line
        bool hasHeader;
    };

    void Parse();
    std::vector<UnicodeString> SplitLines();
    std::optional<Span> FindSection(const UnicodeString& name) const;
    std::optional<std::size_t> FindKey(const Span& span, const UnicodeString& key) const;
    std::vector<std::uint8_t> Encode(const UnicodeString& text) const;
    void Insert(std::size_t at, const UnicodeString& text);

    std::vector<std::uint8_t> bytes_;
    Encoding encoding_ = Encoding::Ansi;
    std::size_t textStart_ = 0;  // after the byte order mark
    std::vector<Line> lines_;
};
