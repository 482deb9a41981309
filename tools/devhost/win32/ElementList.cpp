/*
 * Drives a virtual (owner-data) report list whose rows come from a ModelTree and whose cell texts
 * come from the model's elements. Create builds the control and its three columns, and Show swaps
 * in the model and tree and sets the row count. The list then asks for each visible cell through
 * OnNotify, which routes LVN_GETDISPINFOW to FillItem and custom draw to Paint. Selection flows
 * both ways: SelectedIds maps selected rows back to element ids, while Show and ShowSelection set
 * showingHostSelection_ so that the change notifications they cause are not reported as the
 * user's.
 */
#include "win32/ElementList.h"

#include <commctrl.h>

#include <algorithm>

namespace devhost {
namespace {

// Copies at most cchTextMax - 1 characters so the terminating zero always fits; a 300-character
// name into a 260-character buffer keeps 259 characters plus the zero. A missing or zero-sized
// buffer is left untouched.
void CopyText(const wchar_t* text, std::size_t length, NMLVDISPINFOW& info) {
    if (info.item.pszText == nullptr || info.item.cchTextMax <= 0) {
        return;
    }
    std::size_t count = std::min(length, static_cast<std::size_t>(info.item.cchTextMax - 1));
    std::copy_n(text, count, info.item.pszText);
    info.item.pszText[count] = L'\0';
}

// An absent value shows as an empty cell. char16_t and wchar_t are both 16-bit UTF-16 units on
// Windows, so the cast passes the same text.
void CopyText(const std::optional<std::u16string>& text, NMLVDISPINFOW& info) {
    static const std::u16string none;
    const std::u16string& shown = text ? *text : none;
    CopyText(reinterpret_cast<const wchar_t*>(shown.c_str()), shown.size(), info);
}

}  // namespace

void ElementList::Create(HWND parent, int id) {
    list_ = CreateWindowExW(
        WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0, 0,
        100, 100, parent, reinterpret_cast<HMENU>(INT_PTR{id}), GetModuleHandleW(nullptr), nullptr);
    // Full-row select lets a click anywhere on the row select it, and double buffering reduces
    // flicker while the list repaints.
    ListView_SetExtendedListViewStyle(list_, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    // The list indents an item by multiples of its small images' width.
    indentImages_.reset(ImageList_Create(12, 16, ILC_COLOR24, 0, 1));
    ListView_SetImageList(list_, indentImages_.get(), LVSIL_SMALL);
    struct Column {
        const wchar_t* Title;
        int Width;
    };
    const Column columns[] = {{L"Name", 320}, {L"Description", 380}, {L"Type", 190}};
    // FillItem treats sub-item 0 as the name, 1 as the description and any other index as the
    // type, matching the order of columns.
    for (int i = 0; i < 3; ++i) {
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.pszText = const_cast<wchar_t*>(columns[i].Title);
        column.cx = columns[i].Width;
        column.iSubItem = i;
        ListView_InsertColumn(list_, i, &column);
    }
}

void ElementList::Show(const ifc::Model* model, const ModelTree* tree) {
    showingHostSelection_ = true;
    // Dropping the count to zero first means the list holds no rows or selection for the old tree
    // while the pointers change; the flag keeps the resulting notifications from counting as the
    // user's.
    ListView_SetItemCountEx(list_, 0, 0);
    model_ = model;
    tree_ = tree;
    // If either pointer is null, the list is empty.
    int count = model && tree ? static_cast<int>(tree->Rows().size()) : 0;
    ListView_SetItemCountEx(list_, count, 0);
    showingHostSelection_ = false;
    InvalidateRect(list_, nullptr, TRUE);
}

std::vector<ObjectId> ElementList::SelectedIds() const {
    std::vector<ObjectId> ids;
    if (!model_ || !tree_) {
        return ids;
    }
    int row = -1;
    // Starting after -1, this walks the selected rows in ascending order. Each row's tree entry
    // indexes the model's elements, and that element's Id is collected.
    while ((row = ListView_GetNextItem(list_, row, LVNI_SELECTED)) >= 0) {
        ids.push_back(model_->Elements()[tree_->Rows()[static_cast<std::size_t>(row)].Element].Id);
    }
    return ids;
}

int ElementList::SelectedCount() const {
    return static_cast<int>(ListView_GetSelectedCount(list_));
}

void ElementList::ShowSelection(const std::vector<ObjectId>& ids) {
    if (!tree_) {
        return;
    }
    showingHostSelection_ = true;
    // Index -1 applies the change to every item, so the whole selection is cleared first. Ids for
    // which RowOf gives a negative row are skipped.
    ListView_SetItemState(list_, -1, 0, LVIS_SELECTED);
    for (ObjectId id : ids) {
        int row = tree_->RowOf(id);
        if (row >= 0) {
            ListView_SetItemState(list_, row, LVIS_SELECTED, LVIS_SELECTED);
        }
    }
    showingHostSelection_ = false;
}

void ElementList::SelectRows(const std::vector<int>& rows, bool add) {
    if (!add) {
        ListView_SetItemState(list_, -1, 0, LVIS_SELECTED);
    }
    for (int row : rows) {
        // Each row also receives the focus state, and only one item can hold it, so the last row
        // in rows ends up focused. The first row is then scrolled into view.
        ListView_SetItemState(list_, row, LVIS_SELECTED | LVIS_FOCUSED,
                              LVIS_SELECTED | LVIS_FOCUSED);
    }
    if (!rows.empty()) {
        ListView_EnsureVisible(list_, rows.front(), FALSE);
    }
}

bool ElementList::OnNotify(const NMHDR& header, LRESULT& result) {
    result = 0;
    switch (header.code) {
        case NM_CUSTOMDRAW:
            // The custom-draw answer goes back through result. False is returned because drawing
            // never changes the selection.
            result = Paint(*reinterpret_cast<NMLVCUSTOMDRAW*>(const_cast<NMHDR*>(&header)));
            return false;
        case LVN_GETDISPINFOW:
            FillItem(*reinterpret_cast<NMLVDISPINFOW*>(const_cast<NMHDR*>(&header)));
            return false;
        case LVN_ITEMCHANGED: {
            const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
            // Only state changes that flip the selected bit count, and none count while the host
            // itself sets the selection. With LVS_OWNERDATA, range selections arrive as
            // LVN_ODSTATECHANGED instead of one LVN_ITEMCHANGED per item, so both are checked.
            return !showingHostSelection_ && (change.uChanged & LVIF_STATE) != 0 &&
                   ((change.uNewState ^ change.uOldState) & LVIS_SELECTED) != 0;
        }
        case LVN_ODSTATECHANGED: {
            const auto& change = reinterpret_cast<const NMLVODSTATECHANGE&>(header);
            return !showingHostSelection_ &&
                   ((change.uNewState ^ change.uOldState) & LVIS_SELECTED) != 0;
        }
        default:
            return false;
    }
}

LRESULT ElementList::Paint(NMLVCUSTOMDRAW& draw) const {
    // Answering the prepaint stage with CDRF_NOTIFYITEMDRAW is what makes a CDDS_ITEMPREPAINT
    // notification arrive for each row.
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
        return CDRF_NOTIFYITEMDRAW;
    }
    // The selection is what the plug-in reads and changes, so it shows in full colour also
    // while the plug-in's window has the focus.
    if (draw.nmcd.dwDrawStage == CDDS_ITEMPREPAINT &&
        ListView_GetItemState(list_, static_cast<int>(draw.nmcd.dwItemSpec), LVIS_SELECTED)) {
        // Clearing CDIS_SELECTED stops the list from drawing its own selection colours, so the
        // highlight colours set below are used instead.
        draw.nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED | CDIS_FOCUS);
        draw.clrText = GetSysColor(COLOR_HIGHLIGHTTEXT);
        draw.clrTextBk = GetSysColor(COLOR_HIGHLIGHT);
    }
    return CDRF_DODEFAULT;
}

