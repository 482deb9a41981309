#pragma once

#include <exception>

#include "hostapi/HostReentry.h"
#include "hostapi/WindowWork.h"
#include "platform/ui/Application.h"

// Runs work that the host started; no exception may unwind into the host's frames, so every
// error ends here and is shown to the user. Callbacks that the host ran from inside its own
// functions meanwhile follow, each at a boundary of its own.
template <typename Work>
void AtHostBoundary(Work&& work) noexcept {
    const HostStartedWork started;
    try {
        work();
        RunDeferredCallbacks();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException("Unexpected error in LumavarDoc.");
    }
}
