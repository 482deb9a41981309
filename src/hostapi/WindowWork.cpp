#include "hostapi/WindowWork.h"

#include <memory>
#include <vector>

#include "platform/ui/Errors.h"

namespace {

// Innermost last: a refresh inside a click of the same window, a chooser built by a click.
std::vector<std::weak_ptr<void>> windowsAtWork;

}  // namespace

WindowWork::WindowWork(const TComponent& window) {
    windowsAtWork.push_back(window.Lifetime());
}

WindowWork::~WindowWork() {
    windowsAtWork.pop_back();
}

void CheckWindowWorkGoesOn() {
    for (const std::weak_ptr<void>& window : windowsAtWork) {
        if (window.expired()) {
            throw EAbort();
        }
    }
}
