#pragma once

#include <cstddef>
#include <string_view>

#include "platform/rtl/UnicodeString.h"

// An immutable wide text whose copies share one counted buffer, as the platform's own strings do:
// a million rows of one text hold it once. It reads as a std::u16string_view; a UnicodeString is
// made from it where one is needed.
class SharedText {
public:
    SharedText() noexcept = default;
    SharedText(std::u16string_view text);
    SharedText(const UnicodeString& text) : SharedText(std::u16string_view(text)) {}
    SharedText(const char16_t* text) : SharedText(std::u16string_view(text)) {}
    SharedText(const SharedText& other) noexcept;
    SharedText(SharedText&& other) noexcept;
    SharedText& operator=(const SharedText& other) noexcept;
    SharedText& operator=(SharedText&& other) noexcept;
    ~SharedText();

    operator std::u16string_view() const noexcept { return {c_str(), size()}; }
    // Ends with a zero unit.
    const char16_t* c_str() const noexcept;
    std::size_t size() const noexcept;
    bool empty() const noexcept { return size() == 0; }

    // Whether the two are copies of one buffer (two empty texts have none).
    bool SharesBufferWith(const SharedText& other) const noexcept {
        return block_ != nullptr && block_ == other.block_;
    }

    friend bool operator==(const SharedText& text, std::u16string_view other) noexcept {
        return std::u16string_view(text) == other;
    }

private:
    struct Block;
    void Release() noexcept;

    Block* block_ = nullptr;  // none for the empty text
};
