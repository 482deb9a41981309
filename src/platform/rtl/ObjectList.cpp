#include "platform/rtl/ObjectList.h"

#include <algorithm>

TObjectList::~TObjectList() {
    Clear();
}

int TObjectList::Add(TObject* item) {
    items_.push_back(item);
    return Count() - 1;
}

void TObjectList::Clear() {
    std::vector<TObject*> leaving;
    leaving.swap(items_);
    if (OwnsObjects) {
        for (TObject* item : leaving) {
            delete item;
        }
    }
}

void TObjectList::Sort(TListSortCompare compare) {
    // A merge sort never reads outside the list, even under a comparator that contradicts itself.
    std::stable_sort(items_.begin(), items_.end(),
                     [compare](const TObject* a, const TObject* b) { return compare(a, b) < 0; });
}
