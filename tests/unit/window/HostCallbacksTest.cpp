#include "host/Exports.h"
#include "host/HostCallbacks.h"
#include "window/MainWindowFixture.h"

namespace {

using ui::headless::Click;
using ui::headless::ProcessMessages;

class HostCallbacks : public MainWindowTest {};

TEST_F(HostCallbacks, TheButtonBuildsOneWindowAndThenShowsRestoresAndFocusesIt) {
    ShowMainWindow();
    TVentLumavar* first = VentLumavar;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Visible());
    EXPECT_TRUE(first->Active());

    // Minimized and hidden, so the second call must show, restore and activate the same window.
    first->SetWindowState(wsMinimized);
    first->Hide();
    ShowMainWindow();
    EXPECT_EQ(VentLumavar, first);
    EXPECT_TRUE(first->Visible());
    EXPECT_EQ(first->WindowState(), wsNormal);
    EXPECT_TRUE(first->Active());
}

TEST_F(HostCallbacks, AHiddenWindowFollowsModelLoadsButNotSelections) {
    host.IfcPath = u"C:\\m\\a.ifc";
    TVentLumavar& w = Open();
    w.Hide();
    // This clears the calls made while opening, so only the callback's own calls are counted.
    host.ClearCalls();
    OnSelectionChanged();
    EXPECT_TRUE(host.Calls.empty());
    host.IfcPath = u"C:\\m\\b.ifc";
    OnModelLoaded();
    // The caption shows only the new model's file name.
    EXPECT_EQ(w.ValIfc->Caption(), u"b.ifc");

    w.Show();
    host.ClearCalls();
    OnSelectionChanged();
    EXPECT_EQ(host.CountOf("get_selected"), 1);
}

TEST_F(HostCallbacks, AfterTheCloseCallbacksDoNothingUntilTheNextClick) {
    TVentLumavar& w = Open();
    // Closing is completed by the messages processed next.
    ASSERT_TRUE(Click(*w.BtCerrar));
    ProcessMessages();
    host.ClearCalls();
    OnModelLoaded();
    OnSelectionChanged();
    EXPECT_TRUE(host.Calls.empty());
    ShowMainWindow();
    EXPECT_NE(VentLumavar, nullptr);
}

TEST_F(HostCallbacks, UnloadDeletesAWindowThatStillExistsShownOrHidden) {
    // Called before any window exists, this must do nothing.
    on_plugin_unload();  // no window: nothing
    RememberWorkbook(u"C:\\m\\a.ifc", {{"W-1", "wall.pdf", "PDF"}});
    TVentLumavar& w = Open();
    // The bounds saved at unload are read back: left 10, height 450.
    w.SetBounds(10, 20, 700, 450);
    w.Hide();
    ASSERT_NE(LinkTable, nullptr);
    on_plugin_unload();
    EXPECT_EQ(VentLumavar, nullptr);
    EXPECT_EQ(LinkTable, nullptr);
    EXPECT_EQ(SavedLeft, 10);
    EXPECT_EQ(SavedHeight, 450);
    // The application handle is still the host window, which shows no close handling ran during
    // unload.
    EXPECT_EQ(Application->Handle, HostWindowHandle()) << "no close handling ran";
    EXPECT_EQ(ui::headless::PendingReleases(), 0);
}

}  // namespace
