#include "ifc/Iso8859.h"

namespace ifc {

namespace {

constexpr unsigned kFirstInTable = 0xA0;

constexpr char16_t kUpperHalves[][0x100 - kFirstInTable] = {
#include "ifc/tables/Iso8859UpperHalves.inc"
};

constexpr int kFirstTablePart = 2;
constexpr int kPartCount = static_cast<int>(sizeof(kUpperHalves) / sizeof(kUpperHalves[0]));

}  // namespace

char16_t Iso8859Character(int part, unsigned char code) {
    // Part 1 is the first 256 code points of Unicode; 0x80 to 0x9F are the same controls in all.
    if (code < kFirstInTable || part < kFirstTablePart || part >= kFirstTablePart + kPartCount) {
        return code;
    }
    return kUpperHalves[part - kFirstTablePart][code - kFirstInTable];
}

}  // namespace ifc
