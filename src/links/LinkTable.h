#pragma once

#include "common/ColExcel.h"
#include "common/DatosDoc.h"
#include "common/MiLista.h"
#include "platform/sheet/CellValue.h"

// The text of every cell that does not hold a text; the same in every language.
inline constexpr char16_t UndefinedCellText[] = u"??? Tipo no definido / Type not defined";

// The rows of the workbook of the current model, in sheet order (index i is sheet row i + 2);
// none until the first load and after every clear. The list does not own its rows.
extern TMiLista<ColExcel>* LinkTable;

// A cell as text: a text cell's text, trimmed of code units U+0020 and below at both ends;
// UndefinedCellText for any other cell (number, date, boolean, error, formula, blank).
UnicodeString CellText(TCellValue value);
// The same for a value read without a copy of its text.
UnicodeString CellText(const TCellView& value);

// Deletes the rows and the list; LinkTable is none afterwards.
void ClearLinkTable();

// Reads the data rows of the entry's workbook (sheet 1, rows 2 on) into a new LinkTable. A
// workbook file that does not exist is reported with the message "NoExcel" under the caption
// and leaves an empty table. A workbook that cannot be read raises EXlsError, and so does a
// column beyond the sheet's limits; the table is then empty.
void LoadLinkTable(const DatosDoc* entry, const char16_t* caption);
