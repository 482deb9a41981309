#include <gtest/gtest.h>

#include "platform/os/CharCase.h"

namespace {

std::u16string Upper(std::u16string text) {
    os::CharUpperBuff(text);
    return text;
}

TEST(CharUpperBuff, Latin1AsTheSystemMapsIt) {
    EXPECT_EQ(Upper(u"abcxyz 019 @[`{ ABC"), u"ABCXYZ 019 @[`{ ABC");
    EXPECT_EQ(Upper(u"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ"), u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ");
    // No one-letter upper case (ß), a sign that is no letter (÷), one whose upper case is Greek
    // and does not lower-case back to it (µ), and ÿ, whose upper case lies outside Latin-1.
    EXPECT_EQ(Upper(u"ß ÷ µ ÿ ª º"), u"ß ÷ µ Ÿ ª º");
}

TEST(CharUpperBuff, LatinExtendedAAsTheSystemMapsIt) {
    std::u16string lower;
    std::u16string upper;
    for (char16_t unit = 0x0100; unit <= 0x017F; ++unit) {
        lower.push_back(unit);
    }
    for (char16_t unit : lower) {
        bool pairFromEven =
            (unit >= 0x0100 && unit <= 0x0137) || (unit >= 0x014A && unit <= 0x0177);
        bool pairFromOdd = (unit >= 0x0139 && unit <= 0x0148) || (unit >= 0x0179 && unit <= 0x017E);
        if (unit == 0x0131 || unit == 0x0130) {
            upper.push_back(unit);  // dotless i and dotted I have no partner outside Turkish
        } else if (pairFromEven && unit % 2 == 1) {
            upper.push_back(unit - 1);
        } else if (pairFromOdd && unit % 2 == 0) {
            upper.push_back(unit - 1);
        } else {
            upper.push_back(unit);  // capitals, ĸ, ŉ and ſ
        }
    }
    EXPECT_EQ(Upper(lower), upper);
}

TEST(CharUpperBuff, GreekAndCyrillicOneUnitForOneUnit) {
    EXPECT_EQ(Upper(u"αβγδ άέήίόύώ ϊϋ ς ΐΰ"), u"ΑΒΓΔ ΆΈΉΊΌΎΏ ΪΫ ς ΐΰ");
    EXPECT_EQ(Upper(u"абвгдеёжя ђѓєѕ ѐ ӏ"), u"АБВГДЕЁЖЯ ЂЃЄЅ Ѐ Ӏ");
    // The title-case digraph and the iota subscript forms.
    EXPECT_EQ(Upper(u"ǆ ǅ ᾳ ᾀ"), u"Ǆ ǅ ᾼ ᾈ");
}

TEST(CharUpperBuff, NeverChangesTheLength) {
    std::u16string text = u"\U00010428 \U0001E922 ﬀ ŉ ǰ";
    EXPECT_EQ(Upper(text), u"\U00010400 \U0001E900 ﬀ ŉ ǰ");
    std::u16string lone(1, char16_t(0xDC28));
    EXPECT_EQ(Upper(lone), lone);
    EXPECT_EQ(Upper(std::u16string(u"a\0b", 3)), std::u16string(u"A\0B", 3));
    EXPECT_EQ(Upper(u""), u"");
}

}  // namespace
