#include "history/WorkbookHistory.h"
#include "hostapi/HostApi.h"
#include "hostapi/WindowWork.h"
#include "links/LinkTable.h"
#include "window/EventWait.h"
#include "window/LumavarVent.h"

// Shows the model that the host loaded and reloads the workbook that the history remembers for
// it; a host without a model path only makes the window forget the path.
void TVentLumavar::RefreshModel() {
    const WindowWork work(*this);
    IfcPath = TextOrEmpty(hostapi::get_loaded_ifc_path(PluginHandle));
    if (IfcPath.empty()) {
        return;
    }
    const UnicodeString model = IfcPath;
    const unsigned load = ++ModelLoads;
    ValIfc->SetCaption(FileNameOf(model));
    ValIfc->SetHint(model);
    ValExcel->SetCaption(u"-");
    ValExcel->SetHint(u"");
    ClearLinkTable();

    const int hit = history::Find(History, model);
    if (hit >= 0) {
        const DatosDoc* entry = History[hit];
        WorkbookFolder = FolderWithSeparator(entry->Excel);
        ValExcel->SetCaption(FileNameOf(entry->Excel));
        ValExcel->SetHint(entry->Excel);
        // A missing workbook is reported inside and leaves the link table empty.
        WaitInEventOf(*this, [&] { LoadLinkTable(entry, Caption().c_str()); });
        if (ModelLoads != load) {
            // The host loaded a model while "NoExcel" was shown, and that load's refresh has
            // done all that is left for its own model.
            return;
        }
    }
    ValEntSelec->SetCaption(u"0");
    Refresh();

    // Looked up again: while "NoExcel" was shown the user may have chosen a workbook, which
    // moves the entries.
    const int slot = hit >= 0 ? history::Find(History, model) : -1;
    if (slot > 0) {
        history::MoveToFront(History, slot);
        SaveHistory();
    }
    BtExcel->SetEnabled(true);
    ResetGrid();
    if (AllDocumentsMode && ValExcel->Caption() != u"-") {
        FillAllDocuments();
    }
    AllObjectsId = hostapi::get_all_objects_id(PluginHandle);
}
