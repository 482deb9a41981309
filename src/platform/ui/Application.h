#pragma once

#include <exception>

#include "platform/rtl/UnicodeString.h"
#include "platform/ui/Types.h"

// <windows.h> would rename the member below to MessageBoxW in some files and not in others.
#ifdef MessageBox
#undef MessageBox
#endif

// The application object of the window framework, as the plug-in sees it inside the host.
class TApplication {
public:
    // The window that owns the top-level forms made after it is set (a form with a popup
    // parent is owned by that form's window instead); none: forms have no owner window.
    WindowHandle Handle = nullptr;

    // A modal message box owned by the window that is active when it opens; gives the button
    // pressed (IDOK...).
    int MessageBox(const char16_t* text, const char16_t* caption, unsigned flags);

    // Shows an error that reached the edge of the plug-in in a message box with its message.
    // Never raises.
    void ShowException(const std::exception& error) noexcept;
    void ShowException(const char* message) noexcept;
};

extern TApplication* Application;
