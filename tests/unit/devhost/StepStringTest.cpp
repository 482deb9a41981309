#include <gtest/gtest.h>

#include "ifc/ReadError.h"
#include "ifc/StepString.h"

namespace {

using ifc::DecodeStepString;

TEST(StepString, DecodesEveryEscape) {
    struct Case {
        const char* raw;
        std::u16string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"plain", u"plain"},
             {"", u""},
             {"it''s", u"it's"},
             {"''''", u"''"},
             {"a\\\\b", u"a\\b"},
             {"Se\\S\\qor", u"Señor"},  // 'q' + 0x80
             {"\\S\\''", u"§"},         // a quote after \S\ is doubled
             {"\\X\\E9t\\X\\E9", u"été"},
             {"\\X\\e9", u"é"},  // lower-case hex is read too
             {"B\\X2\\00FC\\X0\\ro", u"Büro"},
             {"\\X2\\65E5672C\\X0\\", u"日本"},
             {"\\X2\\\\X0\\", u""},
             {"\\X2\\D83CDFE0\\X0\\", u"\U0001F3E0"},    // UTF-16 pairs pass through
             {"\\X4\\0001F3E0\\X0\\!", u"\U0001F3E0!"},  // UTF-32 becomes a pair
             {"\\X4\\000000E90001F600\\X0\\", u"é\U0001F600"},
             {"\\PA\\x\\PB\\y", u"xy"},                      // a code page switch is no character
             {"C:\\Docs\\plan.pdf", u"C:\\Docs\\plan.pdf"},  // a lone backslash stays
             {"\\N\\", u"\\N\\"},
             {"Caf\xC3\xA9", u"Café"},  // raw UTF-8, not STEP but common
             {"Caf\xE9", u"Café"},      // raw ISO 8859-1
             {"\xE9\xC3", u"éÃ"},
             {"long\r\n line", u"long line"},  // a string split over lines
         }) {
        EXPECT_EQ(DecodeStepString(c.raw, 1), c.expected) << c.raw;
    }
}

TEST(StepString, ACodePageSwitchSelectsThePartOfTheSCharactersAfterIt) {
    struct Case {
        const char* raw;
        std::u16string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"\\S\\D", u"Ä"},                     // ISO 8859-1 until a switch
             {"\\PE\\\\S\\D", u"Ф"},               // ISO 8859-5: Cyrillic
             {"\\PE\\\\S\\Dx\\S\\E", u"ФxХ"},      // the switch holds
             {"\\PE\\\\S\\D\\PA\\\\S\\D", u"ФÄ"},  // until the next one
             {"\\PB\\\\PE\\\\S\\D", u"Ф"},
             {"\\PB\\\\S\\1", u"ą"},       // ISO 8859-2
             {"\\PC\\\\S\\&", u"Ĥ"},       // ISO 8859-3
             {"\\PC\\\\S\\%", u"\uFFFD"},  // a place that ISO 8859-3 leaves empty
             {"\\PD\\\\S\\\"", u"ĸ"},      // ISO 8859-4
             {"\\PF\\\\S\\G", u"\u0627"},  // ISO 8859-6
             {"\\PG\\\\S\\a", u"α"},       // ISO 8859-7
             {"\\PH\\\\S\\`", u"\u05D0"},  // ISO 8859-8
             {"\\PI\\\\S\\]", u"İ"},       // ISO 8859-9
             {"\\PE\\D\\X\\C4", u"DÄ"},    // plain letters and \X\ keep ISO 8859-1
         }) {
        EXPECT_EQ(DecodeStepString(c.raw, 1), c.expected) << c.raw;
    }
}

TEST(StepString, RejectsMalformedEscapesAtTheirLine) {
    struct Case {
        const char* raw;
        const char* message;
    };
    for (const Case& c : std::vector<Case>{
             {"\\X\\G1", "two hexadecimal digits after \\X\\"},
             {"\\X\\4", "two hexadecimal digits after \\X\\"},
             {"\\X2\\00E", "four hexadecimal digits or \\X0\\ after \\X2\\"},
             {"\\X2\\00E9", "four hexadecimal digits or \\X0\\ after \\X2\\"},
             {"\\X2\\00E9\\X1\\", "four hexadecimal digits or \\X0\\ after \\X2\\"},
             {"\\X4\\0000E9\\X0\\", "eight hexadecimal digits or \\X0\\ after \\X4\\"},
             {"\\X4\\00110000\\X0\\", "not a Unicode character"},
             {"\\X4\\0000D800\\X0\\", "not a Unicode character"},
             {"\\S\\", "a character after \\S\\"},
         }) {
        try {
            DecodeStepString(c.raw, 7);
            ADD_FAILURE() << "accepted " << c.raw;
        } catch (const ifc::ReadError& error) {
            EXPECT_EQ(error.Line(), 7u) << c.raw;
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.raw << " gave " << error.what();
        }
    }
}

TEST(StepString, NarrowTextKeepsLatin1AndMarksTheRest) {
    EXPECT_EQ(ifc::ToNarrow(u"0YvctVUKr0kugbFTf53O9L"), "0YvctVUKr0kugbFTf53O9L");
    EXPECT_EQ(ifc::ToNarrow(u"é€\U0001F600"), "\xE9??");
}

}  // namespace
