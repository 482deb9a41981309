/*
 * Keeps a combo box's item list and its selection consistent. Each Add or Clear of the items calls
 * back into the box, which drops a selection that no longer exists and tells its peer. A selection
 * made by code only tells the peer, while UserPick also raises OnChange.
 */
#include "platform/ui/ComboBox.h"

#include <stdexcept>

#include "platform/ui/Backend.h"

using ui::backend::Change;

int TComboItems::Add(const UnicodeString& text) {
    items_.push_back(text);
    if (OnChange) {
        OnChange();
    }
    // The new item is last, so its index is Count - 1; the first Add returns 0.
    return Count() - 1;
}

const UnicodeString& TComboItems::Strings(int index) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    }
    return items_[static_cast<size_t>(index)];
}

void TComboItems::Clear() {
    items_.clear();
    if (OnChange) {
        OnChange();
    }
}

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner), Items(&items_) {
    bounds_ = TRect{0, 0, 145, 21};
    Color = clWindow;
    items_.OnChange = [this] { ItemsChanged(); };
}

void TComboBox::ItemsChanged() {
    // After a Clear, Count is 0, so any selection falls to -1. An Add never moves the selection.
    if (itemIndex_ >= Items->Count()) {
        itemIndex_ = -1;
    }
    Changed(Change::Items);
}

void TComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= Items->Count()) {
        // Any index below -1 or past the end falls to -1 (none); with three items, an index of 5
        // selects nothing.
        index = -1;
    }
    if (itemIndex_ != index) {
        itemIndex_ = index;
        Changed(Change::Selection);
    }
}

UnicodeString TComboBox::Text() const {
    return itemIndex_ >= 0 ? Items->Strings(itemIndex_) : UnicodeString();
}

void TComboBox::Clear() {
    // The selection is dropped before the items, so the peer hears of the emptied list with
    // nothing selected.
    itemIndex_ = -1;
    Items->Clear();
}

void TComboBox::UserPick(int index) {
    // A pick outside the items is ignored. Unlike SetItemIndex, a pick of the item that is already
    // selected still raises OnChange.
    if (index < 0 || index >= Items->Count()) {
        return;
    }
    itemIndex_ = index;
    Changed(Change::Selection);
    if (OnChange) {
        OnChange(this);
    }
}
