/*
 * Tests the main window's all-documents mode, which the BtTodoParte button switches. Entering
 * deselects the whole model in the host, redraws, lists every link row of the workbook and
 * reshapes the grid's columns. Leaving reads the host's selection back and restores the widths and
 * scroll bars. In the mode, clicking a grid row selects in the host every element whose own texts
 * contain the row's text, ignoring case. The fixture opens the window with a remembered workbook
 * for kModel and element 10 selected, and its helpers filter the host call log.
 */
#include <optional>

#include "host/HostCallbacks.h"
#include "links/LinkTable.h"
#include "platform/os/portable/SystemStandIn.h"
#include "window/MainWindowFixture.h"

namespace {

using hostkit::Element;
using ui::headless::Click;
using ui::headless::ClickCell;
using ui::headless::DragColumnBorder;
using ui::headless::ProcessMessages;

constexpr char16_t kModel[] = u"C:\\models\\house.ifc";
constexpr ObjectId kWholeModel = 1;

class AllDocuments : public MainWindowTest {
protected:
    // The window with these link rows loaded and the element 10 selected.
    TVentLumavar& OpenWith(const std::vector<std::vector<std::string>>& links) {
        // The workbook is tied to the model path, so opening the window loads these rows as the
        // link table.
        RememberWorkbook(kModel, links);
        host.AllObjectsId = kWholeModel;
        host.Selection = {10};
        return Open();
    }

    // The host calls since the last ClearCalls, language texts left out.
    std::vector<std::string> HostCalls() const {
        std::vector<std::string> names;
        for (const hostkit::HostCall& call : host.Calls) {
            // Text lookups follow whatever captions get refreshed, so they are dropped to keep the
            // expected call lists stable.
            if (call.Function != "get_text") {
                names.push_back(call.Function);
            }
        }
        return names;
    }

    // The ids that select(id, true) was sent for, in order.
    std::vector<ObjectId> Selected() const {
        std::vector<ObjectId> ids;
        for (const hostkit::HostCall& call : host.Calls) {
            // The second number is the select flag; select(id, 0) deselects and is not counted.
            if (call.Function == "select" && call.Numbers.at(1) == 1) {
                ids.push_back(static_cast<ObjectId>(call.Numbers.at(0)));
            }
        }
        return ids;
    }

    std::vector<int> Widths() const {
        const TStringGrid& grid = *VentLumavar->GrdDocs;
        return {grid.ColWidths(0), grid.ColWidths(1), grid.ColWidths(2), grid.ColWidths(3)};
    }

