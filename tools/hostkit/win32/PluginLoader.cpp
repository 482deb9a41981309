/*
 * Opens a plug-in DLL and fills a LoadedPlugin with every export it finds, then can run the host's
 * load sequence. OpenPlugin only looks up the exports and leaves missing ones null. LoadPlugin
 * builds on it and demands the four exports it calls or needs for unloading. UnloadPlugin calls
 * on_plugin_unload when present, then frees the DLL.
 */
#include "hostkit/win32/PluginLoader.h"

namespace hostkit {
namespace {

template <typename Fn>
void Find(HMODULE module, Fn& slot, const char* name) {
    // Fn is deduced from the slot, so each lookup is cast to that field's own type.
    slot = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

bool LoadedPlugin::AllExportsFound() const {
    return get_api_verion && get_plugin_info && on_plugin_load && on_plugin_unload &&
           on_gui_colors_change && on_drag_enter && on_drag_over && on_drop;
}

LoadedPlugin OpenPlugin(const std::wstring& dllPath) {
    LoadedPlugin plugin;
    // Path is kept even when the DLL fails to load.
    plugin.Path = dllPath;
    plugin.Module = LoadLibraryW(dllPath.c_str());
    if (plugin.Module == nullptr) {
        return plugin;
    }
    Find(plugin.Module, plugin.get_api_verion, "get_api_verion");
    Find(plugin.Module, plugin.get_plugin_info, "get_plugin_info");
    Find(plugin.Module, plugin.on_plugin_load, "on_plugin_load");
    Find(plugin.Module, plugin.on_plugin_unload, "on_plugin_unload");
    Find(plugin.Module, plugin.on_gui_colors_change, "on_gui_colors_change");
    Find(plugin.Module, plugin.on_drag_enter, "on_drag_enter");
    Find(plugin.Module, plugin.on_drag_over, "on_drag_over");
    Find(plugin.Module, plugin.on_drop, "on_drop");
    return plugin;
}

LoadedPlugin LoadPlugin(const std::wstring& dllPath, std::int32_t handle, HWND hostWindow) {
    LoadedPlugin plugin = OpenPlugin(dllPath);
    if (plugin.Module == nullptr) {
        return plugin;
    }
    // The drag, drop and colour exports are optional here. AllExportsFound tells whether all of
    // them are there.
    if (!plugin.get_api_verion || !plugin.get_plugin_info || !plugin.on_plugin_load ||
        !plugin.on_plugin_unload) {
        FreeLibrary(plugin.Module);
        return LoadedPlugin();
    }
    ApiVersion hostVersion{5, 37};
    plugin.get_api_verion(&hostVersion, &plugin.Version);
    plugin.get_plugin_info(&plugin.Info);
    plugin.on_plugin_load(handle, nullptr, hostWindow);
    return plugin;
}

void UnloadPlugin(LoadedPlugin& plugin) {
    if (plugin.Module == nullptr) {
        return;
    }
    if (plugin.on_plugin_unload) {
        plugin.on_plugin_unload();
    }
    FreeLibrary(plugin.Module);
    // Resetting the plug-in makes a second call do nothing.
    plugin = LoadedPlugin();
}

}  // namespace hostkit
