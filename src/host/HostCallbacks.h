#pragma once

#include "common/CallingConvention.h"

// The callbacks that the host calls on its user-interface thread: a click of the plug-in's
// button, a model load and a change of the selection. None lets an exception reach the host.
extern "C" {
void LUMAVAR_CALL ShowMainWindow();
void LUMAVAR_CALL OnModelLoaded();
void LUMAVAR_CALL OnSelectionChanged();
}
