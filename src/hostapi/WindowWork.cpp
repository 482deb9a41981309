#include "hostapi/WindowWork.h"

#include <memory>
#include <vector>

#include "platform/ui/Errors.h"

namespace {

// The works of the host's work under way, innermost last: a refresh inside a click, a click
// during a wait of a refresh. An outer work whose window went ends at its own call or wait.
std::vector<std::weak_ptr<void>> windowsAtWork;

}  // namespace

WindowWork::WindowWork(const TComponent& window) {
    windowsAtWork.push_back(window.Lifetime());
}

WindowWork::~WindowWork() {
    windowsAtWork.pop_back();
}

HostStartedWork::HostStartedWork() noexcept {
    waiting_.swap(windowsAtWork);
}

HostStartedWork::~HostStartedWork() {
    waiting_.swap(windowsAtWork);
}

void CheckWindowWorkGoesOn() {
    if (!windowsAtWork.empty() && windowsAtWork.back().expired()) {
        throw EAbort();
    }
}
