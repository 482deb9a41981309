/*
 * Bounds-checked reading and appending over TStringList's vector of texts.
 */
#include "platform/rtl/StringList.h"

#include <stdexcept>

const UnicodeString& TStringList::operator[](int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    }
    return items_[static_cast<std::size_t>(index)];
}

// Returns the new item's index, which is the old count.
int TStringList::Add(const UnicodeString& text) {
    items_.push_back(text);
    return Count() - 1;
}
