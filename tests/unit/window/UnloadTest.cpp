// The host unloads the plug-in (it closes, or unloads its plug-ins, and may load them again at
// once), or the user closes the main window, while the user is kept waiting by one of the
// plug-in's dialogs or message boxes: the wait ends, and the plug-in touches nothing that was
// freed, shows nothing more and leaves nothing behind.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "host/Exports.h"
#include "host/HostCallbacks.h"
#include "links/DlgColumnas.h"
#include "window/MainWindowFixture.h"
#include "window/SobreLumavar.h"

namespace {

namespace drv = ui::headless;

constexpr char16_t kModel[] = u"C:\\models\\house.ifc";
constexpr char16_t kModelOfAMissingWorkbook[] = u"C:\\models\\gone.ifc";
constexpr char16_t kModelOfADamagedWorkbook[] = u"C:\\models\\damaged.ifc";

class UnloadDuringAWait;

struct WaitCase {
    const char* name;
    // Builds what leads to the wait and queues the answers up to it; the answer of the wait
    // itself ends it (End).
    void (*arrange)(UnloadDuringAWait&);
    // What the user or the host does.
    void (*act)(UnloadDuringAWait&);
};

void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << c.name;
}

// What happens inside the wait.
enum class Ending {
    Unload,
    // A host that reloads its plug-ins: unload, then load, in one handler.
    UnloadAndLoadAgain,
    // The main window stays open to a close while a box that another window owns waits, and
    // the box's message loop frees it.
    UserClosesTheWindow,
};

using WaitAndEnding = std::tuple<WaitCase, Ending>;

std::string NameOf(const ::testing::TestParamInfo<WaitAndEnding>& info) {
    static const char* const endings[] = {"Unload", "Reload", "Close"};
    return std::string(std::get<0>(info.param).name) + "_" +
           endings[static_cast<int>(std::get<1>(info.param))];
}

class UnloadDuringAWait : public MainWindowTest,
                          public ::testing::WithParamInterface<WaitAndEnding> {
public:
    void SetUp() override {
        MainWindowTest::SetUp();
        book = Workbook("book.xlsx", {{"Text", "Document", "Type"}, {"W-1", "wall.pdf", "PDF"}});
        narrow = Workbook("narrow.xlsx", {{"Text"}, {"W-1"}});
        damaged = files.Write("damaged.xlsx", "PK\x03\x04 not a workbook");
        WriteIni(IniSection(1, ToUtf8(kModel), ToUtf8(book)) +
                 IniSection(2, ToUtf8(kModelOfAMissingWorkbook), files.Path("gone.xlsx")) +
                 IniSection(3, ToUtf8(kModelOfADamagedWorkbook), ToUtf8(damaged)));
        host.IfcPath = kModel;
        // Its row's document does not exist, so a double click on it says "CannotExec".
        host.Elements = {{10, u"W-1", u"", std::nullopt, 1}};
        host.Selection = {10};
    }

    // The ending, from inside the wait; what was shown and written up to here is kept.
    void End() {
        ++ended;
        messages = drv::ShownMessages().size();
        dialogs = drv::ShownFileDialogs().size();
        ini = ReadIni();
        switch (std::get<1>(GetParam())) {
            case Ending::Unload:
                on_plugin_unload();
                break;
            case Ending::UnloadAndLoadAgain: {
                on_plugin_unload();
                const long registered = host.CountOf("on_selection_change");
                on_plugin_load(7, nullptr, HostWindowHandle());
                loadedWhole = host.CountOf("on_selection_change") == registered + 1;
                break;
            }
            case Ending::UserClosesTheWindow:
                ASSERT_NE(VentLumavar, nullptr);
                ASSERT_TRUE(drv::CloseBox(*VentLumavar));
                drv::ProcessMessages();
                break;
        }
    }
    std::function<void()> EndsIt() {
        return [this] { End(); };
    }

    // A window event as the framework runs it: an error ends in the application object's
    // report, an abort silently.
    static void WindowEvent(const std::function<void()>& event) {
        try {
            event();
        } catch (const std::exception& error) {
            Application->ShowException(error);
        }
    }
    static void ClickExcel(UnloadDuringAWait&) {
        WindowEvent([] { drv::Click(*VentLumavar->BtExcel); });
    }
    // The row's document does not exist.
    static void DoubleClickTheRow(UnloadDuringAWait&) {
        WindowEvent([] { drv::DoubleClickCell(*VentLumavar->GrdDocs, 1, 1); });
    }
    static void ClickHelp(UnloadDuringAWait&) {
        WindowEvent([] { drv::Click(*VentLumavar->BtAyuda); });
    }
    // The ending comes in the shell's own message loop.
    static void EndInTheShellCall(UnloadDuringAWait& f) {
        f.Open();
        os::standin::DuringNextShellCall(f.EndsIt());
    }

    using MainWindowTest::files;
    using MainWindowTest::host;
    using MainWindowTest::Open;

    int ended = 0;
    // The load inside the wait came to its last step.
    bool loadedWhole = false;
    std::size_t messages = 0;
    std::size_t dialogs = 0;
    std::string ini;
    UnicodeString book;
    UnicodeString narrow;
    UnicodeString damaged;
};

