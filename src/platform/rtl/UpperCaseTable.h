#pragma once

// The system's upper-case table, as CharUpperBuffW applies it. Both builds compile it: the
// Windows end-to-end test compares it with the system's own function.
namespace casing {

// The upper case of one code point (a BMP unit or a whole supplementary character); a code point
// without one, or a surrogate unit on its own, comes back unchanged.
char32_t UpperOf(char32_t code);

}  // namespace casing
