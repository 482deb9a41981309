/*
 * Tests the runtime helpers the plug-in uses in place of a framework library. It covers path
 * formatting and splitting, UTF-8 conversion, the reference-shared SharedText, the owning
 * TObjectList with its sort, and the bounds-checked ByteCursor. Each test pins a boundary case:
 * empty or null input, broken encodings, a self-contradicting comparator, and reads past the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/rtl/ObjectList.h"
#include "platform/rtl/SharedText.h"
#include "platform/rtl/UnicodeString.h"
#include "platform/rtl/WideFormat.h"

namespace {

// Only %s is replaced and %% becomes %; every other conversion, and a lone % at the end, is copied
// as it stands, so a message format cannot read arguments that were never passed.
TEST(FormatWithPath, SubstitutesThePathAndNeverInterpretsOtherConversions) {
    struct Case {
        const char16_t* format;
        std::u16string expected;
    };
    const std::u16string path = u"C:\\x\\links.xls";
    for (const Case& c : std::vector<Case>{
             {u"Cannot find %s.", u"Cannot find C:\\x\\links.xls."},
             {u"100%% sure: %s", u"100% sure: C:\\x\\links.xls"},
             {u"%n%d%x%s%p", u"%n%d%xC:\\x\\links.xls%p"},
             {u"%s and %s", u"C:\\x\\links.xls and C:\\x\\links.xls"},
             {u"no place", u"no place"},
             {u"trailing %", u"trailing %"},
             {u"", u""},
         }) {
        EXPECT_EQ(FormatWithPath(c.format, path), c.expected) << ToUtf8(c.format);
    }
    // A null format yields the empty text rather than failing.
    EXPECT_EQ(FormatWithPath(nullptr, path), u"");
    EXPECT_EQ(FormatWithPath(u"[%s]", u""), u"[]");
}

// A forward slash is an ordinary character, so "C:/a/b.xlsx" is all file name; a path ending in a
// backslash has an empty name, and a bare name has an empty folder.
TEST(PathParts, OnlyTheBackslashSeparates) {
    EXPECT_EQ(FileNameOf(u"C:\\a\\b.xlsx"), u"b.xlsx");
    EXPECT_EQ(FileNameOf(u"b.xlsx"), u"b.xlsx");
    EXPECT_EQ(FileNameOf(u"C:/a/b.xlsx"), u"C:/a/b.xlsx");
    EXPECT_EQ(FileNameOf(u"C:\\a\\"), u"");
    EXPECT_EQ(FolderWithSeparator(u"C:\\a\\b.xlsx"), u"C:\\a\\");
    EXPECT_EQ(FolderWithSeparator(u"b.xlsx"), u"");
}

TEST(Utf8, RoundTripsEveryPlaneAndReplacesBrokenInput) {
    std::u16string text = u"Ñandú Straße \u4E2D \U0001F600";
    // The emoji is a surrogate pair, so the round trip also covers the supplementary planes.
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    EXPECT_EQ(FromUtf8("a\xFF"
                       "b"),
              u"a\uFFFDb");
    // A sequence cut short after two of its three bytes becomes a single U+FFFD, not one per byte.
    EXPECT_EQ(FromUtf8("\xE2\x82"), u"\uFFFD");
    // A lone high surrogate is written as the three UTF-8 bytes of U+FFFD.
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(TextOrEmpty(nullptr), u"");
}

// Counts its own destruction in a counter that the test owns, so the test can see how many items a
// list deleted; the counter must outlive every Counted.
struct Counted : TObject {
    explicit Counted(int& deaths) : deaths_(deaths) {}
    ~Counted() override { ++deaths_; }
    int& deaths_;
};

TEST(SharedText, CopiesShareOneBufferThatOutlivesTheOriginal) {
    auto original = std::make_unique<SharedText>(u"Muro \u00D1");
    SharedText copy = *original;
    SharedText assigned;
    assigned = copy;
    EXPECT_TRUE(copy.SharesBufferWith(*original));
    EXPECT_TRUE(assigned.SharesBufferWith(*original));
    // Two texts built from equal characters hold separate buffers; only copying shares one.
    EXPECT_FALSE(SharedText(u"Muro \u00D1").SharesBufferWith(copy)) << "made anew, not copied";
    original.reset();
    EXPECT_EQ(copy, u"Muro \u00D1");
    EXPECT_EQ(copy.c_str()[copy.size()], u'\0');

    // After the move the source is empty, and assigning a text to itself keeps its content.
    assigned = std::move(copy);
    EXPECT_EQ(assigned, u"Muro \u00D1");
    EXPECT_TRUE(copy.empty());
    const SharedText& same = assigned;
    assigned = same;
    EXPECT_EQ(assigned, u"Muro \u00D1");
}

TEST(SharedText, TheEmptyTextHoldsNoBufferAndReadsAsEmpty) {
    const SharedText none;
    const SharedText made(u"");
    EXPECT_EQ(none.c_str(), std::u16string_view(u""));
    EXPECT_EQ(made, u"");
    // Neither text holds a buffer, so SharesBufferWith is false even between two empty texts.
    EXPECT_FALSE(made.SharesBufferWith(none));
    // A text with a zero unit inside keeps its whole length.
    EXPECT_EQ(SharedText(std::u16string_view(u"a\0b", 3)).size(), 3u);
}

TEST(ObjectList, DeletesItsItemsOnlyWhileItOwnsThem) {
    int deaths = 0;
    {
        TObjectList owning;
        owning.Add(new Counted(deaths));
        owning.Add(new Counted(deaths));
        owning.Clear();
        EXPECT_EQ(deaths, 2);
        EXPECT_EQ(owning.Count(), 0);
        owning.Add(new Counted(deaths));
    }
    EXPECT_EQ(deaths, 3);

    // kept lives on the stack, so a list that deleted it would free memory it does not own; deaths
    // must stay at 3.
    Counted kept(deaths);
    {
        TObjectList borrowing;
        borrowing.OwnsObjects = false;
        borrowing.Add(&kept);
        borrowing.Clear();
        borrowing.Add(&kept);
    }
    EXPECT_EQ(deaths, 3);
}

struct Number : TObject {
    explicit Number(int v) : value(v) {}
    int value;
};

TEST(ObjectList, SortSurvivesAComparatorThatContradictsItself) {
    TObjectList list;
    for (int i = 0; i < 200; ++i) {
        list.Add(new Number(i % 7));
    }
    // The values run from 0 to 6, so the difference never overflows; its sign gives the order.
    list.Sort([](const TObject* a, const TObject* b) {
        return static_cast<const Number*>(a)->value - static_cast<const Number*>(b)->value;
    });
    for (int i = 1; i < list.Count(); ++i) {
        EXPECT_LE(static_cast<Number*>(list.GetItem(i - 1))->value,
                  static_cast<Number*>(list.GetItem(i))->value);
    }
    // Always answering 1 claims a>b for every pair; the sort must still end and keep all 200
    // items.
    list.Sort([](const TObject*, const TObject*) { return 1; });
    EXPECT_EQ(list.Count(), 200);
}

}  // namespace

#include "platform/rtl/ByteCursor.h"

namespace {

TEST(ByteCursor, ReadsLittleEndianAndFailsStickilyAtTheEnd) {
    const std::uint8_t bytes[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07};
    ByteCursor cursor(bytes, sizeof bytes);
    // Little-endian: bytes 01 02 read as 0x0201, and the next four bytes as 0x06050403, leaving
    // one byte.
    EXPECT_EQ(cursor.U16(), 0x0201);
    EXPECT_EQ(cursor.U32(), 0x06050403u);
    EXPECT_TRUE(cursor.Ok());
    // A read that does not fit fails, returns 0 and moves the cursor to the end, and every later
    // read fails even when a byte would fit.
    EXPECT_EQ(cursor.U16(), 0);  // one byte left
    EXPECT_FALSE(cursor.Ok());
    EXPECT_EQ(cursor.U8(), 0);  // stays failed although a byte is there
    EXPECT_EQ(cursor.Remaining(), 0u);

    ByteCursor other(bytes, sizeof bytes);
    EXPECT_EQ(other.Take(8), nullptr);
    EXPECT_FALSE(other.Ok());
    ByteCursor seeking(bytes, sizeof bytes);
    // Seeking to the end (7 of 7 bytes) is allowed; one past it fails.
    seeking.Seek(7);
    EXPECT_TRUE(seeking.Ok());
    seeking.Seek(8);
    EXPECT_FALSE(seeking.Ok());
}

}  // namespace
