#include <algorithm>
#include <climits>

#include "history/WorkbookHistory.h"
#include "hostapi/HostApi.h"
#include "hostapi/HostReentry.h"
#include "hostapi/PluginState.h"
#include "hostapi/WindowWork.h"
#include "links/LinkTable.h"
#include "platform/os/Shell.h"
#include "platform/os/WindowState.h"
#include "platform/os/WindowsConstants.h"
#include "window/EventWait.h"
#include "window/GridColumns.h"
#include "window/LumavarVent.h"

TVentLumavar::TVentLumavar(TComponent* AOwner) : TForm(AOwner) {
    BuildForm();
    Application->Handle = os::ForegroundWindow();

    Rows = new TMiLista<ValColumnas>();
    Rows->OwnsObjects = false;
    try {
        InitialGridWidth = GrdDocs->Width();
        GridSlack = InitialGridWidth - GrdDocs->ColWidths(kFeatureColumn) -
                    GrdDocs->ColWidths(kTextColumn) - GrdDocs->ColWidths(kDocumentColumn) -
                    GrdDocs->ColWidths(kTypeColumn);
        SortState = 0;
        SetCaption(TextOrEmpty(PluginInfoCopy.Description));

        LbIfc->SetCaption(LanguageText("IFCFile"));
        LbExcel->SetCaption(LanguageText("ExcelFile"));
        LbEntSelec->SetCaption(LanguageText("SelectedItem"));
        BtCerrar->SetCaption(LanguageText("MenuClose"));
        BtExcel->SetCaption(LanguageText("MenuExcel"));
        BtTodoParte->SetCaption(LanguageText("AllDocs"));
        BtSobre->SetCaption(LanguageText("MenuAbout"));
        BtAyuda->SetCaption(LanguageText("MenuHelp"));
        const char* headers[kGridColumnCount] = {"HeadFeat", "HeadText", "HeadDoc", "HeadType"};
        for (int col = 0; col < kGridColumnCount; ++col) {
            GrdDocs->SetCells(col, 0, LanguageText(headers[col]));
        }

        LoadHistory();
        PlaceOnScreen();
        // A window built in all-documents mode looks the part at its placed size, so that its
        // first click leaves the mode from the widths that entering it gave.
        if (AllDocumentsMode) {
            const TBitmap glyph = TakeModeLooks();
            BtTodoParte->SetGlyph(&glyph);
        }
        ODExcel->Filter = LanguageText("FilterEscel");
        ResetGrid();
        RefreshModel();
        RefreshSelection();
    } catch (...) {
        // No window comes of it, so nothing may stay behind that only a window frees. The
        // selection's blocks free themselves; the link table, the grid records and the history
        // entries are held by plain pointers.
        ReleaseOwned();
        throw;
    }
    RljMinimiza->SetEnabled(true);
    AfterConstruction();
}

// The saved place, pulled back only as far as a window of the loaded form's size needs to end
// within the work area; no lower bound, so a place left of or above the screen stays. The saved
// size comes last, and the size constraints raise a size that is too small.
void TVentLumavar::PlaceOnScreen() {
    const std::int32_t pulledLeft = Screen->WorkAreaWidth() - Width();
    SetLeft(pulledLeft < SavedLeft ? pulledLeft : SavedLeft);
    const std::int32_t pulledTop = Screen->WorkAreaHeight() - Height();
    SetTop(pulledTop < SavedTop ? pulledTop : SavedTop);
    SetWidth(SavedWidth);
    SetHeight(SavedHeight);
}

TVentLumavar::~TVentLumavar() {
    RljMinimiza->SetEnabled(false);
    ReleaseOwned();
    SavedLeft = Left();
    SavedTop = Top();
    SavedWidth = Width();
    SavedHeight = Height();
}

void TVentLumavar::ReleaseOwned() {
    ClearLinkTable();
    DeleteList(Rows);
    history::Clear(History);
}