    // Whether the mode button shows the image list's picture of that index.
    bool ShowsGlyph(int index) const {
        // Compares the button's glyph pixel by pixel with the image list's picture, since the
        // glyph is a separate bitmap.
        TBitmap picture;
        VentLumavar->ILTodoParte->GetBitmap(index, &picture);
        return VentLumavar->BtTodoParte->Glyph().Pixels() == picture.Pixels();
    }
};

const std::vector<std::vector<std::string>> kLinks{{"W-1", "wall.pdf", "PDF"},
                                                   {"D-4", "door.pdf", "DWG"}};

TEST_F(AllDocuments, EnteringDeselectsInTheHostRedrawsAndThenReadsTheSelection) {
    host.Elements = {{10, u"Wall W-1", u"", std::nullopt, kWholeModel}};
    TVentLumavar& w = OpenWith(kLinks);
    const std::vector<int> before = Widths();
    host.ClearCalls();

    ASSERT_TRUE(Click(*w.BtTodoParte));

    EXPECT_TRUE(AllDocumentsMode);
    // The host's selection is empty by then: the refresh only asks for its count.
    EXPECT_EQ(HostCalls(), (std::vector<std::string>{"select", "invalidate", "get_selected"}));
    // The SomeDocs caption is fetched before the host is called to deselect.
    EXPECT_EQ(host.Calls.front().Function, "get_text");
    EXPECT_EQ(host.Calls.front().Key, "SomeDocs");
    const hostkit::HostCall& deselect = host.Calls[1];
    // The deselect goes to the whole model's id with a 0 flag rather than to each selected
    // element.
    EXPECT_EQ(deselect.Numbers, (std::vector<std::int64_t>{kWholeModel, 0}));
    EXPECT_EQ(deselect.Handle, 7);
    EXPECT_TRUE(host.Selection.empty());
    EXPECT_EQ(w.BtTodoParte->Caption(), u"<SomeDocs>");
    EXPECT_TRUE(ShowsGlyph(1));
    // The mode hides column 0 and widens column 2 by 150 pixels, leaving the others as they were.
    EXPECT_EQ(Widths(), (std::vector<int>{0, before[1], before[2] + 150, before[3]}));
    // The mode lists every link row, in workbook order, with the first column blank.
    EXPECT_EQ(GridRows(), (std::vector<GridRow>{{u"", u"W-1", u"wall.pdf", u"PDF"},
                                                {u"", u"D-4", u"door.pdf", u"DWG"}}));
    EXPECT_EQ(w.ValEntSelec->Caption(), u"0");
}

// A million link rows of one text are listed without a copy of it per row.
TEST_F(AllDocuments, TheListedRowsHoldTheLinkRowsOwnTexts) {
    TVentLumavar& w = OpenWith(kLinks);
    ASSERT_TRUE(Click(*w.BtTodoParte));
    ASSERT_EQ(Probe().Rows()->Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const ColExcel& link = *LinkTable->Item(i);
        const ValColumnas& row = *Probe().Rows()->Item(i);
        // Equal data pointers show the grid rows point into the link table's own strings instead
        // of copying them.
        EXPECT_EQ(std::u16string_view(row.Text).data(), std::u16string_view(link.Text).data());
        EXPECT_EQ(std::u16string_view(row.Doc).data(), std::u16string_view(link.Doc).data());
        EXPECT_EQ(std::u16string_view(row.Type).data(), std::u16string_view(link.Type).data());
    }
}

TEST_F(AllDocuments, LeavingOnlyReadsTheSelectionAndTwoClicksBringTheLooksBack) {
    host.Elements = {{10, u"Wall W-1", u"", std::nullopt, kWholeModel}};
    TVentLumavar& w = OpenWith(kLinks);
    const std::vector<int> before = Widths();
    ASSERT_TRUE(Click(*w.BtTodoParte));
    // Stands in for the selection a row click would leave, to check that leaving keeps it.
    host.Selection = {10};  // what a row selection left selected
    host.ClearCalls();

    ASSERT_TRUE(Click(*w.BtTodoParte));

    EXPECT_FALSE(AllDocumentsMode);
    // Leaving sends no select or deselect; it only reads the selection and asks for element 10's
    // record.
    EXPECT_EQ(HostCalls(),
              (std::vector<std::string>{"get_selected", "get_selected", "get_object_info"}));
    EXPECT_EQ(host.Selection, std::vector<ObjectId>{10});
    EXPECT_EQ(w.BtTodoParte->Caption(), u"<AllDocs>");
    EXPECT_TRUE(ShowsGlyph(0));
    // Two clicks must give back the exact widths from before entering.
    EXPECT_EQ(Widths(), before);
    EXPECT_EQ(w.GrdDocs->ScrollBars(), ssBoth);
    EXPECT_EQ(GridRows(), (std::vector<GridRow>{{u"Name", u"W-1", u"wall.pdf", u"PDF"}}));
}

struct ScrollCase {
    const char* name;
    int widenText;  // pixels the user dragged the text column wider before entering
    TScrollStyle expected;
};

// Lets gtest print the case name instead of raw bytes.
void PrintTo(const ScrollCase& c, std::ostream* out) {
    *out << c.name;
}

class ScrollBars : public AllDocuments, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollBars, EnteringDropsTheHorizontalBarOnlyWhenTheColumnsFit) {
    host.Elements = {{10, u"Wall W-1", u"", std::nullopt, kWholeModel}};
    TVentLumavar& w = OpenWith(kLinks);
    TStringGrid& grid = *w.GrdDocs;
    // The columns first fill the grid exactly, as in a window of the form's own size.
    grid.SetColWidths(2, grid.Width() - Probe().GridSlack() - grid.ColWidths(0) -
                             grid.ColWidths(1) - grid.ColWidths(3));
    if (GetParam().widenText != 0) {
        // Dragging column 1's border widens the text column by that many pixels, so the columns
        // overflow the grid.
        ASSERT_TRUE(DragColumnBorder(grid, 1, GetParam().widenText));
    }
    ASSERT_TRUE(Click(*w.BtTodoParte));
    // With the columns fitting exactly, the mode keeps only the vertical bar; one pixel too wide
    // keeps both. Leaving always brings both back.
    EXPECT_EQ(grid.ScrollBars(), GetParam().expected);
    ASSERT_TRUE(Click(*w.BtTodoParte));
    EXPECT_EQ(grid.ScrollBars(), ssBoth);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBars,
                         ::testing::Values(ScrollCase{"Fit", 0, ssVertical},
                                           ScrollCase{"OnePixelTooWide", 1, ssBoth}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AllDocuments, LeavingNeverTakesTheDocumentColumnBelowNothing) {
    TVentLumavar& w = OpenWith(kLinks);
    ASSERT_TRUE(Click(*w.BtTodoParte));
    TStringGrid& grid = *w.GrdDocs;
    // Shrinks the widened document column to 40 while in the mode.
    ASSERT_TRUE(DragColumnBorder(grid, 2, 40 - grid.ColWidths(2)));
    ASSERT_EQ(grid.ColWidths(2), 40);
    ASSERT_TRUE(Click(*w.BtTodoParte));
    // Leaving takes back the width the mode added. From 40 that would go below zero, so the column
    // stops at 0 while column 0 gets its 150 back.
    EXPECT_EQ(grid.ColWidths(2), 0);
    EXPECT_EQ(grid.ColWidths(0), 150);
}

TEST_F(AllDocuments, AWindowBuiltInTheModeLooksThePartAndItsFirstClickLeavesIt) {
    TVentLumavar& first = OpenWith(kLinks);
    const std::vector<int> selectionWidths = Widths();
    // AllDocumentsMode outlives the window, so the next window is built already in the mode.
    ASSERT_TRUE(Click(*first.BtTodoParte));
    const std::vector<int> modeWidths = Widths();
    const TScrollStyle modeBars = first.GrdDocs->ScrollBars();
    ASSERT_TRUE(Click(*first.BtCerrar));
    // Lets the closed window be freed before the next one opens.
    ProcessMessages();

    TVentLumavar& w = Open();
    EXPECT_EQ(w.BtTodoParte->Caption(), u"<SomeDocs>");
    EXPECT_TRUE(ShowsGlyph(1));
    EXPECT_EQ(Widths(), modeWidths);
    EXPECT_EQ(w.GrdDocs->ScrollBars(), modeBars);
    EXPECT_EQ(GridRows().size(), 2u);

    ASSERT_TRUE(Click(*w.BtTodoParte));
    EXPECT_FALSE(AllDocumentsMode);
    EXPECT_EQ(w.BtTodoParte->Caption(), u"<AllDocs>");
    EXPECT_TRUE(ShowsGlyph(0));
    EXPECT_EQ(Widths(), selectionWidths);
}

TEST_F(AllDocuments, WithoutAWorkbookEnteringListsNothingAndStillDeselects) {
    host.IfcPath = kModel;
    TVentLumavar& w = Open();
    host.ClearCalls();
    ASSERT_TRUE(Click(*w.BtTodoParte));
    // With no workbook the grid keeps a single row and no fixed header row, yet the host is still
    // deselected and redrawn once each.
    EXPECT_EQ(w.GrdDocs->RowCount(), 1);
    EXPECT_EQ(w.GrdDocs->FixedRows(), 0);
    EXPECT_EQ(host.CountOf("select"), 1);
    EXPECT_EQ(host.CountOf("invalidate"), 1);
}

// --- The row selection ------------------------------------------------------------------

struct RowCase {
    const char* name;
    std::vector<Element> elements;
    std::string linkText;
    // The ids select(id, true) must be sent for, in this order.
    std::vector<ObjectId> expected;
};

void PrintTo(const RowCase& c, std::ostream* out) {
    *out << c.name;
}

class RowSelection : public AllDocuments, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowSelection, SelectsInTheHostEveryElementWhoseOwnTextsHoldTheRowsTextInAnyCase) {
    host.Elements = GetParam().elements;
    // The tested text is the second link row, which is grid row 2 under the header.
    TVentLumavar& w = OpenWith({{"other", "o.pdf", "PDF"}, {GetParam().linkText, "d.pdf", "PDF"}});
    ASSERT_TRUE(Click(*w.BtTodoParte));
    host.ClearCalls();

    ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 2));

    // One count query, the deselect of the whole model, a second query that fills the id array,
    // one record request, then one select per match and a final redraw.
    std::vector<std::string> expectedCalls{"get_all_objects", "select", "get_all_objects",
                                           "get_object_info"};
    expectedCalls.insert(expectedCalls.end(), GetParam().expected.size(), "select");
    expectedCalls.push_back("invalidate");
    EXPECT_EQ(HostCalls(), expectedCalls);
    EXPECT_EQ(host.Calls[1].Numbers, (std::vector<std::int64_t>{kWholeModel, 0}));
    EXPECT_EQ(Selected(), GetParam().expected);
    EXPECT_EQ(w.GrdDocs->Row(), 2) << "the grid never refuses the cell";
    ASSERT_NE(Probe().SelectedIds(), nullptr);
    // The id array holds every element of the model, matched or not, so its first entry is the
    // first element.
    EXPECT_EQ(Probe().SelectedIds()[0], GetParam().elements.front().Id)
        << "the arrays hold every element of the model";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowSelection,
    ::testing::Values(RowCase{"AnyCaseAtAnyPosition",
                              {{10, u"xxABC", u"", std::nullopt, kWholeModel},
                               {11, u"Abc yy", u"", std::nullopt, kWholeModel},
                               {12, u"zaBcz", u"", std::nullopt, kWholeModel},
                               {13, u"ab c", u"", std::nullopt, kWholeModel}},
                              "abc",
                              {10, 11, 12}},
                      RowCase{"TheDescriptionWhenTheNameHasItNotAndEachElementOnce",
                              {{10, u"Wall", u"type abc", std::nullopt, kWholeModel},
                               {11, u"ABC", u"abc", std::string("abc"), kWholeModel},
                               {12, std::nullopt, u"ABC", std::nullopt, kWholeModel}},
                              "abc",
                              {10, 11, 12}},
                      RowCase{"TheEightBitTextInTheCodePage",
                              {{10, u"", std::nullopt, std::string("Caf\xE9 norte"), kWholeModel},
                               {11, std::nullopt, std::nullopt, std::string("Cafe"), kWholeModel}},
                              "caf\xC3\xA9",
                              {10}},
                      RowCase{"AccentsStayAndAncestorsAreNotLookedAt",
                              {{10, u"Caf\u00E9", u"", std::nullopt, 11},
                               {11, u"Cafe", u"", std::nullopt, kWholeModel},
                               {12, u"CAF\u00C9", u"", std::nullopt, 10}},
                              "cafe",
                              {11}},
                      RowCase{"AnEmptyTextDeselectsAllAndSelectsNothing",
                              {{10, u"abc", u"abc", std::string("abc"), kWholeModel}},
                              "",
                              {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AllDocuments, AModelWithoutElementsOnlyHearsTheCountQuery) {
    TVentLumavar& w = OpenWith(kLinks);
    ASSERT_TRUE(Click(*w.BtTodoParte));
    host.Elements.clear();
    host.ClearCalls();
    ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 1));
    // With no elements the walk stops after the count query: nothing is deselected or redrawn, and
    // neither array is allocated.
    EXPECT_EQ(HostCalls(), std::vector<std::string>{"get_all_objects"});
    EXPECT_EQ(Probe().SelectedIds(), nullptr);
    EXPECT_EQ(Probe().SelectedInfos(), nullptr);
}

