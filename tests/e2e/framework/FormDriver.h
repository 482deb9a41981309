#pragma once

#include <windows.h>

#include <functional>
#include <string>

// Drives windows of this thread through their messages, as a user's input would arrive.
namespace e2e {

// Runs the message loop for a while, or until the condition holds; gives the condition.
bool PumpUntil(const std::function<bool()>& condition, int milliseconds);
void Pump(int milliseconds);

void LeftClick(HWND window, int x, int y);
void LeftDoubleClick(HWND window, int x, int y);
void LeftDrag(HWND window, int x, int y, int toX);
void KeyDown(HWND window, WPARAM key);

// The first visible dialog box ("#32770") of this thread whose caption starts with the text.
HWND FindDialog(const std::wstring& captionStart);

// Saves the window as it shows on the screen to a PNG file; gives whether it could.
bool SaveScreenshot(HWND window, const std::wstring& path);

}  // namespace e2e
