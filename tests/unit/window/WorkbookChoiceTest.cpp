/*
 * Tests the main window's workbook button: the file dialog, the column chooser, the per-model
 * history of workbook entries kept in the ini file, and the link table loaded from the chosen
 * workbook. Answers to the file dialog, the chooser form and message boxes are queued before
 * ClickExcel runs the click. ClickExcel returns the message of whatever the click throws, as the
 * framework's report would show it. The tests cover a new entry going in front of a full history,
 * updating the model's own entry, refusals that leave everything as it was, model loads during the
 * dialogs, read and save failures, and a non-ANSI file name.
 */
#include <functional>

#include "host/HostCallbacks.h"
#include "links/DlgColumnas.h"
#include "platform/rtl/IniFile.h"
#include "platform/sheet/XlsFile.h"
#include "window/MainWindowFixture.h"

namespace {

using ui::headless::AnswerFileDialog;
using ui::headless::AnswerMessageBox;
using ui::headless::AnswerModalForm;
using ui::headless::Click;
using ui::headless::PickItem;
using ui::headless::ShownFileDialogs;
using ui::headless::ShownMessages;

// The loaded model the choices are made for. Its folder is where the file dialog opens when no
// folder was set.
constexpr char16_t kModel[] = u"C:\\models\\house.ifc";

// The user's picks in the chooser, then OK: the indexes of the items in each box.
std::function<void(TForm&)> Choose(int text, int doc, int type) {
    // The indexes are captured by value because the lambda runs only later, when the chooser shows
    // modally during the click.
    return [=](TForm& form) {
        // The cast to a reference throws if the shown form is not the column chooser.
        auto& chooser = dynamic_cast<TEligeCol&>(form);
        ASSERT_TRUE(PickItem(*chooser.CBColTxt, text));
        ASSERT_TRUE(PickItem(*chooser.CBColDoc, doc));
        ASSERT_TRUE(PickItem(*chooser.CBColTip, type));
        ASSERT_TRUE(Click(*chooser.BtAceptar));
    };
}

void Cancel(TForm& form) {
    ASSERT_TRUE(Click(*dynamic_cast<TEligeCol&>(form).BtCancelar));
}

class WorkbookChoice : public MainWindowTest {
protected:
    // Every test has a model path and a workbook with a header row and two link rows.
    void SetUp() override {
        MainWindowTest::SetUp();
        host.IfcPath = kModel;
        book_ = Workbook(
            "book.xlsx",
            {{"Text", "Document", "Type"}, {"W-1", "wall.pdf", "PDF"}, {"D-4", "door.pdf", "DWG"}});
    }
    // Five entries of other models, in the file and so in the window's history.
    void FullHistory() {
        // Sections 1 to 5 fill the history, so a new entry must push one out.
        std::string ini;
        for (int n = 1; n <= 5; ++n) {
            ini += IniSection(n, "C:\\m\\other" + std::to_string(n) + ".ifc", "old.xlsx");
        }
        WriteIni(ini);
    }
    // The click as the window framework runs it: what the handler raises is the framework's to
    // report, so the test takes it here.
    std::string ClickExcel() {
        try {
            EXPECT_TRUE(Click(*VentLumavar->BtExcel));
        } catch (const std::exception& error) {
            return error.what();
        }
        return {};
    }
    std::vector<UnicodeString> IniModels() {
        std::vector<UnicodeString> models;
        TIniFile ini(IniFile());
        // Reading History1 to History6 lets a sixth section show up if one were written beyond the
        // five kept.
        for (int n = 1; n <= 6; ++n) {
            UnicodeString model = ini.ReadString(u"History" + IntToStr(n), u"Ifc", u"");
            if (!model.empty()) {
                models.push_back(model);
            }
        }
        return models;
    }
    UnicodeString book_;
};

TEST_F(WorkbookChoice, ANewWorkbookGoesInFrontDropsTheFifthIsSavedAndLoaded) {
    FullHistory();
    host.Elements = {{10, u"W-1", u"", std::nullopt, 1}};
    host.Selection = {10};
    TVentLumavar& w = Open();
    AnswerFileDialog(book_);
    // Choose(2, 1, 0) makes the Type column the link text and the Text column the type, so the
    // link table's first row reads text PDF and type W-1.
    AnswerModalForm(Choose(2, 1, 0));  // Type as text, Document, then Text as the type
    EXPECT_EQ(ClickExcel(), "");

    ASSERT_EQ(ShownFileDialogs().size(), 1u);
    const auto& dialog = ShownFileDialogs()[0];
    // With no folder set on the dialog, it opens in the model's folder with no file name and is
    // owned by the main window.
    EXPECT_EQ(dialog.InitialDir, u"C:\\models");
    EXPECT_EQ(dialog.FileName, u"");
    EXPECT_EQ(dialog.Filter, u"<FilterEscel>");
    EXPECT_EQ(dialog.Parent, w.Handle());

    TVentLumavarProbe probe = Probe();
    // The new entry goes in front, and other5.ifc, the last of the five, drops out.
    EXPECT_EQ(probe.HistoryIfcs(),
              (std::vector<UnicodeString>{kModel, u"C:\\m\\other1.ifc", u"C:\\m\\other2.ifc",
                                          u"C:\\m\\other3.ifc", u"C:\\m\\other4.ifc"}));
    const DatosDoc& entry = *probe.History(0);
    EXPECT_EQ(entry.Excel, book_);
    EXPECT_EQ(entry.Value, 2);
    EXPECT_EQ(entry.Doc, 1);
    EXPECT_EQ(entry.Type, 0);
    EXPECT_EQ(IniModels(), probe.HistoryIfcs());
    // The chosen text column is saved to the first section as the string "2".
    EXPECT_EQ(TIniFile(IniFile()).ReadString(u"History1", u"Value", u""), u"2");
    EXPECT_EQ(w.ValExcel->Caption(), u"book.xlsx");
    EXPECT_EQ(w.ValExcel->Hint(), book_);
    EXPECT_EQ(probe.WorkbookFolder(), FolderWithSeparator(book_));
    ASSERT_NE(LinkTable, nullptr);
    ASSERT_EQ(LinkTable->Count(), 2);
    EXPECT_EQ(LinkTable->Item(0)->Text, u"PDF");
    EXPECT_EQ(LinkTable->Item(0)->Type, u"W-1");
    EXPECT_EQ(EligeCol, nullptr);
    // Loading the link table does not refill the grid, although the selection label already reads
    // 1.
    EXPECT_EQ(w.GrdDocs->RowCount(), 1) << "the grid waits for the next refresh";
    EXPECT_EQ(w.ValEntSelec->Caption(), u"1");
    // After a refresh the texts are PDF and DWG, neither found in the element's name W-1, so
    // nothing is listed.
    OnSelectionChanged();
    EXPECT_EQ(GridRows().size(), 0u) << "the texts are now the types";
}

TEST_F(WorkbookChoice, TheModelsOwnEntryIsOfferedItsColumnsAgainAndUpdatedInPlace) {
    // The model's own entry uses this same workbook with columns 1, 0 and 2, in front of one other
    // model.
    WriteIni(IniSection(1, ToUtf8(kModel), ToUtf8(book_), 1, 0, 2) +
             IniSection(2, "C:\\m\\other.ifc", "old.xlsx"));
    TVentLumavar& w = Open();
    DatosDoc* own = Probe().History(0);
    // A folder already set on the dialog is kept rather than replaced by the model's folder.
    w.ODExcel->InitialDir = u"C:\\last";
    AnswerFileDialog(book_);
    AnswerModalForm([](TForm& form) {
        auto& chooser = dynamic_cast<TEligeCol&>(form);
        // The chooser starts on the entry's columns: index 1 is Document, 0 is Text and 2 is Type.
        EXPECT_EQ(chooser.CBColTxt->Text(), u"Document");
        EXPECT_EQ(chooser.CBColDoc->Text(), u"Text");
        EXPECT_EQ(chooser.CBColTip->Text(), u"Type");
        ASSERT_TRUE(PickItem(*chooser.CBColTip, 0));
        ASSERT_TRUE(Click(*chooser.BtAceptar));
    });
    EXPECT_EQ(ClickExcel(), "");
    EXPECT_EQ(ShownFileDialogs()[0].FileName, book_);
    EXPECT_EQ(ShownFileDialogs()[0].InitialDir, u"C:\\last");
    // The entry is updated in place: the same object, with the history order unchanged.
    EXPECT_EQ(Probe().History(0), own);
    EXPECT_EQ(Probe().HistoryIfcs(), (std::vector<UnicodeString>{kModel, u"C:\\m\\other.ifc"}));
    EXPECT_EQ(own->Value, 1);
    EXPECT_EQ(own->Doc, 0);
    EXPECT_EQ(own->Type, 2);
    EXPECT_EQ(IniModels(), Probe().HistoryIfcs());
}

TEST_F(WorkbookChoice, AnotherWorkbookForTheModelIsOfferedNoColumnsAndTakesTheSameSlot) {
    // The entry names a workbook that does not exist, so opening shows a message box, answered in
    // advance with OK.
    WriteIni(IniSection(1, ToUtf8(kModel), "C:\\w\\old.xlsx", 1, 0, 2));
    AnswerMessageBox(IDOK);  // "NoExcel" for the old workbook
    Open();
    AnswerFileDialog(book_);
    AnswerModalForm([](TForm& form) {
        auto& chooser = dynamic_cast<TEligeCol&>(form);
        // A different workbook than the entry's starts the chooser with nothing picked. The choice
        // then replaces the entry in its slot, leaving one entry.
        EXPECT_EQ(chooser.CBColTxt->ItemIndex(), -1);
        Choose(0, 0, 0)(form);
    });
    EXPECT_EQ(ClickExcel(), "");
    EXPECT_EQ(Probe().HistoryIfcs(), std::vector<UnicodeString>{kModel});
    EXPECT_EQ(Probe().History(0)->Excel, book_);
    EXPECT_EQ(Probe().History(0)->Doc, 1);
}

// One refused choice: the dialog cancelled, or a workbook with these sheet rows that is either
// rejected as bad or shown in the chooser and cancelled.
struct NoChange {
    const char* name;
    bool dialogCancelled;
    std::vector<std::vector<std::string>> sheet;  // of the chosen workbook
    bool badExcel;                                // else the chooser shows and is cancelled
};

void PrintTo(const NoChange& c, std::ostream* out) {
    *out << c.name;
}

class WorkbookChoiceRefused : public WorkbookChoice,
                              public ::testing::WithParamInterface<NoChange> {};

TEST_P(WorkbookChoiceRefused, LeavesTheHistoryTheLabelsAndTheLinkTableAsTheyWere) {
    const NoChange& c = GetParam();
    FullHistory();
    // The ini text is captured before the click, to prove that nothing is written.
    const std::string ini = ReadIni();
    TVentLumavar& w = Open();
    const std::vector<UnicodeString> before = Probe().HistoryIfcs();
    if (c.dialogCancelled) {
        AnswerFileDialog(std::nullopt);
    } else {
        AnswerFileDialog(Workbook("choice.xlsx", c.sheet));
        if (!c.badExcel) {
            AnswerModalForm(Cancel);
        }
    }
    // A refusal throws nothing; any message comes from a box.
    EXPECT_EQ(ClickExcel(), "");
    if (c.badExcel) {
        ASSERT_EQ(ShownMessages().size(), 1u);
        // A bad workbook gets one OK-only box with the window's caption.
        EXPECT_EQ(ShownMessages()[0].Text, u"<BadExcel>");
        EXPECT_EQ(ShownMessages()[0].Caption, u"Document manager");
        EXPECT_EQ(ShownMessages()[0].Flags, MB_OK);
    } else {
        EXPECT_TRUE(ShownMessages().empty());
    }
    EXPECT_EQ(Probe().HistoryIfcs(), before);
    EXPECT_EQ(ReadIni(), ini);
    // "-" is the label with no workbook; no link table, folder or chooser is left behind.
    EXPECT_EQ(w.ValExcel->Caption(), u"-");
    EXPECT_EQ(LinkTable, nullptr);
    EXPECT_TRUE(Probe().WorkbookFolder().empty());
    EXPECT_EQ(EligeCol, nullptr);
}

// A one-column sheet and an empty sheet are both rejected before the chooser shows. A three-column
// sheet reaches the chooser, which is then cancelled.
INSTANTIATE_TEST_SUITE_P(
    Roads, WorkbookChoiceRefused,
    ::testing::Values(NoChange{"FileDialogCancelled", true, {}, false},
                      NoChange{"OneColumnIsABadWorkbook", false, {{"Text"}, {"W-1"}}, true},
                      NoChange{"NoColumnsIsABadWorkbook", false, {}, true},
                      NoChange{
                          "ChooserCancelled", false, {{"T", "D", "Y"}, {"a", "b", "c"}}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WorkbookChoice, WithoutAModelPathTheClickDoesNothing) {
    TVentLumavar& w = Open();
    // The model path is removed and a model load is reported, so the window knows no model.
    host.IfcPath.reset();
    OnModelLoaded();
    // The button stays enabled, yet the click opens no dialog and makes no entry.
    ASSERT_TRUE(w.BtExcel->Enabled());
    EXPECT_EQ(ClickExcel(), "");
    EXPECT_TRUE(ShownFileDialogs().empty());
    EXPECT_EQ(Probe().History(0), nullptr);
}

// The host loads models while the user chooses a workbook for model A: the choice is filed under
// A, no other model's entry changes, and the loaded model's entry keeps the front. The links are
// loaded only when A is loaded again by then.
constexpr char16_t kOtherModel[] = u"C:\\models\\other.ifc";  // with an entry of its own
constexpr char16_t kModelWithoutEntry[] = u"C:\\models\\new.ifc";

// One case of loads during a choice: whether they come during the chooser or the file dialog,
// whether the chosen model already has an entry, the paths loaded in order, the expected history
// order, and whether the chosen workbook's links end up shown.
struct LoadsDuringAChoice {
    const char* name;
    bool duringTheChooser;                             // else during the file dialog
    bool modelHasAnEntry;                              // the model the choice is made for
    std::vector<std::optional<std::u16string>> loads;  // none: a load without a path
    std::vector<UnicodeString> history;                // afterwards
    bool linksOfTheChoice;                             // else the links that the last load left
};

void PrintTo(const LoadsDuringAChoice& c, std::ostream* out) {
    *out << c.name;
}

class ModelLoadsDuringAChoice : public WorkbookChoice,
                                public ::testing::WithParamInterface<LoadsDuringAChoice> {};

TEST_P(ModelLoadsDuringAChoice, FileTheChoiceUnderItsModelAndChangeNoOtherEntry) {
    const LoadsDuringAChoice& c = GetParam();
    const UnicodeString other =
        Workbook("other.xlsx", {{"Text", "Document", "Type"}, {"O-1", "o.pdf", "PDF"}});
    const std::string otherEntry = IniSection(2, ToUtf8(kOtherModel), ToUtf8(other), 0, 1, 2);
    // With an entry, the chosen model's section uses other.xlsx with columns 1, 0 and 2, ahead of
    // the other model's section. Without one, only the other model's section is written.
    WriteIni(c.modelHasAnEntry ? IniSection(1, ToUtf8(kModel), ToUtf8(other), 1, 0, 2) + otherEntry
                               : IniSection(1, ToUtf8(kOtherModel), ToUtf8(other), 0, 1, 2));
    TVentLumavar& w = Open();
    // Each load sets the host's path, where std::nullopt means no path, and then reports a model
    // load.
    const auto loads = [this, &c] {
        for (const std::optional<std::u16string>& model : c.loads) {
            host.IfcPath = model;
            OnModelLoaded();
        }
    };
    // During the file dialog, the loads run as the dialog's answer callback. During the chooser,
    // they run inside the form's answer before the picks are made.
    AnswerFileDialog(book_, c.duringTheChooser ? std::function<void()>() : loads);
    AnswerModalForm([&](TForm& form) {
        if (c.duringTheChooser) {
            loads();
        }
        Choose(2, 1, 0)(form);
    });
    EXPECT_EQ(ClickExcel(), "");

    EXPECT_EQ(Probe().HistoryIfcs(), c.history);
    EXPECT_EQ(IniModels(), c.history);
    // The chosen model's entry holds book.xlsx with columns 2 and 0. Every other entry keeps
    // other.xlsx with columns 0 and 2.
    for (int slot = 0; slot < static_cast<int>(c.history.size()); ++slot) {
        const DatosDoc& entry = *Probe().History(slot);
        const bool chosen = entry.Ifc == kModel;
        EXPECT_EQ(entry.Excel, chosen ? book_ : other) << ToUtf8(entry.Ifc);
        EXPECT_EQ(entry.Value, chosen ? 2 : 0) << ToUtf8(entry.Ifc);
        EXPECT_EQ(entry.Type, chosen ? 0 : 2) << ToUtf8(entry.Ifc);
    }
    // The links shown depend on the last load. If the chosen model was loaded again, book.xlsx
    // applies, with PDF as its first text. If the other model was loaded, its own workbook
    // applies, with O-1 as its first text. Otherwise there is none.
    if (c.linksOfTheChoice) {
        EXPECT_EQ(w.ValExcel->Caption(), u"book.xlsx");
        ASSERT_NE(LinkTable, nullptr);
        EXPECT_EQ(LinkTable->Item(0)->Text, u"PDF");
    } else if (host.IfcPath == kOtherModel) {
        EXPECT_EQ(w.ValExcel->Caption(), u"other.xlsx");
        ASSERT_NE(LinkTable, nullptr);
        EXPECT_EQ(LinkTable->Item(0)->Text, u"O-1");
    } else {
        EXPECT_EQ(w.ValExcel->Caption(), u"-");
        EXPECT_EQ(LinkTable, nullptr);
    }
}

const std::vector<UnicodeString> kOtherFirst{kOtherModel, kModel};
const std::vector<UnicodeString> kChosenFirst{kModel, kOtherModel};

// In AModelWithoutAnEntry, a load of new.ifc changes no entry, so the chosen model keeps the front
// but its links are not loaded. In ANewEntryGoesBehindTheLoadedModels, the other model was loaded
// last, so the new entry for the chosen model is filed behind it.
INSTANTIATE_TEST_SUITE_P(
    Loads, ModelLoadsDuringAChoice,
    ::testing::Values(
        LoadsDuringAChoice{
            "AnotherModelDuringTheFileDialog", false, true, {kOtherModel}, kOtherFirst, false},
        LoadsDuringAChoice{
            "AnotherModelDuringTheChooser", true, true, {kOtherModel}, kOtherFirst, false},
        LoadsDuringAChoice{"AnotherModelAndBackDuringTheFileDialog",
                           false,
                           true,
                           {kOtherModel, kModel},
                           kChosenFirst,
                           true},
        LoadsDuringAChoice{"AnotherModelAndBackDuringTheChooser",
                           true,
                           true,
                           {kOtherModel, kModel},
                           kChosenFirst,
                           true},
        LoadsDuringAChoice{
            "AModelWithoutAnEntry", true, true, {kModelWithoutEntry}, kChosenFirst, false},
        LoadsDuringAChoice{
            "ANewEntryGoesBehindTheLoadedModels", false, false, {kOtherModel}, kOtherFirst, false},
        LoadsDuringAChoice{"ANewEntryAndAModelWithoutAnEntry",
                           true,
                           false,
                           {kModelWithoutEntry},
                           kChosenFirst,
                           false},
        LoadsDuringAChoice{"ALoadWithoutAPath", true, false, {std::nullopt}, kChosenFirst, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(WorkbookChoice, AWorkbookThatCannotBeReadEndsTheClickBeforeAnythingChanges) {
    TVentLumavar& w = Open();
    // A path that no file exists at, as if the user typed the name into the dialog.
    const UnicodeString typed = WinPath(files.Path("typed-name.xlsx"));
    AnswerFileDialog(typed);
    const std::string error = ClickExcel();
    // Reading the workbook throws, with the file name in the message. The history, the label and
    // the chooser are untouched.
    EXPECT_NE(error.find("typed-name.xlsx"), std::string::npos) << error;
    EXPECT_TRUE(ShownMessages().empty()) << "the framework's report is the only message";
    EXPECT_EQ(Probe().History(0), nullptr);
    EXPECT_EQ(w.ValExcel->Caption(), u"-");
    EXPECT_EQ(EligeCol, nullptr);
}

TEST_F(WorkbookChoice, AFailedSaveLeavesTheChoiceShownAndThePreviousLinkTable) {
    const UnicodeString old = Workbook("old.xlsx", {{"T", "D", "Y"}, {"old", "o.pdf", "PDF"}});
    WriteIni(IniSection(1, ToUtf8(kModel), ToUtf8(old)));
    TVentLumavar& w = Open();
    // The ini path points into a folder that does not exist, so saving the history throws.
    Probe().IniPath() = WinPath(files.Path("no-folder/LumavarDoc.ini"));
    AnswerFileDialog(book_);
    AnswerModalForm(Choose(0, 0, 0));
    EXPECT_EQ(ClickExcel(), "Unable to write to " + ToUtf8(Probe().IniPath()));
    // After the failure, the entry, the label and the workbook folder already show book.xlsx. The
    // link table still holds old.xlsx's single row rather than book.xlsx's two.
    EXPECT_EQ(Probe().History(0)->Excel, book_);
    EXPECT_EQ(w.ValExcel->Caption(), u"book.xlsx");
    EXPECT_EQ(Probe().WorkbookFolder(), FolderWithSeparator(book_));
    ASSERT_EQ(LinkTable->Count(), 1);
    EXPECT_EQ(LinkTable->Item(0)->Text, u"old");
    EXPECT_EQ(EligeCol, nullptr);
}

TEST_F(WorkbookChoice, AWorkbookNamedOutsideTheAnsiCodePageIsReadAsItIsNamed) {
    // A workbook named outside the ANSI code page. The link table must be read from it and the
    // history must keep its name unchanged.
    const UnicodeString greek = Workbook("\xCE\x94\xCE\xB5\xCE\xBB\xCF\x84\xCE\xAF\xCE\xBF.xlsx",
                                         {{"T", "D", "Y"}, {"a", "b", "c"}});
    Open();
    AnswerFileDialog(greek);
    AnswerModalForm(Choose(0, 0, 0));
    EXPECT_EQ(ClickExcel(), "");
    ASSERT_NE(LinkTable, nullptr);
    EXPECT_EQ(LinkTable->Count(), 1);
    EXPECT_EQ(Probe().History(0)->Excel, greek);
}

}  // namespace
