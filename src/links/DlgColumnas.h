#pragma once

#include <cstdint>
#include <initializer_list>

#include "common/DatosDoc.h"
#include "common/MiLista.h"
#include "platform/ui/Ui.h"

// One header cell of the workbook: its 0-based column and its text.
class TDatosExcel : public TObject {
public:
    std::int32_t Column = 0;
    UnicodeString Header;

    TDatosExcel() = default;
    ~TDatosExcel() override = default;
};

// The column chooser: three cascading choices of the workbook's columns for the identifying
// texts, the documents and the types. Built from the header row of sheet 1; the owner, the main
// window, is also its popup parent, so that it stays in front of the stay-on-top main window.
class TEligeCol : public TForm {
public:
    TLabel* LbEligeCol = nullptr;
    TLabel* LbColTxt = nullptr;
    TLabel* LBColDoc = nullptr;
    TLabel* LBColTip = nullptr;
    TComboBox* CBColTxt = nullptr;
    TComboBox* CBColDoc = nullptr;
    TComboBox* CBColTip = nullptr;
    TButton* BtAceptar = nullptr;
    TButton* BtCancelar = nullptr;

    // Raises the workbook reader's error when the file cannot be read; no dialog remains then.
    TEligeCol(TComponent* AOwner, const char16_t* path, const DatosDoc* previous);
    ~TEligeCol() override;

    void CBColTxtChange(TObject* Sender);
    void CBColDocChange(TObject* Sender);
    void CBColTipChange(TObject* Sender);
    void BtAceptarClick(TObject* Sender);
    void FormShow(TObject* Sender);

    // The remembered choice (or -1) until OK, the user's choice after it.
    std::int32_t TextColumn = -1;
    std::int32_t DocColumn = -1;
    std::int32_t TypeColumn = -1;
    // One record per column of sheet 1, in column order.
    TMiLista<TDatosExcel>* Headers = nullptr;

private:
    void BuildForm();
    void SetCaptions();
    void ReadHeaderRow(const char16_t* path);
    // Offers in `next` every header whose text is none of `taken`, once `chosen` has a choice.
    void FillNextBox(const TComboBox& chosen, TLabel& label, TComboBox& next,
                     std::int32_t remembered, std::initializer_list<UnicodeString> taken);
    void FreeHeaders();
};

// The chooser of the current workbook choice, or none.
extern TEligeCol* EligeCol;
