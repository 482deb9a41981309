/*
 * Checks the main window's frame. A window opens at the work area's bottom right if it is the
 * first one; a later one opens at the last closed window's place. The tests also cover closing,
 * which hands the window to the framework to free, the document column taking width changes, and
 * the timer showing and hiding the window with the host's main window. CloseAt leaves a window at
 * a chosen place before Open builds the next one, so the place carries from window to window
 * through module state until ResetMainWindowStateForTesting clears it.
 */
#include "host/Exports.h"
#include "platform/os/WindowsConstants.h"
#include "window/MainWindowFixture.h"

namespace {

using ui::headless::Click;
using ui::headless::FireTimer;
using ui::headless::ProcessMessages;
using ui::headless::ResizeForm;

// The outer size of the freshly built form in the headless build: the 640 x 382 client area
// with the frame of a sizable tool window.
constexpr int kW = 656;
constexpr int kH = 415;
// The right and bottom edges of the work area that the expected placements are measured from.
constexpr int kAw = 1280;
constexpr int kAh = 984;

class MainWindowFrame : public MainWindowTest {
protected:
    // Closes the window where the user left it and lets the framework free it.
    void CloseAt(const TRect& place) {
        TVentLumavar& w = *VentLumavar;
        w.SetBounds(place.Left, place.Top, place.Width(), place.Height());
        ASSERT_TRUE(Click(*w.BtCerrar));
        ProcessMessages();
    }
};

TEST_F(MainWindowFrame, TheFirstWindowStandsAtTheBottomRightOfTheWorkAreaWithItsSmallestSize) {
    TVentLumavar& w = Open();
    // The place is worked out from the loaded outer size, 1280 - 656 = 624 and 984 - 415 = 569,
    // but the window takes the 648 x 408 minimum, so it stops short of the corner.
    EXPECT_EQ(w.BoundsRect(), (TRect{kAw - kW, kAh - kH, kAw - kW + 648, kAh - kH + 408}));
    EXPECT_TRUE(w.Visible());
}

struct PlacementCase {
    const char* name;
    TRect closedAt;
    TRect expected;
};

class Placement : public MainWindowFrame, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, ALaterWindowTakesThePlaceAndSizeOfTheLastOnePulledIntoTheWorkArea) {
    Open();
    CloseAt(GetParam().closedAt);
    EXPECT_EQ(Open().BoundsRect(), GetParam().expected);
}

// A saved place is pulled back only by the loaded form's 656 x 415, never by the saved size. A
// window closed at left 980 moves to 624 and keeps its width 800. One at 600, 500 fits by that
// measure, so it keeps its 1200 x 900 and reaches past the work area. Negative positions are kept
// as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(PlacementCase{"KeptWhereItFits", {100, 50, 900, 550}, {100, 50, 900, 550}},
                      PlacementCase{"PulledBackByTheLoadedFormsSize",
                                    {kAw - 300, 50, kAw - 300 + 800, 550},
                                    {kAw - kW, 50, kAw - kW + 800, 550}},
                      PlacementCase{"PulledUpAndLeft",
                                    {kAw - 10, kAh - 10, kAw - 10 + 700, kAh - 10 + 450},
                                    {kAw - kW, kAh - kH, kAw - kW + 700, kAh - kH + 450}},
                      PlacementCase{"NegativePlaceKept",
                                    {-200, -50, -200 + 700, -50 + 450},
                                    {-200, -50, -200 + 700, -50 + 450}},
                      PlacementCase{"LargerThanTheWorkAreaStillReachesPastIt",
                                    {600, 500, 600 + 1200, 500 + 900},
                                    {600, 500, 600 + 1200, 500 + 900}}),
    [](const auto& param) { return std::string(param.param.name); });

// Unloading keeps the saved place in module memory, and the window deleted at unload leaves it
// there. Only clearing that state makes the next window open in the first window's place.
TEST_F(MainWindowFrame, AfterTheDllIsLoadedAgainAWindowIsPlacedAsAFirstWindow) {
    Open();
    CloseAt(TRect{100, 50, 900, 550});
    Open();
    on_plugin_unload();
    EXPECT_EQ(SavedLeft, 100) << "the deleted window left its place in module memory";
    ResetMainWindowStateForTesting();
    EXPECT_EQ(Open().BoundsRect(), (TRect{kAw - kW, kAh - kH, kAw - kW + 648, kAh - kH + 408}));
}

