#pragma once

#include "platform/rtl/ObjectList.h"
#include "platform/rtl/SharedText.h"

// One row of the document grid: the property that matched and the link row's three texts,
// shared with the link row.
class ValColumnas : public TObject {
public:
    SharedText Feature;
    SharedText Text;
    SharedText Doc;
    SharedText Type;
};
