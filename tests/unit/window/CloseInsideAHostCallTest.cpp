// A host that runs its message loop inside one of its own functions, to keep its window painting
// through a long call: the user closes the plug-in's main window meanwhile, and the loop frees
// it. The work that made the call goes no further, touches nothing freed and shows nothing.
#include <functional>
#include <memory>
#include <string>

#include "host/HostCallbacks.h"
#include "links/DlgColumnas.h"
#include "window/MainWindowFixture.h"
#include "window/SobreLumavar.h"

namespace {

namespace drv = ui::headless;

constexpr char16_t kModel[] = u"C:\\models\\house.ifc";

struct CallCase {
    const char* name;
    // The call inside which the window goes: the nth of the function from the act on.
    const char* function;
    int nth;
    // What leads to the call, from an open window that lists W-1 for the selected element.
    void (*arrange)();
    void (*act)();
};

void PrintTo(const CallCase& c, std::ostream* out) {
    *out << c.name;
}

// A window event as the framework runs it: an error ends in the application object's report,
// an abort silently.
void WindowEvent(const std::function<void()>& event) {
    try {
        event();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    }
}

void NoArrangement() {}

class CloseInsideAHostCall : public MainWindowTest,
                             public ::testing::WithParamInterface<CallCase> {};

TEST_P(CloseInsideAHostCall, EndsTheWorkThatMadeTheCall) {
    const CallCase& c = GetParam();
    host.IfcPath = kModel;
    host.Elements = {{10, u"Door", u"", std::nullopt, 20}, {20, u"Wall W-1", u"", std::nullopt, 1}};
    host.Selection = {10};
    RememberWorkbook(kModel, {{"W-1", "wall.pdf", "PDF"}});
    Open();
    ASSERT_EQ(GridRows().size(), 1u);
    c.arrange();
    const std::weak_ptr<void> window = VentLumavar->Lifetime();
    int left = c.nth;
    host.AfterCall = [&](const hostkit::HostCall& call) {
        if (call.Function == c.function && --left == 0) {
            host.AfterCall = nullptr;
            ASSERT_TRUE(drv::CloseBox(*VentLumavar));
            drv::ProcessMessages();
        }
    };
    c.act();

    ASSERT_EQ(left, 0) << "the window was closed inside the call";
    EXPECT_TRUE(window.expired());
    EXPECT_EQ(VentLumavar, nullptr);
    EXPECT_EQ(EligeCol, nullptr);
    EXPECT_EQ(VentInfo, nullptr);
    EXPECT_EQ(LinkTable, nullptr);
    EXPECT_TRUE(drv::ShownMessages().empty());
    EXPECT_EQ(drv::PendingReleases(), 0);
    EXPECT_EQ(drv::FireTimers(), 0) << "nothing of the window ticks";
}

const CallCase kCalls[] = {
    {"TheSelectionsRecords", "get_object_info", 1, NoArrangement, [] { OnSelectionChanged(); }},
    {"TheParentClimb", "get_object_info", 2, NoArrangement, [] { OnSelectionChanged(); }},
    {"TheMatchedPropertysText", "get_text", 1, NoArrangement, [] { OnSelectionChanged(); }},
    {"TheModelsPath", "get_loaded_ifc_path", 1, NoArrangement, [] { OnModelLoaded(); }},
    {"TheWholeModelsId", "get_all_objects_id", 1, NoArrangement, [] { OnModelLoaded(); }},
    {"TheModeSwitch", "select", 1, NoArrangement,
     [] { WindowEvent([] { drv::Click(*VentLumavar->BtTodoParte); }); }},
    {"TheRowSelectionOfAllDocuments", "get_object_info", 1,
     [] { WindowEvent([] { drv::Click(*VentLumavar->BtTodoParte); }); },
     [] { WindowEvent([] { drv::ClickCell(*VentLumavar->GrdDocs, 1, 1); }); }},
    {"TheHelpsLanguage", "get_language", 1, NoArrangement,
     [] { WindowEvent([] { drv::Click(*VentLumavar->BtAyuda); }); }},
    {"TheColumnChoosersTexts", "get_text", 2,
     [] { drv::AnswerFileDialog(WinPath(ToUtf8(VentLumavar->ValExcel->Hint()))); },
     [] { WindowEvent([] { drv::Click(*VentLumavar->BtExcel); }); }},
    {"TheAboutWindowsTexts", "get_text", 2, NoArrangement,
     [] { WindowEvent([] { drv::Click(*VentLumavar->BtSobre); }); }},
};

INSTANTIATE_TEST_SUITE_P(Calls, CloseInsideAHostCall, ::testing::ValuesIn(kCalls),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
