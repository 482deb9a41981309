#include <algorithm>
#include <string>
#include <vector>

#include "window/AccentFolding.h"
#include "window/GridColumns.h"
#include "window/LumavarVent.h"

namespace {

using Field = SharedText ValColumnas::*;

// Sorts the rows into the order of the column's comparator (GridSort.h), but with each row's
// text folded once rather than twice at every comparison: a key orders as FoldedCompare does.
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
    if (ARow > 0 || ACol < 0 || ACol >= kGridColumnCount) {
        return;
    }
    // In the order of GridColumn.
    static constexpr Field kFields[kGridColumnCount] = {&ValColumnas::Feature, &ValColumnas::Text,
                                                        &ValColumnas::Doc, &ValColumnas::Type};
    const bool descending = SortState == ACol + 1;
    SortRows(*Rows, kFields[ACol], descending);
    FillGrid();
    SortState = descending ? -(ACol + 1) : ACol + 1;
}
