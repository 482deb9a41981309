#include "host/HostCallbacks.h"

#include "host/Boundary.h"
#include "host/Exports.h"
#include "window/LumavarVent.h"

extern "C" {

// A click of the plug-in's button: builds the window when there is none, then shows, restores
// and focuses it. A window whose construction fails is never stored.
void LUMAVAR_CALL ShowMainWindow() {
    AtHostBoundary([] {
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
        if (VentLumavar != nullptr) {
            VentLumavar->RefreshModel();
        }
    });
}

// A hidden window does not follow the selection; it reads it again when it is built or when
// the mode changes.
void LUMAVAR_CALL OnSelectionChanged() {
    AtHostBoundary([] {
        if (VentLumavar != nullptr && VentLumavar->Visible()) {
            VentLumavar->RefreshSelection();
        }
    });
}

// Deletes a window that still exists, without its close handling; its place and size stay in
// module memory. The pointer is cleared so that nothing can reach the freed window.
void LUMAVAR_CALL on_plugin_unload() {
    AtHostBoundary([] {
        delete VentLumavar;
        VentLumavar = nullptr;
    });
}

}  // extern "C"
