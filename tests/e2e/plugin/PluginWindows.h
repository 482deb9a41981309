#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/GridMessages.h"

// The plug-in's windows as the test finds and reads them: top-level forms, their controls, the
// grid through its private messages, and scripts that answer the plug-in's modal windows.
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
std::string Describe(const std::vector<Row>& rows);

// The cell's centre in the grid's client area.
POINT CellCentre(HWND grid, int col, int row);
// A left click on the cell, and a double click with the cursor on the cell, as the user's
// mouse gives them.
void ClickCell(HWND grid, int col, int row);
void DoubleClickCell(HWND grid, int col, int row);

// Steps that run from a timer while the plug-in's modal windows run their own loops. Each step
// gives true once it has done its part, false to be tried again at the next tick.
using Step = std::function<bool()>;
// Runs the action, which returns once the plug-in's modal loops have ended, with the steps
// ticking meanwhile; gives whether every step was done. When the steps stall past the time
// limit, whatever dialog or form is in front is closed so that the action can return.
bool RunWithSteps(const std::function<void()>& action, std::vector<Step> steps, int milliseconds);

}  // namespace e2e
