/*
 * Holds the single FakeHost that every exported host function shares, and gives tests ways to
 * reset it, hide exports, and query recorded calls and model elements.
 */
#include "support/FakeHost.h"

#include "platform/os/portable/SystemStandIn.h"

namespace fake {

FakeHost& FakeHost::Get() {
    // A function-local static: one instance per process, created on first use.
    static FakeHost host;
    return host;
}

void FakeHost::Reset() {
    *this = FakeHost();
    // After every field returns to its default, the exports hidden by Lack are shown again.
    os::standin::ShowAllMainModuleExports();
}

void FakeHost::Lack(const std::string& function) {
    os::standin::HideMainModuleExport(function);
}

std::vector<std::string> FakeHost::CallNames() const {
    std::vector<std::string> names;
    for (const HostCall& call : Calls) {
        names.push_back(call.Function);
    }
    return names;
}

int FakeHost::CountOf(const std::string& function) const {
    int count = 0;
    for (const HostCall& call : Calls) {
        count += call.Function == function ? 1 : 0;
    }
    return count;
}

// Linear search returning the first element with that id, or nullptr. The pointer goes stale once
// Elements changes.
const Element* FakeHost::Find(ObjectId id) const {
    for (const Element& element : Elements) {
        if (element.Id == id) {
            return &element;
        }
    }
    return nullptr;
}

void FakeHost::Record(HostCall call) {
    Calls.push_back(std::move(call));
}

}  // namespace fake
