/*
 * Checks what the main window does when the host reports a loaded model. It looks the model's path
 * up in the five-entry history in the settings ini and moves a found entry to the front. It then
 * loads that entry's workbook or reports it missing, and writes the ini only after that. Each test
 * sets the host's path and calls OnModelLoaded, then reads the history through the probe, the ini
 * through TIniFile, and the window's labels, link table and grid. Message boxes are answered
 * through the headless driver, whose callback lets a test act as the user or the host while a
 * message is up.
 */
#include "host/HostCallbacks.h"
#include "links/DlgColumnas.h"
#include "platform/rtl/IniFile.h"
#include "window/MainWindowFixture.h"

namespace {

using ui::headless::AnswerMessageBox;
using ui::headless::ShownMessages;

// Five entries; the numbers are written in hexadecimal, which a save would write back in
// decimal, so that an untouched file shows that nothing was written.
std::string FiveEntries(const std::vector<std::string>& workbooks) {
    std::string ini;
    for (int n = 1; n <= 5; ++n) {
        // Entry n names model n-1, so History1 holds model0 and each slot number in the
        // expectations equals its model number.
        ini += "[History" + std::to_string(n) + "]\nIfc=C:\\m\\model" + std::to_string(n - 1) +
               ".ifc\nExcel=" + workbooks[static_cast<std::size_t>(n - 1)] +
               "\nValue=0x0\nDoc=0x1\nType=0x2\n";
    }
    return ini;
}

class ModelRefresh : public MainWindowTest {
protected:
    // Reads the Ifc key of History1 to History5 straight from the file; a missing section gives an
    // empty string.
    std::vector<UnicodeString> ModelsInTheIni() {
        std::vector<UnicodeString> models;
        TIniFile ini(IniFile());
        for (int n = 1; n <= 5; ++n) {
            models.push_back(ini.ReadString(u"History" + IntToStr(n), u"Ifc", u""));
        }
        return models;
    }
    // Sets the path that the host will report, then sends the load notification as the host would.
    void LoadModel(const std::u16string& path) {
        host.IfcPath = path;
        OnModelLoaded();
    }
    std::vector<UnicodeString> Models(const std::vector<int>& slots) {
        std::vector<UnicodeString> models;
        for (int slot : slots) {
            models.push_back(u"C:\\m\\model" + IntToStr(slot) + u".ifc");
        }
        return models;
    }
};

// The slots behind the front one that matter: the fourth, and the fifth, the last searched.
struct MoveCase {
    const char* name;
    int slot;
    std::vector<int> order;  // the models of the slots afterwards
};

void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class ModelsEntry : public ModelRefresh, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ModelsEntry, MovesToTheFrontAndTheIniIsWrittenAfterNoExcel) {
    const int slot = GetParam().slot;
    const UnicodeString missing = WinPath(files.Path("gone.xlsx"));
    std::vector<std::string> workbooks{"a", "b", "c", "d", "e"};
    // Only the loaded model's workbook is given a real, missing path; the others are bare names.
    workbooks[static_cast<std::size_t>(slot)] = ToUtf8(missing);
    WriteIni(FiveEntries(workbooks));
    TVentLumavar& w = Open();
    std::vector<UnicodeString> duringMessage;
    // The ini is read while NoExcel is up, so the check below can show that the history is written
    // only after the message is answered.
    AnswerMessageBox(IDOK, [&] { duringMessage = ModelsInTheIni(); });
    const UnicodeString model = u"C:\\m\\model" + IntToStr(slot) + u".ifc";
    LoadModel(model);

    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].Text, u"Cannot find " + missing);
    EXPECT_EQ(ShownMessages()[0].Caption, u"Document manager");
    EXPECT_EQ(duringMessage, Models({0, 1, 2, 3, 4})) << "not yet written";
    // The found entry goes to the front and the entries before it shift back by one: slot 3 gives
    // 3, 0, 1, 2, 4, and slot 4, the last searched, gives 4, 0, 1, 2, 3.
    EXPECT_EQ(Probe().HistoryIfcs(), Models(GetParam().order));
    EXPECT_EQ(ModelsInTheIni(), Models(GetParam().order));

    EXPECT_EQ(w.ValIfc->Caption(), u"model" + IntToStr(slot) + u".ifc");
    EXPECT_EQ(w.ValIfc->Hint(), model);
    EXPECT_EQ(w.ValExcel->Caption(), u"gone.xlsx");
    EXPECT_EQ(w.ValExcel->Hint(), missing);
    // A missing workbook still sets the folder and an empty link table, so the count shows 0, the
    // workbook button is enabled and the host's all-objects id is taken.
    EXPECT_EQ(Probe().WorkbookFolder(), FolderWithSeparator(missing));
    ASSERT_NE(LinkTable, nullptr);
    EXPECT_EQ(LinkTable->Count(), 0);
    EXPECT_EQ(w.ValEntSelec->Caption(), u"0");
    EXPECT_TRUE(w.BtExcel->Enabled());
    EXPECT_EQ(Probe().AllObjectsId(), host.AllObjectsId);
}

