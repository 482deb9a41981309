#include "window/GridSort.h"

#include <algorithm>
#include <string>
#include <vector>

#include "window/AccentFolding.h"
#include "window/LumavarVent.h"

namespace {

using Field = UnicodeString ValColumnas::*;

template <Field field>
int Ascending(const TObject* first, const TObject* second) {
    return FoldedCompare((static_cast<const ValColumnas*>(first)->*field).c_str(),
                         (static_cast<const ValColumnas*>(second)->*field).c_str());
}

template <Field field>
int Descending(const TObject* first, const TObject* second) {
    return -Ascending<field>(first, second);
}

}  // namespace

int CompareFeatureAsc(const TObject* first, const TObject* second) {
    return Ascending<&ValColumnas::Feature>(first, second);
}
int CompareFeatureDesc(const TObject* first, const TObject* second) {
    return Descending<&ValColumnas::Feature>(first, second);
}
int CompareTextAsc(const TObject* first, const TObject* second) {
    return Ascending<&ValColumnas::Text>(first, second);
}
int CompareTextDesc(const TObject* first, const TObject* second) {
    return Descending<&ValColumnas::Text>(first, second);
}
int CompareDocAsc(const TObject* first, const TObject* second) {
    return Ascending<&ValColumnas::Doc>(first, second);
}
int CompareDocDesc(const TObject* first, const TObject* second) {
    return Descending<&ValColumnas::Doc>(first, second);
}
int CompareTypeAsc(const TObject* first, const TObject* second) {
    return Ascending<&ValColumnas::Type>(first, second);
}
int CompareTypeDesc(const TObject* first, const TObject* second) {
    return Descending<&ValColumnas::Type>(first, second);
}

namespace {

// Sorts the rows as Rows->Sort with the column's comparator would, but with each row's text
// folded once rather than twice at every comparison: a key orders as FoldedCompare does, so
// the order is the same.
void SortRows(TMiLista<ValColumnas>& rows, Field field, bool descending) {
    struct Keyed {
        std::string key;
        ValColumnas* row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(static_cast<std::size_t>(rows.Count()));
    for (int i = 0; i < rows.Count(); ++i) {
        ValColumnas* row = rows.Item(i);
        keyed.push_back({FoldedSortKey((row->*field).c_str()), row});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const Keyed& a, const Keyed& b) {
        return descending ? b.key < a.key : a.key < b.key;
    });
    rows.Clear();
    for (const Keyed& entry : keyed) {
        rows.Add(entry.row);
    }
}

}  // namespace

// A click on a header cell sorts by its column: ascending, or descending when the last sort
// was ascending on this same column. The grid shows the rows' own texts; only the comparison
// folds them.
void TVentLumavar::GrdDocsFixedCellClick(TObject*, int ACol, int ARow) {
    if (ARow > 0 || ACol < 0 || ACol > 3) {
        return;
    }
    static constexpr Field kFields[4] = {&ValColumnas::Feature, &ValColumnas::Text,
                                         &ValColumnas::Doc, &ValColumnas::Type};
    const bool descending = SortState == ACol + 1;
    SortRows(*Rows, kFields[ACol], descending);
    FillGrid();
    SortState = descending ? -(ACol + 1) : ACol + 1;
}
