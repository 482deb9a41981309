#include "window/LumavarVent.h"

void TVentLumavar::GrdDocsFixedCellClick(TObject*, int, int) {}

void TVentLumavar::BtSobreClick(TObject*) {}

void TVentLumavar::BtAyudaClick(TObject*) {}
