#pragma once

#include <cstddef>
#include <cstdint>

// The CRC-32 of zip entries, as zlib's crc32() computes it: crc is the value so far (0 to
// start). Where the processor multiplies without carries (PCLMULQDQ), large blocks are folded
// 64 bytes at a time, several times faster than zlib's tables; zlib does the rest.
std::uint32_t ZipCrc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size);
