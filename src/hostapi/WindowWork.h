#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ui/Component.h"

// Work that a window of the plug-in does across calls of host functions. A host may run its
// message loop inside one of its own functions (to keep its window painting through a long
// call), and a close of the plug-in's window may free the window there. A host call that
// returns after the window of the innermost work under way went raises EAbort, so that the work
// goes no further than the call; the window framework and the host boundary end an EAbort
// silently.
class WindowWork {
public:
    explicit WindowWork(const TComponent& window);
    ~WindowWork();
    WindowWork(const WindowWork&) = delete;
    WindowWork& operator=(const WindowWork&) = delete;
};

// Work that the host starts, an export or a callback, belongs to no window until a window names
// it, also when it comes during a wait of a window's work: the load of a plug-in reloaded there,
// or a window built there, is not ended for the window that went. The work it came in checks
// its own window when its wait returns.
class HostStartedWork {
public:
    HostStartedWork() noexcept;
    ~HostStartedWork();
    HostStartedWork(const HostStartedWork&) = delete;
    HostStartedWork& operator=(const HostStartedWork&) = delete;

private:
    std::vector<std::weak_ptr<void>> waiting_;
};

// Raises EAbort when the window of the innermost work under way has gone; after every host call.
void CheckWindowWorkGoesOn();

// Makes a call that may run the message loop (a host function, a wait for the user), then
// checks that the innermost work's window is still there; gives the call's result.
template <class Call>
decltype(auto) CallAndCheckWindowWork(Call&& call) {
    if constexpr (std::is_void_v<std::invoke_result_t<Call>>) {
        std::forward<Call>(call)();
        CheckWindowWorkGoesOn();
    } else {
        auto result = std::forward<Call>(call)();
        CheckWindowWorkGoesOn();
        return result;
    }
}
