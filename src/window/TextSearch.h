#pragma once

#include "platform/rtl/UnicodeString.h"

// The key occurs in the text, unit by unit, at any position; an empty key is never found and a
// missing text holds nothing.
bool TextFound(const UnicodeString& key, const char16_t* text);
