/*
 * Provides the grid's eight column comparators: each instantiates Ascending or Descending with a
 * pointer to one SharedText member of ValColumnas. Ascending casts both list objects to
 * ValColumnas and compares that member's texts with FoldedCompare, which folds accents and ignores
 * ASCII case. Descending negates the same comparison.
 */
#include "window/GridSort.h"

#include "window/AccentFolding.h"
#include "window/LumavarVent.h"

namespace {

using Field = SharedText ValColumnas::*;

// Both objects must be ValColumnas records, because the static_cast does not check the type.
template <Field field>
int Ascending(const TObject* first, const TObject* second) {
    return FoldedCompare((static_cast<const ValColumnas*>(first)->*field).c_str(),
                         (static_cast<const ValColumnas*>(second)->*field).c_str());
}

template <Field field>
int Descending(const TObject* first, const TObject* second) {
    // FoldedCompare returns only -1, 0 or 1, so negating it just reverses the order, and equal
    // texts still give 0.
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
