/*
 * Handlers for the about and help buttons whose clicks do nothing.
 */
#include "window/LumavarVent.h"

void TVentLumavar::BtSobreClick(TObject*) {}

void TVentLumavar::BtAyudaClick(TObject*) {}
