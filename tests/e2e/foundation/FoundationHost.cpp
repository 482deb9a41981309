// Loads the real plug-in as a host does and checks its face towards the host.
#include <windows.h>

#include <algorithm>
#include <cctype>

#include "common/Check.h"
#include "common/HostProgram.h"
#include "common/ModuleTables.h"
#include "hostkit/HostState.h"
#include "hostkit/win32/PluginLoader.h"
#include "hostkit/win32/WideText.h"

using namespace e2e;
using namespace hostkit;

int wmain() {
    std::wstring dllPath = ProgramFolder() + L"\\LumavarDoc.dll";
    LoadedPlugin plugin = OpenPlugin(dllPath);
    Check(plugin.Module != nullptr, "LoadLibraryW loads LumavarDoc.dll");
    if (plugin.Module == nullptr) {
        return Summary();
    }
    Check(plugin.AllExportsFound(), "all eight exports are found by name");

    std::vector<std::string> names = ExportedNames(plugin.Module);
    // Sorted so that the comparison with the alphabetical list below ignores the table's own
    // order.
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {
        "get_api_verion", "get_plugin_info",      "on_drag_enter",  "on_drag_over",
        "on_drop",        "on_gui_colors_change", "on_plugin_load", "on_plugin_unload"};
    CheckEqual(names, expected, "the export table holds exactly the eight names");
    for (std::string name : ImportedDllNames(plugin.Module)) {
        // Lower-cased before the lookup, so a table entry such as KERNEL32.dll matches
        // kernel32.dll.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        static const std::vector<std::string> windows = {
            "kernel32.dll", "user32.dll",  "gdi32.dll",   "comctl32.dll",
            "comdlg32.dll", "shell32.dll", "version.dll", "msvcrt.dll"};
        // Each imported DLL gets its own check, so a failure names the DLL that is not in the
        // list.
        Check(std::find(windows.begin(), windows.end(), name) != windows.end(),
              "imports only Windows' own DLLs: " + name);
    }
    // The calls below go through the function pointers, so a missing export stops the test here
    // rather than calling a null pointer.
    if (!plugin.AllExportsFound()) {
        return Summary();
    }

    // The host claims version 1, 2, and the expected answer is 5, 37 regardless of it.
    ApiVersion hostVersion{1, 2};
    ApiVersion version{0, 0};
    plugin.get_api_verion(&hostVersion, &version);
    Check(version.Major == 5 && version.Minor == 37, "get_api_verion gives 5, 37");

    PluginInfo info{};
    // Description is preset so that the check below shows get_plugin_info leaves that field as the
    // host set it.
    info.Description = u"host's own";
    plugin.get_plugin_info(&info);
    std::wstring dataFolder = ProgramFolder() + L"\\LumavarDocData\\";
    CheckEqual(Utf8(info.Name), std::string("LumavarDoc"), "plug-in name");
    // DataFolder is read through a cast to wchar_t. The expected path is the program's folder plus
    // LumavarDocData with a trailing backslash.
    CheckEqual(Utf8(reinterpret_cast<const wchar_t*>(info.DataFolder)), Utf8(dataFolder.c_str()),
               "data folder is the DLL's folder + \\LumavarDocData\\");
    Check(info.Author && info.Web && info.Email, "maker texts are given");
    CheckEqual(Utf8(info.Description), std::string("host's own"), "description left as set");

    // A second, empty struct must get the same folder as the first call.
    PluginInfo again{};
    plugin.get_plugin_info(&again);
    CheckEqual(Utf8(again.DataFolder), Utf8(dataFolder.c_str()), "second call: same data folder");

    CheckEqual(plugin.on_drag_enter(1, 2, 3), 0, "on_drag_enter answers 0");
    CheckEqual(plugin.on_drag_over(1, 2, 3), 0, "on_drag_over answers 0");
    CheckEqual(plugin.on_drop(1, 2, 3, 4), 0, "on_drop answers 0");
    plugin.on_gui_colors_change();

    HWND window = CreateWindowW(L"STATIC", L"Test host", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    // Recording is switched on and cleared just before the load, so Calls holds only what
    // on_plugin_load caused.
    hostkit::Host().RecordCalls = true;
    hostkit::Host().ClearCalls();
    plugin.on_plugin_load(4711, nullptr, window);
    const auto& calls = hostkit::Host().Calls;
    // all_of over an empty list is true, so a load that makes no host call passes as well.
    bool allWithHandle = std::all_of(calls.begin(), calls.end(), [](const hostkit::HostCall& call) {
        return call.Handle == 4711;
    });
    Check(allWithHandle, "every host call from the load carries the plug-in handle");

    plugin.on_plugin_unload();
    // on_plugin_unload runs before FreeLibrary, while the DLL's code is still mapped.
    Check(FreeLibrary(plugin.Module) != 0, "the DLL unloads");
    DestroyWindow(window);
    return Summary();
}
