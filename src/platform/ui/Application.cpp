#include "platform/ui/Application.h"

#include <new>

#include "platform/ui/Backend.h"
#include "platform/ui/Errors.h"
#include "platform/ui/MessageFlags.h"

namespace {
TApplication theApplication;
}

TApplication* Application = &theApplication;

int TApplication::MessageBox(const char16_t* text, const char16_t* caption, unsigned flags) {
    const TModalWait wait;
    const int result = ui::backend::ShowMessageBox(TextOrEmpty(text), TextOrEmpty(caption), flags);
    wait.CheckGoesOn();
    return result;
}

void TApplication::ShowException(const std::exception& error) noexcept {
    if (dynamic_cast<const EAbort*>(&error) != nullptr) {
        return;  // an event that was meant to end so, not an error
    }
    // The run time's own text for it means nothing to a user.
    ShowException(dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? "Out of memory."
                                                                         : error.what());
}

void TApplication::ShowException(const char* message) noexcept {
    if (terminated_) {
        return;  // the plug-in is going: nothing more shows
    }
    try {
        UnicodeString text = FromUtf8(message ? message : "");
        ui::backend::ShowMessageBox(text, u"LumavarDoc", MB_OK | MB_ICONERROR);
    } catch (...) {
        // Nothing more can be said without memory; the host must not see the error.
    }
}

void TApplication::Terminate() {
    terminated_ = true;
    ++terminations_;
    ui::backend::EndModalWaits();
    ui::backend::ReleaseQueuedForms();
}

TModalWait::TModalWait() : terminations_(Application->Terminations()) {
    if (Application->Terminated()) {
        throw EAbort();
    }
}

// A wait begins only while the application runs, so any termination since counts.
bool TModalWait::Ended() const {
    return Application->Terminations() != terminations_;
}

void TModalWait::CheckGoesOn() const {
    if (Ended()) {
        throw EAbort();
    }
}
