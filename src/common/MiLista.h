#pragma once

#include "platform/rtl/ObjectList.h"

// The list of the plug-in's records. Every owner turns OwnsObjects off right after creating the
// list and deletes the items itself.
template <typename T>
class TMiLista : public TObjectList {
public:
    T* Item(int index) const { return static_cast<T*>(GetItem(index)); }
};
