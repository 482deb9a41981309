/*
 * Tests TextFound, which looks for a key as a run of UTF-16 code units anywhere in a
 * nul-terminated text. The search is case-sensitive and reports false for an empty key, an empty
 * or null text, and a key longer than the text.
 */
#include <gtest/gtest.h>

#include "platform/rtl/UnicodeString.h"
#include "window/TextSearch.h"

namespace {

TEST(TextFound, FindsTheKeyAnywhereUnitByUnitAndNeverReadsPastTheText) {
    struct Case {
        UnicodeString key;
        const char16_t* text;
        bool found;
    };
    // Built with an explicit length of 3, so the nul is part of the key and the text "a" ends
    // before it.
    const UnicodeString withNul(u"a\0b", 3);
    for (const Case& c : std::vector<Case>{
             {u"W-1", u"W-1", true},
             {u"W-1", u"Wall W-1", true},
             {u"W-1", u"xW-1y", true},
             {u"W-1", u"WW-W-1", true},
             {u"W-1", u"w-1", false},
             {u"W-1", u"xW-", false},  // the text ends inside a partial match
             {u"W-10", u"W-1", false},
             {u"\u00e9", u"caf\u00e9", true},
             {u"", u"anything", false},
             {u"W-1", u"", false},
             {u"W-1", nullptr, false},
             {withNul, u"a", false},
         }) {
        EXPECT_EQ(TextFound(c.key, c.text), c.found)
            << ToUtf8(c.key) << " in " << (c.text ? ToUtf8(c.text) : "<none>");
    }
}

}  // namespace