void TVentLumavar::FormCreate(TObject*) {}

void TVentLumavar::BtCerrarClick(TObject*) {
    Close();
}

// The framework frees the window from its message loop after the close; from now on the host's
// callbacks leave it alone and the next click of the host's button builds a new one.
void TVentLumavar::FormClose(TObject*, TCloseAction& Action) {
    Action = caFree;
    Application->Handle = nullptr;
    VentLumavar = nullptr;
}

// The document column takes every change of the grid's width, which follows the window's. The
// width seen last belongs to the module, so a new window compares with the last one's grid.
void TVentLumavar::FormResize(TObject*) {
    if (!PreviousGridWidthTaken) {
        PreviousGridWidth = GrdDocs->Width();
        PreviousGridWidthTaken = true;
    }
    const long long width = static_cast<long long>(GrdDocs->ColWidths(kDocumentColumn)) +
                            GrdDocs->Width() - PreviousGridWidth;
    // A column that the user narrowed by hand would otherwise go below nothing.
    GrdDocs->SetColWidths(kDocumentColumn,
                          static_cast<int>(std::clamp<long long>(width, 0, INT_MAX)));
    PreviousGridWidth = GrdDocs->Width();
}

// Follows the host's main window: shown while it is visible (minimised included), hidden while
// it is not.
void TVentLumavar::RljMinimizaTimer(TObject*) {
    if ((os::WindowStyle(HostWindow) & WS_VISIBLE) != 0) {
        if (!Visible()) {
            Show();
        }
    } else if (Visible()) {
        Hide();
    }
    // What the host called back during a window event's host calls runs now that it is over.
    RunDeferredCallbacks();
}

// Paints over the grid's own drawing: the header row in the fixed colour (also while it is not
// fixed), the current row silver, the others in the grid's colour. The fill reaches 4 pixels to
// the left, over the grid line before the cell; the text keeps to the cell.
void TVentLumavar::GrdDocsDrawCell(TObject*, int ACol, int ARow, TRect Rect, TGridDrawState) {
    TCanvas& canvas = *GrdDocs->Canvas;
    canvas.Brush->Color = ARow == 0                ? GrdDocs->FixedColor
                          : ARow == GrdDocs->Row() ? clSilver
                                                   : GrdDocs->Color;
    canvas.FillRect(TRect{Rect.Left - 4, Rect.Top, Rect.Right, Rect.Bottom});
    const UnicodeString text = GrdDocs->Cells(ACol, ARow);
    canvas.Font->Assign(*GrdDocs->Font);
    gdi::SelectObject(canvas.Handle(), canvas.Font->Handle());
    gdi::DrawTextW(canvas.Handle(), text.c_str(), -1, &Rect, DT_SINGLELINE | DT_VCENTER);
}

// Opens the document of the row under the mouse, whichever column was clicked: as the workbook
// names it first, then relative to the workbook's folder.
void TVentLumavar::GrdDocsDblClick(TObject*) {
    const WindowWork work(*this);
    const TPoint point = GrdDocs->ScreenToClient(Mouse->CursorPos());
    int col = -1;
    int row = -1;
    GrdDocs->MouseToCell(point.X, point.Y, col, row);
    if (row < 0) {
        return;  // no cell there, so no document
    }
    const UnicodeString document = GrdDocs->Cells(kDocumentColumn, row);
    if (OpenWithShell(document) || OpenWithShell(WorkbookFolder + document)) {
        return;
    }
    Application->MessageBox(LanguageText("CannotExec").c_str(), Caption().c_str(), MB_OK);
}

bool TVentLumavar::OpenWithShell(const UnicodeString& file) {
    constexpr std::intptr_t kLastFailure = 32;
    // The shell may run the message loop while it starts the document's application.
    return WaitInEventOf(*this, [&] { return os::ShellExecute(Handle(), file); }) > kLastFailure;
}
