#include "platform/rtl/SharedText.h"

#include <atomic>
#include <cstring>
#include <new>
#include <utility>

// The count and the size, then the units and a zero, in one heap block.
struct SharedText::Block {
    std::atomic<std::size_t> References{1};
    std::size_t Size = 0;

    char16_t* Units() noexcept { return reinterpret_cast<char16_t*>(this + 1); }
};

SharedText::SharedText(std::u16string_view text) {
    if (text.empty()) {
        return;
    }
    void* memory = ::operator new(sizeof(Block) + (text.size() + 1) * sizeof(char16_t));
    block_ = new (memory) Block;
    block_->Size = text.size();
    std::memcpy(block_->Units(), text.data(), text.size() * sizeof(char16_t));
    block_->Units()[text.size()] = 0;
}

SharedText::SharedText(const SharedText& other) noexcept : block_(other.block_) {
    if (block_ != nullptr) {
        block_->References.fetch_add(1, std::memory_order_relaxed);
    }
}

SharedText::SharedText(SharedText&& other) noexcept : block_(other.block_) {
    other.block_ = nullptr;
}

SharedText& SharedText::operator=(const SharedText& other) noexcept {
    if (block_ != other.block_) {
        SharedText copy(other);
        std::swap(block_, copy.block_);
    }
    return *this;
}

SharedText& SharedText::operator=(SharedText&& other) noexcept {
    if (this != &other) {
        Release();
        block_ = other.block_;
        other.block_ = nullptr;
    }
    return *this;
}

SharedText::~SharedText() {
    Release();
}

void SharedText::Release() noexcept {
    if (block_ != nullptr && block_->References.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block_->~Block();
        ::operator delete(block_);
    }
    block_ = nullptr;
}

const char16_t* SharedText::c_str() const noexcept {
    return block_ != nullptr ? block_->Units() : u"";
}

std::size_t SharedText::size() const noexcept {
    return block_ != nullptr ? block_->Size : 0;
}
