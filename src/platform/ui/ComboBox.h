#pragma once

#include <functional>
#include <vector>

#include "platform/ui/Control.h"

// The item texts of a combo box; every change reaches the box.
class TComboItems {
public:
    int Add(const UnicodeString& text);
    int Count() const { return static_cast<int>(items_.size()); }
    const UnicodeString& Strings(int index) const;
    const UnicodeString& operator[](int index) const { return Strings(index); }
    void Clear();

    std::function<void()> OnChange;

private:
    std::vector<UnicodeString> items_;
};

// A drop-down list: the user can only pick an item, so Text is the chosen item's text, or empty
// while nothing is chosen. OnChange is raised by the user's pick only, never by code.
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);

    TComboBoxStyle Style = csDropDownList;
    TComboItems* const Items;
    int ItemIndex() const { return itemIndex_; }
    // Selects an item (-1: none); raises nothing. An index outside the items selects none.
    void SetItemIndex(int index);
    UnicodeString Text() const;
    // Drops every item and the selection.
    void Clear();

    TNotifyEvent OnChange;

    // The user picked an item: it becomes the selection, then OnChange.
    void UserPick(int index);

private:
    void ItemsChanged();

    TComboItems items_;
    int itemIndex_ = -1;
};
