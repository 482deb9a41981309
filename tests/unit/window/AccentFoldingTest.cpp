/*
 * Tests the accent-folding helpers. FoldAccents rewrites a null-terminated UTF-16 buffer in place,
 * turning accented Latin letters into plain ones and spelling ligatures and ß out as two letters.
 * FoldedCompare compares two texts after folding them and ignoring case, and FoldedSortKey gives
 * keys whose ordinary comparison agrees with FoldedCompare. The cases cover every unit from U+00C0
 * to U+017E, letters from other scripts, and texts of 400 and 800 units.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/UnicodeString.h"
#include "window/AccentFolding.h"

namespace {

std::u16string Folded(const std::u16string& text) {
    // Each unit can grow into at most two, so twice the length plus a terminator always fits. For
    // example, "ßßß" becomes six units plus the zero in a buffer of seven. The vector's zero fill
    // supplies the terminator.
    std::vector<char16_t> buffer(2 * text.size() + 1);
    std::copy(text.begin(), text.end(), buffer.begin());
    FoldAccents(buffer.data());
    return std::u16string(buffer.data());
}

// Reduces a comparison result to -1, 0 or 1, so the reversed comparison can be checked as the
// exact negative.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(FoldAccents, ReplacesLettersAndWritesOutTheSevenPairs) {
    struct Case {
        std::u16string text;
        std::u16string folded;
    };
    for (const Case& c : std::vector<Case>{
             {u"Álvaro", u"Alvaro"},
             {u"Ñandú", u"Nandu"},
             {u"Straße", u"Strasse"},
             {u"Æther", u"AEther"},
             {u"Ĳssel", u"IJssel"},
             {u"œuvre", u"oeuvre"},
             {u"ÆÆÆ", u"AEAEAE"},
             {u"ßßß", u"ssssss"},
             {u"Łódź Ÿ ı İ ĸ ŉ", u"Lodz Y i I k n"},
             {u"Þorn þorn × ÷ ſ ¿", u"Þorn þorn × ÷ ſ ¿"},
             {u"Ωmega Жук", u"Ωmega Жук"},
             {u"", u""},
         }) {
        EXPECT_EQ(Folded(c.text), c.folded) << ToUtf8(c.text);
    }
}

TEST(FoldAccents, CoversEveryLetterOfTheLatinRangeButThorn) {
    for (char16_t unit = 0x00C0; unit <= 0x017E; ++unit) {
        // These four units are the only ones in the range that stay as they are; every other unit
        // must fold to plain ASCII letters.
        if (unit == 0x00D7 || unit == 0x00F7 || unit == 0x00DE || unit == 0x00FE) {
            EXPECT_EQ(Folded(std::u16string(1, unit)), std::u16string(1, unit));
            continue;
        }
        std::u16string folded = Folded(std::u16string(1, unit));
        for (char16_t letter : folded) {
            EXPECT_TRUE((letter >= u'A' && letter <= u'Z') || (letter >= u'a' && letter <= u'z'))
                << std::hex << unsigned(unit);
        }
    }
}

TEST(FoldedCompare, OrdersAsTheGridSortNeeds) {
    struct Case {
        std::u16string first;
        std::u16string second;
        int expected;
    };
    for (const Case& c : std::vector<Case>{
             {u"Álvaro", u"alvaro", 0},
             {u"alvaro", u"ALVARO", 0},
             {u"Straße", u"STRASSE", 0},
             {u"Æther", u"aether", 0},
             {u"Ĳssel", u"ijssel", 0},
             {u"Ñandú", u"nandu", 0},
             {u"a_b", u"azb", 1},
             {u"a_b", u"aZb", 1},
             {u"a1", u"aa", -1},
             {u"abc", u"abcd", -1},
             {u"", u"a", -1},
             {u"", u"", 0},
             {u"Þorn", u"þorn", -1},
             {u"zorn", u"Þorn", -1},
             {u"zorn", u"þorn", -1},
             {u"Ωmega", u"ÿ", 1},
             {u"Жук", u"Ωmega", 1},
         }) {
        EXPECT_EQ(FoldedCompare(c.first.c_str(), c.second.c_str()), c.expected)
            << ToUtf8(c.first) << " vs " << ToUtf8(c.second);
        // Swapping the arguments must flip the sign, so the order is antisymmetric.
        EXPECT_EQ(Sign(FoldedCompare(c.second.c_str(), c.first.c_str())), -c.expected);
        // The sort keys must order the pair exactly as FoldedCompare does, so a grid sorted by
        // keys agrees with the comparison.
        EXPECT_EQ(Sign(FoldedSortKey(c.first.c_str()).compare(FoldedSortKey(c.second.c_str()))),
                  c.expected)
            << "the sort keys of " << ToUtf8(c.first) << " vs " << ToUtf8(c.second);
    }
}

TEST(FoldedCompare, LongTextsFoldBeyondTheShortBuffer) {
    // 400 copies of Æ fold to 800 units, equal to 400 copies of "ae"; one extra 'a' makes the
    // second text longer, so it compares greater.
    std::u16string longA(400, u'Æ');
    std::u16string longB;
    for (int i = 0; i < 400; ++i) {
        longB += u"ae";
    }
    EXPECT_EQ(FoldedCompare(longA.c_str(), longB.c_str()), 0);
    EXPECT_EQ(FoldedCompare(longA.c_str(), (longB + u"a").c_str()), -1);
}

}  // namespace
