#include "window/GridSort.h"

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

// A click on a header cell sorts by its column: ascending, or descending when the last sort
// was ascending on this same column. The grid shows the rows' own texts; only the comparison
// folds them.
void TVentLumavar::GrdDocsFixedCellClick(TObject*, int ACol, int ARow) {
    if (ARow > 0 || ACol < 0 || ACol > 3) {
        return;
    }
    static constexpr TListSortCompare kComparators[4][2] = {
        {&CompareFeatureAsc, &CompareFeatureDesc},
        {&CompareTextAsc, &CompareTextDesc},
        {&CompareDocAsc, &CompareDocDesc},
        {&CompareTypeAsc, &CompareTypeDesc},
    };
    const bool descending = SortState == ACol + 1;
    Rows->Sort(kComparators[ACol][descending ? 1 : 0]);
    FillGrid();
    SortState = descending ? -(ACol + 1) : ACol + 1;
}
