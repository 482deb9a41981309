#pragma once

#include <cstdint>

#include "common/ColExcel.h"
#include "common/DatosDoc.h"
#include "common/HostAbi.h"
#include "common/MiLista.h"
#include "common/ValColumnas.h"
#include "history/WorkbookHistory.h"
#include "platform/ui/Ui.h"
#include "window/HostBlocks.h"

class TVentLumavarProbe;

// The plug-in's main window: a stay-on-top tool window with a bar of five buttons, the loaded
// model, the loaded workbook, the number of selected elements and the document grid.
// Built hidden by ShowMainWindow; freed after a close, or deleted at unload.
//
// Its members live in LumavarVent*.cpp, one concern a file: LumavarVent.cpp the frame
// (construction, close, resize, timer, cell drawing, double click), LumavarVentForm.cpp the
// controls, LumavarVentState.cpp the module-level state, LumavarVentHistory.cpp the settings
// ini, LumavarVentModel.cpp the model load, LumavarVentWorkbook.cpp the workbook choice,
// LumavarVentSelection.cpp the selection and the grid's rows, LumavarVentAllDocuments.cpp the
// all-documents mode, LumavarVentSort.cpp the header click, LumavarVentHelp.cpp help and about.
class TVentLumavar : public TForm {
public:
    // Controls, in declaration order; the form owns them.
    TLabel* LbIfc = nullptr;
    TLabel* ValIfc = nullptr;
    TLabel* LbExcel = nullptr;
    TLabel* ValExcel = nullptr;
    TLabel* LbEntSelec = nullptr;
    TLabel* ValEntSelec = nullptr;
    TPanel* PnlBotones = nullptr;
    TBitBtn* BtCerrar = nullptr;
    TBitBtn* BtExcel = nullptr;
    TBitBtn* BtTodoParte = nullptr;
    TBitBtn* BtSobre = nullptr;
    TBitBtn* BtAyuda = nullptr;
    TStringGrid* GrdDocs = nullptr;
    TOpenDialog* ODExcel = nullptr;
    TImageList* ILTodoParte = nullptr;
    TTimer* RljMinimiza = nullptr;

    explicit TVentLumavar(TComponent* AOwner);
    ~TVentLumavar() override;

    // Events; Sender is never read.
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormResize(TObject* Sender);
    void BtCerrarClick(TObject* Sender);
    void BtExcelClick(TObject* Sender);
    void BtTodoParteClick(TObject* Sender);
    void BtSobreClick(TObject* Sender);
    void BtAyudaClick(TObject* Sender);
    void GrdDocsDblClick(TObject* Sender);
    void GrdDocsDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
    void GrdDocsFixedCellClick(TObject* Sender, int ACol, int ARow);
    void GrdDocsSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void RljMinimizaTimer(TObject* Sender);

    // The workbook history in the settings ini.
    void LoadHistory();
    void SaveHistory();
    // The model that the host loaded, and the workbook that the history remembers for it.
    void RefreshModel();
    // The host's selection, matched against the link table, or every link row.
    void RefreshSelection();
    void FillSelectionDocuments(int count);
    bool MatchElement(const ObjectInfo& info, const ColExcel& L, ValColumnas& R);
    void FillAllDocuments();
    void FillGrid();

private:
    friend class TVentLumavarProbe;

    // Builds the controls with the places and settings of the form.
    void BuildForm();
    // Left, top, width and height from the saved place and size, pulled into the work area.
    void PlaceOnScreen();
    // Frees the link table, the grid records and the history entries.
    void ReleaseOwned();
    // Frees the selection's id and record arrays.
    void FreeSelection();
    // Leaves the grid only its header row, shown as an ordinary row; the rows' list stays.
    void ResetGrid();
    // Allocates SelectedIds and SelectedInfos for count elements and has the host fill them: the
    // ids from the list (the selection or the whole model), then their records.
    using ElementList = std::int32_t (*)(std::int32_t, ObjectId*, std::int32_t);
    void FetchElements(ElementList list, std::int32_t count);
    // The caption, column widths and scroll bars of the mode that AllDocumentsMode names, taken
    // from the other mode's; gives the mode's glyph.
    TBitmap TakeModeLooks();
    // Opens a file with the application that the shell associates with it; false on failure.
    bool OpenWithShell(const UnicodeString& file);
    // Files the confirmed choice under the model that it was made for; when the host loaded
    // another model meanwhile (the model is not still loaded), that model's entry keeps the
    // front.
    DatosDoc& FileChoice(const UnicodeString& model, bool stillLoaded);

    UnicodeString IfcPath;
    // Counts the model loads that gave a path, so that a refresh can tell that another one ran
    // while it waited.
    unsigned ModelLoads = 0;
    DatosDoc* History[history::kSlots] = {};
    HostBlock<ObjectId> SelectedIds;
    HostBlock<ObjectInfo> SelectedInfos;
    TMiLista<ValColumnas>* Rows = nullptr;
    std::int32_t InitialGridWidth = 0;
    std::int32_t GridSlack = 0;
    std::int32_t SortState = 0;
    UnicodeString IniPath;
    UnicodeString WorkbookFolder;
    ObjectId AllObjectsId = 0;
};

// Module-level state of the window's unit: it outlives every window while the DLL stays loaded.
extern TVentLumavar* VentLumavar;
extern std::int32_t SavedLeft;
extern std::int32_t SavedTop;
extern std::int32_t SavedWidth;
extern std::int32_t SavedHeight;
extern std::int32_t PreviousGridWidth;
extern bool PreviousGridWidthTaken;
extern bool AllDocumentsMode;

// Puts the module-level state back as it is when the DLL is loaded, for tests that load it anew.
void ResetMainWindowStateForTesting();
