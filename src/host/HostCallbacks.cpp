#include "host/HostCallbacks.h"

#include "host/Boundary.h"
#include "host/Exports.h"
#include "hostapi/HostReentry.h"
#include "window/LumavarVent.h"

extern "C" {

// A click of the plug-in's button: builds the window when there is none, then shows, restores
// and focuses it. A window whose construction fails is never stored.
void LUMAVAR_CALL ShowMainWindow() {
    AtHostBoundary([] {
        if (DeferInsideHostCall(ShowMainWindow)) {
            return;
        }
        if (VentLumavar == nullptr) {
            VentLumavar = new TVentLumavar(nullptr);
        }
        VentLumavar->Show();
        VentLumavar->SetWindowState(wsNormal);
        VentLumavar->SetFocus();
    });
}

// Shown or hidden, the window follows every model load.
void LUMAVAR_CALL OnModelLoaded() {
    AtHostBoundary([] {
        if (DeferInsideHostCall(OnModelLoaded)) {
            return;
        }
        if (VentLumavar != nullptr) {
            VentLumavar->RefreshModel();
        }
    });
}

// A hidden window does not follow the selection; it reads it again when it is built or when
// the mode changes.
void LUMAVAR_CALL OnSelectionChanged() {
    AtHostBoundary([] {
        if (DeferInsideHostCall(OnSelectionChanged)) {
            return;
        }
        if (VentLumavar != nullptr && VentLumavar->Visible()) {
            VentLumavar->RefreshSelection();
        }
    });
}

// Deletes a window that still exists, without its close handling; its place and size stay in
// module memory. The pointer is cleared so that nothing can reach the freed window. The host may
// unload while one of the plug-in's dialogs or message boxes waits for the user: the wait ends,
// and the event that waited goes no further than the wait (the framework aborts it silently),
// so that nothing touches what the unload freed; a window that the user closed and that was
// not freed yet goes too.
void LUMAVAR_CALL on_plugin_unload() {
    AtHostBoundary([] {
        Application->Terminate();
        delete VentLumavar;
        VentLumavar = nullptr;
        DropDeferredCallbacks();
    });
}

}  // extern "C"
