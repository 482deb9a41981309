#pragma once

#include "platform/rtl/ObjectList.h"
#include "platform/rtl/SharedText.h"

// One link row of the workbook: the identifying text, the document and its type. Rows of one
// text share it.
class ColExcel : public TObject {
public:
    SharedText Text;
    SharedText Doc;
    SharedText Type;

    ColExcel() = default;
    ~ColExcel() override = default;
};
