// Stand-ins for the host callbacks until the main window's own land in src/host/; the build
// takes this file only while src/host/HostCallbacks.cpp does not exist.
#include "host/HostCallbacks.h"

extern "C" {
void LUMAVAR_CALL ShowMainWindow() {}
void LUMAVAR_CALL OnModelLoaded() {}
void LUMAVAR_CALL OnSelectionChanged() {}
}