using Fixture = UnloadDuringAWait;

TEST_P(UnloadDuringAWait, EndsItTouchesNothingFreedShowsNothingMoreAndLeavesNothing) {
    const WaitCase& wait = std::get<0>(GetParam());
    wait.arrange(*this);
    const std::weak_ptr<void> window =
        VentLumavar != nullptr ? VentLumavar->Lifetime() : std::weak_ptr<void>();
    wait.act(*this);

    ASSERT_EQ(ended, 1) << "the ending came inside the wait";
    if (std::get<1>(GetParam()) == Ending::UnloadAndLoadAgain) {
        EXPECT_TRUE(loadedWhole) << "the load is none of the old window's work";
    }
    EXPECT_EQ(VentLumavar, nullptr);
    EXPECT_TRUE(window.expired());
    EXPECT_EQ(EligeCol, nullptr);
    EXPECT_EQ(VentInfo, nullptr);
    EXPECT_EQ(LinkTable, nullptr);
    EXPECT_EQ(drv::ShownMessages().size(), messages) << "nothing shows after the unload";
    EXPECT_EQ(drv::ShownFileDialogs().size(), dialogs);
    EXPECT_EQ(ReadIni(), ini) << "nothing is written after the unload";
    EXPECT_EQ(drv::FireTimers(), 0) << "nothing of the plug-in ticks";
    EXPECT_EQ(drv::PendingReleases(), 0);
}

const WaitCase kWaits[] = {
    WaitCase{"TheWorkbooksFileDialog",
             [](Fixture& f) {
                 f.Open();
                 drv::AnswerFileDialog(f.book, f.EndsIt());
             },
             &Fixture::ClickExcel},
    WaitCase{"TheColumnChooser",
             [](Fixture& f) {
                 f.Open();
                 drv::AnswerFileDialog(f.book);
                 drv::AnswerModalForm([&f](TForm&) { f.End(); });
             },
             &Fixture::ClickExcel},
    WaitCase{"BadExcel",
             [](Fixture& f) {
                 f.Open();
                 drv::AnswerFileDialog(f.narrow);
                 drv::AnswerMessageBox(IDOK, f.EndsIt());
             },
             &Fixture::ClickExcel},
    // The chosen workbook goes while the chooser is open, so loading it says "NoExcel".
    WaitCase{"NoExcelOfTheChosenWorkbook",
             [](Fixture& f) {
                 f.Open();
                 drv::AnswerFileDialog(f.book);
                 drv::AnswerModalForm([&f](TForm& form) {
                     std::filesystem::remove(f.files.Path("book.xlsx"));
                     drv::Click(*dynamic_cast<TEligeCol&>(form).BtAceptar);
                 });
                 drv::AnswerMessageBox(IDOK, f.EndsIt());
             },
             &Fixture::ClickExcel},
    WaitCase{"NoExcelOfAModelLoad",
             [](Fixture& f) {
                 f.Open();
                 f.host.IfcPath = kModelOfAMissingWorkbook;
                 drv::AnswerMessageBox(IDOK, f.EndsIt());
             },
             [](Fixture&) { OnModelLoaded(); }},
    WaitCase{"NoExcelWhileTheWindowIsBuilt",
             [](Fixture& f) {
                 f.host.IfcPath = kModelOfAMissingWorkbook;
                 drv::AnswerMessageBox(IDOK, f.EndsIt());
             },
             [](Fixture&) { ShowMainWindow(); }},
    WaitCase{"CannotExec",
             [](Fixture& f) {
                 f.Open();
                 drv::AnswerMessageBox(IDOK, f.EndsIt());
             },
             &Fixture::DoubleClickTheRow},
    WaitCase{"CannotOpen",
             [](Fixture& f) {
                 f.Open();
                 drv::AnswerMessageBox(IDOK, f.EndsIt());
             },
             &Fixture::ClickHelp},
    // The shell may run the message loop while it starts the document's application.
    WaitCase{"TheShellCallOfADoubleClick", &Fixture::EndInTheShellCall,
             &Fixture::DoubleClickTheRow},
    WaitCase{"TheShellCallOfTheHelp", &Fixture::EndInTheShellCall, &Fixture::ClickHelp},
    WaitCase{"TheAboutWindow",
             [](Fixture& f) {
                 f.Open();
                 drv::AnswerModalForm([&f](TForm&) { f.End(); });
             },
             [](Fixture&) { Fixture::WindowEvent([] { drv::Click(*VentLumavar->BtSobre); }); }},
    WaitCase{"TheReportOfAnErrorInAWindowEvent",
             [](Fixture& f) {
                 f.Open();
                 drv::AnswerFileDialog(f.damaged);
                 drv::AnswerMessageBox(IDOK, f.EndsIt());
             },
             &Fixture::ClickExcel},
    WaitCase{"TheReportOfAnErrorInAHostCallback",
             [](Fixture& f) {
                 f.Open();
                 f.host.IfcPath = kModelOfADamagedWorkbook;
                 drv::AnswerMessageBox(IDOK, f.EndsIt());
             },
             [](Fixture&) { OnModelLoaded(); }},
};

