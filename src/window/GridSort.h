#pragma once

#include "platform/rtl/ObjectList.h"

// The comparators of the grid's header click: ascending and descending per grid column, over the
// ValColumnas records of the window's row list.
int CompareFeatureAsc(const TObject* first, const TObject* second);
int CompareFeatureDesc(const TObject* first, const TObject* second);
int CompareTextAsc(const TObject* first, const TObject* second);
int CompareTextDesc(const TObject* first, const TObject* second);
int CompareDocAsc(const TObject* first, const TObject* second);
int CompareDocDesc(const TObject* first, const TObject* second);
int CompareTypeAsc(const TObject* first, const TObject* second);
int CompareTypeDesc(const TObject* first, const TObject* second);
