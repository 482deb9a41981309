// The main window's own work, timed in the process with the headless backend:
//   bench_window refresh   RefreshSelection in the worst case: 2,000 link rows whose texts occur
//                          nowhere, 100 selected elements with 6 ancestors each, so that every
//                          pair climbs to the top; the host calls of one refresh, counted
//   bench_window sort WORKBOOK
//                          header clicks on the grid of every link row of the workbook
//                          (all-documents mode): text ascending from link-table order, text
//                          descending, document ascending; each a sort and a refill of the grid
#include <cstdio>
#include <cstring>
#include <string>

#include "BenchModel.h"
#include "BenchReport.h"
#include "BenchWindow.h"
#include "hostapi/HostApi.h"
#include "hostkit/HostActions.h"
#include "links/LinkTable.h"
#include "platform/os/portable/SystemStandIn.h"

namespace {

constexpr int kLinks = 2000;
constexpr int kSelected = 100;
constexpr int kDepth = 6;
// Selected elements share their ancestors in groups, as the walls of one storey do.
constexpr int kGroups = 10;

int hostWindow = 0;
const std::u16string kModel = u"C:\\Proyectos\\modelo.ifc";
BenchModel model;

std::u16string Text(const std::string& utf8) {
    return FromUtf8(utf8);
}

// Ten chains of six ancestors, then the selected elements, ten under each chain; the host's model
// and selection.
void BuildModel() {
    model.WholeModelId = 1u << 30;
    std::vector<ObjectId> selection;
    const char* const levels[kDepth] = {"Proyecto de ejecuci\xC3\xB3n",
                                        "Parcela catastral 0421",
                                        "Edificio principal",
                                        "Sector norte",
                                        "Planta segunda",
                                        "Zona de oficinas"};
    for (int group = 0; group < kGroups; ++group) {
        for (int level = 0; level < kDepth; ++level) {
            const ObjectId self = model.Elements.size() + 1;
            model.Elements.push_back(
                {Text(std::string(levels[level]) + " " + std::to_string(group)),
                 Text("Nivel " + std::to_string(level) + " del modelo, grupo " +
                      std::to_string(group)),
                 level == 0 ? model.WholeModelId : self - 1});
        }
    }
    for (int i = 0; i < kSelected; ++i) {
        const ObjectId parent = static_cast<ObjectId>((i % kGroups) * kDepth + kDepth);
        model.Elements.push_back(
            {Text("Muro b\xC3\xA1sico:Gen\xC3\xA9rico - 200 mm:3487" + std::to_string(10 + i)),
             Text("Tabique de ladrillo hueco doble, planta " + std::to_string(i % 7)), parent});
        selection.push_back(model.Elements.size());
    }
    hostkit::LoadModel(kModel, model, model.WholeModelId);
    hostkit::Host().Selection = selection;
}

// Codes of a kind that a model's names could hold, but that these do not.
void BuildLinkTable() {
    ClearLinkTable();
    LinkTable = new TMiLista<ColExcel>();
    LinkTable->OwnsObjects = false;
    for (int i = 0; i < kLinks; ++i) {
        auto* link = new ColExcel();
        link->Text = Text("MUR-EXT-" + std::to_string(10000 + i));
        link->Doc = Text("C:\\Proyectos\\Planos\\MUR-EXT-" + std::to_string(10000 + i) + ".pdf");
        link->Type = u"PDF";
        LinkTable->Add(link);
    }
}

int Refresh() {
    BuildModel();
    TVentLumavar& window = OpenMainWindow(&hostWindow);
    BuildLinkTable();
    ShowWorkbookLoaded(window);
    window.RefreshSelection();
    hostkit::HostState& host = hostkit::Host();
    host.ClearCalls();
    window.RefreshSelection();
    const long getSelected = host.CountOf("get_selected");
    const long getObjectInfo = host.CountOf("get_object_info");
    const long getText = host.CountOf("get_text");
    const double ms = bench::MedianMilliseconds([&] { window.RefreshSelection(); });
    std::printf("links=%d\nselected=%d\ndepth=%d\nrows_listed=%d\n", kLinks, kSelected, kDepth,
                window.GrdDocs->RowCount() - 1);
    std::printf("calls_get_selected=%ld\ncalls_get_object_info=%ld\ncalls_get_text=%ld\n",
                getSelected, getObjectInfo, getText);
    bench::Report(ms);
    delete VentLumavar;
    return 0;
}

int Sort(const char* workbook) {
    TVentLumavar& window = OpenMainWindow(&hostWindow);
    const int rows = LoadLinks(FromUtf8(workbook));
    ShowWorkbookLoaded(window);
    AllDocumentsMode = true;
    const auto fromTableOrder = [&] {
        window.FillAllDocuments();
        ForgetSort(window);
    };
    const auto click = [&](int column) { window.GrdDocsFixedCellClick(nullptr, column, 0); };
    const double textAscending = bench::MedianMilliseconds([&] { click(1); }, fromTableOrder);
    const double textDescending = bench::MedianMilliseconds([&] { click(1); },
                                                            [&] {
                                                                fromTableOrder();
                                                                click(1);
                                                            });
    const double docAscending = bench::MedianMilliseconds([&] { click(2); }, fromTableOrder);
    const double fill = bench::MedianMilliseconds([&] { window.FillAllDocuments(); });
    std::printf("rows=%d\ntext_ascending_ms=%.1f\ntext_descending_ms=%.1f\n", rows, textAscending,
                textDescending);
    std::printf("doc_ascending_ms=%.1f\nfill_ms=%.1f\n", docAscending, fill);
    bench::Report(textAscending);
    delete VentLumavar;
    ClearLinkTable();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // No settings folder: nothing of a user's is read or written.
    os::standin::SetCommonAppDataFolder(u"");
    // A host with a model loaded that keeps no record of the millions of calls, only their count.
    hostkit::Host().IfcPath = kModel;
    hostkit::Host().RecordCalls = false;
    if (argc == 2 && std::strcmp(argv[1], "refresh") == 0) {
        return Refresh();
    }
    if (argc == 3 && std::strcmp(argv[1], "sort") == 0) {
        return Sort(argv[2]);
    }
    std::fprintf(stderr, "usage: bench_window refresh | sort WORKBOOK.xlsx\n");
    return 2;
}
