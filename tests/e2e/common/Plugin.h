#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "common/HostAbi.h"

// The real LumavarDoc.dll as a host loads it, and its exports.
namespace e2e {

extern "C" {
typedef void(LUMAVAR_CALL* GetApiVersionFn)(const ApiVersion*, ApiVersion*);
typedef void(LUMAVAR_CALL* GetPluginInfoFn)(PluginInfo*);
typedef void(LUMAVAR_CALL* OnPluginLoadFn)(std::int32_t, void*, WindowHandle);
typedef void(LUMAVAR_CALL* NoArgumentFn)();
typedef std::int32_t(LUMAVAR_CALL* DragFn)(std::int32_t, std::int32_t, std::int32_t);
typedef std::int32_t(LUMAVAR_CALL* DropFn)(std::int32_t, std::int32_t, std::int32_t, std::int32_t);
}

struct Plugin {
    HMODULE Module = nullptr;
    std::wstring Path;
    GetApiVersionFn get_api_verion = nullptr;
    GetPluginInfoFn get_plugin_info = nullptr;
    OnPluginLoadFn on_plugin_load = nullptr;
    NoArgumentFn on_plugin_unload = nullptr;
    NoArgumentFn on_gui_colors_change = nullptr;
    DragFn on_drag_enter = nullptr;
    DragFn on_drag_over = nullptr;
    DropFn on_drop = nullptr;

    bool AllExportsFound() const;
};

// A visible top-level window that stands for the host's main window, in the foreground.
HWND ShowHostWindow();

// The folder of this program, where the build puts LumavarDoc.dll too.
std::wstring ProgramFolder();
// Loads the DLL (LoadLibraryW) and looks its exports up; Module is none on failure.
Plugin LoadPlugin(const std::wstring& path);
// The names in a loaded module's export table, in table order.
std::vector<std::string> ExportedNames(HMODULE module);
// The DLLs in a loaded module's import table, as the table names them.
std::vector<std::string> ImportedDllNames(HMODULE module);

}  // namespace e2e
