/*
 * The column chooser reads the header row of a workbook's first sheet into records, one per
 * column, and offers the header texts in three cascading combo boxes. A change in one box refills
 * the next box without the texts already taken and then re-checks the following box. OK is enabled
 * only once the type box has a choice. The OK click maps the three chosen texts back to 0-based
 * column numbers in TextColumn, DocColumn and TypeColumn. Remembered columns from a previous
 * choice preselect their entries while the boxes fill.
 */
#include "links/DlgColumnas.h"

#include <algorithm>
#include <memory>

#include "hostapi/HostApi.h"
#include "links/FormLayout.h"
#include "links/LinkTable.h"
#include "platform/sheet/XlsFile.h"

// Cleared by the destructor when it still points at the chooser being freed.
TEligeCol* EligeCol = nullptr;

namespace {

using layout::Place;

TLabel* ColumnLabel(TEligeCol* form, int top, int width, TComboBox* box, bool enabled) {
    TLabel* label = Place<TLabel>(form, form, 8, top, width, 13);
    // The label's accelerator focuses its box; each label starts enabled exactly when its box
    // does.
    label->FocusControl = box;
    label->SetEnabled(enabled);
    return label;
}

TComboBox* ColumnBox(TEligeCol* form, int top, int tabOrder, bool enabled) {
    TComboBox* box = Place<TComboBox>(form, form, 158, top, 282, 21);
    // Drop-down list: only the offered header texts can be chosen, never typed text.
    box->Style = csDropDownList;
    // Anchored right, so a wider dialog keeps the boxes against its right edge.
    box->Anchors = akTop | akRight;
    box->TabOrder = tabOrder;
    box->SetEnabled(enabled);
    return box;
}

}  // namespace

TEligeCol::TEligeCol(TComponent* AOwner, const char16_t* path, const DatosDoc* previous)
    : TForm(AOwner) {
    // Built first: SetCaptions and ReadHeaderRow write into the controls made here.
    BuildForm();
    // Without a previous choice all three columns stay -1 and nothing is preselected.
    if (previous != nullptr) {
        TextColumn = previous->Value;
        DocColumn = previous->Doc;
        TypeColumn = previous->Type;
    }
    SetCaptions();
    Headers = new TMiLista<TDatosExcel>();
    // The list does not free its records; FreeHeaders does, in the destructor and on a failed
    // construction.
    Headers->OwnsObjects = false;
    // The destructor does not run for a constructor that raises: the form's own destruction
    // frees the controls, the records are ours to free.
    try {
        ReadHeaderRow(path);
        // A remembered text column was preselected, so the cascade fills the document and type
        // boxes now, as a user's change would.
        if (CBColTxt->ItemIndex() >= 0) {
            CBColTxtChange(this);
        }
        AfterConstruction();
    } catch (...) {
        FreeHeaders();
        throw;
    }
}

TEligeCol::~TEligeCol() {
    FreeHeaders();
    // A chooser that goes with its owner, the main window, while it is shown (the plug-in's
    // unload) leaves the click nothing to delete again.
    if (EligeCol == this) {
        EligeCol = nullptr;
    }
}

void TEligeCol::BuildForm() {
    layout::DialogFrame(*this, bsDialog, 448, 176, clBtnFace);
    Font->SetColor(clWindowText);
    Position = poDesktopCenter;
    // Owned by the main window's window, so that it stays in front of that stay-on-top window.
    PopupMode = pmExplicit;
    PopupParent = dynamic_cast<TForm*>(Owner());
    OnShow = [this](TObject* sender) { FormShow(sender); };

    LbEligeCol = Place<TLabel>(this, this, 8, 8, 432, 19);
    LbEligeCol->SetAutoSize(false);
    LbEligeCol->SetAlignment(taCenter);
    LbEligeCol->Anchors = akLeft | akTop | akRight;

    // Only the text box starts enabled; the other two open as the cascade fills them. Tab orders
    // run 0 to 4 down the dialog to the buttons.
    CBColTxt = ColumnBox(this, 36, 0, true);
    CBColDoc = ColumnBox(this, 72, 1, false);
    CBColTip = ColumnBox(this, 108, 2, false);
    LbColTxt = ColumnLabel(this, 39, 94, CBColTxt, true);
    LBColDoc = ColumnLabel(this, 75, 121, CBColDoc, false);
    LBColTip = ColumnLabel(this, 111, 86, CBColTip, false);
    CBColTxt->OnChange = [this](TObject* sender) { CBColTxtChange(sender); };
    CBColDoc->OnChange = [this](TObject* sender) { CBColDocChange(sender); };
    CBColTip->OnChange = [this](TObject* sender) { CBColTipChange(sender); };

    BtAceptar = Place<TButton>(this, this, 145, 144, 76, 24);
    BtAceptar->SetDefault(true);
    // Stays disabled until CBColTipChange sees a type choice.
    BtAceptar->SetEnabled(false);
    // mrOk closes the modal dialog after OnClick has stored the columns.
    BtAceptar->ModalResult = mrOk;
    BtAceptar->TabOrder = 3;
    BtAceptar->OnClick = [this](TObject* sender) { BtAceptarClick(sender); };

    BtCancelar = Place<TButton>(this, this, 227, 144, 76, 24);
    // Esc acts as Cancel, leaving the remembered columns untouched.
    BtCancelar->Cancel = true;
    BtCancelar->ModalResult = mrCancel;
    BtCancelar->TabOrder = 4;
    ScaleToScreen();
}