TEST_F(AllDocuments, RecordsThatTheHostDoesNotFillHoldNoTextsAndSelectNothing) {
    // get_object_info is withdrawn so the records stay unfilled; their text pointers stay null, so
    // nothing matches, though the deselect and redraw still happen.
    host.Lack("get_object_info");
    UnbindHostApiForTesting();
    BindHostApi();
    host.Elements = {{10, u"W-1", u"W-1", std::string("W-1"), kWholeModel}};
    TVentLumavar& w = OpenWith(kLinks);
    ASSERT_TRUE(Click(*w.BtTodoParte));
    host.ClearCalls();
    ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 1));
    EXPECT_EQ(HostCalls(), (std::vector<std::string>{"get_all_objects", "select", "get_all_objects",
                                                     "invalidate"}));
    ASSERT_NE(Probe().SelectedInfos(), nullptr);
    EXPECT_EQ(Probe().SelectedInfos()[0].Name, nullptr);
    EXPECT_EQ(Probe().SelectedInfos()[0].NarrowText, nullptr);
}

TEST_F(AllDocuments, InSelectionModeAndOnTheHeaderRowTheRowSelectionSendsNothing) {
    host.Elements = {{10, u"Wall W-1 D-4", u"", std::nullopt, kWholeModel}};
    TVentLumavar& w = OpenWith(kLinks);
    const ObjectId* ids = Probe().SelectedIds();
    const ObjectInfo* infos = Probe().SelectedInfos();
    host.ClearCalls();
    // Outside the mode a row click sends nothing to the host and leaves the arrays untouched.
    ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 2));
    EXPECT_TRUE(host.Calls.empty());
    EXPECT_EQ(Probe().SelectedIds(), ids);
    EXPECT_EQ(Probe().SelectedInfos(), infos);

    // Row 0 can be chosen only while the grid is empty: all-documents mode without a workbook.
    host.IfcPath = u"C:\\models\\no workbook.ifc";
    // Reloading a model that has no workbook empties the grid, so row 0 becomes selectable in the
    // mode.
    OnModelLoaded();
    ASSERT_TRUE(Click(*w.BtTodoParte));
    ASSERT_EQ(w.GrdDocs->FixedRows(), 0);
    ids = Probe().SelectedIds();
    host.ClearCalls();
    ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 0));
    EXPECT_TRUE(host.Calls.empty());
    EXPECT_EQ(Probe().SelectedIds(), ids);
}