INSTANTIATE_TEST_SUITE_P(Unloads, UnloadDuringAWait,
                         ::testing::Combine(::testing::ValuesIn(kWaits),
                                            ::testing::Values(Ending::Unload,
                                                              Ending::UnloadAndLoadAgain)),
                         NameOf);

// The main window cannot be closed while it is built, nor while the about window hides it.
std::vector<WaitCase> WaitsOfAShownWindow() {
    std::vector<WaitCase> waits;
    for (const WaitCase& wait : kWaits) {
        const std::string name = wait.name;
        if (name != "NoExcelWhileTheWindowIsBuilt" && name != "TheAboutWindow") {
            waits.push_back(wait);
        }
    }
    return waits;
}

INSTANTIATE_TEST_SUITE_P(Closes, UnloadDuringAWait,
                         ::testing::Combine(::testing::ValuesIn(WaitsOfAShownWindow()),
                                            ::testing::Values(Ending::UserClosesTheWindow)),
                         NameOf);

class Unload : public MainWindowTest {};

TEST_F(Unload, FreesAWindowThatTheUserClosedAndThatWasNotFreedYet) {
    TVentLumavar& w = Open();
    const std::weak_ptr<void> window = w.Lifetime();
    ASSERT_TRUE(drv::Click(*w.BtCerrar));
    ASSERT_EQ(drv::PendingReleases(), 1);
    on_plugin_unload();
    EXPECT_TRUE(window.expired());
    EXPECT_EQ(drv::PendingReleases(), 0);
}

// The model load's "NoExcel" belongs to the host's window, so the user may close the main window
// and click the host's button while it waits: the new window is built whole and works, and the
// refresh that waits for the box ends with the old window.
TEST_F(Unload, AWindowBuiltWhileTheClosedOnesRefreshWaitsIsBuiltWhole) {
    const UnicodeString book =
        Workbook("book.xlsx", {{"Text", "Document", "Type"}, {"W-1", "w", "P"}});
    WriteIni(IniSection(1, ToUtf8(kModel), ToUtf8(book)) +
             IniSection(2, ToUtf8(kModelOfAMissingWorkbook), files.Path("gone.xlsx")));
    Open();
    const std::weak_ptr<void> closed = VentLumavar->Lifetime();
    host.IfcPath = kModelOfAMissingWorkbook;
    drv::AnswerMessageBox(IDOK, [this] {
        ASSERT_TRUE(drv::CloseBox(*VentLumavar));
        drv::ProcessMessages();
        host.IfcPath = kModel;
        ShowMainWindow();
        // An event of the new window, whose work asks the host too.
        ASSERT_NE(VentLumavar, nullptr);
        drv::Click(*VentLumavar->BtTodoParte);
    });
    OnModelLoaded();
    EXPECT_TRUE(closed.expired());
    ASSERT_NE(VentLumavar, nullptr);
    EXPECT_TRUE(VentLumavar->Visible());
    EXPECT_EQ(VentLumavar->ValExcel->Caption(), u"book.xlsx");
    ASSERT_NE(LinkTable, nullptr);
    EXPECT_EQ(LinkTable->Count(), 1);
    EXPECT_TRUE(AllDocumentsMode);
    EXPECT_EQ(GridRows().size(), 1u) << "every document, after the mode switch's own refresh";
    EXPECT_EQ(drv::ShownMessages().size(), 1u) << "the box, and no report";
}

// A host may load the plug-in again without freeing the DLL: its dialogs and message boxes
// work again then.
TEST_F(Unload, ALoadAfterItShowsTheDialogsAndMessagesAgain) {
    host.IfcPath = kModel;
    Open();
    on_plugin_unload();
    on_plugin_load(7, nullptr, HostWindowHandle());
    TVentLumavar& w = Open();
    const UnicodeString narrow = Workbook("narrow.xlsx", {{"Text"}, {"W-1"}});
    drv::AnswerFileDialog(narrow);
    drv::AnswerMessageBox(IDOK);
    ASSERT_TRUE(drv::Click(*w.BtExcel));
    EXPECT_EQ(drv::ShownFileDialogs().size(), 1u);
    ASSERT_EQ(drv::ShownMessages().size(), 1u);
}

}  // namespace
