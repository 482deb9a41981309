/*
 * Maps each host function to its exported name and back. The name table is expanded from the same
 * function list as the enumeration, so entry i names enumerator i.
 */
#include "hostkit/HostFunction.h"

#include <array>

namespace hostkit {
namespace {

constexpr std::array<std::string_view, kHostFunctionCount> kNames = {
#define HOSTKIT_NAME(result, name, parameters, arguments) #name,
    LUMAVAR_HOST_FUNCTIONS(HOSTKIT_NAME)
#undef HOSTKIT_NAME
};

}  // namespace

std::string_view NameOf(HostFunction function) {
    return kNames[static_cast<std::size_t>(function)];
}

std::optional<HostFunction> FunctionNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact and case-sensitive, and a name outside the list gives nullopt.
        if (kNames[i] == name) {
            return static_cast<HostFunction>(i);
        }
    }
    return std::nullopt;
}

}  // namespace hostkit
