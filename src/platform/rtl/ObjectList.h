#pragma once

#include <cstddef>
#include <vector>

// The base of every object that a list holds; objects are deleted through it.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// Compares two items of a list: negative, zero or positive.
using TListSortCompare = int (*)(const TObject* first, const TObject* second);

// An ordered list of object pointers. While OwnsObjects is true, an item that leaves the list
// (by Clear or by the list's destruction) is deleted with it.
class TObjectList : public TObject {
public:
    bool OwnsObjects = true;

    TObjectList() = default;
    ~TObjectList() override;

    int Count() const { return static_cast<int>(items_.size()); }
    TObject* GetItem(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    int Add(TObject* item);
    void Clear();
    // Sorts in place. The order of items that compare equal is not defined.
    void Sort(TListSortCompare compare);

private:
    std::vector<TObject*> items_;
};
