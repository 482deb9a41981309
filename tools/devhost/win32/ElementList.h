#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/ModelTree.h"
#include "ifc/IfcModel.h"
#include "win32/GdiOwners.h"

namespace devhost {

// The model's elements as a list in report view, indented by their depth in the tree (name,
// description, type), in which a person selects one or several elements. The list asks for its
// texts as it paints, so a large model shows at once.
class ElementList {
public:
    void Create(HWND parent, int id);
    HWND Handle() const { return list_; }

    // Shows the model's tree; with no model, an empty list. Both must outlive their showing.
    void Show(const ifc::Model* model, const ModelTree* tree);

    // The ids of the selected elements, in list order.
    std::vector<ObjectId> SelectedIds() const;
    int SelectedCount() const;
    // Shows the host's selection without reporting it as the user's.
    void ShowSelection(const std::vector<ObjectId>& ids);
    // Selects the rows as the user would, adding to the selection or replacing it.
    void SelectRows(const std::vector<int>& rows, bool add);

    // Handles the list's notifications; gives true when the user changed the selection. `result`
    // is what the notification answers.
    bool OnNotify(const NMHDR& header, LRESULT& result);

private:
    void FillItem(NMLVDISPINFOW& info) const;
    LRESULT Paint(NMLVCUSTOMDRAW& draw) const;

    HWND list_ = nullptr;
    UniqueImageList indentImages_;
    const ifc::Model* model_ = nullptr;
    const ModelTree* tree_ = nullptr;
    bool showingHostSelection_ = false;
};

}  // namespace devhost
