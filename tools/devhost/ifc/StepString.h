#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ifc {

// Decodes the raw bytes of a STEP string (as written between the quotes) into UTF-16: '' and \\,
// \S\c (the upper half of the ISO 8859 part that the last of \PA\ to \PI\ selected, part 1
// until one does), \X\hh (an ISO 8859-1 byte), \X2\hhhh...\X0\ (UTF-16) and
// \X4\hhhhhhhh...\X0\ (UTF-32).
// Raises ReadError, at `line`, for a malformed \X, \X2\ or \X4\ escape.
std::u16string DecodeStepString(std::string_view raw, std::size_t line);

// An 8-bit text: ISO 8859-1 characters as they are, every other character as '?'.
std::string ToNarrow(std::u16string_view text);

}  // namespace ifc
