/*
 * Saves the primary screen's full area through hostkit's screen capture.
 */
#include "win32/Screenshot.h"

#include <windows.h>

#include "hostkit/win32/ScreenCapture.h"

namespace devhost {

bool SaveScreenshot(const std::wstring& path) {
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return hostkit::SaveScreenArea(screen, path);
}

}  // namespace devhost
