#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

// Owns one block of ids or records for the host to fill: a plain heap array made with new[] and
// freed with delete[] when the owner frees it, takes another or goes. It reads as the pointer it
// holds, none while it holds no block.
template <typename T>
class HostBlock {
public:
    HostBlock() = default;
    HostBlock(const HostBlock&) = delete;
    HostBlock& operator=(const HostBlock&) = delete;
    ~HostBlock() { Free(); }

    // Frees the block held and makes one of `count` elements, cleared so that what the host
    // leaves unfilled reads as ids of nothing and records without texts. A block that a 32-bit
    // process could never hold raises the run time's out-of-memory exception at once, as new[]
    // does in the DLL, rather than being tried on a 64-bit machine. `count` is positive.
    void Allocate(std::int32_t count) {
        Free();
        constexpr std::size_t kAddressSpace = std::size_t{1} << 31;
        if (count <= 0 || static_cast<std::size_t>(count) > kAddressSpace / sizeof(T)) {
            throw std::bad_alloc();
        }
        block_ = new T[static_cast<std::size_t>(count)]();
    }

    void Free() {
        delete[] block_;
        block_ = nullptr;
    }

    T* get() const { return block_; }
    operator T*() const { return block_; }

private:
    T* block_ = nullptr;
};
