#pragma once

#include "platform/ui/Component.h"

// Work that a window of the plug-in does across calls of host functions. A host may run its
// message loop inside one of its own functions (to keep its window painting through a long
// call), and a close of the plug-in's window may free the window there. A host call that
// returns after the window of any work under way went raises EAbort, so that the work goes no
// further than the call; the window framework and the host boundary end an EAbort silently.
class WindowWork {
public:
    explicit WindowWork(const TComponent& window);
    ~WindowWork();
    WindowWork(const WindowWork&) = delete;
    WindowWork& operator=(const WindowWork&) = delete;
};

// Raises EAbort when the window of any work under way has gone; after every host call.
void CheckWindowWorkGoesOn();
