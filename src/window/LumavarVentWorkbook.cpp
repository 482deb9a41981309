#include <memory>

#include "history/WorkbookHistory.h"
#include "hostapi/HostApi.h"
#include "links/DlgColumnas.h"
#include "links/LinkTable.h"
#include "window/EventWait.h"
#include "window/LumavarVent.h"

namespace {

// The chooser of one click, deleted on every way out of it.
class ChooserOfThisClick {
public:
    ChooserOfThisClick(TComponent* owner, const UnicodeString& path, const DatosDoc* previous) {
        EligeCol = new TEligeCol(owner, path.c_str(), previous);
    }
    ~ChooserOfThisClick() {
        delete EligeCol;
        EligeCol = nullptr;
    }
    ChooserOfThisClick(const ChooserOfThisClick&) = delete;
    ChooserOfThisClick& operator=(const ChooserOfThisClick&) = delete;
};

// The model's folder without its trailing backslash; the whole path when it has none.
UnicodeString FolderWithoutSeparator(const UnicodeString& path) {
    const std::size_t last = path.rfind(u'\\');
    return last == UnicodeString::npos ? path : path.substr(0, last);
}

}  // namespace

// The user picks a workbook and its three columns for the loaded model. The choice updates the
// model's entry when it leads the history, or goes in front as a new entry (the fifth drops
// out); it is saved and loaded. The grid keeps its rows until the next refresh.
void TVentLumavar::BtExcelClick(TObject*) {
    if (IfcPath.empty()) {
        // An entry without a model path would end the reading of the history at its section
        // and hide every entry after it.
        return;
    }
    std::unique_ptr<DatosDoc> fresh;
    DatosDoc* candidate = History[0];
    if (candidate == nullptr || candidate->Ifc != IfcPath) {
        fresh = std::make_unique<DatosDoc>();
        candidate = fresh.get();
        ODExcel->InitialDir = FolderWithoutSeparator(IfcPath);
        ODExcel->FileName.clear();
    } else {
        ODExcel->FileName = candidate->Excel;
    }
    if (!WaitInEventOf(*this, [&] { return ODExcel->Execute(Handle()); })) {
        return;
    }
    const UnicodeString workbook = ODExcel->FileName;
    const bool remembered = candidate->Ifc == IfcPath && candidate->Excel == workbook;
    // A workbook that cannot be read raises here, before anything has changed; the framework
    // reports it.
    ChooserOfThisClick chooser(this, workbook, remembered ? candidate : nullptr);
    if (EligeCol->CBColTxt->Items->Count() < 2) {
        Application->MessageBox(LanguageText("BadExcel").c_str(), Caption().c_str(), MB_OK);
        return;
    }
    if (WaitInEventOf(*this, [] { return EligeCol->ShowModal(); }) != mrOk || IfcPath.empty()) {
        // A model load without a path while the chooser was open leaves nothing to file it under.
        return;
    }
    if (fresh) {
        history::Push(History, std::move(fresh));
    }
    candidate->Ifc = IfcPath;
    candidate->Excel = workbook;
    candidate->Value = EligeCol->TextColumn;
    candidate->Doc = EligeCol->DocColumn;
    candidate->Type = EligeCol->TypeColumn;
    WorkbookFolder = FolderWithSeparator(workbook);
    ValExcel->SetCaption(FileNameOf(workbook));
    ValExcel->SetHint(workbook);
    SaveHistory();
    // The entry just chosen: a model load while the dialogs were open may have put another one
    // in front of it.
    LoadLinkTable(candidate, Caption().c_str());
}
