#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "common/HostFunctions.h"

namespace hostkit {

// The functions that a host exports for the plug-in (common/HostFunctions.h), by their names.
enum class HostFunction {
#define HOSTKIT_ENUMERATOR(result, name, parameters, arguments) name,
    LUMAVAR_HOST_FUNCTIONS(HOSTKIT_ENUMERATOR)
#undef HOSTKIT_ENUMERATOR
};

#define HOSTKIT_ONE(result, name, parameters, arguments) +1
inline constexpr std::size_t kHostFunctionCount = 0 LUMAVAR_HOST_FUNCTIONS(HOSTKIT_ONE);
#undef HOSTKIT_ONE

// The name that the host exports the function by, such as "get_all_objects_id".
std::string_view NameOf(HostFunction function);
std::optional<HostFunction> FunctionNamed(std::string_view name);

}  // namespace hostkit
