#pragma once

#include "platform/rtl/ObjectList.h"
#include "platform/rtl/UnicodeString.h"

// One link row of the workbook: the identifying text, the document and its type.
class ColExcel : public TObject {
public:
    UnicodeString Text;
    UnicodeString Doc;
    UnicodeString Type;

    ColExcel() = default;
    ~ColExcel() override = default;
};
