#pragma once

#include "common/HostFunctions.h"

// What the host kit does at each host function, answered from its one state (HostState.h) and
// recorded there; the exports of HostExports.cpp forward here.
namespace hostkit::answers {

#define HOSTKIT_ANSWER(result, name, parameters, arguments) \
    result name(LUMAVAR_HOST_PARAMETERS parameters);
LUMAVAR_HOST_FUNCTIONS(HOSTKIT_ANSWER)
#undef HOSTKIT_ANSWER

}  // namespace hostkit::answers
