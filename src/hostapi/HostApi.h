#pragma once

#include <cstdint>

#include "common/HostFunctions.h"
#include "platform/rtl/UnicodeString.h"

// The host's functions, bound by name from the host's main module when the DLL is attached.
// A function that the host does not export leaves its slot empty, and its wrapper then yields
// 0, none or false, or does nothing.

// One slot for each function of LUMAVAR_HOST_FUNCTIONS, named after it.
struct HostApiSlots {
#define LUMAVAR_HOST_SLOT(result, name, parameters, arguments) \
    LUMAVAR_HOST_POINTER(result, name, parameters);
    LUMAVAR_HOST_FUNCTIONS(LUMAVAR_HOST_SLOT)
#undef LUMAVAR_HOST_SLOT
};

extern HostApiSlots HostApi;
extern bool HostApiBound;

// The handle that the host gave to on_plugin_load; the first argument of every host call.
extern std::int32_t PluginHandle;

void BindHostApi();

// Forgets the binding so that a test can bind again against another set of host functions.
void UnbindHostApiForTesting();

// The wrappers, one for each host function and named after it: the plug-in calls the host only
// through these.
namespace hostapi {

#define LUMAVAR_HOST_WRAPPER(result, name, parameters, arguments) \
    result name(LUMAVAR_HOST_PARAMETERS parameters);
LUMAVAR_HOST_FUNCTIONS(LUMAVAR_HOST_WRAPPER)
#undef LUMAVAR_HOST_WRAPPER

}  // namespace hostapi

// The host's text for a language key, copied at once; a text that the host does not give is
// empty.
UnicodeString LanguageText(const char* key);
