#include <algorithm>
#include <vector>

#include "hostapi/HostApi.h"
#include "hostapi/WindowWork.h"
#include "platform/os/CharCase.h"
#include "platform/rtl/CodePage.h"
#include "window/GridColumns.h"
#include "window/LumavarVent.h"
#include "window/TextSearch.h"

namespace {

long long ColumnsTotal(const TStringGrid& grid) {
    long long total = 0;
    for (int col = 0; col < grid.ColCount(); ++col) {
        total += grid.ColWidths(col);
    }
    return total;
}

bool FoundUpperCased(const UnicodeString& upperKey, UnicodeString text) {
    os::CharUpperBuff(text);
    return TextFound(upperKey, text.c_str());
}

// The element's own texts only, not its ancestors'; the 8-bit text through the ANSI code page.
bool ElementHolds(const ObjectInfo& info, const UnicodeString& upperKey) {
    return (info.Name != nullptr && FoundUpperCased(upperKey, info.Name)) ||
           (info.Description != nullptr && FoundUpperCased(upperKey, info.Description)) ||
           (info.NarrowText != nullptr && FoundUpperCased(upperKey, FromAnsi(info.NarrowText)));
}

}  // namespace

// Switches between listing what the selection matches and listing every link row. Entering
// clears the host's selection; leaving keeps it, so the list then shows what the last row
// selection left selected.
void TVentLumavar::BtTodoParteClick(TObject*) {
    const WindowWork work(*this);
    AllDocumentsMode = !AllDocumentsMode;
    const TBitmap glyph = TakeModeLooks();
    if (AllDocumentsMode) {
        FillAllDocuments();
        hostapi::select(PluginHandle, AllObjectsId, false);
        hostapi::invalidate(PluginHandle);
    }
    RefreshSelection();
    BtTodoParte->SetGlyph(&glyph);
}

// The feature column's width moves to the document column and back, so the columns' total
// stays; the user's sizing of the document column in between stays in it.
TBitmap TVentLumavar::TakeModeLooks() {
    TBitmap glyph;
    const int widthMoved = GrdDocs->DefaultColWidth();
    if (AllDocumentsMode) {
        ILTodoParte->GetBitmap(1, &glyph);
        BtTodoParte->SetCaption(LanguageText("SomeDocs"));
        GrdDocs->SetColWidths(kFeatureColumn, 0);
        GrdDocs->SetColWidths(kDocumentColumn, GrdDocs->ColWidths(kDocumentColumn) + widthMoved);
        if (ColumnsTotal(*GrdDocs) + GridSlack <= GrdDocs->Width()) {
            GrdDocs->SetScrollBars(ssVertical);
        }
    } else {
        ILTodoParte->GetBitmap(0, &glyph);
        BtTodoParte->SetCaption(LanguageText("AllDocs"));
        GrdDocs->SetColWidths(kFeatureColumn, widthMoved);
        // A document column that the user made narrower than the width it was given gives all
        // it has, and no more.
        GrdDocs->SetColWidths(kDocumentColumn,
                              std::max(0, GrdDocs->ColWidths(kDocumentColumn) - widthMoved));
        GrdDocs->SetScrollBars(ssBoth);
    }
    return glyph;
}

// In all-documents mode, choosing a row selects in the host every element whose name,
// description or 8-bit text holds the row's text, regardless of case.
void TVentLumavar::GrdDocsSelectCell(TObject*, int, int ARow, bool&) {
    if (!AllDocumentsMode || ARow <= 0) {
        return;
    }
    const WindowWork work(*this);
    UnicodeString key = GrdDocs->Cells(kTextColumn, ARow);
    os::CharUpperBuff(key);
    FreeSelection();
    const std::int32_t count = hostapi::get_all_objects(PluginHandle, nullptr, 0);
    if (count <= 0) {
        return;
    }
    hostapi::select(PluginHandle, AllObjectsId, false);
    FetchElements(&hostapi::get_all_objects, count);
    // A host may run the selection callback inside select, and its refresh frees and refills
    // the window's arrays: the walk keeps copies of its own.
    const std::vector<ObjectId> ids(SelectedIds.get(), SelectedIds.get() + count);
    const std::vector<ObjectInfo> infos(SelectedInfos.get(), SelectedInfos.get() + count);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ElementHolds(infos[i], key)) {
            hostapi::select(PluginHandle, ids[i], true);
        }
    }
    hostapi::invalidate(PluginHandle);
}
