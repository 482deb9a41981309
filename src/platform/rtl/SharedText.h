#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/rtl/UnicodeString.h"

// An immutable wide text whose copies share one counted buffer, as the platform's own strings do:
// a million rows of one text hold it once. It reads as a std::u16string_view; a UnicodeString is
// made from it where one is needed.
//
// The count is not atomic: the plug-in's texts live on the host's UI thread, and a locked count
// would stall every copy until its buffer's cache line arrived. A text must not be copied or
// released on two threads at once.
class SharedText {
public:
    SharedText() noexcept = default;
    SharedText(std::u16string_view text);
    SharedText(const UnicodeString& text) : SharedText(std::u16string_view(text)) {}
    SharedText(const char16_t* text) : SharedText(std::u16string_view(text)) {}
    SharedText(const SharedText& other) noexcept : block_(other.block_) { Retain(); }
    SharedText(SharedText&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    SharedText& operator=(const SharedText& other) noexcept {
        if (block_ != other.block_) {
            other.Retain();
            Release();
            block_ = other.block_;
        }
        return *this;
    }
    SharedText& operator=(SharedText&& other) noexcept {
        if (this != &other) {
            Release();
            block_ = std::exchange(other.block_, nullptr);
        }
        return *this;
    }
    ~SharedText() { Release(); }

    operator std::u16string_view() const noexcept { return {c_str(), size()}; }
    // Ends with a zero unit.
    const char16_t* c_str() const noexcept {
        return block_ != nullptr ? reinterpret_cast<const char16_t*>(block_ + 1) : u"";
    }
    std::size_t size() const noexcept { return block_ != nullptr ? block_->Size : 0; }
    bool empty() const noexcept { return block_ == nullptr; }

    // Whether the two are copies of one buffer (two empty texts have none).
    bool SharesBufferWith(const SharedText& other) const noexcept {
        return block_ != nullptr && block_ == other.block_;
    }

    friend bool operator==(const SharedText& text, std::u16string_view other) noexcept {
        return std::u16string_view(text) == other;
    }

private:
    // The count and the size; the units and a zero follow in the same heap block.
    struct Block {
        std::size_t References;
        std::size_t Size;
    };

    void Retain() const noexcept {
        if (block_ != nullptr) {
            ++block_->References;
        }
    }
    void Release() noexcept {
        if (block_ != nullptr && --block_->References == 0) {
            Free(block_);
        }
    }
    static void Free(Block* block) noexcept;

    Block* block_ = nullptr;  // none for the empty text
};
