#pragma once

#include "platform/rtl/ObjectList.h"

// The list of the plug-in's records. Every owner turns OwnsObjects off right after creating the
// list and deletes the items itself, with DeleteItems or DeleteList.
template <typename T>
class TMiLista : public TObjectList {
public:
    T* Item(int index) const { return static_cast<T*>(GetItem(index)); }
};

// Deletes the items in index order and empties the list.
template <typename T>
void DeleteItems(TMiLista<T>& list) {
    for (int i = 0; i < list.Count(); ++i) {
        delete list.Item(i);
    }
    list.Clear();
}

// Deletes the items in index order, then the list; the pointer is none afterwards. None is left
// as it is.
template <typename T>
void DeleteList(TMiLista<T>*& list) {
    if (list != nullptr) {
        DeleteItems(*list);
        delete list;
        list = nullptr;
    }
}
