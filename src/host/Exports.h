#pragma once

#include <cstdint>

#include "common/HostAbi.h"

// The functions that the host calls. LumavarDoc.def exports exactly these names.
extern "C" {
LUMAVAR_EXPORT void LUMAVAR_CALL get_api_verion(const ApiVersion* host, ApiVersion* plugin);
LUMAVAR_EXPORT void LUMAVAR_CALL get_plugin_info(PluginInfo* info);
LUMAVAR_EXPORT void LUMAVAR_CALL on_plugin_load(std::int32_t handle, void* unused,
                                                WindowHandle hostWindow);
LUMAVAR_EXPORT void LUMAVAR_CALL on_plugin_unload();
LUMAVAR_EXPORT void LUMAVAR_CALL on_gui_colors_change();
LUMAVAR_EXPORT std::int32_t LUMAVAR_CALL on_drag_enter(std::int32_t, std::int32_t, std::int32_t);
LUMAVAR_EXPORT std::int32_t LUMAVAR_CALL on_drag_over(std::int32_t, std::int32_t, std::int32_t);
LUMAVAR_EXPORT std::int32_t LUMAVAR_CALL on_drop(std::int32_t, std::int32_t, std::int32_t,
                                                 std::int32_t);
}

// The DLL's entry: binds the host's functions and keeps the module handle on process attach.
int DllEntryPoint(void* module, unsigned long reason, void* reserved);
