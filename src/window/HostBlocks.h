#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

// A block of `count` ids or records for the host to fill, cleared so that what the host leaves
// unfilled reads as ids of nothing and records without texts. A block that a 32-bit process
// could never hold raises the run time's out-of-memory exception at once, as new[] does in the
// DLL, rather than being tried on a 64-bit machine. `count` is positive.
template <typename T>
T* NewHostBlock(std::int32_t count) {
    constexpr std::size_t kAddressSpace = std::size_t{1} << 31;
    if (count <= 0 || static_cast<std::size_t>(count) > kAddressSpace / sizeof(T)) {
        throw std::bad_alloc();
    }
    return new T[static_cast<std::size_t>(count)]();
}
