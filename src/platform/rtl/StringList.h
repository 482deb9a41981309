#pragma once

#include <vector>

#include "platform/rtl/ObjectList.h"
#include "platform/rtl/UnicodeString.h"

// An ordered list of texts; duplicates are kept.
class TStringList : public TObject {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // Raises std::out_of_range outside 0 to Count() - 1.
    const UnicodeString& operator[](int index) const;
    int Add(const UnicodeString& text);
    void Clear() { items_.clear(); }

private:
    std::vector<UnicodeString> items_;
};
