#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/GridMessages.h"

// The plug-in's windows as a host program finds and reads them from its own thread: top-level
// forms, their controls, and the grid through its private messages.
namespace hostkit {

std::wstring WindowText(HWND window);

// A top-level window of this thread of that class, shown or hidden, whose caption is the text.
HWND TopLevel(const std::wstring& caption, const wchar_t* className);
// A shown top-level window of this thread of that class that the caller accepts.
HWND ShownTopLevel(const wchar_t* className, const std::function<bool(HWND)>& accept);
// A control among the window's descendants, by its text and class.
HWND Child(HWND parent, const std::wstring& text, const wchar_t* className);
// The window's descendants of that class, from top to bottom.
std::vector<HWND> Children(HWND parent, const wchar_t* className);
// The first visible grid window (class "LumavarGrid") in this thread's shown windows, or none.
HWND FindGrid();
// The first visible, enabled push button in this thread's shown windows whose caption is
// `caption` ("&" marks ignored on both sides), or none.
HWND FindButton(const std::wstring& caption);

using GridRow = std::vector<std::wstring>;
ui::gridmsg::State GridState(HWND grid);
std::wstring Cell(HWND grid, int col, int row);
// Every row, the header row first, each with every column's text.
std::vector<GridRow> GridCells(HWND grid);
// The rows below the header.
std::vector<GridRow> GridRows(HWND grid);
std::vector<std::wstring> GridColumn(HWND grid, int col);
int ColumnWidth(HWND grid, int col);
// The cell's centre in the grid's client area.
POINT CellCentre(HWND grid, int col, int row);
// Clicks the middle of a grid cell as the mouse would; false when the cell is not shown.
bool ClickGridCell(HWND grid, int col, int row);

}  // namespace hostkit
