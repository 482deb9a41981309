// A host that runs one of the plug-in's callbacks from inside one of its own functions: the
// plug-in finishes what it was doing first, then follows the callback.
#include <optional>

#include "host/Exports.h"
#include "host/HostCallbacks.h"
#include "window/MainWindowFixture.h"

namespace {

using hostkit::Element;

constexpr char16_t kModel[] = u"C:\\models\\house.ifc";
constexpr char16_t kOtherModel[] = u"C:\\models\\other.ifc";

const std::vector<std::vector<std::string>> kLinks{{"W-1", "wall.pdf", "PDF"},
                                                   {"Level", "levels.pdf", "PDF"}};

class ReentrantHost : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        host.Elements = {{10, u"Door", u"", std::nullopt, 20},
                         {20, u"Storey", u"Level 2", std::nullopt, 1},
                         {30, u"W-1 east", u"", std::nullopt, 1}};
        RememberWorkbook(kModel, kLinks);
    }
    // At the nth call of the host function (counted from now), the host first does `change`,
    // then runs the callback, once.
    void CallBackInside(const std::string& function, int nth, std::function<void()> change,
                        HostCallback callback) {
        left_ = nth;
        host.AfterCall = [=, this](const hostkit::HostCall& call) {
            if (call.Function == function && --left_ == 0) {
                host.AfterCall = nullptr;
                change();
                ++callbacks_;
                callback();
            }
        };
    }
    int left_ = 0;
    int callbacks_ = 0;
};

TEST_F(ReentrantHost, ASelectionChangeDuringTheParentClimbIsShownOnceTheRefreshIsDone) {
    Open();
    host.Selection = {10};
    // The first parent fetch of the matching; the new selection is smaller than the old.
    CallBackInside(
        "get_object_info", 2, [&] { host.Selection = {30}; }, OnSelectionChanged);
    OnSelectionChanged();
    EXPECT_EQ(callbacks_, 1);
    EXPECT_EQ(GridRows(), (std::vector<GridRow>{{u"Name", u"W-1", u"wall.pdf", u"PDF"}}));
    EXPECT_EQ(VentLumavar->ValEntSelec->Caption(), u"1");
}

TEST_F(ReentrantHost, AModelLoadDuringTheMatchingIsFollowedOnceTheRefreshIsDone) {
    Open();
    host.Selection = {10, 30};
    CallBackInside(
        "get_object_info", 2, [&] { host.IfcPath = kOtherModel; }, OnModelLoaded);
    OnSelectionChanged();
    EXPECT_EQ(callbacks_, 1);
    EXPECT_EQ(VentLumavar->ValIfc->Caption(), u"other.ifc");
    EXPECT_EQ(VentLumavar->ValExcel->Caption(), u"-");
    EXPECT_EQ(LinkTable, nullptr);
    EXPECT_TRUE(GridRows().empty());
}

TEST_F(ReentrantHost, ASelectionChangeWhileTheCountIsAskedForIsShownAfterwards) {
    Open();
    host.Selection = {10, 20, 30};
    CallBackInside(
        "get_selected", 1, [&] { host.Selection = {30}; }, OnSelectionChanged);
    OnSelectionChanged();
    EXPECT_EQ(VentLumavar->ValEntSelec->Caption(), u"1");
    EXPECT_EQ(GridRows(), (std::vector<GridRow>{{u"Name", u"W-1", u"wall.pdf", u"PDF"}}));
}

TEST_F(ReentrantHost, AModelLoadWhileTheModelIsAskedForIsFollowedAfterwards) {
    Open();
    CallBackInside(
        "get_loaded_ifc_path", 1, [&] { host.IfcPath = kOtherModel; }, OnModelLoaded);
    OnModelLoaded();
    EXPECT_EQ(VentLumavar->ValIfc->Caption(), u"other.ifc");
    EXPECT_EQ(VentLumavar->ValExcel->Caption(), u"-");
}

TEST_F(ReentrantHost, AClickOnTheButtonWhileTheWindowIsBuiltMakesNoSecondWindow) {
    CallBackInside(
        "get_text", 1, [] {}, ShowMainWindow);
    ShowMainWindow();
    EXPECT_EQ(callbacks_, 1);
    ASSERT_NE(VentLumavar, nullptr);
    EXPECT_EQ(host.CountOf("get_loaded_ifc_path"), 1) << "one window was built";
    EXPECT_TRUE(VentLumavar->Visible());
}

TEST_F(ReentrantHost, ASelectionChangeDuringAWindowEventIsShownAtTheTimersNextTick) {
    TVentLumavar& w = Open();
    host.Selection = {30};
    OnSelectionChanged();
    // The document does not exist, so the double click asks for the text of "CannotExec".
    CallBackInside(
        "get_text", 1, [&] { host.Selection = {20}; }, OnSelectionChanged);
    ASSERT_TRUE(ui::headless::DoubleClickCell(*w.GrdDocs, 1, 1));
    EXPECT_EQ(ui::headless::ShownMessages().size(), 1u);
    EXPECT_EQ(GridRows().at(0).at(1), u"W-1") << "nothing changes during the event";
    ui::headless::FireTimer(*w.RljMinimiza);
    EXPECT_EQ(GridRows(),
              (std::vector<GridRow>{{u"Description", u"Level", u"levels.pdf", u"PDF"}}));
}

TEST_F(ReentrantHost, AHostThatCallsBackFromEveryCallDoesNotHoldThePlugInInALoop) {
    Open();
    host.AfterCall = [](const hostkit::HostCall& call) {
        if (call.Function == "get_selected") {
            OnSelectionChanged();
        }
    };
    host.ClearCalls();
    OnSelectionChanged();
    // One count query per refresh of an empty selection.
    EXPECT_EQ(host.CountOf("get_selected"), 2) << "its own refresh and one that followed";
    host.AfterCall = nullptr;
    ui::headless::FireTimer(*VentLumavar->RljMinimiza);
    EXPECT_EQ(host.CountOf("get_selected"), 3) << "the last one waited for the timer";
}

// The host loads a model and has the button clicked during a refresh, so both wait; the host
// unloads the plug-in while the model's "NoExcel" is shown.
TEST_F(ReentrantHost, WhatWaitedBehindACallbackInWhichThePlugInWasUnloadedNeverRuns) {
    WriteIni(IniSection(1, ToUtf8(kModel), files.Path("links.xlsx")) +
             IniSection(2, ToUtf8(kOtherModel), files.Path("gone.xlsx")));
    Open();
    host.Selection = {10};
    host.AfterCall = [this](const hostkit::HostCall& call) {
        if (call.Function == "get_object_info") {
            host.AfterCall = nullptr;
            host.IfcPath = kOtherModel;
            OnModelLoaded();
            ShowMainWindow();
        }
    };
    ui::headless::AnswerMessageBox(IDOK, [this] {
        host.IfcPath = u"C:\\models\\new.ifc";  // a window built now would show nothing
        on_plugin_unload();
    });
    OnSelectionChanged();
    EXPECT_EQ(ui::headless::ShownMessages().size(), 1u);
    EXPECT_EQ(VentLumavar, nullptr) << "no window is built after the unload";
}

}  // namespace
