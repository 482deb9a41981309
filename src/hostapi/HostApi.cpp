#include "hostapi/HostApi.h"

#include "hostapi/HostReentry.h"
#include "hostapi/WindowWork.h"
#include "platform/os/ModuleExports.h"

HostApiSlots HostApi{};
bool HostApiBound = false;
std::int32_t PluginHandle = 0;

namespace {

template <typename Fn>
void Bind(Fn& slot, const char* name) {
    slot = reinterpret_cast<Fn>(os::FindMainModuleExport(name));
}

// Calls a bound function, marked as a host call for as long as it runs; its answer, or the
// result's zero (0, none or false) when the host lacks it. A window whose work made the call may
// have been freed inside it: the work then ends here.
template <typename Fn, typename... Args>
auto Reach(Fn slot, Args... args) -> decltype(slot(args...)) {
    using Result = decltype(slot(args...));
    if (slot == nullptr) {
        return Result();
    }
    const HostCallScope scope;
    return CallAndCheckWindowWork([&] { return slot(args...); });
}

}  // namespace

// Only the functions that the plug-in calls are looked up, in the table's order; the rest of the
// host's table has no reader here.
void BindHostApi() {
    if (HostApiBound) {
        return;
    }
    HostApiBound = true;
#define LUMAVAR_BIND(result, name, parameters, arguments) Bind(HostApi.name, #name);
    LUMAVAR_HOST_FUNCTIONS(LUMAVAR_BIND)
#undef LUMAVAR_BIND
}

void UnbindHostApiForTesting() {
    HostApi = HostApiSlots{};
    HostApiBound = false;
}

namespace hostapi {

#define LUMAVAR_HOST_WRAPPER(result, name, parameters, arguments)     \
    result name(LUMAVAR_HOST_PARAMETERS parameters) {                 \
        return Reach(HostApi.name, LUMAVAR_HOST_ARGUMENTS arguments); \
    }
LUMAVAR_HOST_FUNCTIONS(LUMAVAR_HOST_WRAPPER)
#undef LUMAVAR_HOST_WRAPPER

}  // namespace hostapi

UnicodeString LanguageText(const char* key) {
    return TextOrEmpty(hostapi::get_text(PluginHandle, key));
}