INSTANTIATE_TEST_SUITE_P(Slots, ModelsEntry,
                         ::testing::Values(MoveCase{"TheFourth", 3, {3, 0, 1, 2, 4}},
                                           MoveCase{"TheFifth", 4, {4, 0, 1, 2, 3}}),
                         [](const auto& param) { return std::string(param.param.name); });

// While the missing workbook's "NoExcel" is shown, the window takes input and the host goes on:
// the entry that leads afterwards is the loaded model's, and no model has two.
struct DuringNoExcel {
    const char* name;
    void (*act)(TVentLumavar& window, const UnicodeString& book);
    std::vector<int> order;  // the models of the slots afterwards
    int loaded;              // the model shown afterwards
};

void PrintTo(const DuringNoExcel& c, std::ostream* out) {
    *out << c.name;
}

class WhileNoExcelIsShown : public ModelRefresh,
                            public ::testing::WithParamInterface<DuringNoExcel> {};

TEST_P(WhileNoExcelIsShown, TheLoadedModelsOneEntryLeads) {
    const UnicodeString book = Workbook("book.xlsx", {{"T", "D", "Y"}, {"W-1", "wall.pdf", "PDF"}});
    // Slots 0 and 3 share the real workbook and slot 2 names a missing one, so loading model2
    // shows NoExcel and the case's action runs while it is up.
    WriteIni(FiveEntries(
        {ToUtf8(book), "b", ToUtf8(WinPath(files.Path("gone.xlsx"))), ToUtf8(book), "e"}));
    host.IfcPath = u"C:\\m\\model0.ifc";  // a model shown before: the workbook button is enabled
    TVentLumavar& w = Open();
    AnswerMessageBox(IDOK, [&] { GetParam().act(w, book); });
    LoadModel(u"C:\\m\\model2.ifc");

    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(Probe().HistoryIfcs(), Models(GetParam().order));
    EXPECT_EQ(ModelsInTheIni(), Models(GetParam().order));
    EXPECT_EQ(w.ValIfc->Caption(), u"model" + IntToStr(GetParam().loaded) + u".ifc");
    EXPECT_EQ(w.ValExcel->Caption(), u"book.xlsx");
    ASSERT_NE(LinkTable, nullptr);
    // The workbook has one link row under its header.
    EXPECT_EQ(LinkTable->Count(), 1);
}

