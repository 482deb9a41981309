#include "platform/sheet/Crc32.h"

#include <zlib.h>

#include <algorithm>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define LUMAVAR_CRC_FOLDING 1
#include <emmintrin.h>
#include <wmmintrin.h>
#endif

namespace {

// zlib counts in uInt; a piece is never more than this.
constexpr std::size_t kMaxPiece = 1u << 30;

std::uint32_t TableCrc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const std::size_t piece = std::min(size, kMaxPiece);
        crc = static_cast<std::uint32_t>(crc32(crc, data, static_cast<uInt>(piece)));
        data += piece;
        size -= piece;
    }
    return crc;
}

#ifdef LUMAVAR_CRC_FOLDING

#define LUMAVAR_FOLDING_TARGET __attribute__((target("sse2,pclmul")))

LUMAVAR_FOLDING_TARGET inline __m128i Load(const std::uint8_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// One lane folded forward over the distance that k stands for, and added to the next data.
LUMAVAR_FOLDING_TARGET inline __m128i FoldLane(__m128i lane, __m128i k, __m128i next) {
    return _mm_xor_si128(
        _mm_xor_si128(_mm_clmulepi64_si128(lane, k, 0x00), _mm_clmulepi64_si128(lane, k, 0x11)),
        next);
}

// Folds a multiple of 16 bytes, 64 at least, into the CRC register (the inverted CRC). The
// constants are powers of x modulo the zip polynomial, bit-reflected: x^(4*128+32) and
// x^(4*128-32) to fold four lanes over 512 bits, x^(128+32) and x^(128-32) to fold over one
// lane, x^64 to fold 64 bits into 32, then the polynomial and its Barrett quotient.
LUMAVAR_FOLDING_TARGET std::uint32_t Fold(std::uint32_t crc, const std::uint8_t* data,
                                          std::size_t size) {
    const __m128i fourLanes = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i oneLane = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i sixtyFour = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i polynomial = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    const __m128i low32 = _mm_setr_epi32(-1, 0, -1, 0);
    __m128i x1 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load(data + 16);
    __m128i x3 = Load(data + 32);
    __m128i x4 = Load(data + 48);
    data += 64;
    size -= 64;
    while (size >= 64) {
        x1 = FoldLane(x1, fourLanes, Load(data));
        x2 = FoldLane(x2, fourLanes, Load(data + 16));
        x3 = FoldLane(x3, fourLanes, Load(data + 32));
        x4 = FoldLane(x4, fourLanes, Load(data + 48));
        data += 64;
        size -= 64;
    }
    x1 = FoldLane(x1, oneLane, x2);
    x1 = FoldLane(x1, oneLane, x3);
    x1 = FoldLane(x1, oneLane, x4);
    while (size >= 16) {
        x1 = FoldLane(x1, oneLane, Load(data));
        data += 16;
        size -= 16;
    }

    // 128 bits to 64, then to 32 with a Barrett reduction.
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, oneLane, 0x10));
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 4),
                       _mm_clmulepi64_si128(_mm_and_si128(x1, low32), sixtyFour, 0x00));
    __m128i quotient = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), polynomial, 0x10);
    __m128i product = _mm_clmulepi64_si128(_mm_and_si128(quotient, low32), polynomial, 0x00);
    x1 = _mm_xor_si128(x1, product);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(x1, 4)));
}

bool CanFold() {
    static const bool can = __builtin_cpu_supports("sse2") && __builtin_cpu_supports("pclmul");
    return can;
}

#endif

}  // namespace

std::uint32_t ZipCrc32(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
#ifdef LUMAVAR_CRC_FOLDING
    if (size >= 64 && CanFold()) {
        const std::size_t folded = size & ~std::size_t{15};
        crc = ~Fold(~crc, data, folded);
        data += folded;
        size -= folded;
    }
#endif
    return TableCrc32(crc, data, size);
}
