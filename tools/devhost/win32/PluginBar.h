#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "hostkit/HostState.h"
#include "win32/GdiOwners.h"

namespace devhost {

// The toolbar (Open, then the plug-in's buttons with their large images and first texts, the
// second text as the tooltip) and the Plug-in menu (the same buttons with their small images).
class PluginBar {
public:
    void Create(HWND parent, int id, HMENU pluginMenu);
    HWND Handle() const { return toolbar_; }

    // Shows the buttons as the plug-in has set them up so far.
    void ShowButtons(const std::vector<hostkit::Button>& buttons);
    // The tooltip of a toolbar command; false for commands that have none.
    bool Tooltip(int command, std::wstring& text) const;

private:
    HWND toolbar_ = nullptr;
    HMENU menu_ = nullptr;
    UniqueImageList images_;
    std::vector<UniqueBitmap> menuImages_;
    std::vector<std::wstring> labels_;
    std::vector<std::wstring> tooltips_;
    int shownButtons_ = 0;
    int firstPluginImage_ = 0;
};

}  // namespace devhost
