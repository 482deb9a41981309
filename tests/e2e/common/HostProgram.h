#pragma once

#include <windows.h>

#include <string>

// The test program as the plug-in's host: its main window and its folder.
namespace e2e {

// A visible top-level window that stands for the host's main window, in the foreground.
HWND ShowHostWindow();

// The folder of this program, where the build puts LumavarDoc.dll too.
std::wstring ProgramFolder();

}  // namespace e2e