TEST_F(AllDocuments, AHostThatRefreshesInsideSelectDoesNotPullTheArraysFromUnderTheWalk) {
    host.Elements = {{10, u"abc 1", u"", std::nullopt, kWholeModel},
                     {11, u"x", u"", std::nullopt, kWholeModel},
                     {12, u"abc 2", u"", std::nullopt, kWholeModel},
                     {13, u"ABC 3", u"", std::nullopt, kWholeModel}};
    TVentLumavar& w = OpenWith({{"abc", "a.pdf", "PDF"}});
    ASSERT_TRUE(Click(*w.BtTodoParte));
    int refreshes = 0;
    // The host calls back into OnSelectionChanged after every select, as a host that refreshes on
    // each change would.
    host.AfterCall = [&](const hostkit::HostCall& call) {
        if (call.Function == "select") {
            ++refreshes;
            OnSelectionChanged();
        }
    };
    host.ClearCalls();
    ASSERT_TRUE(ClickCell(*w.GrdDocs, 1, 1));
    host.AfterCall = nullptr;

    EXPECT_EQ(Selected(), (std::vector<ObjectId>{10, 12, 13}));
    // Four refreshes: one after the deselect of the whole model and one after each of the three
    // matches, while the walk goes on over the same arrays.
    EXPECT_EQ(refreshes, 4);
    EXPECT_EQ(host.Calls.back().Function, "invalidate");
    // The callbacks from inside select wait for the end of the click: the timer's next tick
    // runs one refresh for them all.
    EXPECT_EQ(host.CountOf("get_selected"), 0);
    // One tick of RljMinimiza runs the deferred refresh for all four callbacks, reading the
    // selection twice and showing 3.
    ui::headless::FireTimer(*w.RljMinimiza);
    EXPECT_EQ(host.CountOf("get_selected"), 2);
    EXPECT_EQ(w.ValEntSelec->Caption(), u"3");
}

}  // namespace
