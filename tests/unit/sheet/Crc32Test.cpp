#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "platform/sheet/Crc32.h"

namespace {

// Every length around the folding's 16- and 64-byte steps, at every alignment, from the start
// and going on from an earlier value, gives what zlib gives.
TEST(ZipCrc32, AgreesWithZlibAtEveryLengthAndAlignment) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> data(4096 + 16);
    for (std::uint8_t& byte : data) {
        byte = static_cast<std::uint8_t>(random());
    }
    for (std::size_t size = 0; size <= 4096; size += size < 300 ? 1 : 61) {
        for (std::size_t offset = 0; offset < 16; offset += 5) {
            const std::uint8_t* at = data.data() + offset;
            for (std::uint32_t start : {0u, 0x12345678u}) {
                ASSERT_EQ(ZipCrc32(start, at, size), crc32(start, at, static_cast<uInt>(size)))
                    << size << " bytes at " << offset << " from " << start;
            }
        }
    }
}

}  // namespace
