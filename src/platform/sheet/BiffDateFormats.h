#pragma once

#include <cstdint>
#include <string_view>

// True for the built-in number formats that show a date or a time (14 to 22, 45 to 47).
bool IsBuiltInDateFormat(std::uint16_t index);

// True when a number format code shows a date or a time: it holds one of the letters d, m, y,
// h, s outside quoted text, escaped characters and brackets, or an elapsed time such as [h].
bool IsDateFormatCode(std::u16string_view code);
