// The test executable cannot drop an export, so the plug-in's stand-in for the export lookup
// hides it instead.
#include "hostkit/portable/HiddenFunctions.h"

#include "hostkit/HostState.h"
#include "platform/os/portable/SystemStandIn.h"

namespace hostkit {

void HostState::Lack(const std::string& function) {
    os::standin::HideMainModuleExport(function);
}

void ShowEveryFunction() {
    os::standin::ShowAllMainModuleExports();
}

}  // namespace hostkit
