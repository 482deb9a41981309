/*
 * Implements the DLL entry and the host's informational exports. On process attach it binds the
 * host's functions and keeps the module handle. The version export fills in the plug-in's API
 * version. get_plugin_info rebuilds the data folder and fills the host's record with fixed texts,
 * keeping a copy for the load. The drag-and-drop exports all answer 0, and the colours export does
 * nothing.
 */
#include "host/Boundary.h"
#include "host/Exports.h"
#include "hostapi/HostApi.h"
#include "hostapi/PluginState.h"

namespace {

const char16_t kPluginName[] = u"LumavarDoc";
const char16_t kAuthor[] = u"The LumavarDoc developers";
const char16_t kWeb[] = u"https://lumavardoc.example.org";
const char16_t kEmail[] = u"help@lumavardoc.example";

constexpr unsigned long kProcessAttach = 1;

}  // namespace

int DllEntryPoint(void* module, unsigned long reason, void*) {
    if (reason == kProcessAttach) {
        BindHostApi();
        // Kept only on attach; ModuleFolder and the button pictures read this handle later.
        DllInstance = module;
    }
    // Every reason, detach included, reports success.
    return 1;
}

extern "C" {

void LUMAVAR_CALL get_api_verion(const ApiVersion*, ApiVersion* plugin) {
    if (plugin != nullptr) {
        plugin->Major = 5;
        plugin->Minor = 37;
    }
}

void LUMAVAR_CALL get_plugin_info(PluginInfo* info) {
    AtHostBoundary([info] {
        // Rebuilt before the null check, so even a call without a record sets the folder. The
        // record's DataFolder points into this global, so it stays valid until the next rebuild.
        DataFolderPath = ModuleFolder(DllInstance) + u"\\LumavarDocData\\";
        if (info == nullptr) {
            return;
        }
        info->Name = kPluginName;
        info->Author = kAuthor;
        info->Web = kWeb;
        info->Email = kEmail;
        info->DataFolder = DataFolderPath.c_str();
        PluginInfoCopy = *info;
    });
}

void LUMAVAR_CALL on_gui_colors_change() {}

std::int32_t LUMAVAR_CALL on_drag_enter(std::int32_t, std::int32_t, std::int32_t) {
    return 0;
}
std::int32_t LUMAVAR_CALL on_drag_over(std::int32_t, std::int32_t, std::int32_t) {
    return 0;
}
std::int32_t LUMAVAR_CALL on_drop(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {
    return 0;
}

}  // extern "C"
