#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/rtl/UnicodeString.h"

// A workbook's table of shared strings, kept as one block of UTF-16 units rather than a string
// object each: a large workbook holds hundreds of thousands of them.
class SharedStrings {
public:
    void Reserve(std::size_t strings, std::size_t units);

    // The block that the next string is appended to; EndString closes that string.
    UnicodeString& Units() { return units_; }
    void EndString();

    std::size_t Count() const { return ends_.size(); }
    // The string at an index below Count().
    std::u16string_view At(std::size_t index) const {
        std::size_t start = index == 0 ? 0 : ends_[index - 1];
        return std::u16string_view(units_).substr(start, ends_[index] - start);
    }

private:
    UnicodeString units_;
    std::vector<std::uint32_t> ends_;
};
