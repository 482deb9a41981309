#pragma once

#include "platform/rtl/ObjectList.h"

// The reference order of the grid's columns, ascending and descending per column, over the
// ValColumnas records of the window's row list: accent-folded texts, ASCII case ignored. The
// header click does not call them: it sorts by folded keys made once per row
// (LumavarVentSort.cpp), which must give this same order.
int CompareFeatureAsc(const TObject* first, const TObject* second);
int CompareFeatureDesc(const TObject* first, const TObject* second);
int CompareTextAsc(const TObject* first, const TObject* second);
int CompareTextDesc(const TObject* first, const TObject* second);
int CompareDocAsc(const TObject* first, const TObject* second);
int CompareDocDesc(const TObject* first, const TObject* second);
int CompareTypeAsc(const TObject* first, const TObject* second);
int CompareTypeDesc(const TObject* first, const TObject* second);
