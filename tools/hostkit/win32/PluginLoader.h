#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "common/HostAbi.h"

// The plug-in's DLL as a host loads it, and its exports.
namespace hostkit {

extern "C" {
typedef void(LUMAVAR_CALL* GetApiVersionFn)(const ApiVersion*, ApiVersion*);
typedef void(LUMAVAR_CALL* GetPluginInfoFn)(PluginInfo*);
typedef void(LUMAVAR_CALL* OnPluginLoadFn)(std::int32_t, void*, WindowHandle);
typedef void(LUMAVAR_CALL* NoArgumentFn)();
typedef std::int32_t(LUMAVAR_CALL* DragFn)(std::int32_t, std::int32_t, std::int32_t);
typedef std::int32_t(LUMAVAR_CALL* DropFn)(std::int32_t, std::int32_t, std::int32_t, std::int32_t);
}

struct LoadedPlugin {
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
    // What the load sequence of LoadPlugin got back.
    PluginInfo Info{};
    ApiVersion Version{};

    bool AllExportsFound() const;
};

// LoadLibraryW and the exports looked up by name, nothing called; Module is none when the DLL
// cannot be loaded.
LoadedPlugin OpenPlugin(const std::wstring& dllPath);
// OpenPlugin, then the host's load sequence: get_api_verion, get_plugin_info and
// on_plugin_load(handle, none, hostWindow). Module is none, and the DLL freed, when the DLL or one
// of those exports or on_plugin_unload is missing.
LoadedPlugin LoadPlugin(const std::wstring& dllPath, std::int32_t handle, HWND hostWindow);
// on_plugin_unload, then FreeLibrary; nothing when no DLL is loaded.
void UnloadPlugin(LoadedPlugin& plugin);

}  // namespace hostkit
