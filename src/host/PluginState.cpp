/*
 * Holds the plug-in's globals for the DLL's lifetime and derives the module's folder by cutting
 * its file path at the last backslash; a path without one comes back whole.
 */
#include "host/PluginState.h"

#include "platform/os/ModuleFileName.h"

void* DllInstance = nullptr;
UnicodeString DataFolderPath;
PluginInfo PluginInfoCopy{};
WindowHandle HostWindow = nullptr;

UnicodeString ModuleFolder(void* module) {
    UnicodeString path = os::ModuleFileName(module);
    std::size_t last = path.rfind(u'\\');
    return last == UnicodeString::npos ? path : path.substr(0, last);
}

void ResetPluginStateForTesting() {
    DllInstance = nullptr;
    DataFolderPath.clear();
    PluginInfoCopy = PluginInfo{};
    HostWindow = nullptr;
}
