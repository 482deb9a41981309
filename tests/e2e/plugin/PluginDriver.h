#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// The user's mouse on the plug-in's grid, and scripts that answer the plug-in's modal windows.
namespace e2e {

// A double click with the cursor on the cell, as the user's mouse gives it.
void DoubleClickCell(HWND grid, int col, int row);

// Steps that run from a timer while the plug-in's modal windows run their own loops. Each step
// gives true once it has done its part, false to be tried again at the next tick.
using Step = std::function<bool()>;
// Runs the action, which returns once the plug-in's modal loops have ended, with the steps
// ticking meanwhile; gives whether every step was done. When the steps stall past the time
// limit, whatever dialog or form is in front is closed so that the action can return.
bool RunWithSteps(const std::function<void()>& action, std::vector<Step> steps, int milliseconds);

// The step that answers the file dialog: the file's full path in its name field, then OK.
Step ChooseFileStep(const std::wstring& path);
// The step that waits for a shown form of the plug-in that the test accepts, and keeps it.
Step ShownFormStep(HWND& form, std::function<bool(HWND)> accept);
// The step that lets a number of ticks pass, so that a window that just showed paints.
Step WaitStep(int ticks);
// The about window and its close panel: the form, and the press and release of a click.
bool IsAboutWindow(HWND form);
void ClickPanel(HWND panel);

}  // namespace e2e