// Choosing the workbook during the message keeps model2 in front with that workbook. If the host
// loads model3 instead, the order ends as 3, 0, 1, 2, 4, which is what a load of model3 alone
// gives, with slot 3's workbook shown.
INSTANTIATE_TEST_SUITE_P(
    Events, WhileNoExcelIsShown,
    ::testing::Values(DuringNoExcel{"TheUserChoosesAWorkbookForTheModel",
                                    [](TVentLumavar& w, const UnicodeString& book) {
                                        namespace drv = ui::headless;
                                        // The file dialog and the column chooser are answered
                                        // before the click because both are shown from inside it;
                                        // the first item is picked in each of the three column
                                        // lists.
                                        drv::AnswerFileDialog(book);
                                        drv::AnswerModalForm([](TForm& form) {
                                            auto& chooser = dynamic_cast<TEligeCol&>(form);
                                            ASSERT_TRUE(drv::PickItem(*chooser.CBColTxt, 0));
                                            ASSERT_TRUE(drv::PickItem(*chooser.CBColDoc, 0));
                                            ASSERT_TRUE(drv::PickItem(*chooser.CBColTip, 0));
                                            ASSERT_TRUE(drv::Click(*chooser.BtAceptar));
                                        });
                                        ASSERT_TRUE(drv::Click(*w.BtExcel));
                                    },
                                    {2, 0, 1, 3, 4},
                                    2},
                      DuringNoExcel{"TheHostLoadsAnotherModel",
                                    [](TVentLumavar&, const UnicodeString&) {
                                        // The host reports model3 and notifies during the message,
                                        // as it would on a load of its own.
                                        hostkit::Host().IfcPath = u"C:\\m\\model3.ifc";
                                        OnModelLoaded();
                                    },
                                    {3, 0, 1, 2, 4},
                                    3}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ModelRefresh, AModelInSlotZeroStaysInFrontAndNothingIsWritten) {
    const UnicodeString book =
        Workbook("book.xlsx", {{"T", "D", "Y"}, {"W-1", "wall.pdf", "PDF"}, {"D-4", "d", "X"}});
    const std::string ini = FiveEntries({ToUtf8(book), "b", "c", "d", "e"});
    WriteIni(ini);
    host.IfcPath = u"C:\\m\\model0.ifc";
    TVentLumavar& w = Open();
    EXPECT_EQ(Probe().HistoryIfcs(), Models({0, 1, 2, 3, 4}));
    EXPECT_EQ(ReadIni(), ini);
    EXPECT_EQ(w.ValExcel->Caption(), u"book.xlsx");
    ASSERT_NE(LinkTable, nullptr);
    // Two rows under the header give two links. A model already in front causes no move, no write
    // and no message.
    EXPECT_EQ(LinkTable->Count(), 2);
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(ModelRefresh, AModelWithoutAnEntryShowsNoWorkbookAndMatchesPathsExactly) {
    const UnicodeString book = Workbook("book.xlsx", {{"T", "D", "Y"}, {"W-1", "wall.pdf", "PDF"}});
    const std::string ini = FiveEntries({ToUtf8(book), "b", "c", "d", "e"});
    WriteIni(ini);
    AllDocumentsMode = true;
    host.IfcPath = u"C:\\m\\model0.ifc";
    TVentLumavar& w = Open();
    ASSERT_EQ(GridRows().size(), 1u) << "all documents of the remembered workbook";

    // This path differs from slot 0's only by case and finds no entry. The window shows no
    // workbook and no link table, leaves only the header row and keeps the ini untouched.
    LoadModel(u"C:\\M\\MODEL0.IFC");
    EXPECT_EQ(w.ValIfc->Caption(), u"MODEL0.IFC");
    EXPECT_EQ(w.ValExcel->Caption(), u"-");
    EXPECT_EQ(w.ValExcel->Hint(), u"");
    EXPECT_EQ(LinkTable, nullptr);
    EXPECT_EQ(w.GrdDocs->RowCount(), 1);
    EXPECT_EQ(w.GrdDocs->Cells(2, 0), u"<HeadDoc>");
    EXPECT_EQ(ReadIni(), ini);
    EXPECT_EQ(Probe().WorkbookFolder(), FolderWithSeparator(book)) << "kept without a hit";
}

TEST_F(ModelRefresh, AModelLoadWithoutAPathOnlyForgetsThePath) {
    host.IfcPath = u"C:\\m\\a.ifc";
    host.AllObjectsId = 5;
    TVentLumavar& w = Open();
    for (const std::optional<std::u16string>& none :
         {std::optional<std::u16string>(), std::optional<std::u16string>(u"")}) {
        host.AllObjectsId = 6;
        // A missing path and an empty one are handled alike. Only the stored path is cleared; the
        // labels, the button and the all-objects id keep what the first load set, 5 rather than
        // the host's new 6.
        host.IfcPath = none;
        OnModelLoaded();
        EXPECT_TRUE(Probe().IfcPath().empty());
        EXPECT_EQ(w.ValIfc->Caption(), u"a.ifc");
        EXPECT_EQ(w.ValIfc->Hint(), u"C:\\m\\a.ifc");
        EXPECT_TRUE(w.BtExcel->Enabled());
        EXPECT_EQ(Probe().AllObjectsId(), 5u);
    }
}

TEST_F(ModelRefresh, AModelLoadEmptiesTheGridButKeepsTheRowRecords) {
    host.Elements = {{10, u"W-1", u"", std::nullopt, 1}};
    host.Selection = {10};
    RememberWorkbook(u"C:\\m\\a.ifc", {{"W-1", "wall.pdf", "PDF"}});
    TVentLumavar& w = Open();
    ASSERT_EQ(GridRows().size(), 1u);
    // The grid goes back to its header row, but the row records and the selected-object records
    // stay.
    OnModelLoaded();
    EXPECT_EQ(w.GrdDocs->RowCount(), 1);
    EXPECT_EQ(w.GrdDocs->FixedRows(), 0);
    EXPECT_EQ(Probe().Rows()->Count(), 1);
    EXPECT_NE(Probe().SelectedInfos(), nullptr);
}

TEST_F(ModelRefresh, AWorkbookPathWithoutBackslashShowsWholeAndGivesNoFolder) {
    // A workbook named without a folder is shown as given and leaves the workbook folder empty.
    WriteIni(IniSection(1, "C:\\m\\a.ifc", "book.xlsx"));
    host.IfcPath = u"C:\\m\\a.ifc";
    AnswerMessageBox(IDOK);  // "NoExcel": no such file here
    TVentLumavar& w = Open();
    EXPECT_EQ(w.ValExcel->Caption(), u"book.xlsx");
    EXPECT_EQ(Probe().WorkbookFolder(), u"");
}

TEST_F(ModelRefresh, InTheConstructorNoExcelRunsWithoutTheTimerAndWithoutAWindowToCallBack) {
    WriteIni(IniSection(1, "C:\\m\\a.ifc", "C:\\gone\\book.xlsx"));
    host.IfcPath = u"C:\\m\\a.ifc";
    bool asked = false;
    // The message is answered while the constructor still runs. The window pointer is not yet set
    // and no timer fires, so the model-load and selection callbacks made here find no window. The
    // timer is enabled once construction ends.
    AnswerMessageBox(IDOK, [&] {
        asked = true;
        EXPECT_EQ(VentLumavar, nullptr);
        EXPECT_EQ(ui::headless::FireTimers(), 0);
        OnModelLoaded();
        OnSelectionChanged();
    });
    Open();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(VentLumavar->RljMinimiza->Enabled());
}

TEST_F(ModelRefresh, AFailedIniWriteEndsTheRefreshAfterTheHistoryMovedAndIsReportedOnce) {
    WriteIni(FiveEntries({"a", "b", "c", "d", "e"}));
    AnswerMessageBox(IDOK);  // the missing workbook of model 2
    TVentLumavar& w = Open();
    // An ini path in a folder that does not exist makes the save fail.
    Probe().IniPath() = FromUtf8(files.Path("no-folder/LumavarDoc.ini"));
    host.AllObjectsId = 8;
    LoadModel(u"C:\\m\\model2.ifc");
    // The first message is NoExcel for model2's workbook, which is a bare name; the second is the
    // write failure. The history has already moved, but the new all-objects id 8 is not taken and
    // the button stays disabled.
    ASSERT_EQ(ShownMessages().size(), 2u);
    EXPECT_EQ(ShownMessages()[1].Text, u"Unable to write to " + Probe().IniPath());
    EXPECT_EQ(Probe().HistoryIfcs(), Models({2, 0, 1, 3, 4}));
    EXPECT_FALSE(w.BtExcel->Enabled()) << "the steps after the save did not run";
    EXPECT_EQ(Probe().AllObjectsId(), 0u);
}

TEST_F(ModelRefresh, ADamagedRememberedWorkbookIsReportedOnceAndNoWindowIsLeft) {
    const UnicodeString damaged = WinPath(files.Path("damaged.xlsx"));
    files.Write("damaged.xlsx", "PK\x03\x04 not really a workbook");
    WriteIni(IniSection(1, "C:\\m\\a.ifc", ToUtf8(damaged)));
    host.IfcPath = u"C:\\m\\a.ifc";
    // When the remembered workbook cannot be read, ShowMainWindow leaves no window. One message
    // names the file, and the link table loaded so far is freed along with the failed window.
    ShowMainWindow();
    EXPECT_EQ(VentLumavar, nullptr);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].Text.find(u"damaged.xlsx"), UnicodeString::npos);
    EXPECT_EQ(LinkTable, nullptr) << "what the failed window loaded went with it";
}

}  // namespace
