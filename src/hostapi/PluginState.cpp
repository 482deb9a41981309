/*
 * Holds the plug-in's globals for the DLL's lifetime and derives two folders: the module file's
 * folder, cut at the last backslash, and a settings folder named after the plug-in under the
 * common application data folder.
 */
#include "hostapi/PluginState.h"

#include "platform/os/KnownFolders.h"
#include "platform/os/ModuleFileName.h"
#include "platform/rtl/FileSystem.h"

void* DllInstance = nullptr;
UnicodeString DataFolderPath;
PluginInfo PluginInfoCopy{};
WindowHandle HostWindow = nullptr;

UnicodeString ModuleFolder(void* module) {
    UnicodeString path = os::ModuleFileName(module);
    std::size_t last = path.rfind(u'\\');
    return last == UnicodeString::npos ? path : path.substr(0, last);
}

UnicodeString SettingsFolder() {
    UnicodeString root = os::CommonAppDataFolder();
    if (root.empty()) {
        return UnicodeString();
    }
    UnicodeString folder = root + u"\\" + TextOrEmpty(PluginInfoCopy.Name);
    // One level only; the path is returned whether it existed or was just made.
    if (!FolderExists(folder)) {
        MakeFolder(folder);
    }
    return folder;
}

void ResetPluginStateForTesting() {
    DllInstance = nullptr;
    DataFolderPath.clear();
    PluginInfoCopy = PluginInfo{};
    HostWindow = nullptr;
}
