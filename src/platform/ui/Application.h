#pragma once

#include <exception>

#include "common/HostAbi.h"
#include "platform/rtl/UnicodeString.h"

// The application object of the window framework, as the plug-in sees it inside the host.
class TApplication {
public:
    // The window that owns the plug-in's top-level windows; none when the plug-in has none.
    WindowHandle Handle = nullptr;

    // A modal message box owned by the window that is active when it opens.
    int MessageBox(const char16_t* text, const char16_t* caption, unsigned flags);

    // Shows an error that reached the edge of the plug-in in a message box with its message.
    // Never raises.
    void ShowException(const std::exception& error) noexcept;
    void ShowException(const char* message) noexcept;
};

extern TApplication* Application;
