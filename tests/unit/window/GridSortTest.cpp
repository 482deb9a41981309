/*
 * Checks sorting the main window's grid by clicking header cells, and the eight comparators behind
 * it. A header click sorts the window's row list with that column's comparator and rewrites the
 * grid. SortState records the column index plus one, positive for ascending and negative for
 * descending, so a second click on the same header reverses the order. A refill shows rows in fill
 * order but keeps the state. OpenWith builds one selected element whose name holds every link
 * text, so each link row is listed.
 */
#include <algorithm>
#include <optional>

#include "host/HostCallbacks.h"
#include "window/GridSort.h"
#include "window/MainWindowFixture.h"

namespace {

using ui::headless::ClickCell;

// The model path is both written to the history entry and reported by the host, so the window
// finds its workbook.
constexpr char16_t kModel[] = u"C:\\models\\house.ifc";

class GridSort : public MainWindowTest {
protected:
    // The window listing these link rows (text, document, type), all matched by the selected
    // element's name.
    TVentLumavar& OpenWith(const std::vector<std::vector<std::string>>& links) {
        UnicodeString name;
        for (const auto& link : links) {
            name += FromUtf8(link[0]) + u" ";
        }
        host.Elements = {{10, name, u"", std::nullopt, 1}};
        host.Selection = {10};
        RememberWorkbook(kModel, links);
        return Open();
    }

    // Returns the cells of one grid column, top to bottom, without the header.
    std::vector<UnicodeString> Column(int col) const {
        std::vector<UnicodeString> cells;
        for (const GridRow& row : GridRows()) {
            cells.push_back(row[static_cast<std::size_t>(col)]);
        }
        return cells;
    }
};

// Texts whose order shows the folding and the comparison: accents fold, letters compare as
// upper case so the underscore follows them, and Þ and þ come after every ASCII letter.
const std::vector<std::vector<std::string>> kLinks{
    {"zorn", "1.pdf", "T3"}, {"\xC3\xBEorn", "2.pdf", "T1"},
    {"a_b", "3.pdf", "T2"},  {"\xC3\x9Eorn", "4.pdf", "T5"},
    {"azb", "5.pdf", "T4"},  {"\xC3\x81lvaro", "6.pdf", "T0"}};

// "azb" comes before "a_b" because letters compare as upper case: 'Z' is 0x5A and '_' is 0x5F,
// while lower-case 'z' (0x7A) would follow the underscore.
const std::vector<UnicodeString> kAscending{u"\u00C1lvaro", u"azb",       u"a_b",
                                            u"zorn",        u"\u00DEorn", u"\u00FEorn"};
// None of the six texts tie, so descending is exactly the reverse.
const std::vector<UnicodeString> kDescending(kAscending.rbegin(), kAscending.rend());

TEST_F(GridSort, ClicksOnOneHeaderSortAscendingThenDescendingThenAscending) {
    TVentLumavar& w = OpenWith(kLinks);
    const std::vector<GridRow> before = GridRows();

    ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 0));
    EXPECT_EQ(Column(1), kAscending);
    // Column 1 ascending gives 1 + 1 = 2.
    EXPECT_EQ(Probe().SortState(), 2);
    ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 0));
    EXPECT_EQ(Column(1), kDescending);
    EXPECT_EQ(Probe().SortState(), -2);
    ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 0));
    EXPECT_EQ(Column(1), kAscending);
    EXPECT_EQ(Probe().SortState(), 2);

    // Rows move whole, with their own texts.
    std::vector<GridRow> sorted = GridRows();
    // The rows are only reordered, none lost or changed.
    EXPECT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), before.begin(), before.end()));
    EXPECT_EQ(sorted.front(), (GridRow{u"Name", u"\u00C1lvaro", u"6.pdf", u"T0"}));
    // The window's row list itself is sorted, not just the grid's cells.
    EXPECT_EQ(Probe().Rows()->Item(0)->Text, u"\u00C1lvaro");
}

// The header click folds each text once; the rows must still come out exactly as a stable sort
// with the column's comparator puts them, ties and all.
TEST_F(GridSort, AHeaderClickOrdersAsTheColumnsComparatorsDo) {
    // Pieces mixing accented, folding and plain ASCII texts. Strings of one to four random pieces
    // give many ties.
    const char* const pieces[] = {
        "\xC3\x81", "a",        "A",        "\xC3\x9F", "ss", "\xC3\x86", "ae",       "\xC3\x9E",
        "\xC3\xBE", "\xCE\xA9", "\xC3\xBF", "_",        "1",  " ",        "\xC3\xB1", "n"};
    std::vector<std::vector<std::string>> links;
    unsigned seed = 7;
    for (int row = 0; row < 300; ++row) {
        std::string text;
        for (int n = 0; n < 1 + row % 4; ++n) {
            // A linear congruential step from a fixed seed, so every run gets the same 300 texts.
            // Bits from 16 up choose the piece.
            seed = seed * 1103515245u + 12345u;
            text += pieces[(seed >> 16) % std::size(pieces)];
        }
        links.push_back({text, std::to_string(row) + ".pdf", "T"});
    }
    AllDocumentsMode = true;
    TVentLumavar& w = OpenWith(links);
    const auto order = [&] {
        std::vector<TObject*> rows;
        for (int i = 0; i < Probe().Rows()->Count(); ++i) {
            rows.push_back(Probe().Rows()->Item(i));
        }
        return rows;
    };
    // The second pass's expected order starts from the ascending order the first click left,
    // because the second click on the same header reverses it.
    for (TListSortCompare comparator : {&CompareTextAsc, &CompareTextDesc}) {
        std::vector<TObject*> expected = order();
        std::stable_sort(expected.begin(), expected.end(),
                         [comparator](TObject* a, TObject* b) { return comparator(a, b) < 0; });
        ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 0));
        EXPECT_EQ(order(), expected);
    }
}

