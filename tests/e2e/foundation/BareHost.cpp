// A program that exports none of the host's functions: the plug-in still loads and answers.
#include <windows.h>

#include "common/Check.h"
#include "common/HostProgram.h"
#include "hostkit/win32/PluginLoader.h"

using namespace e2e;
using namespace hostkit;

int wmain() {
    // Looks the name up in this executable's own export table. Null shows the program offers no
    // host function of that name.
    Check(GetProcAddress(GetModuleHandleW(nullptr), "get_text") == nullptr,
          "this program exports no host function");
    LoadedPlugin plugin = OpenPlugin(ProgramFolder() + L"\\LumavarDoc.dll");
    Check(plugin.Module != nullptr && plugin.AllExportsFound(), "the DLL loads and exports");
    if (plugin.Module == nullptr || !plugin.AllExportsFound()) {
        return Summary();
    }
    ApiVersion version{0, 0};
    // A null host version is passed here, so the answer must not depend on one.
    plugin.get_api_verion(nullptr, &version);
    Check(version.Major == 5 && version.Minor == 37, "get_api_verion answers without a host");
    PluginInfo info{};
    plugin.get_plugin_info(&info);
    CheckEqual(Utf8(info.Name), std::string("LumavarDoc"), "get_plugin_info answers");
    // Both the second argument and the window handle are null: load and unload must still return
    // with no host behind them.
    plugin.on_plugin_load(1, nullptr, nullptr);
    plugin.on_plugin_unload();
    // FreeLibrary returns nonzero on success.
    Check(FreeLibrary(plugin.Module) != 0, "the DLL unloads");
    return Summary();
}
