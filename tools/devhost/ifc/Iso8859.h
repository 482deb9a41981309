#pragma once

namespace ifc {

// The character that byte `code` stands for in part `part` (1 to 9) of ISO 8859; U+FFFD where
// the part has none. The lower half is ASCII in every part.
char16_t Iso8859Character(int part, unsigned char code);

}  // namespace ifc