// Closing clears the window pointer and the application handle at once and queues one release. The
// link table lives until the queued release runs, and the settings file is left byte for byte as
// it was.
TEST_F(MainWindowFrame, CloseForgetsTheWindowAtOnceAndTheFrameworkFreesItAfterwards) {
    host.IfcPath = u"C:\\m\\a.ifc";
    WriteIni(IniSection(1, "C:\\m\\a.ifc",
                        ToUtf8(Workbook("a.xlsx", {{"T", "D", "Y"}, {"x", "y", "z"}}))));
    const std::string ini = ReadIni();
    TVentLumavar& w = Open();
    ASSERT_NE(LinkTable, nullptr);
    ASSERT_TRUE(Click(*w.BtCerrar));
    EXPECT_EQ(VentLumavar, nullptr);
    EXPECT_EQ(Application->Handle, nullptr);
    EXPECT_EQ(ui::headless::PendingReleases(), 1);
    EXPECT_NE(LinkTable, nullptr) << "freed with the window, not at the close";
    ProcessMessages();
    EXPECT_EQ(ui::headless::PendingReleases(), 0);
    EXPECT_EQ(LinkTable, nullptr);
    EXPECT_EQ(ReadIni(), ini);
}

TEST_F(MainWindowFrame, TheDocumentColumnTakesEveryChangeOfTheWindowsWidth) {
    TVentLumavar& w = Open();
    TStringGrid& grid = *w.GrdDocs;
    // The constructor's resize to the smallest size was the first: it only took the width.
    EXPECT_EQ(grid.ColWidths(2), 150);
    // The grid's width is recorded at construction, so every later resize is measured against it.
    EXPECT_TRUE(PreviousGridWidthTaken);
    EXPECT_EQ(PreviousGridWidth, grid.Width());

    // Each change of grid width goes wholly into column 2: 100 wider gives 250 and back gives 150.
    // A change of height leaves it alone, and the other three columns keep 150 throughout.
    const int height = w.Height();
    ASSERT_TRUE(ResizeForm(w, w.Width() + 100, height));
    EXPECT_EQ(grid.ColWidths(2), 250);
    ASSERT_TRUE(ResizeForm(w, w.Width() - 100, height));
    EXPECT_EQ(grid.ColWidths(2), 150);
    ASSERT_TRUE(ResizeForm(w, w.Width(), height + 120));
    EXPECT_EQ(grid.ColWidths(2), 150);
    for (int col : {0, 1, 3}) {
        EXPECT_EQ(grid.ColWidths(col), 150);
    }
}

// At 900 wide the column holds 402. The user narrows it to 30, so shrinking by 100 would give -70
// and is held at 0. Growing by 50 from there gives 50, so the lost 70 is not made up.
TEST_F(MainWindowFrame, ANarrowedDocumentColumnIsHeldAtZero) {
    TVentLumavar& w = Open();
    ASSERT_TRUE(ResizeForm(w, 900, w.Height()));
    w.GrdDocs->SetColWidths(2, 30);  // as the user drags its border
    ASSERT_TRUE(ResizeForm(w, 800, w.Height()));
    EXPECT_EQ(w.GrdDocs->ColWidths(2), 0);
    ASSERT_TRUE(ResizeForm(w, 850, w.Height()));
    EXPECT_EQ(w.GrdDocs->ColWidths(2), 50);
}

TEST_F(MainWindowFrame, ANewWindowComparesWithTheLastWidthOfTheLastWindowsGrid) {
    TVentLumavar& first = Open();
    ASSERT_TRUE(ResizeForm(first, 900, first.Height()));
    // 150 plus the 252 by which 900 exceeds the smallest width of 648.
    EXPECT_EQ(first.GrdDocs->ColWidths(2), 150 + 900 - 648);
    CloseAt(first.BoundsRect());
    // Built at the form's size and then given the saved width: its grid grows to the width that
    // the last grid had, which is no change for the module's rule.
    EXPECT_EQ(Open().GrdDocs->ColWidths(2), 150);
}

TEST_F(MainWindowFrame, TheTimerFollowsTheVisibilityOfTheHostsMainWindow) {
    TVentLumavar& w = Open();
    struct Tick {
        std::uint32_t hostStyle;
        bool shown;
    };
    // Across these ticks, the window is hidden only when the host style lacks WS_VISIBLE; adding
    // this bit to WS_VISIBLE leaves it shown.
    constexpr std::uint32_t kMinimized = 0x20000000;
    for (const Tick& tick : {Tick{0, false}, Tick{0, false}, Tick{WS_VISIBLE, true},
                             Tick{WS_VISIBLE | kMinimized, true}, Tick{WS_VISIBLE, true}}) {
        os::standin::SetWindowStyle(HostWindow, tick.hostStyle);
        ASSERT_TRUE(FireTimer(*w.RljMinimiza));
        EXPECT_EQ(w.Visible(), tick.shown) << "host style " << tick.hostStyle;
    }
    // A host window handle that names no window reads as style 0.
    HostWindow = reinterpret_cast<WindowHandle>(0x1234);
    ASSERT_TRUE(FireTimer(*w.RljMinimiza));
    EXPECT_FALSE(w.Visible());
}

}  // namespace