TEST_F(GridSort, AnotherColumnAfterAnAscendingSortSortsAscending) {
    TVentLumavar& w = OpenWith(kLinks);
    ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 0));
    ASSERT_TRUE(ClickCell(*w.GrdDocs, 3, 0));
    // Types T0 to T5 come out ascending and the state becomes 3 + 1 = 4, not a reversal, because
    // the clicked column changed.
    EXPECT_EQ(Column(3), (std::vector<UnicodeString>{u"T0", u"T1", u"T2", u"T3", u"T4", u"T5"}));
    EXPECT_EQ(Probe().SortState(), 4);
}

TEST_F(GridSort, ARefillShowsTheFillOrderAndKeepsTheSortState) {
    TVentLumavar& w = OpenWith(kLinks);
    const std::vector<UnicodeString> fillOrder = Column(1);
    // The fill order must differ from the sorted order, or this test could not tell a refill from
    // a sort.
    ASSERT_NE(fillOrder, kAscending) << "a refill that sorted again would pass unseen";
    ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 0));
    ASSERT_EQ(Column(1), kAscending);

    // The refill happens here, through the selection callback.
    OnSelectionChanged();
    EXPECT_EQ(Column(1), fillOrder);
    EXPECT_EQ(Probe().SortState(), 2);

    // State 2 was kept through the refill, so this click sorts descending.
    ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 0));
    EXPECT_EQ(Column(1), kDescending);
    EXPECT_EQ(Probe().SortState(), -2);
}

TEST_F(GridSort, OneRowIsWrittenAgainAndTheSortStateSet) {
    TVentLumavar& w = OpenWith({{"W-1", "wall.pdf", "PDF"}});
    // After this edit only a rewrite of the whole row brings the cell back.
    w.GrdDocs->SetCells(1, 1, u"stale");
    ASSERT_TRUE(ClickCell(*w.GrdDocs, 0, 0));
    EXPECT_EQ(GridRows(), (std::vector<GridRow>{{u"Name", u"W-1", u"wall.pdf", u"PDF"}}));
    // Column 0 ascending gives 0 + 1 = 1.
    EXPECT_EQ(Probe().SortState(), 1);
}

TEST_F(GridSort, AnEmptyGridHasNoHeaderToClick) {
    TVentLumavar& w = OpenWith({{"W-1", "wall.pdf", "PDF"}});
    host.Selection.clear();
    // With no selection nothing is listed, and the grid keeps a single unfixed row showing the
    // header texts.
    OnSelectionChanged();
    ASSERT_EQ(w.GrdDocs->FixedRows(), 0);
    // The click's result is not asserted, as there is no fixed header to hit.
    ClickCell(*w.GrdDocs, 1, 0);
    EXPECT_EQ(Probe().SortState(), 0);
    EXPECT_EQ(w.GrdDocs->RowCount(), 1);
    EXPECT_EQ(w.GrdDocs->Cells(1, 0), u"<HeadText>");
}

// Each comparator looks at its own field only; the descending one negates the ascending one.
TEST(GridComparators, EachComparesItsOwnFieldAndDescendingNegates) {
    struct Case {
        TListSortCompare ascending;
        TListSortCompare descending;
        SharedText ValColumnas::*field;
    };
    const Case cases[] = {{&CompareFeatureAsc, &CompareFeatureDesc, &ValColumnas::Feature},
                          {&CompareTextAsc, &CompareTextDesc, &ValColumnas::Text},
                          {&CompareDocAsc, &CompareDocDesc, &ValColumnas::Doc},
                          {&CompareTypeAsc, &CompareTypeDesc, &ValColumnas::Type}};
    for (const Case& c : cases) {
        ValColumnas low;
        ValColumnas high;
        // The other fields are set in the opposite order ("z" low, "a" high), so a comparator
        // reading the wrong field would give the opposite sign.
        low.Feature = low.Text = low.Doc = low.Type = u"z";
        high.Feature = high.Text = high.Doc = high.Type = u"a";
        // After accents fold and letters compare as upper case, "ECOLE" is a proper prefix of
        // "ECOLES", so it sorts first and gives -1.
        low.*c.field = u"\u00C9cole";
        high.*c.field = u"ECOLES";
        EXPECT_EQ(c.ascending(&low, &high), -1);
        EXPECT_EQ(c.descending(&low, &high), 1);
        EXPECT_EQ(c.ascending(&high, &low), 1);
        EXPECT_EQ(c.descending(&high, &low), -1);
        // "ecole" folds to the same letters, so both comparators give 0.
        high.*c.field = u"ecole";
        EXPECT_EQ(c.ascending(&low, &high), 0);
        EXPECT_EQ(c.descending(&low, &high), 0);
    }
}

}  // namespace
