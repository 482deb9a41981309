#include "BenchWindow.h"

#include "host/Exports.h"
#include "hostapi/HostApi.h"
#include "hostapi/PluginState.h"
#include "links/LinkTable.h"

// The friend that the window grants its tests.
class TVentLumavarProbe {
public:
    static void ForgetSort(TVentLumavar& window) { window.SortState = 0; }
};

TVentLumavar& OpenMainWindow(WindowHandle hostWindow) {
    BindHostApi();
    PluginHandle = 1;
    // A name of its own, so that no user's settings are read.
    PluginInfoCopy.Name = u"LumavarDocBench";
    PluginInfoCopy.Description = u"Document manager";
    HostWindow = hostWindow;
    VentLumavar = new TVentLumavar(nullptr);
    VentLumavar->Show();
    return *VentLumavar;
}

int LoadLinks(const UnicodeString& workbook) {
    DatosDoc entry;
    entry.Excel = workbook;
    entry.Value = 0;
    entry.Doc = 1;
    entry.Type = 2;
    LoadLinkTable(&entry, u"");
    return LinkTable->Count();
}

void ShowWorkbookLoaded(TVentLumavar& window) {
    window.ValExcel->SetCaption(u"links.xlsx");
}

void ForgetSort(TVentLumavar& window) {
    TVentLumavarProbe::ForgetSort(window);
}
