#pragma once

#include <cstdint>

#include "platform/rtl/ObjectList.h"
#include "platform/rtl/UnicodeString.h"

// One history entry: an IFC model, its workbook and the workbook's 0-based columns of the
// identifying texts, the documents and the types.
class DatosDoc : public TObject {
public:
    UnicodeString Ifc;
    UnicodeString Excel;
    std::int32_t Value = 0;
    std::int32_t Doc = 0;
    std::int32_t Type = 0;

    DatosDoc() = default;
    ~DatosDoc() override = default;
};
