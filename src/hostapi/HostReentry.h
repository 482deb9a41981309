#pragma once

#include "common/HostAbi.h"

// A callback that the host runs from inside one of its own functions would find the plug-in
// half-way through work that holds the window's arrays, grid rows and link table across that
// call. Such a callback waits until the work is done, as a message posted to oneself would.

// True while a host function that the plug-in called has not returned.
bool InsideHostCall();

// Marks a call of a host function for as long as it lives.
class HostCallScope {
public:
    HostCallScope();
    ~HostCallScope();
    HostCallScope(const HostCallScope&) = delete;
    HostCallScope& operator=(const HostCallScope&) = delete;
};

// Inside a host call, queues the callback (once, however often it comes) and gives true; the
// caller then returns at once. Outside, gives false.
bool DeferInsideHostCall(HostCallback callback);

// Runs what was queued, in the order it came, unless a host call or another such run is under
// way: at the end of every host callback and export, and at the main window's timer ticks (for
// callbacks that came during a window event). What the runs queue anew waits for the next one.
void RunDeferredCallbacks();

// Forgets what is queued, also what a run under way has not reached yet: after the unload
// nothing of the plug-in may run.
void DropDeferredCallbacks();
