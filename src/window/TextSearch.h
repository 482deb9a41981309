#pragma once

#include <string_view>

// The key occurs in the text, unit by unit, at any position; an empty key is never found and a
// missing text holds nothing.
bool TextFound(std::u16string_view key, const char16_t* text);
