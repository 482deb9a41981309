#pragma once

#include <string>
#include <vector>

#include "platform/sheet/CellValue.h"

// The content of the common fixture workbook, written in each format that the reader reads,
// so that one table of expectations runs against every format.
//
// Sheet 1 "Links" (sheet 2 is the active one when the file is saved):
//        A                  B                     C         D            E   F
//   1    Text               Document              Type      Notes
//   2    Muro exterior      C:\Docs\muro.pdf      PDF       12.5
//   3    "  Ventana<tab>"   planos\ventana.dwg    "   "     2024-03-01
//   4    (no row)
//   5    Puerta             ="doc"&".pdf"                   x
//   6    Ñandú – 北京 😀                          DWG
//   7    "Line<LF>break"
//   8    (a formatted row without cells)
// Column F has a width of its own. Sheet 2 "Second" holds "Other" in A1.
namespace workbook_cases {

struct ExpectedCell {
    int row;
    int column;
    TCellKind kind;
    std::u16string text;  // for kind Text
};

inline constexpr int kSheetCount = 2;
inline constexpr int kLinksRowCount = 8;
inline constexpr int kLinksColumnCount = 6;

// Every place of rows 1 to 9 and columns 1 to 7 that is not listed reads as empty.
inline const std::vector<ExpectedCell>& LinksCells() {
    static const std::vector<ExpectedCell> cells{
        {1, 1, TCellKind::Text, u"Text"},
        {1, 2, TCellKind::Text, u"Document"},
        {1, 3, TCellKind::Text, u"Type"},
        {1, 4, TCellKind::Text, u"Notes"},
        {2, 1, TCellKind::Text, u"Muro exterior"},
        {2, 2, TCellKind::Text, u"C:\\Docs\\muro.pdf"},
        {2, 3, TCellKind::Text, u"PDF"},
        {2, 4, TCellKind::Number, u""},
        {3, 1, TCellKind::Text, u"  Ventana\t"},
        {3, 2, TCellKind::Text, u"planos\\ventana.dwg"},
        {3, 3, TCellKind::Text, u"   "},
        {3, 4, TCellKind::DateTime, u""},
        {5, 1, TCellKind::Text, u"Puerta"},
        {5, 2, TCellKind::Formula, u""},
        {5, 4, TCellKind::Text, u"x"},
        {6, 1, TCellKind::Text, u"\u00D1and\u00FA \u2013 \u5317\u4EAC \U0001F600"},
        {6, 3, TCellKind::Text, u"DWG"},
        {7, 1, TCellKind::Text, u"Line\nbreak"},
    };
    return cells;
}

// Writes the workbook in a format ("xlsx") and gives its path.
std::string WriteCasesWorkbook(const std::string& format, const std::string& folder);

}  // namespace workbook_cases
