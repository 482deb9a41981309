#pragma once

#include "platform/rtl/ObjectList.h"
#include "platform/rtl/UnicodeString.h"

// One row of the document grid: the property that matched and the link row's three texts.
class ValColumnas : public TObject {
public:
    UnicodeString Feature;
    UnicodeString Text;
    UnicodeString Doc;
    UnicodeString Type;
};
