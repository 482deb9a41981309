#include <memory>

#include "history/WorkbookHistory.h"
#include "hostapi/HostApi.h"
#include "hostapi/WindowWork.h"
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
// model's entry, or goes in front as a new entry (the fifth drops out); it is saved and loaded.
// The grid keeps its rows until the next refresh.
void TVentLumavar::BtExcelClick(TObject*) {
    const WindowWork work(*this);
    if (IfcPath.empty()) {
        // An entry without a model path would end the reading of the history at its section
        // and hide every entry after it.
        return;
    }
    // The host may load another model while the dialogs are open: the choice stays this one's.
    const UnicodeString model = IfcPath;
    if (History[0] == nullptr || History[0]->Ifc != model) {
        ODExcel->InitialDir = FolderWithoutSeparator(model);
        ODExcel->FileName.clear();
    } else {
        ODExcel->FileName = History[0]->Excel;
    }
    if (!WaitInEventOf(*this, [&] { return ODExcel->Execute(Handle()); })) {
        return;
    }
    const UnicodeString workbook = ODExcel->FileName;
    const int slot = history::Find(History, model);
    const DatosDoc* remembered =
        slot >= 0 && History[slot]->Excel == workbook ? History[slot] : nullptr;
    // A workbook that cannot be read raises here, before anything has changed; the framework
    // reports it.
    ChooserOfThisClick chooser(this, workbook, remembered);
    if (EligeCol->CBColTxt->Items->Count() < 2) {
        Application->MessageBox(LanguageText("BadExcel").c_str(), Caption().c_str(), MB_OK);
        return;
    }
    if (WaitInEventOf(*this, [] { return EligeCol->ShowModal(); }) != mrOk) {
        return;
    }
    const bool stillLoaded = IfcPath == model;
    DatosDoc& entry = FileChoice(model, stillLoaded);
    entry.Excel = workbook;
    entry.Value = EligeCol->TextColumn;
    entry.Doc = EligeCol->DocColumn;
    entry.Type = EligeCol->TypeColumn;
    if (stillLoaded) {
        WorkbookFolder = FolderWithSeparator(workbook);
        ValExcel->SetCaption(FileNameOf(workbook));
        ValExcel->SetHint(workbook);
    }
    SaveHistory();
    if (stillLoaded) {
        LoadLinkTable(&entry, Caption().c_str());
    }
}

// The entry is looked up again, since a model load during the dialogs moves the entries. The
// next choice for the loaded model looks for its entry in slot 0 only, so it keeps slot 0.
DatosDoc& TVentLumavar::FileChoice(const UnicodeString& model, bool stillLoaded) {
    int slot = history::Find(History, model);
    if (slot < 0) {
        const bool loadedLeads =
            !stillLoaded && History[0] != nullptr && History[0]->Ifc == IfcPath;
        slot = loadedLeads ? 1 : 0;
        auto entry = std::make_unique<DatosDoc>();
        entry->Ifc = model;
        history::Insert(History, slot, std::move(entry));
    } else if (stillLoaded && slot > 0) {
        history::MoveToFront(History, slot);
        slot = 0;
    }
    return *History[slot];
}
