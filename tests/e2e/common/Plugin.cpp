#include "common/Plugin.h"

namespace e2e {
namespace {

// Casting through void* turns GetProcAddress's FARPROC into the slot's own function-pointer type.
// A name the DLL does not export leaves the slot null.
template <typename Fn>
void Find(HMODULE module, Fn& slot, const char* name) {
    slot = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

// Every slot must be non-null. When the DLL fails to load, LoadPlugin leaves all of them null, so
// this is false too.
bool Plugin::AllExportsFound() const {
    return get_api_verion && get_plugin_info && on_plugin_load && on_plugin_unload &&
           on_gui_colors_change && on_drag_enter && on_drag_over && on_drop;
}

HWND ShowHostWindow() {
    HWND window = CreateWindowW(L"STATIC", L"Test host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                400, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(window);
    return window;
}

std::wstring ProgramFolder() {
    wchar_t buffer[MAX_PATH * 4];
    // A null module gives this executable's own path. The string is built from exactly the count
    // of characters written, so it needs no terminator.
    DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4);
    std::wstring path(buffer, length);
    // Cuts at the last backslash, so C:\t\host.exe gives C:\t with no trailing separator. Callers
    // add the backslash themselves.
    return path.substr(0, path.rfind(L'\\'));
}

Plugin LoadPlugin(const std::wstring& path) {
    Plugin plugin;
    plugin.Path = path;
    plugin.Module = LoadLibraryW(path.c_str());
    // On failure the Plugin comes back with Path set and every function slot null.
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

std::vector<std::string> ExportedNames(HMODULE module) {
    std::vector<std::string> names;
    auto base = reinterpret_cast<const BYTE*>(module);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    // An absent export directory gives an empty list.
    if (directory.VirtualAddress == 0) {
        return names;
    }
    auto exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    auto nameOffsets = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        names.emplace_back(reinterpret_cast<const char*>(base + nameOffsets[i]));
    }
    return names;
}

std::vector<std::string> ImportedDllNames(HMODULE module) {
    std::vector<std::string> names;
    auto base = reinterpret_cast<const BYTE*>(module);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0) {
        return names;
    }
    auto entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
    // The import descriptors run until one whose Name is zero.
    for (; entry->Name != 0; ++entry) {
        names.emplace_back(reinterpret_cast<const char*>(base + entry->Name));
    }
    return names;
}

}  // namespace e2e
