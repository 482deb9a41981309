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

// Removes XML white space (space, tab, line feed, carriage return) at both ends of the text
// from index `from` on, unless that text holds nothing else: what Excel does with a <t> that
// lacks xml:space="preserve".
void TrimXmlSpace(UnicodeString& text, std::size_t from);

// Resolves, from index `from` on, the escapes by which Excel writes characters that XML cannot
// hold: "_xHHHH_" is U+HHHH, so "_x005F_" is a "_" that keeps a following "_xHHHH_" literal.
void DecodeExcelEscapes(UnicodeString& text, std::size_t from);
