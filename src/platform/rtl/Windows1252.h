#pragma once

#include <cstdint>

// Code page 1252 (Western European) as Windows converts it, so that the native build behaves as
// on a Western Windows. Both builds compile it: the Windows end-to-end test compares it with the
// system's own conversion.
namespace cp1252 {

// The byte for one UTF-16 unit: its own byte, the closest letter that the system substitutes
// (best fit), or '?'. A surrogate unit gives '?' on its own.
std::uint8_t FromUnit(char16_t unit);
// The UTF-16 unit of a byte; the five bytes that the code page leaves undefined stand for the
// control characters of the same number, as on Windows.
char16_t ToUnit(std::uint8_t byte);

}  // namespace cp1252
