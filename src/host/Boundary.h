#pragma once

#include <exception>

#include "platform/ui/Application.h"

// Runs work that the host started; no exception may unwind into the host's frames, so every
// error ends here and is shown to the user.
template <typename Work>
void AtHostBoundary(Work&& work) noexcept {
    try {
        work();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException("Unexpected error in LumavarDoc.");
    }
}
