/*
 * Sets up the main window's frame and places its controls at fixed pixel positions for 96 pixels
 * per inch, then scales them to the screen. The form owns the labels, the top bar of five glyph
 * buttons, the document grid, the workbook dialog, the two-glyph image list and the visibility
 * timer. Each event is a lambda that captures this and forwards to the member handler of the same
 * role, so the handlers always run on the form that built them.
 */
#include "hostapi/PluginState.h"
#include "links/FormLayout.h"
#include "window/GridColumns.h"
#include "window/LumavarVent.h"

namespace {

// Loads a PNG by resource name from DllInstance and converts it to a bitmap, because the buttons
// and the image list take TBitmap.
TBitmap Picture(const char16_t* resource) {
    TPngImage png;
    png.LoadFromResourceName(DllInstance, resource);
    TBitmap picture;
    picture.Assign(png);
    return picture;
}

// A value label sized to its text whose text ends at the right edge, 8 pixels from the client
// area's right edge, wherever its text makes it start.
TLabel* NewValueLabel(TVentLumavar* form, int top) {
    // The client area is 640 wide, so the right edge sits at 632. A label 40 pixels wide gets left
    // 592 and ends at 632, and the right anchor keeps that 8-pixel margin as the window widens.
    TLabel* label = layout::PlaceLabel(form, u"-", 0, top);
    label->SetAlignment(taRightJustify);
    label->SetLeft(632 - label->Width());
    label->Anchors = akTop | akRight;
    label->SetShowHint(true);
    return label;
}

TBitBtn* NewBarButton(TVentLumavar* form, TPanel* bar, int left, int tabOrder, bool wordWrap,
                      const char16_t* glyph, TNotifyEvent onClick) {
    // Each button is 120 by 54, the bar's full height. Lefts of 0, 120, 240, 360 and 480 fill 600
    // of the bar's pixels.
    auto* button = layout::Place<TBitBtn>(form, bar, left, 0, 120, 54);
    button->TabOrder = tabOrder;
    button->SetWordWrap(wordWrap);
    TBitmap picture = Picture(glyph);
    button->SetGlyph(&picture);
    button->OnClick = std::move(onClick);
    return button;
}

}  // namespace

void TVentLumavar::BuildForm() {
    SetBorderStyle(bsSizeToolWin);
    BorderIcons = biSystemMenu | biMinimize;
    FormStyle = fsStayOnTop;
    Color = clBtnFace;
    PixelsPerInch = 96;
    SetClientSize(640, 382);
    // These are the least size that the saved width and height in PlaceOnScreen can take; a
    // smaller saved size is raised to it.
    SetConstraints({648, 408});

    LbIfc = layout::PlaceLabel(this, u"IFC file:", 8, 62);
    ValIfc = NewValueLabel(this, 62);
    LbExcel = layout::PlaceLabel(this, u"Workbook:", 8, 90);
    ValExcel = NewValueLabel(this, 90);
    LbEntSelec = layout::PlaceLabel(this, u"Selected elements:", 8, 118);
    // With AutoSize off, the count keeps a fixed 50-pixel box from 582 to 632, ending at the same
    // edge as the value labels, so a longer number does not move the label.
    ValEntSelec = layout::PlaceLabel(this, u"0", 582, 118);
    ValEntSelec->SetAutoSize(false);
    ValEntSelec->SetBounds(582, 118, 50, 19);
    ValEntSelec->SetAlignment(taRightJustify);
    ValEntSelec->Anchors = akTop | akRight;

    PnlBotones = new TPanel(this);
    PnlBotones->SetParent(this);
    PnlBotones->SetHeight(54);
    PnlBotones->SetAlign(alTop);
    PnlBotones->TabOrder = 1;
    BtCerrar = NewBarButton(this, PnlBotones, 0, 0, false, u"GLYPH_CERRAR",
                            [this](TObject* sender) { BtCerrarClick(sender); });
    BtExcel = NewBarButton(this, PnlBotones, 120, 1, true, u"GLYPH_EXCEL",
                           [this](TObject* sender) { BtExcelClick(sender); });
    BtExcel->SetEnabled(false);
    // Tab order 3, while BtSobre to its right has 2, so tabbing visits this button after BtSobre.
    // Its starting glyph is image 0, the one TakeModeLooks gives outside all-documents mode.
    BtTodoParte = NewBarButton(this, PnlBotones, 240, 3, true, u"TODOPARTE_0",
                               [this](TObject* sender) { BtTodoParteClick(sender); });
    BtSobre = NewBarButton(this, PnlBotones, 360, 2, true, u"GLYPH_SOBRE",
                           [this](TObject* sender) { BtSobreClick(sender); });
    BtAyuda = NewBarButton(this, PnlBotones, 480, 4, true, u"GLYPH_AYUDA",
                           [this](TObject* sender) { BtAyudaClick(sender); });

    // 8 plus 624 also ends at 632. goRowSelect makes a click choose the whole row, and
    // goFixedRowClick passes header clicks to OnFixedCellClick.
    GrdDocs = layout::Place<TStringGrid>(this, this, 8, 146, 624, 220);
    GrdDocs->Anchors = akLeft | akTop | akRight | akBottom;
    GrdDocs->TabOrder = 0;
    GrdDocs->SetColCount(kGridColumnCount);
    GrdDocs->SetDefaultColWidth(150);
    GrdDocs->SetRowCount(80);
    GrdDocs->SetFixedRows(1);
    GrdDocs->DrawingStyle = gdsGradient;
    GrdDocs->GradientEndColor = clBtnFace;
    GrdDocs->Options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goColSizing |
                       goRowSelect | goFixedRowClick;
    GrdDocs->OnDblClick = [this](TObject* sender) { GrdDocsDblClick(sender); };
    GrdDocs->OnDrawCell = [this](TObject* sender, int col, int row, TRect rect,
                                 TGridDrawState state) {
        GrdDocsDrawCell(sender, col, row, rect, state);
    };
    GrdDocs->OnFixedCellClick = [this](TObject* sender, int col, int row) {
        GrdDocsFixedCellClick(sender, col, row);
    };
    GrdDocs->OnSelectCell = [this](TObject* sender, int col, int row, bool& canSelect) {
        GrdDocsSelectCell(sender, col, row, canSelect);
    };

    ODExcel = new TOpenDialog(this);
    ODExcel->DefaultExt = u"xls";
    ODExcel->Options = ofReadOnly | ofHideReadOnly | ofNoChangeDir | ofEnableSizing;

    ILTodoParte = new TImageList(this);
    ILTodoParte->Width = 32;
    ILTodoParte->Height = 32;
    // Index 0 and index 1 are the two glyphs that TakeModeLooks picks: 1 in all-documents mode, 0
    // otherwise.
    for (const char16_t* resource : {u"TODOPARTE_0", u"TODOPARTE_1"}) {
        TBitmap picture = Picture(resource);
        ILTodoParte->Add(&picture);
    }

    RljMinimiza = new TTimer(this);
    // The timer stays off until the constructor finishes and the destructor turns it off first.
    // Every 100 ms it makes the window follow the host window's visibility.
    RljMinimiza->SetEnabled(false);
    RljMinimiza->SetInterval(100);
    RljMinimiza->OnTimer = [this](TObject* sender) { RljMinimizaTimer(sender); };

    ScaleToScreen();

    // Bound last: the form has its size now, and a resize must find the grid.
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnResize = [this](TObject* sender) { FormResize(sender); };
}
