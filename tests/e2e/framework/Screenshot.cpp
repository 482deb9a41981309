/*
 * Saves a window's rectangle on the screen, frame included, as a PNG file through the host kit's
 * screen capture, and gives false without capturing when the rectangle cannot be read.
 */
#include "FormDriver.h"
#include "hostkit/win32/ScreenCapture.h"

namespace e2e {

bool SaveScreenshot(HWND window, const std::wstring& path) {
    RECT area{};
    return GetWindowRect(window, &area) && hostkit::SaveScreenArea(area, path);
}

}  // namespace e2e
