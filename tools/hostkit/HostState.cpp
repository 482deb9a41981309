/*
 * Carries the helpers of the single host state. Reset rebuilds it from defaults, and lookups and
 * counts read what the answers stored.
 */
#include "hostkit/HostState.h"

#if !defined(_WIN32)
#include "hostkit/portable/HiddenFunctions.h"
#endif

namespace hostkit {

void HostState::Reset() {
    *this = HostState();
#if !defined(_WIN32)
    ShowEveryFunction();
#endif
}

const Element* HostState::Find(ObjectId id) const {
    // Linear search that returns the first element with the id, or null.
    for (const Element& element : Elements) {
        if (element.Id == id) {
            return &element;
        }
    }
    return nullptr;
}

std::vector<std::string> HostState::CallNames() const {
    std::vector<std::string> names;
    for (const HostCall& call : Calls) {
        names.push_back(call.Function);
    }
    return names;
}

long HostState::CountOf(const std::string& function) const {
    const std::optional<HostFunction> named = FunctionNamed(function);
    // An unknown function name counts 0. Counts grow whether or not calls are recorded.
    return named ? Counts[static_cast<std::size_t>(*named)] : 0;
}

void HostState::ClearCalls() {
    Calls.clear();
    // The counts are zeroed along with the records, so CountOf starts over from here.
    Counts = {};
}

}  // namespace hostkit
