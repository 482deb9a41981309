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
    // pressed (IDOK...). Raises EAbort when the application terminates before or during it.
    int MessageBox(const char16_t* text, const char16_t* caption, unsigned flags);

    // Shows an error that reached the edge of the plug-in in a message box with its message.
    // Never raises.
    void ShowException(const std::exception& error) noexcept;
    void ShowException(const char* message) noexcept;

    // The plug-in is going: the modal waits that run end as if cancelled, the forms whose
    // release is queued are freed, and every modal wait from now on raises EAbort at once.
    void Terminate();
    bool Terminated() const { return terminated_; }
    // How often the application terminated: a wait compares it with the count when it began.
    unsigned Terminations() const { return terminations_; }
    // A new start in the same process (the plug-in loaded again without its DLL being freed):
    // modal waits work again. A wait of the earlier start still ends its caller.
    void Restart() { terminated_ = false; }

private:
    bool terminated_ = false;
    unsigned terminations_ = 0;
};

// One modal wait of an event. Made before the wait shows, it raises EAbort when the application
// has terminated; after the wait returns, CheckGoesOn raises EAbort when the application
// terminated meanwhile, whether or not it was started again, so that the event that waited goes
// no further than the wait and touches nothing that the termination freed.
class TModalWait {
public:
    TModalWait();
    bool Ended() const;
    void CheckGoesOn() const;

private:
    unsigned terminations_;
};

extern TApplication* Application;
