#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/rtl/UnicodeString.h"

// Appends raw XML text (UTF-8 with entities and character references) as UTF-16. A broken
// UTF-8 sequence or a reference to no character gives U+FFFD; an unknown entity stays as it is.
void AppendXmlText(std::string_view raw, UnicodeString& out);

// Appends UTF-8 text that holds no entities (a CDATA section) as UTF-16.
void AppendUtf8Text(std::string_view raw, UnicodeString& out);

// The same for an attribute value that names a part: entities resolved, UTF-8 kept.
std::string XmlAttributeText(std::string_view raw);

// The XML white space (space, tab, line feed, carriage return) written at both ends of a text
// that comes in raw pieces; white space that a character reference gives is not counted.
class XmlEdgeSpace {
public:
    // The next piece, as the file holds it (or a CDATA section's content).
    void Add(std::string_view raw);
    // Removes the white space counted from the text appended at index `from` on, unless the
    // text holds nothing else: what Excel does with a <t> that lacks xml:space="preserve".
    void Trim(UnicodeString& text, std::size_t from) const;

private:
    std::size_t leading_ = 0;
    std::size_t trailing_ = 0;
    bool other_ = false;  // something besides white space came
};

// Resolves, from index `from` on, the escapes by which Excel writes characters that XML cannot
// hold: "_xHHHH_" is U+HHHH, so "_x005F_" is a "_" that keeps a following "_xHHHH_" literal.
void DecodeExcelEscapes(UnicodeString& text, std::size_t from);