void ElementList::FillItem(NMLVDISPINFOW& info) const {
    // With no model, or a row outside the current tree, the item is left as the list passed it.
    if (!model_ || !tree_ || info.item.iItem < 0 ||
        static_cast<std::size_t>(info.item.iItem) >= tree_->Rows().size()) {
        return;
    }
    const TreeRow& row = tree_->Rows()[static_cast<std::size_t>(info.item.iItem)];
    const ifc::Element& element = model_->Elements()[row.Element];
    if (info.item.mask & LVIF_INDENT) {
        // The indent is counted in widths of the 12-pixel image list set up in Create, so depth 2
        // indents by 24 pixels.
        info.item.iIndent = row.Depth;
    }
    if (info.item.mask & LVIF_IMAGE) {
        // No picture is drawn; the image list only sets the indent unit.
        info.item.iImage = I_IMAGENONE;
    }
    if ((info.item.mask & LVIF_TEXT) == 0) {
        return;
    }
    switch (info.item.iSubItem) {
        case 0:
            CopyText(element.Name, info);
            break;
        case 1:
            CopyText(element.Description, info);
            break;
        default: {
            // Each character of TypeName becomes one wchar_t.
            std::wstring type(element.TypeName.begin(), element.TypeName.end());
            CopyText(type.c_str(), type.size(), info);
            break;
        }
    }
}

}  // namespace devhost
