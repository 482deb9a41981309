#include "platform/rtl/UpperCaseTable.h"

#include <algorithm>
#include <iterator>

namespace casing {
namespace {

// Runs of code points that share one distance to their upper case: every code point from first
// to last (step 1), or every other one (step 2, where upper and lower case alternate).
struct Run {
    char32_t first;
    char32_t last;
    int step;
    int delta;
};

constexpr Run kRuns[] = {
#include "platform/rtl/tables/UpperCaseTable.inc"
};

}  // namespace

char32_t UpperOf(char32_t code) {
    const Run* run =
        std::upper_bound(std::begin(kRuns), std::end(kRuns), code,
                         [](char32_t wanted, const Run& entry) { return wanted < entry.first; });
    if (run == std::begin(kRuns)) {
        return code;
    }
    --run;
    if (code > run->last || (code - run->first) % static_cast<char32_t>(run->step) != 0) {
        return code;
    }
    return static_cast<char32_t>(static_cast<int>(code) + run->delta);
}

}  // namespace casing
