#pragma once

#include <string_view>

// Whether a number shown in a format reads as a date or a time. Both workbook formats number
// their built-in formats alike: 14 to 22 and 45 to 47 are dates and times.
bool IsBuiltInDateFormat(int id);

// Whether a format code shows a date or a time: a day, month, year, hour or second placeholder
// outside quoted text, escaped characters and [colour] or [$-locale] brackets, or an elapsed
// time such as [h]. Only the first section (positive numbers) decides.
bool IsDateFormatCode(std::u16string_view code);
