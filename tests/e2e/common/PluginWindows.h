#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/GridMessages.h"

// The plug-in's windows as a test finds and reads them: top-level forms, their controls and the
// grid through its private messages.
namespace e2e {

// A top-level window of this thread of that class, shown or hidden, whose caption is the text.
HWND TopLevel(const std::wstring& caption, const wchar_t* className);
// A shown top-level window of this thread of that class that the test accepts.
HWND ShownTopLevel(const wchar_t* className, const std::function<bool(HWND)>& accept);
// A control among the window's descendants, by its text and class.
HWND Child(HWND parent, const std::wstring& text, const wchar_t* className);
// The window's descendants of that class, from top to bottom.
std::vector<HWND> Children(HWND parent, const wchar_t* className);
std::wstring Text(HWND window);

using Row = std::vector<std::wstring>;
ui::gridmsg::State GridState(HWND grid);
std::wstring Cell(HWND grid, int col, int row);
// The rows below the header: feature, text, document, type.
std::vector<Row> GridRows(HWND grid);
std::vector<std::wstring> GridColumn(HWND grid, int col);
int ColumnWidth(HWND grid, int col);
// The cell's centre in the grid's client area.
POINT CellCentre(HWND grid, int col, int row);
std::string Describe(const std::vector<Row>& rows);

}  // namespace e2e
