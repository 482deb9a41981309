#include "host/Boundary.h"
#include "host/Exports.h"
#include "host/HostApi.h"
#include "host/PluginState.h"

extern "C" {

void LUMAVAR_CALL on_plugin_load(std::int32_t handle, void*, WindowHandle hostWindow) {
    AtHostBoundary([&] {
        PluginHandle = handle;
        HostWindow = hostWindow;
    });
}

}  // extern "C"
