#pragma once

#include "platform/ui/win32/Win.h"

namespace ui::win32 {

// The module that holds this code: the DLL inside a host, the program in a test. Classes and
// resources are registered and found through it, never through GetModuleHandleW(nullptr).
HINSTANCE ThisModule();

// Registers a window class of this module once; it is unregistered when the module unloads, so
// that a reloaded DLL does not meet a class whose procedure is gone.
void RegisterClassOnce(const wchar_t* name, WNDPROC procedure, UINT style, HCURSOR cursor);

// Runs work from a window procedure or a timer callback: no exception may unwind through the
// system's frames, so errors end here and are shown by the application object.
template <typename Work>
LRESULT Guarded(Work&& work, LRESULT onError = 0) noexcept;

void ReportCurrentException() noexcept;

template <typename Work>
LRESULT Guarded(Work&& work, LRESULT onError) noexcept {
    try {
        return work();
    } catch (...) {
        ReportCurrentException();
        return onError;
    }
}

}  // namespace ui::win32
