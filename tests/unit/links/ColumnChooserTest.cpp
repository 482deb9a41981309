/*
 * Tests the column chooser TEligeCol, which is built from the header row of a workbook that
 * WriteHeaderWorkbook writes. The first box lists every header. A pick in one box fills the next
 * box with the texts not chosen yet, and OK is enabled only once all three boxes have a pick.
 * Remembered columns, passed in a DatosDoc, preselect items when the dialog is built. TextColumn,
 * DocColumn and TypeColumn change only when OK closes the dialog. The tests drive the dialog
 * through the headless driver, either shown or modal with scripted answers, and compare a short
 * text view of the three boxes and the OK button.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "links/DlgColumnas.h"
#include "links/HeaderWorkbook.h"
#include "links/LinkTable.h"
#include "platform/sheet/XlsFile.h"
#include "sheet/PackageBuilder.h"
#include "support/HostFixture.h"
#include "support/TempFolder.h"

namespace {

namespace drv = ui::headless;

using Headers = std::vector<std::optional<std::string>>;
// UTF-8 form of UndefinedCellText, which the boxes show for an empty header cell.
const std::string U = ToUtf8(UndefinedCellText);

// Holds sheet column numbers counted from 0, with -1 for none. Pick uses the same struct for item
// indexes.
struct Columns {
    int text, doc, type;
    bool operator==(const Columns&) const = default;
};

// Lets gtest print both values when a comparison fails.
void PrintTo(const Columns& c, std::ostream* out) {
    *out << "{" << c.text << ", " << c.doc << ", " << c.type << "}";
}

Columns Chosen(const TEligeCol& dialog) {
    return {dialog.TextColumn, dialog.DocColumn, dialog.TypeColumn};
}

// A box as the user sees it: its items, the chosen one marked '*', "off:" while disabled.
std::string Show(const TComboBox& box) {
    // For example, "A|*B|C" shows three items with B chosen, and "off:" shows a disabled box with
    // no items. An enabled box with no items gives "".
    std::string text = box.Enabled() ? "" : "off:";
    for (int i = 0; i < box.Items->Count(); ++i) {
        text += (i > 0 ? "|" : "") + std::string(i == box.ItemIndex() ? "*" : "") +
                ToUtf8(box.Items->Strings(i));
    }
    return text;
}

struct View {
    std::string text, doc, type;
    bool ok;
    bool operator==(const View&) const = default;
};

void PrintTo(const View& v, std::ostream* out) {
    *out << "{" << v.text << " / " << v.doc << " / " << v.type << " / OK " << v.ok << "}";
}

// Each comparison of a View also checks these enabled states.
View Look(const TEligeCol& d) {
    // A label follows its box; the first row and Cancel stay enabled throughout.
    EXPECT_EQ(d.LBColDoc->Enabled(), d.CBColDoc->Enabled());
    EXPECT_EQ(d.LBColTip->Enabled(), d.CBColTip->Enabled());
    EXPECT_TRUE(d.LbEligeCol->Enabled() && d.LbColTxt->Enabled() && d.CBColTxt->Enabled() &&
                d.BtCancelar->Enabled());
    return {Show(*d.CBColTxt), Show(*d.CBColDoc), Show(*d.CBColTip), d.BtAceptar->Enabled()};
}

// The user picks an item in each box, in turn.
void Pick(TEligeCol& d, const Columns& items) {
    // PickItem returns false when the box does not take the pick, as a disabled box does.
    EXPECT_TRUE(drv::PickItem(*d.CBColTxt, items.text));
    EXPECT_TRUE(drv::PickItem(*d.CBColDoc, items.doc));
    EXPECT_TRUE(drv::PickItem(*d.CBColTip, items.type));
}

// All headers are listed in the first box with none chosen, the later boxes are disabled and
// empty, and OK is off.
const View kNothingChosen{"A|B|C", "off:", "off:", false};

class ColumnChooserTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        drv::Reset();
        // These are the seven text keys that the dialog asks the host for.
        host.Texts = {{"SelColsDlg", u"Select columns"}, {"ChooseCol", u"Choose the columns"},
                      {"ColTxt", u"Text column"},        {"ColDoc", u"Document column"},
                      {"ColType", u"Type column"},       {"BtnOk", u"OK"},
                      {"BtnCancel", u"Cancel"}};
        BindHostApi();
        // The handle is checked on every get_text call that the dialog makes.
        PluginHandle = 31;
    }
    void TearDown() override {
        // Pending messages are processed first, so an answer still queued at the end really went
        // unused.
        drv::ProcessMessages();
        EXPECT_EQ(drv::PendingAnswers(), 0) << "a scripted answer was never used";
    }

    // Each call writes a new numbered file, so the workbooks of one test do not overwrite one
    // another.
    UnicodeString Book(const Headers& headers) {
        return FromUtf8(
            WriteHeaderWorkbook(folder.Path("book" + std::to_string(++books) + ".xlsx"), headers));
    }

    std::unique_ptr<TEligeCol> Chooser(const Headers& headers,
                                       std::optional<Columns> previous = std::nullopt) {
        return Open(Book(headers), previous);
    }

    std::unique_ptr<TEligeCol> Open(const UnicodeString& path, std::optional<Columns> previous) {
        DatosDoc entry;
        if (previous) {
            entry.Value = previous->text;
            entry.Doc = previous->doc;
            entry.Type = previous->type;
        }
        // The dialog is given a null entry when nothing is remembered.
        return std::make_unique<TEligeCol>(&owner, path.c_str(), previous ? &entry : nullptr);
    }

    // Shows the dialog modally with the user acting inside its loop.
    TModalResult Run(TEligeCol& dialog, const std::function<void(TEligeCol&)>& user) {
        // The queued answer runs inside ShowModal's loop, where it plays the user and must close
        // the dialog.
        drv::AnswerModalForm([&](TForm&) { user(dialog); });
        return dialog.ShowModal();
    }

    // Owns the dialogs. Its component count shows whether a failed open left a dialog behind.
    TForm owner{nullptr};
    TempFolder folder;
    int books = 0;
};

TEST_F(ColumnChooserTest, TheFormHasThePlacesAndSettingsOfItsResource) {
    auto d = Chooser({"A", "B", "C"});
    EXPECT_EQ(d->Owner(), &owner);
    EXPECT_EQ(d->PopupMode, pmExplicit);
    EXPECT_EQ(d->PopupParent, &owner) << "the owning form's window owns the dialog's";
    EXPECT_EQ(d->BorderStyle(), bsDialog);
    EXPECT_EQ(d->ClientWidth(), 448);
    EXPECT_EQ(d->ClientHeight(), 176);
    EXPECT_EQ(d->Position, poDesktopCenter);
    EXPECT_EQ(d->Color, clBtnFace);
    EXPECT_EQ(d->Font->Name(), u"Tahoma");
    EXPECT_EQ(d->Font->Height(), -11);
    EXPECT_EQ(d->Font->Color(), clWindowText);
    EXPECT_TRUE(static_cast<bool>(d->OnShow));

    struct Place {
        TControl* control;
        // These values come from the form resource.
        int left, top, width, height;  // -1: the size follows the caption
        TAnchors anchors;
        int tabOrder;
    };
    const TAnchors topLeft = akLeft | akTop;
    const TAnchors topRight = akTop | akRight;
    const Place places[] = {
        {d->LbEligeCol, 8, 8, 432, 19, akLeft | akTop | akRight, -1},
        {d->LbColTxt, 8, 39, -1, -1, topLeft, -1},
        {d->LBColDoc, 8, 75, -1, -1, topLeft, -1},
        {d->LBColTip, 8, 111, -1, -1, topLeft, -1},
        {d->CBColTxt, 158, 36, 282, 21, topRight, 0},
        {d->CBColDoc, 158, 72, 282, 21, topRight, 1},
        {d->CBColTip, 158, 108, 282, 21, topRight, 2},
        {d->BtAceptar, 145, 144, 76, 24, topLeft, 3},
        {d->BtCancelar, 227, 144, 76, 24, topLeft, 4},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(ToUtf8(p.control->Caption()));
        EXPECT_EQ(p.control->Parent(), d.get());
        EXPECT_EQ(p.control->Left(), p.left);
        EXPECT_EQ(p.control->Top(), p.top);
        // A width of -1 marks a label that sizes itself to its caption, so its size is not
        // checked.
        if (p.width >= 0) {
            EXPECT_EQ(p.control->Width(), p.width);
            EXPECT_EQ(p.control->Height(), p.height);
        }
        EXPECT_EQ(p.control->Anchors, p.anchors);
        EXPECT_EQ(p.control->TabOrder, p.tabOrder);
    }
    EXPECT_FALSE(d->LbEligeCol->AutoSize());
    EXPECT_EQ(d->LbEligeCol->Alignment(), taCenter);
    EXPECT_EQ(d->LbColTxt->FocusControl, d->CBColTxt);
    EXPECT_EQ(d->LBColDoc->FocusControl, d->CBColDoc);
    EXPECT_EQ(d->LBColTip->FocusControl, d->CBColTip);
    for (const TComboBox* box : {d->CBColTxt, d->CBColDoc, d->CBColTip}) {
        EXPECT_EQ(box->Style, csDropDownList);
    }
    EXPECT_TRUE(d->BtAceptar->Default());
    EXPECT_FALSE(d->BtAceptar->Cancel);
    EXPECT_EQ(d->BtAceptar->ModalResult, mrOk);
    EXPECT_FALSE(d->BtCancelar->Default());
    EXPECT_TRUE(d->BtCancelar->Cancel);
    EXPECT_EQ(d->BtCancelar->ModalResult, mrCancel);
    EXPECT_EQ(Look(*d), kNothingChosen);
    EXPECT_EQ(Chosen(*d), (Columns{-1, -1, -1}));

    // Without a form as its owner the dialog has no popup parent.
    TEligeCol alone(nullptr, Book({"A"}).c_str(), nullptr);
    EXPECT_EQ(alone.PopupParent, nullptr);
}

TEST_F(ColumnChooserTest, CaptionsComeFromSevenTextsInOrderAndAMissingOneIsEmpty) {
    host.Texts.erase("ColDoc");
    auto d = Chooser({"A", "B", "C"});
    std::vector<std::string> keys;
    // The only host calls that building the dialog makes are these get_text calls.
    for (const hostkit::HostCall& call : host.Calls) {
        ASSERT_EQ(call.Function, "get_text");
        EXPECT_EQ(call.Handle, 31);
        keys.push_back(call.Key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"SelColsDlg", "ChooseCol", "ColTxt", "ColDoc",
                                              "ColType", "BtnOk", "BtnCancel"}));
    EXPECT_EQ(d->Caption(), u"Select columns");
    EXPECT_EQ(d->LbEligeCol->Caption(), u"Choose the columns");
    EXPECT_EQ(d->LbColTxt->Caption(), u"Text column");
    // ColDoc was erased, so this label is empty.
    EXPECT_EQ(d->LBColDoc->Caption(), u"");
    EXPECT_EQ(d->LBColTip->Caption(), u"Type column");
    EXPECT_EQ(d->BtAceptar->Caption(), u"OK");
    EXPECT_EQ(d->BtCancelar->Caption(), u"Cancel");
}

TEST_F(ColumnChooserTest, TheDialogOpensInTheStateThatTheListedRememberedColumnsReach) {
    const Headers abc{"A", "B", "C"};
    const Headers abac{"A", "B", "A", "C"};
    struct Case {
        const char* what;
        Headers headers;
        std::optional<Columns> previous;
        View view;
    };
    // With the headers A, B, A, C, picking the first A removes both A texts from the document box,
    // which leaves B|C. A remembered document column 2 is an A, so it is not offered, and the type
    // box stays off. " Doc " counts as Doc. Once Doc and x are chosen, the type box is enabled but
    // has no item left, so it shows "". In the last case, empty cells show as U and are left out
    // of the later boxes like any other chosen text.
    const Case cases[] = {
        {"nothing remembered", abc, std::nullopt, kNothingChosen},
        {"all three listed", abc, Columns{1, 0, 2}, {"A|*B|C", "*A|C", "*C", true}},
        {"text column beyond the sheet", abc, Columns{7, 0, 2}, kNothingChosen},
        {"document column beyond the sheet",
         abc,
         Columns{1, 5, 2},
         {"A|*B|C", "A|C", "off:", false}},
        {"preselection goes by column number",
         abac,
         Columns{0, 1, 3},
         {"*A|B|A|C", "*B|C", "*C", true}},
        {"the later A", abac, Columns{2, 1, 3}, {"A|B|*A|C", "*B|C", "*C", true}},
        {"a document column left out by its text",
         abac,
         Columns{0, 2, 3},
         {"*A|B|A|C", "B|C", "off:", false}},
        {"case-sensitive texts",
         {"Doc", "doc", "x"},
         Columns{0, 1, 2},
         {"*Doc|doc|x", "*doc|x", "*x", true}},
        {"a trimmed header equals the plain one",
         {"Doc", " Doc ", "x"},
         Columns{0, 2, 1},
         {"*Doc|Doc|x", "*x", "", false}},
        {"two texts only: the type box stays empty",
         {"A", "B", "A"},
         Columns{0, 1, 2},
         {"*A|B|A", "*B", "", false}},
        {"empty header cells",
         {"A", std::nullopt, "B", std::nullopt},
         Columns{1, 0, 2},
         {"A|*" + U + "|B|" + U, "*A|B", "*B", true}},
    };
    for (const Case& c : cases) {
        auto d = Chooser(c.headers, c.previous);
        EXPECT_EQ(Look(*d), c.view) << c.what;
        if (c.previous) {
            // The fields still hold the remembered columns even where the view rejected them.
            EXPECT_EQ(Chosen(*d), *c.previous) << c.what << ": the fields change only on OK";
        }
    }
}

TEST_F(ColumnChooserTest, EachPickFillsTheNextBoxWithTheTextsNotChosenYet) {
    auto d = Chooser({"A", "B", "C"});
    std::vector<View> views;
    EXPECT_EQ(Run(*d,
                  [&](TEligeCol& dialog) {
                      // Before a text is chosen, the document box is disabled and refuses the
                      // pick.
                      EXPECT_FALSE(drv::PickItem(*dialog.CBColDoc, 0)) << "disabled until then";
                      drv::PickItem(*dialog.CBColTxt, 1);
                      views.push_back(Look(dialog));
                      drv::PickItem(*dialog.CBColDoc, 0);
                      views.push_back(Look(dialog));
                      drv::PickItem(*dialog.CBColTip, 0);
                      views.push_back(Look(dialog));
                      drv::Click(*dialog.BtAceptar);
                  }),
              mrOk);
    EXPECT_EQ(views, (std::vector<View>{{"A|*B|C", "A|C", "off:", false},
                                        {"A|*B|C", "*A|C", "C", false},
                                        {"A|*B|C", "*A|C", "*C", true}}));
    EXPECT_EQ(Chosen(*d), (Columns{1, 0, 2}));
}

TEST_F(ColumnChooserTest, OkStoresTheLastColumnOfEachChosenText) {
    const Headers abac{"A", "B", "A", "C"};
    struct Case {
        const char* what;
        Headers headers;
        std::optional<Columns> previous;
        std::optional<Columns> picks;  // item indexes; none: OK at once
        Columns stored;
    };
    // Picks are item indexes and the stored values are sheet columns. In the first case, item 0 is
    // A and stores its last column, 2; then B stores 1 and C stores 3. In the last case, item 1 is
    // the first empty cell, which stores the last empty column, 3; C stores 4 and A stores 0.
    const Case cases[] = {
        {"the first of two A picked", abac, std::nullopt, Columns{0, 0, 0}, {2, 1, 3}},
        {"the first A remembered", abac, Columns{0, 1, 3}, std::nullopt, {2, 1, 3}},
        {"the first of two empty headers picked",
         {"A", std::nullopt, "B", std::nullopt, "C"},
         std::nullopt,
         Columns{1, 2, 0},
         {3, 4, 0}},
    };
    for (const Case& c : cases) {
        auto d = Chooser(c.headers, c.previous);
        EXPECT_EQ(Run(*d,
                      [&](TEligeCol& dialog) {
                          if (c.picks) {
                              Pick(dialog, *c.picks);
                          }
                          // Enter triggers the default button, OK.
                          drv::PressEnter(dialog);
                      }),
                  mrOk)
            << c.what;
        EXPECT_EQ(Chosen(*d), c.stored) << c.what;
    }
}

TEST_F(ColumnChooserTest, ANewTextColumnRebuildsTheLaterBoxesAndDropsTheUsersPicks) {
    auto fresh = Chooser({"A", "B", "C"});
    fresh->Show();
    Pick(*fresh, {1, 0, 0});
    ASSERT_TRUE(Look(*fresh).ok);
    // Choosing C rebuilds the document box as A|B with nothing chosen, and the type box goes off.
    drv::PickItem(*fresh->CBColTxt, 2);
    EXPECT_EQ(Look(*fresh), (View{"A|B|*C", "A|B", "off:", false}));

    // The remembered document column is chosen again; the type box follows its own rule.
    auto remembered = Chooser({"A", "B", "C"}, Columns{1, 0, 2});
    remembered->Show();
    drv::PickItem(*remembered->CBColTxt, 2);
    // The remembered document column 0, A, is chosen again. The type box lists B but picks
    // nothing, because its remembered column 2 holds C, which is now the text.
    EXPECT_EQ(Look(*remembered), (View{"A|B|*C", "*A|B", "B", false}));
    drv::PickItem(*remembered->CBColTxt, 1);
    // Going back to B restores all three remembered columns and enables OK.
    EXPECT_EQ(Look(*remembered), (View{"A|*B|C", "*A|C", "*C", true}));
}

TEST_F(ColumnChooserTest, CancelEscAndTheCloseBoxGiveTwoAndKeepTheRememberedColumns) {
    const std::pair<const char*, std::function<void(TEligeCol&)>> roads[] = {
        {"Cancel", [](TEligeCol& d) { drv::Click(*d.BtCancelar); }},
        {"Esc", [](TEligeCol& d) { drv::PressEscape(d); }},
        {"close box", [](TEligeCol& d) { drv::CloseBox(d); }},
    };
    for (const auto& [road, close] : roads) {
        auto d = Chooser({"A", "B", "C"}, Columns{1, 0, 2});
        EXPECT_EQ(Run(*d,
                      [&](TEligeCol& dialog) {
                          // These picks are made before closing and must not reach the fields.
                          Pick(dialog, {0, 0, 0});
                          close(dialog);
                      }),
                  mrCancel)
            << road;
        EXPECT_EQ(Chosen(*d), (Columns{1, 0, 2})) << road;
    }
}

TEST_F(ColumnChooserTest, EverySheetColumnIsOfferedAlsoForNoneOrOne) {
    // An empty header row leaves the first box with no items.
    EXPECT_EQ(Chooser({})->CBColTxt->Items->Count(), 0);
    auto one = Chooser({"Only"}, Columns{0, 1, 2});
    // With a single column, the document box is enabled but empty once the text is chosen, and the
    // type box stays off.
    EXPECT_EQ(Look(*one), (View{"*Only", "", "off:", false}));
}

// The format's widest header row: every column is offered, and the last ones can be chosen.
TEST_F(ColumnChooserTest, AllSixteenThousandColumnsOfAFullRowAreOfferedAndTheLastChosen) {
    Headers headers;
    // 16384 is the widest row that XLSX allows, so picking near the end reaches its last columns.
    for (int column = 1; column <= 16384; ++column) {
        headers.push_back("H" + std::to_string(column));
    }
    auto d = Chooser(headers);
    EXPECT_EQ(d->CBColTxt->Items->Count(), 16384);
    EXPECT_EQ(Run(*d,
                  [&](TEligeCol& dialog) {
                      Pick(dialog, {16383, 16382, 16381});
                      drv::Click(*dialog.BtAceptar);
                  }),
              mrOk);
    EXPECT_EQ(Chosen(*d), (Columns{16383, 16382, 16381}));
}

TEST_F(ColumnChooserTest, AWorkbookThatCannotBeReadRaisesAndLeavesNoDialog) {
    std::filesystem::create_directory(folder.Path("folder.xlsx"));
    testzip::Package noSheets = testzip::Package::OneSheet("");
    noSheets.sheets.clear();
    // The four cases are an HTML page under an xlsx name, a missing file, a folder, and a package
    // with no sheet.
    const UnicodeString paths[] = {
        folder.Write("page.xlsx", "<html><table></table></html>"), folder.File("missing.xlsx"),
        folder.File("folder.xlsx"),
        folder.Write("nosheets.xlsx", noSheets.Zip()),  // opens; sheet 1 is missing
    };
    for (const UnicodeString& path : paths) {
        // Each case throws EXlsError, and no half-built dialog stays among the owner's components.
        EXPECT_THROW(Open(path, Columns{1, 0, 2}), EXlsError) << ToUtf8(path);
        EXPECT_EQ(owner.ComponentCount(), 0) << ToUtf8(path);
    }
    // No failed open sets the global dialog pointer.
    EXPECT_EQ(EligeCol, nullptr);
}

TEST_F(ColumnChooserTest, APathOutsideTheAnsiCodePageOpensAsGiven) {
    // The folder name holds non-ASCII UTF-8 characters. The workbook must open by its wide path
    // and show the remembered picks.
    const std::string name =
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA \xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 \xE5\x8C\x97\xE4\xBA\xAC";
    std::filesystem::create_directory(folder.Path(name));
    UnicodeString path =
        FromUtf8(WriteHeaderWorkbook(folder.Path(name + "/links.xlsx"), {"A", "B", "C"}));
    auto d = Open(path, Columns{1, 0, 2});
    EXPECT_EQ(Look(*d), (View{"A|*B|C", "*A|C", "*C", true}));
}

}  // namespace
