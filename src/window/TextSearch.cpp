#include "window/TextSearch.h"

// One pass over the text, which is searched in far more often than the key changes: each unit
// that equals the key's first is followed by a comparison of the rest, which stops at the
// text's end.
bool TextFound(std::u16string_view key, const char16_t* text) {
    if (text == nullptr || key.empty()) {
        return false;
    }
    const char16_t first = key[0];
    const char16_t* rest = key.data() + 1;
    const std::size_t restLength = key.size() - 1;
    for (const char16_t* at = text; *at != 0; ++at) {
        if (*at != first) {
            continue;
        }
        std::size_t same = 0;
        while (same < restLength && at[1 + same] != 0 && at[1 + same] == rest[same]) {
            ++same;
        }
        if (same == restLength) {
            return true;
        }
    }
    return false;
}
