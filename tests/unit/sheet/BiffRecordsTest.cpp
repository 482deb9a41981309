#include "platform/sheet/BiffRecords.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/sheet/BiffDamage.h"
#include "platform/sheet/BiffSst.h"
#include "sheet/BiffTestFiles.h"

using namespace bifftest;

namespace {

Bytes Chars8(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Bytes Chars16(std::u16string_view text) {
    Bytes out;
    for (char16_t c : text) {
        Put16(out, c);
    }
    return out;
}

Bytes Header(unsigned count, std::uint8_t flags) {
    Bytes out;
    Put16(out, count);
    out.push_back(flags);
    return out;
}

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        Append(out, part);
    }
    return out;
}

// An SST record whose body is cut into the given fragments, each after the first in a
// CONTINUE record, followed by an EOF.
Bytes SplitSst(unsigned count, const std::vector<Bytes>& fragments) {
    Bytes first;
    Put32(first, count);
    Put32(first, count);
    Append(first, fragments.at(0));
    Bytes stream = Record(0x00FC, first);
    for (std::size_t i = 1; i < fragments.size(); ++i) {
        Append(stream, Record(0x003C, fragments[i]));
    }
    Append(stream, Eof());
    return stream;
}

std::vector<std::u16string> StringsOf(const Bytes& stream) {
    BiffRecordReader reader(stream, 0);
    BiffRecord record;
    EXPECT_TRUE(reader.Next(record));
    EXPECT_EQ(record.type, biff::kSst);
    std::shared_ptr<const SharedStrings> table = ReadSharedStrings(record);
    std::vector<std::u16string> strings;
    for (std::size_t i = 0; i < table->Count(); ++i) {
        strings.emplace_back(table->At(i));
    }
    EXPECT_TRUE(reader.Next(record));
    EXPECT_EQ(record.type, biff::kEof);
    return strings;
}

