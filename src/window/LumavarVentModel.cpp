#include "history/WorkbookHistory.h"
#include "hostapi/HostApi.h"
#include "links/LinkTable.h"
#include "window/EventWait.h"
#include "window/LumavarVent.h"

// Shows the model that the host loaded and reloads the workbook that the history remembers for
// it; a host without a model path only makes the window forget the path.
void TVentLumavar::RefreshModel() {
    IfcPath = TextOrEmpty(hostapi::get_loaded_ifc_path(PluginHandle));
    if (IfcPath.empty()) {
        return;
    }
    ValIfc->SetCaption(FileNameOf(IfcPath));
    ValIfc->SetHint(IfcPath);
    ValExcel->SetCaption(u"-");
    ValExcel->SetHint(u"");
    ClearLinkTable();

    const int hit = history::Find(History, IfcPath);
    if (hit >= 0) {
        const DatosDoc* entry = History[hit];
        WorkbookFolder = FolderWithSeparator(entry->Excel);
        ValExcel->SetCaption(FileNameOf(entry->Excel));
        ValExcel->SetHint(entry->Excel);
        // A missing workbook is reported inside and leaves the link table empty.
        WaitInEventOf(*this, [&] { LoadLinkTable(entry, Caption().c_str()); });
    }
    ValEntSelec->SetCaption(u"0");
    Refresh();

    if (hit > 0) {
        history::MoveToFront(History, hit);
        SaveHistory();
    }
    BtExcel->SetEnabled(true);
    ResetGrid();
    if (AllDocumentsMode && ValExcel->Caption() != u"-") {
        FillAllDocuments();
    }
    AllObjectsId = hostapi::get_all_objects_id(PluginHandle);
}