void TEligeCol::SetCaptions() {
    SetCaption(LanguageText("SelColsDlg"));
    LbEligeCol->SetCaption(LanguageText("ChooseCol"));
    LbColTxt->SetCaption(LanguageText("ColTxt"));
    LBColDoc->SetCaption(LanguageText("ColDoc"));
    LBColTip->SetCaption(LanguageText("ColType"));
    BtAceptar->SetCaption(LanguageText("BtnOk"));
    BtCancelar->SetCaption(LanguageText("BtnCancel"));
}

// The wide path is opened as it is: a trip through the ANSI code page would lose the
// characters that the code page lacks, and such a workbook could never be opened.
void TEligeCol::ReadHeaderRow(const char16_t* path) {
    // The reader is freed on every exit, also when a read raises.
    auto workbook = std::make_unique<TXlsFile>(TextOrEmpty(path));
    workbook->SelectSheet(1);
    const int columns = workbook->SheetColumnCount();
    for (int column = 1; column <= columns; ++column) {
        auto record = std::make_unique<TDatosExcel>();
        record->Header = CellText(workbook->CellValueAt(1, column));
        // The sheet's columns count from 1 and the records from 0: the third column, C, gets
        // Column 2.
        record->Column = column - 1;
        TDatosExcel* header = record.get();
        Headers->Add(record.release());
        CBColTxt->Items->Add(header->Header);
        // Every column is added in order, so a remembered 2 selects the third item; -1 never
        // matches.
        if (TextColumn >= 0 && TextColumn == header->Column) {
            CBColTxt->SetItemIndex(CBColTxt->Items->Count() - 1);
        }
    }
}

void TEligeCol::FillNextBox(const TComboBox& chosen, TLabel& label, TComboBox& next,
                            std::int32_t remembered, std::initializer_list<UnicodeString> taken) {
    // Emptied first; a refill would otherwise repeat entries, and an empty box also has ItemIndex
    // -1.
    next.Clear();
    if (chosen.ItemIndex() < 0) {
        label.SetEnabled(false);
        next.SetEnabled(false);
        return;
    }
    label.SetEnabled(true);
    for (int i = 0; i < Headers->Count(); ++i) {
        const TDatosExcel* header = Headers->Item(i);
        // Matched by text: with headers Id, Doc, Id and Id taken, only Doc is offered, so both Id
        // columns drop out.
        if (std::find(taken.begin(), taken.end(), header->Header) != taken.end()) {
            continue;
        }
        next.Items->Add(header->Header);
        if (remembered >= 0 && remembered == header->Column) {
            next.SetItemIndex(next.Items->Count() - 1);
        }
    }
    // Enabled only after filling, even when every header was taken and the box is empty.
    next.SetEnabled(true);
}

void TEligeCol::CBColTxtChange(TObject*) {
    FillNextBox(*CBColTxt, *LBColDoc, *CBColDoc, DocColumn, {CBColTxt->Text()});
    // Carries the cascade on: the type box is refilled for the new document box, then OK is
    // re-checked.
    CBColDocChange(this);
}

void TEligeCol::CBColDocChange(TObject*) {
    FillNextBox(*CBColDoc, *LBColTip, *CBColTip, TypeColumn, {CBColTxt->Text(), CBColDoc->Text()});
    CBColTipChange(this);
}

void TEligeCol::CBColTipChange(TObject*) {
    // A type choice implies document and text choices, since each box is empty while the box
    // before it has none.
    BtAceptar->SetEnabled(CBColTip->ItemIndex() >= 0);
}

// A column is known by its header text: of equal texts the last column is the one stored.
void TEligeCol::BtAceptarClick(TObject*) {
    const UnicodeString text = CBColTxt->Text();
    const UnicodeString doc = CBColDoc->Text();
    const UnicodeString type = CBColTip->Text();
    // Each box excludes the texts before it, so a header matches at most one branch. With headers
    // Id, Doc, Id and Id chosen, TextColumn ends as 2.
    for (int i = 0; i < Headers->Count(); ++i) {
        const TDatosExcel* header = Headers->Item(i);
        if (header->Header == text) {
            TextColumn = header->Column;
        } else if (header->Header == doc) {
            DocColumn = header->Column;
        } else if (header->Header == type) {
            TypeColumn = header->Column;
        }
    }
}

void TEligeCol::FormShow(TObject*) {
    BringToFront();
}

void TEligeCol::FreeHeaders() {
    DeleteList(Headers);
}
