#include "window/TextSearch.h"

#include <string_view>

bool TextFound(const UnicodeString& key, const char16_t* text) {
    return text != nullptr && !key.empty() &&
           std::u16string_view(text).find(key) != std::u16string_view::npos;
}
