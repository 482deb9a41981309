/*
 * Allocates and frees the one heap block behind a SharedText: its header, then the units and a
 * closing zero.
 */
#include "platform/rtl/SharedText.h"

#include <cstring>
#include <new>

SharedText::SharedText(std::u16string_view text) {
    // An empty text keeps no block, so block_ stays null.
    if (text.empty()) {
        return;
    }
    void* memory = ::operator new(sizeof(Block) + (text.size() + 1) * sizeof(char16_t));
    block_ = new (memory) Block{1, text.size()};
    char16_t* units = reinterpret_cast<char16_t*>(block_ + 1);
    std::memcpy(units, text.data(), text.size() * sizeof(char16_t));
    units[text.size()] = 0;
}

void SharedText::Free(Block* block) noexcept {
    block->~Block();
    ::operator delete(block);
}
