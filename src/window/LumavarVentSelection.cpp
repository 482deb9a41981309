#include <algorithm>
#include <array>
#include <memory>
#include <unordered_set>

#include "hostapi/HostApi.h"
#include "hostapi/WindowWork.h"
#include "links/LinkTable.h"
#include "window/GridColumns.h"
#include "window/LumavarVent.h"
#include "window/TextSearch.h"

namespace {

// The ids met on one climb. A chain that comes back to one of them would never reach the
// model. The first few are kept in place: a climb seldom goes deeper, and this runs for every
// pair of link row and element.
class ClimbedIds {
public:
    // False when the id was met before.
    bool Add(ObjectId id) {
        const std::size_t kept = std::min(count_, near_.size());
        for (std::size_t i = 0; i < kept; ++i) {
            if (near_[i] == id) {
                return false;
            }
        }
        if (count_ < near_.size()) {
            near_[count_++] = id;
            return true;
        }
        return far_.insert(id).second;
    }

private:
    std::array<ObjectId, 16> near_{};
    std::size_t count_ = 0;
    std::unordered_set<ObjectId> far_;
};

void Fill(ValColumnas& row, const char* featureKey, const ColExcel& link) {
    row.Feature = LanguageText(featureKey);
    row.Text = link.Text;
    row.Doc = link.Doc;
    row.Type = link.Type;
}

// "No workbook": the label shows the dash. A failed save can leave a workbook's name there
// while no table was ever loaded, so the table is looked at as well.
bool WorkbookShown(const TLabel& workbookLabel) {
    return workbookLabel.Caption() != u"-" && LinkTable != nullptr;
}

}  // namespace

void TVentLumavar::RefreshSelection() {
    const WindowWork work(*this);
    FreeSelection();
    const std::int32_t count = hostapi::get_selected(PluginHandle, nullptr, 0);
    if (count > 0) {
        FetchElements(&hostapi::get_selected, count);
    }
    ValEntSelec->SetCaption(IntToStr(count));
    if (AllDocumentsMode) {
        FillAllDocuments();
    } else {
        FillSelectionDocuments(count);
    }
}

// The second count is not used: the first one sized the arrays.
void TVentLumavar::FetchElements(ElementList list, std::int32_t count) {
    SelectedIds.Allocate(count);
    list(PluginHandle, SelectedIds, count);
    SelectedInfos.Allocate(count);
    hostapi::get_object_info(PluginHandle, SelectedIds, SelectedInfos, count);
}

void TVentLumavar::FreeSelection() {
    SelectedIds.Free();
    SelectedInfos.Free();
}

// One grid row per link row that a selected element matches, in link-table order, with the
// property of the first matching element in the host's order.
void TVentLumavar::FillSelectionDocuments(int count) {
    ResetGrid();
    DeleteItems(*Rows);
    if (!WorkbookShown(*ValExcel)) {
        return;
    }
    if (SelectedInfos == nullptr) {
        count = 0;
    }
    auto row = std::make_unique<ValColumnas>();
    for (int l = 0; l < LinkTable->Count(); ++l) {
        const ColExcel& link = *LinkTable->Item(l);
        for (int i = 0; i < count; ++i) {
            if (MatchElement(SelectedInfos[i], link, *row)) {
                Rows->Add(row.release());
                row = std::make_unique<ValColumnas>();
                break;
            }
        }
    }
    FillGrid();
}

// Name, then description, of the element, then of its parent, its grandparent and so on, up to
// the whole model. Each level's record is fetched from the host with the child's ParentId as the
// id array; two records take turns, so the id is never read from the record being written.
bool TVentLumavar::MatchElement(const ObjectInfo& info, const ColExcel& L, ValColumnas& R) {
    std::array<ObjectInfo, 2> ancestors{};
    ClimbedIds climbed;
    const ObjectInfo* current = &info;
    for (std::size_t level = 0;; ++level) {
        if (TextFound(L.Text, current->Name)) {
            Fill(R, "ObjectInfoName", L);
            return true;
        }
        if (TextFound(L.Text, current->Description)) {
            Fill(R, "ObjectInfoDescrip", L);
            return true;
        }
        // A parent chain that comes back to an id of this climb would never reach the model.
        if (current->ParentId == AllObjectsId || !climbed.Add(current->ParentId)) {
            return false;
        }
        ObjectInfo& parent = ancestors[level % 2];
        parent = ObjectInfo{};
        hostapi::get_object_info(PluginHandle, &current->ParentId, &parent, 1);
        current = &parent;
    }
}

void TVentLumavar::FillAllDocuments() {
    ResetGrid();
    DeleteItems(*Rows);
    if (!WorkbookShown(*ValExcel)) {
        return;
    }
    for (int l = 0; l < LinkTable->Count(); ++l) {
        const ColExcel& link = *LinkTable->Item(l);
        auto row = std::make_unique<ValColumnas>();
        row->Text = link.Text;
        row->Doc = link.Doc;
        row->Type = link.Type;
        Rows->Add(row.release());
    }
    FillGrid();
}

// FixedRows first: the grid refuses a fixed row count that is not below its row count.
void TVentLumavar::ResetGrid() {
    GrdDocs->SetFixedRows(0);
    GrdDocs->SetRowCount(1);
}

void TVentLumavar::FillGrid() {
    GrdDocs->SetRowCount(Rows->Count() + 1);
    if (GrdDocs->RowCount() > 1) {
        GrdDocs->SetFixedRows(1);
    }
    for (int i = 0; i < Rows->Count(); ++i) {
        const ValColumnas& row = *Rows->Item(i);
        GrdDocs->SetCells(kFeatureColumn, i + 1, row.Feature);
        GrdDocs->SetCells(kTextColumn, i + 1, row.Text);
        GrdDocs->SetCells(kDocumentColumn, i + 1, row.Doc);
        GrdDocs->SetCells(kTypeColumn, i + 1, row.Type);
    }
    GrdDocs->Refresh();
}
