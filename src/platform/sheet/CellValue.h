#pragma once

#include <string_view>

#include "platform/rtl/UnicodeString.h"

// The kinds of value that a workbook cell holds. A formula is of kind Formula whatever its result.
enum class TCellKind { Empty, Number, DateTime, Boolean, Error, Text, Formula };

// One cell's value as the workbook holds it.
struct TCellValue {
    TCellKind Kind = TCellKind::Empty;
    UnicodeString Text;  // the text of a Text cell, without its formatting runs
    double Number = 0;   // a Number, DateTime (serial) or Boolean (0 or 1) value
};

// The same value as the sheet's store holds it, without a copy of its text: reading a large
// sheet cell by cell then copies each text once, where the caller keeps it. The text stays
// valid while the workbook that gave it is open and on the same sheet.
struct TCellView {
    TCellKind Kind = TCellKind::Empty;
    std::u16string_view Text;
    double Number = 0;
};

// True only when the value's kind is text.
inline bool CellValueIsString(const TCellValue& value) {
    return value.Kind == TCellKind::Text;
}
// The text of a text value.
inline const UnicodeString& CellValueText(const TCellValue& value) {
    return value.Text;
}
