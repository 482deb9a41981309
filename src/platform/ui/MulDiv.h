#pragma once

#include <cstdint>

namespace ui {

// number * numerator / denominator through a 64-bit product, rounded to the nearest integer with
// halves away from zero, as the system's MulDiv rounds the sizes of a form that the framework
// scales; -1, as there, when the denominator is 0 or the result does not fit.
constexpr int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) {
        return -1;
    }
    std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    std::int64_t divisor = denominator;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const std::int64_t half = divisor / 2;
    const std::int64_t result = (product >= 0 ? product + half : product - half) / divisor;
    if (result > INT32_MAX || result < -INT32_MAX) {
        return -1;
    }
    return static_cast<int>(result);
}

}  // namespace ui
