/*
 * Tests how a selection change fills the document grid. For each link row, the text is searched
 * for in each selected element's name and then its description, then in those of the element's
 * parents. Every link row that matches is listed once, in link-table order, with the property that
 * matched. The fixture remembers the link rows for the model, opens the main window, sets the
 * host's selection and fires the selection handler, so each test sees the host calls of that one
 * refresh. The parameterized cases cover the matching rules; the fixed tests cover get_selected
 * and get_object_info, the parent climb and where it stops, unfilled records, all-documents mode
 * and re-sorting.
 */
#include <optional>

#include "host/HostCallbacks.h"
#include "window/MainWindowFixture.h"

namespace {

using hostkit::Element;

// Model path under which the link rows are remembered, so that opening the window loads them as
// this model's workbook.
constexpr char16_t kModel[] = u"C:\\models\\house.ifc";

class SelectionMatching : public MainWindowTest {
protected:
    // Builds the window with these link rows loaded, then selects the elements.
    void Select(const std::vector<std::vector<std::string>>& links,
                const std::vector<ObjectId>& selection) {
        // The rows are remembered before Open so that the window loads them. ClearCalls comes
        // after Open, so CallNames and CallsOf cover only the refresh that OnSelectionChanged
        // starts.
        RememberWorkbook(kModel, links);
        Open();
        host.Selection = selection;
        host.ClearCalls();
        OnSelectionChanged();
    }
    // Returns pointers into host.Calls in recorded order. They stay valid only while host.Calls is
    // left unchanged.
    std::vector<const hostkit::HostCall*> CallsOf(const std::string& function) const {
        std::vector<const hostkit::HostCall*> calls;
        for (const hostkit::HostCall& call : host.Calls) {
            if (call.Function == function) {
                calls.push_back(&call);
            }
        }
        return calls;
    }
};

// One matching case: the host's elements as (id, name, description, eight-bit text, parent id),
// the selected ids, link rows as (text, document, type), and the grid rows expected as (property,
// text, document, type).
struct MatchCase {
    const char* name;
    std::vector<Element> elements;
    std::vector<ObjectId> selection;
    std::vector<std::vector<std::string>> links;
    std::vector<GridRow> expected;
};

// Lets gtest show a failing case by its name instead of its bytes.
void PrintTo(const MatchCase& c, std::ostream* out) {
    *out << c.name;
}

class Matching : public SelectionMatching, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(Matching, ListsEachMatchedLinkRowOnceInTableOrderWithThePropertyThatMatched) {
    host.Elements = GetParam().elements;
    Select(GetParam().links, GetParam().selection);
    EXPECT_EQ(GridRows(), GetParam().expected);
    // The grid keeps one row more than the matches. The header row is fixed only when there are
    // matches, so an empty result is a single non-fixed row.
    const TStringGrid& grid = *VentLumavar->GrdDocs;
    EXPECT_EQ(grid.RowCount(), static_cast<int>(GetParam().expected.size()) + 1);
    EXPECT_EQ(grid.FixedRows(), GetParam().expected.empty() ? 0 : 1);
    // The selection label shows the number of selected ids, whether or not any of them matched.
    EXPECT_EQ(VentLumavar->ValEntSelec->Caption(), IntToStr(GetParam().selection.size()));
}

// A link row whose text W-1 appears in several elements' names and descriptions below.
const std::vector<std::string> kWall{"W-1", "wall.pdf", "PDF"};

// In CaseSensitiveAnywhereInTheText, "Wall" is found in neither "DRYWALL" nor "Drywall", while
// "wall" is found in "Drywall", so only the second row is listed, as Description. In
// TheParentsDescriptionAndThenTheGrandparentsName, the door matches nothing, the storey's "Level
// B-2" gives B-2 and the building's name gives H.
INSTANTIATE_TEST_SUITE_P(
    Rules, Matching,
    ::testing::Values(
        MatchCase{"NameBeforeDescription",
                  {{10, u"Wall W-1", u"W-1", std::nullopt, 1}},
                  {10},
                  {kWall},
                  {{u"Name", u"W-1", u"wall.pdf", u"PDF"}}},
        MatchCase{"DescriptionWhenTheNameHasItNot",
                  {{10, u"Wall", u"type W-1 east", std::nullopt, 1}},
                  {10},
                  {kWall},
                  {{u"Description", u"W-1", u"wall.pdf", u"PDF"}}},
        MatchCase{"CaseSensitiveAnywhereInTheText",
                  {{10, u"DRYWALL", u"Drywall", std::nullopt, 1}},
                  {10},
                  {{"Wall", "a", "A"}, {"wall", "b", "B"}},
                  {{u"Description", u"wall", u"b", u"B"}}},
        MatchCase{"AnEmptyLinkTextIsNeverListed",
                  {{10, u"Wall", u"", std::nullopt, 1}},
                  {10},
                  {{"   ", "blank.pdf", "PDF"}},
                  {}},
        MatchCase{"TheParentsDescriptionAndThenTheGrandparentsName",
                  {{10, u"Door", u"", std::nullopt, 20},
                   {20, u"Storey", u"Level B-2", std::nullopt, 30},
                   {30, u"Building H", u"", std::nullopt, 1}},
                  {10},
                  {{"B-2", "level.pdf", "PDF"}, {"H", "house.pdf", "PDF"}},
                  {{u"Description", u"B-2", u"level.pdf", u"PDF"},
                   {u"Name", u"H", u"house.pdf", u"PDF"}}},
        MatchCase{"TheFirstMatchingElementInTheHostsOrderGivesTheRow",
                  {{10, u"Wall", u"W-1", std::nullopt, 1}, {11, u"W-1", u"", std::nullopt, 1}},
                  {10, 11},
                  {kWall},
                  {{u"Description", u"W-1", u"wall.pdf", u"PDF"}}},
        MatchCase{"TwoLinkRowsOfOneElementAndEqualTextsAreAllListed",
                  {{10, u"Wall W-1 / D-4", u"", std::nullopt, 1}},
                  {10},
                  {{"D-4", "door.pdf", "PDF"}, kWall, {"D-4", "door2.pdf", "DWG"}},
                  {{u"Name", u"D-4", u"door.pdf", u"PDF"},
                   {u"Name", u"W-1", u"wall.pdf", u"PDF"},
                   {u"Name", u"D-4", u"door2.pdf", u"DWG"}}},
        MatchCase{"ANoneNameIsTestedOnItsDescription",
                  {{10, std::nullopt, u"W-1", std::nullopt, 1}},
                  {10},
                  {kWall},
                  {{u"Description", u"W-1", u"wall.pdf", u"PDF"}}},
        MatchCase{"TheEightBitTextPlaysNoPart",
                  {{10, u"", u"", std::string("W-1"), 1}},
                  {10},
                  {kWall},
                  {}},
        MatchCase{
            "NoSelectionListsNothing", {{10, u"W-1", u"", std::nullopt, 1}}, {}, {kWall}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

// An empty selection makes a single get_selected call with no buffer and a number argument of 0.
// No id or record arrays are allocated, and the grid is left as one non-fixed row.
TEST_F(SelectionMatching, AnEmptySelectionOnlyAsksForTheCount) {
    Select({kWall}, {});
    ASSERT_EQ(host.CallNames(), std::vector<std::string>{"get_selected"});
    EXPECT_EQ(host.Calls[0].Buffer, nullptr);
    EXPECT_EQ(host.Calls[0].Numbers, std::vector<std::int64_t>{0});
    EXPECT_EQ(Probe().SelectedIds(), nullptr);
    EXPECT_EQ(Probe().SelectedInfos(), nullptr);
    EXPECT_EQ(VentLumavar->ValEntSelec->Caption(), u"0");
    EXPECT_EQ(VentLumavar->GrdDocs->RowCount(), 1);
    EXPECT_EQ(VentLumavar->GrdDocs->FixedRows(), 0);
}

// Chain 10 -> 20 -> 30, with the match only in the building's description, so the climb reaches
// the top and makes three get_object_info calls.
TEST_F(SelectionMatching, TheParentIsAskedForWithTheChildsParentIdFieldAndACountOfOne) {
    host.Elements = {{10, u"Door", u"", std::nullopt, 20},
                     {20, u"Storey", u"", std::nullopt, 30},
                     {30, u"Building", u"Level B-2", std::nullopt, 1}};
    Select({{"B-2", "level.pdf", "PDF"}}, {10});
    const auto infos = CallsOf("get_object_info");
    ASSERT_EQ(infos.size(), 3u);
    // The first call fetches the selection's records. Its buffer is the array of selected ids, and
    // the count is the one selected id.
    EXPECT_EQ(infos[0]->Numbers, std::vector<std::int64_t>{1});
    EXPECT_EQ(infos[0]->Buffer, Probe().SelectedIds());
    const ObjectInfo* child = Probe().SelectedInfos();
    // Each parent is fetched alone, passing the previous record's ParentId field as the id buffer.
    // Its record lands outside the selection's record array, so the selection's records are not
    // overwritten.
    for (std::size_t level = 1; level < infos.size(); ++level) {
        EXPECT_EQ(infos[level]->Numbers, std::vector<std::int64_t>{1});
        EXPECT_EQ(infos[level]->Buffer, &child->ParentId) << "level " << level;
        child = static_cast<const ObjectInfo*>(infos[level]->Records);
        EXPECT_NE(child, Probe().SelectedInfos());
    }
    EXPECT_EQ(GridRows().size(), 1u);
}

// With 99 as the whole model's id, the storey's parent is 99. The climb fetches the storey and
// stops there, and nothing matches W-1.
TEST_F(SelectionMatching, TheClimbStopsBelowTheWholeModelWithoutAskingForIt) {
    host.AllObjectsId = 99;
    host.Elements = {{10, u"Door", u"", std::nullopt, 20}, {20, u"Storey", u"", std::nullopt, 99}};
    Select({kWall}, {10});
    const auto infos = CallsOf("get_object_info");
    ASSERT_EQ(infos.size(), 2u) << "the selection's records, then the storey only";
    EXPECT_EQ(*static_cast<const ObjectId*>(infos[1]->Buffer), 20u);
    EXPECT_TRUE(GridRows().empty());
}

TEST_F(SelectionMatching, AParentChainThatNeverReachesTheWholeModelEndsTheClimb) {
    host.Elements = {{10, u"Door", u"", std::nullopt, 20},
                     {20, u"Storey", u"", std::nullopt, 30},
                     {30, u"Building", u"", std::nullopt, 20},  // back to the storey
                     {40, u"Slab", u"", std::nullopt, 40}};     // its own parent
    // Two link rows are used because the climb is repeated for each link row, which doubles the
    // parent calls.
    Select({kWall, {"D-4", "door.pdf", "PDF"}}, {10, 40});
    EXPECT_TRUE(GridRows().empty());
    // Per link row: the door climbs to the storey and the building, and stops when the storey
    // comes again; the slab asks for itself once.
    EXPECT_EQ(CallsOf("get_object_info").size(), 1u + 2 * (2 + 1));
}

TEST_F(SelectionMatching, ADeepChainIsClimbedWholeAndACycleFarUpStillEndsIt) {
    // 10 -> 11 -> ... -> 40 -> 25: thirty ancestors, then back into the chain.
    for (ObjectId id = 10; id <= 40; ++id) {
        // Each level's parent is the next id, except 40, whose parent is 25. Only id 35 has the
        // description Deep, and no name holds Deep or Nowhere.
        host.Elements.push_back({id, u"Level " + IntToStr(static_cast<int>(id)),
                                 id == 35 ? u"Deep" : u"", std::nullopt, id == 40 ? 25 : id + 1});
    }
    Select({{"Deep", "deep.pdf", "PDF"}, {"Nowhere", "no.pdf", "PDF"}}, {10});
    EXPECT_EQ(GridRows(), (std::vector<GridRow>{{u"Description", u"Deep", u"deep.pdf", u"PDF"}}));
    // The records of the selection, 11 to 35 for the first row, 11 to 40 for the second.
    EXPECT_EQ(CallsOf("get_object_info").size(), 1u + 25 + 30);
}

TEST_F(SelectionMatching, RecordsThatTheHostDoesNotFillReadAsElementsWithoutTexts) {
    // The host is made to lack get_object_info, and the host API is bound again, so the plug-in
    // looks up the host's functions anew without it.
    host.Lack("get_object_info");
    UnbindHostApiForTesting();
    BindHostApi();
    host.Elements = {{10, u"W-1", u"W-1", std::nullopt, 1}};
    Select({kWall}, {10});
    // The count still comes from get_selected. The records stay zeroed (null name, parent 0), so
    // W-1 is never found although the element's texts hold it.
    EXPECT_EQ(VentLumavar->ValEntSelec->Caption(), u"1");
    EXPECT_TRUE(GridRows().empty());
    ASSERT_NE(Probe().SelectedInfos(), nullptr);
    EXPECT_EQ(Probe().SelectedInfos()[0].Name, nullptr);
    EXPECT_EQ(Probe().SelectedInfos()[0].ParentId, 0u);
}

// The host announces three selected ids but lists only 30, which fills slot 0. Slots 1 and 2 stay
// zero ids with textless records, and only 30's name matches.
TEST_F(SelectionMatching, IdsThatTheHostAnnouncesButDoesNotListAreElementsWithoutTexts) {
    host.Elements = {{10, u"Door", u"", std::nullopt, 1}, {30, u"W-1", u"", std::nullopt, 1}};
    host.SelectedCount = 3;
    Select({kWall}, {30});
    EXPECT_EQ(VentLumavar->ValEntSelec->Caption(), u"3");
    EXPECT_EQ(GridRows(), (std::vector<GridRow>{{u"Name", u"W-1", u"wall.pdf", u"PDF"}}));
    ASSERT_NE(Probe().SelectedIds(), nullptr);
    EXPECT_EQ(Probe().SelectedIds()[1], 0u);
    EXPECT_EQ(Probe().SelectedInfos()[2].Name, nullptr);
}

// No workbook is remembered for the model, so no link rows are loaded. The label still counts the
// selection, while the grid and the row list stay empty.
TEST_F(SelectionMatching, WithoutAWorkbookTheGridStaysEmptyWhateverIsSelected) {
    host.Elements = {{10, u"W-1", u"", std::nullopt, 1}};
    host.IfcPath = kModel;
    Open();
    host.Selection = {10};
    OnSelectionChanged();
    EXPECT_EQ(VentLumavar->ValEntSelec->Caption(), u"1");
    EXPECT_EQ(VentLumavar->GrdDocs->RowCount(), 1);
    EXPECT_EQ(Probe().Rows()->Count(), 0);
}

// Every link row is listed as it stands, blank text and the repeated row included, with an empty
// property column. The selection is still read with two get_selected calls and one get_object_info
// call.
TEST_F(SelectionMatching, AllDocumentsModeListsEveryLinkRowAndStillReadsTheSelection) {
    AllDocumentsMode = true;
    host.Elements = {{10, u"Wall", u"", std::nullopt, 1}};
    Select({kWall, {"   ", "blank.pdf", "PDF"}, kWall}, {10});
    EXPECT_EQ(GridRows(), (std::vector<GridRow>{{u"", u"W-1", u"wall.pdf", u"PDF"},
                                                {u"", u"", u"blank.pdf", u"PDF"},
                                                {u"", u"W-1", u"wall.pdf", u"PDF"}}));
    EXPECT_EQ(VentLumavar->ValEntSelec->Caption(), u"1");
    EXPECT_EQ(CallsOf("get_selected").size(), 2u);
    EXPECT_EQ(CallsOf("get_object_info").size(), 1u);
}

// Both link rows match the one name, W-1 first in table order.
TEST_F(SelectionMatching, EveryRefreshFillsTheGridAnewInLinkTableOrder) {
    host.Elements = {{10, u"W-1 D-4", u"", std::nullopt, 1}};
    Select({kWall, {"D-4", "door.pdf", "PDF"}}, {10});
    // By text, ascending: the other way round from the link table.
    ASSERT_TRUE(ui::headless::ClickCell(*VentLumavar->GrdDocs, 1, 0));
    // Clicking the header cell of the text column sorts by text, so D-4 comes first.
    ASSERT_EQ(GridRows()[0][1], u"D-4");
    OnSelectionChanged();
    EXPECT_EQ(GridRows()[0][1], u"W-1") << "a sort is forgotten at the next refresh";
    // Clearing the selection and refreshing empties both the grid and the matched-row list.
    host.Selection.clear();
    OnSelectionChanged();
    EXPECT_TRUE(GridRows().empty());
    EXPECT_EQ(Probe().Rows()->Count(), 0);
}

}  // namespace