TEST(BiffRecordReader, JoinsContinueRecordsAndMarksWhereEachBegins) {
    Bytes stream = Record(0x00FC, {1, 2, 3});
    Append(stream, Record(0x003C, {4, 5}));
    Append(stream, Record(0x003C, {}));
    Append(stream, Record(0x003C, {6}));
    Append(stream, Record(0x0203, {7, 8}));
    BiffRecordReader reader(stream, 0);
    BiffRecord record;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(Bytes(record.data.begin(), record.data.end()), Bytes({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(std::vector<std::size_t>(record.breaks.begin(), record.breaks.end()),
              std::vector<std::size_t>({3, 5}));
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.type, 0x0203);
    EXPECT_EQ(record.offset, 4u + 3 + 4 + 2 + 4 + 4 + 1);
    EXPECT_EQ(Bytes(record.data.begin(), record.data.end()), Bytes({7, 8}));
    EXPECT_TRUE(record.breaks.empty());
    EXPECT_FALSE(reader.Next(record));
}

TEST(BiffRecordReader, ARecordThatRunsPastTheStreamIsDamage) {
    const Bytes whole = Join({Record(0x0203, {1, 2, 3, 4}), Record(0x003C, {5, 6})});
    for (std::size_t cut = 1; cut < whole.size(); ++cut) {
        if (cut == 8) {
            continue;  // between the records: the stream simply ends there
        }
        const Bytes stream(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        BiffRecordReader reader(stream, 0);
        BiffRecord record;
        const auto readAll = [&] {
            while (reader.Next(record)) {
            }
        };
        EXPECT_THROW(readAll(), EBiffDamage) << cut;
    }
}

TEST(SharedStrings, FollowTheOptionByteAtEachBreakInsideAString) {
    const std::vector<std::u16string> strings = StringsOf(SplitSst(
        5, {
               // 8-bit, going on in 16-bit units
               Join({Header(11, 0), Chars8("Hello ")}),
               Join({{1},
                     Chars16(u"w\u00F6rld"),
                     // 16-bit, going on in 8-bit units
                     Header(10, 1),
                     Chars16(u"\u03A9me")}),
               Join({{0},
                     Chars8("ga long"),
                     // the header alone before the break: the characters still get an option
                     Header(3, 0)}),
               Join({{1}, Chars16(u"abc")}),
               // a string that begins at the break has no option byte
               Join({Header(2, 0), Chars8("ok")}),
               Join({Header(3, 1), Chars16(u"\u4E2D\u6587x")}),
           }));
    EXPECT_EQ(strings, (std::vector<std::u16string>{u"Hello w\u00F6rld", u"\u03A9mega long", u"abc",
                                                    u"ok", u"\u4E2D\u6587x"}));
}

TEST(SharedStrings, AContinueThatEndsRightAfterItsOptionByteHandsTheCharactersToTheNext) {
    const std::vector<std::u16string> strings = StringsOf(SplitSst(
        3, {
               Join({Header(6, 0), Chars8("ab")}),
               // the option byte alone, then the next CONTINUE with its own
               {1},
               Join({{0}, Chars8("cd")}),
               // two in a row, an empty one between them, the last switching to 16-bit units
               {0},
               {},
               {0},
               Join({{1}, Chars16(u"e\u00DF"), Header(1, 0)}),
               // a string whose characters begin only after such a CONTINUE
               {0},
               Join({{1}, Chars16(u"\u20AC"), Header(2, 1)}),
               {1},
               Join({{0}, Chars8("z")}),
               {0},
               Join({{1}, Chars16(u"y")}),
           }));
    EXPECT_EQ(strings, (std::vector<std::u16string>{u"abcde\u00DF", u"\u20AC", u"zy"}));
}

TEST(SharedStrings, SkipRunsAndPhoneticDataAlsoAcrossABreak) {
    Bytes runs;  // two formatting runs: position and font, 4 bytes each
    Put32(runs, 0x00050000);
    Put32(runs, 0x00060002);
    Bytes phonetic(10, 0xAB);
    Bytes richHeader = Header(4, 0x08);
    Put16(richHeader, 2);
    Bytes extHeader = Header(5, 0x04);
    Put32(extHeader, 10);
    Bytes bothHeader = Header(6, 0x0C);
    Put16(bothHeader, 1);
    Put32(bothHeader, 6);

    const std::vector<std::u16string> strings = StringsOf(SplitSst(
        6, {
               Join({richHeader, Chars8("Bold"), Bytes(runs.begin(), runs.begin() + 3)}),
               Join({Bytes(runs.begin() + 3, runs.end()), Header(4, 0), Chars8("next"), extHeader,
                     Chars8("Kanji"), Bytes(phonetic.begin(), phonetic.begin() + 4)}),
               Join({Bytes(phonetic.begin() + 4, phonetic.end()), Header(5, 0), Chars8("after"),
                     bothHeader, Chars8("abc")}),
               Join({{1},
                     Chars16(u"d\u0119f"),
                     Bytes(4, 0x11),
                     Bytes(6, 0x22),
                     Header(3, 0),
                     Chars8("end")}),
           }));
    EXPECT_EQ(strings, (std::vector<std::u16string>{u"Bold", u"next", u"Kanji", u"after",
                                                    u"abcd\u0119f", u"end"}));
}

TEST(SharedStrings, AStringThatRunsPastTheTableIsDamage) {
    EXPECT_THROW(StringsOf(SplitSst(1, {Join({Header(10, 0), Chars8("short")})})), EBiffDamage);
    // A 16-bit character cannot be cut in two by a break.
    EXPECT_THROW(StringsOf(SplitSst(1, {Join({Header(2, 1), Bytes{0x41}}), {0x00, 0x42, 0x00}})),
                 EBiffDamage);
    EXPECT_THROW(StringsOf(SplitSst(1, {Header(300, 0)})), EBiffDamage);
    // The option byte alone at the end of the table leaves the characters missing.
    EXPECT_THROW(StringsOf(SplitSst(1, {Join({Header(3, 0), Chars8("ab")}), {1}})), EBiffDamage);
    EXPECT_THROW(StringsOf(SplitSst(1, {Join({Header(3, 0), Chars8("ab")}), {0}, {1}, {}})),
                 EBiffDamage);
}

TEST(SharedStrings, ATableWithFewerStringsThanItDeclaresGivesThose) {
    EXPECT_EQ(StringsOf(SplitSst(5, {Join({Header(1, 0), Chars8("a")})})),
              std::vector<std::u16string>{u"a"});
}

}  // namespace
