/*
 * Loads a plug-in DLL, looks up its exports by name and runs the host's load sequence, and
 * UnloadPlugin reverses that. Module is set only after the sequence ran, so a LoadedPlugin with no
 * Module stands for a plug-in that is not loaded, and UnloadPlugin resets a plug-in to that state.
 */
#include "HostKit.h"

namespace hostkit {
namespace {

template <typename Fn>
Fn Export(HMODULE module, const char* name) {
    // Going through void* converts the FARPROC to the wanted function type.
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

LoadedPlugin LoadPlugin(const std::wstring& dllPath, std::int32_t handle, HWND hostWindow) {
    LoadedPlugin plugin;
    HMODULE module = LoadLibraryW(dllPath.c_str());
    if (module == nullptr) {
        return plugin;
    }
    using VersionFn = void(LUMAVAR_CALL*)(const ApiVersion*, ApiVersion*);
    using InfoFn = void(LUMAVAR_CALL*)(PluginInfo*);
    using LoadFn = void(LUMAVAR_CALL*)(std::int32_t, void*, WindowHandle);
    auto version = Export<VersionFn>(module, "get_api_verion");
    auto info = Export<InfoFn>(module, "get_plugin_info");
    auto load = Export<LoadFn>(module, "on_plugin_load");
    plugin.on_plugin_unload = Export<void(LUMAVAR_CALL*)()>(module, "on_plugin_unload");
    plugin.on_gui_colors_change = Export<void(LUMAVAR_CALL*)()>(module, "on_gui_colors_change");
    // on_gui_colors_change may be missing, but the other four exports must be there.
    if (!version || !info || !load || !plugin.on_plugin_unload) {
        FreeLibrary(module);
        return LoadedPlugin();
    }
    ApiVersion hostVersion{5, 37};
    version(&hostVersion, &plugin.Version);
    info(&plugin.Info);
    load(handle, nullptr, hostWindow);
    plugin.Module = module;
    return plugin;
}

void UnloadPlugin(LoadedPlugin& plugin) {
    if (plugin.Module == nullptr) {
        return;
    }
    plugin.on_plugin_unload();
    FreeLibrary(plugin.Module);
    plugin = LoadedPlugin();
}

}  // namespace hostkit
