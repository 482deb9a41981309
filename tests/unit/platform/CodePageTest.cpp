/*
 * Tests FromAnsi, ToAnsi and AnsiRoundTrip, which convert between UTF-16 and the process ANSI code
 * page; the tests show Windows-1252 by default. The fixture resets the services before and after
 * each test, so a code page set by one test cannot leak into the next.
 */
#include <gtest/gtest.h>

#include "platform/os/portable/SystemStandIn.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/portable/CodePageStandIn.h"

namespace {

class CodePageTest : public ::testing::Test {
protected:
    void SetUp() override { os::standin::ResetServices(); }
    void TearDown() override { os::standin::ResetServices(); }
};

// Bytes 0x80 to 0x9F decode to the listed characters, and the five undefined bytes map to the
// control code of the same value, so both directions agree.
TEST_F(CodePageTest, TheHighBlockOf1252HoldsLettersAndFiveUndefinedBytes) {
    const std::u16string expected =
        u"\u20AC\u0081\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\u008D"
        u"\u017D\u008F\u0090\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A"
        u"\u0153\u009D\u017E\u0178";
    std::string block;
    for (int byte = 0x80; byte <= 0x9F; ++byte) {
        block.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(FromAnsi(block), expected);
    EXPECT_EQ(ToAnsi(expected), block);
    // The control characters whose bytes hold letters have no byte of their own.
    EXPECT_EQ(ToAnsi(u"\u0080\u0083\u009F"), "???");
}

// Every byte from 1 to 0xFF survives a decode and re-encode unchanged.
TEST_F(CodePageTest, EveryByteComesBackFromATripThroughUtf16) {
    std::string all;
    for (int byte = 1; byte <= 0xFF; ++byte) {
        all.push_back(static_cast<char>(byte));
    }
    EXPECT_EQ(ToAnsi(FromAnsi(all)), all);
}

TEST_F(CodePageTest, WhatTheCodePageCannotHoldTakesTheSystemsSubstitutes) {
    struct Case {
        std::u16string text;
        std::u16string back;
    };
    // Letters lose their marks, full-width forms become ASCII, and the rest becomes ?, one per
    // UTF-16 unit. A lone surrogate gives one ?, and an embedded NUL is kept so the length is not
    // cut at it.
    for (const Case& c : std::vector<Case>{
             {u"Ñandú café", u"Ñandú café"},
             {u"Łódź Čapek ı", u"Lódz Capek i"},
             {u"Ａｂ１", u"Ab1"},
             {u"模型 Ωμ", u"?? Oµ"},
             {u"Документ", u"????????"},
             {u"\U0001F3E0", u"??"},  // each half of a surrogate pair
             {std::u16string(1, char16_t(0xD800)), u"?"},
             {std::u16string(u"a\0b", 3), std::u16string(u"a\0b", 3)},
             {u"", u""},
         }) {
        EXPECT_EQ(AnsiRoundTrip(c.text), c.back) << ToUtf8(c.text);
    }
}

TEST_F(CodePageTest, NoTextReadsAsEmpty) {
    // A null pointer reads as empty, and byte 0xE9 decodes through the default code page.
    EXPECT_EQ(FromAnsi(static_cast<const char*>(nullptr)), u"");
    EXPECT_EQ(FromAnsi("plain \xE9"), u"plain é");
}

TEST_F(CodePageTest, TheStandInCanActAsAUtf8System) {
    // 65001 is the UTF-8 code page: text beyond 1252 then round-trips intact, while setting 1251
    // raises std::invalid_argument.
    rtl::standin::SetAnsiCodePage(65001);
    EXPECT_EQ(AnsiRoundTrip(u"模型 \U0001F3E0"), u"模型 \U0001F3E0");
    EXPECT_EQ(FromAnsi("\xC3\xA9"), u"é");
    EXPECT_THROW(rtl::standin::SetAnsiCodePage(1251), std::invalid_argument);
}

}  // namespace
