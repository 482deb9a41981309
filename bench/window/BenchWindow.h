#pragma once
// The main window as the benchmarks need it, on either backend: built as the host's button
// builds it, then given its link table and workbook label directly.
#include "common/ColExcel.h"
#include "platform/rtl/UnicodeString.h"
#include "window/LumavarVent.h"

// Builds the main window with no settings of its own and no model; the window shows it.
TVentLumavar& OpenMainWindow(WindowHandle hostWindow);
// The link table of the workbook's first three columns, as a remembered workbook loads; gives
// its row count.
int LoadLinks(const UnicodeString& workbook);
// The window shows a loaded workbook, so that its fills list the link table.
void ShowWorkbookLoaded(TVentLumavar& window);
// Forgets the last sort, so that the next header click sorts ascending again.
void ForgetSort(TVentLumavar& window);
