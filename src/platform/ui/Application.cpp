#include "platform/ui/Application.h"

#include <new>

#include "platform/ui/Backend.h"
#include "platform/ui/MessageFlags.h"

namespace {
TApplication theApplication;
}

TApplication* Application = &theApplication;

int TApplication::MessageBox(const char16_t* text, const char16_t* caption, unsigned flags) {
    return ui::backend::ShowMessageBox(TextOrEmpty(text), TextOrEmpty(caption), flags);
}

void TApplication::ShowException(const std::exception& error) noexcept {
    // The run time's own text for it means nothing to a user.
    ShowException(dynamic_cast<const std::bad_alloc*>(&error) != nullptr ? "Out of memory."
                                                                         : error.what());
}

void TApplication::ShowException(const char* message) noexcept {
    try {
        UnicodeString text = FromUtf8(message ? message : "");
        ui::backend::ShowMessageBox(text, u"LumavarDoc", MB_OK | MB_ICONERROR);
    } catch (...) {
        // Nothing more can be said without memory; the host must not see the error.
    }
}
