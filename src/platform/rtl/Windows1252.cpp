#include "platform/rtl/Windows1252.h"

#include <algorithm>
#include <iterator>

namespace cp1252 {
namespace {

// Bytes 0x80-0x9F; the rest of the code page is Latin-1.
constexpr char16_t kHighBlock[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct UnitByte {
    char16_t unit;
    std::uint8_t byte;
};

// Every unit from U+0100 up that converts to a byte other than '?': the code page's own letters
// and the system's best-fit substitutes, sorted by unit. Taken from the system's conversion
// (tests/e2e/ini prints it with --dump-best-fit and checks it for every unit).
constexpr UnitByte kAboveLatin1[] = {
#include "platform/rtl/tables/Windows1252BestFit.inc"
};

}  // namespace

std::uint8_t FromUnit(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<std::uint8_t>(unit);
    }
    if (unit <= 0x9F) {
        // Only the five undefined bytes carry their control character; the others hold letters.
        return kHighBlock[unit - 0x80] == unit ? static_cast<std::uint8_t>(unit) : '?';
    }
    const UnitByte* found = std::lower_bound(
        std::begin(kAboveLatin1), std::end(kAboveLatin1), unit,
        [](const UnitByte& entry, char16_t wanted) { return entry.unit < wanted; });
    return found != std::end(kAboveLatin1) && found->unit == unit ? found->byte : '?';
}

char16_t ToUnit(std::uint8_t byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighBlock[byte - 0x80] : char16_t(byte);
}

}  // namespace cp1252
