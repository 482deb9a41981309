#include "window/LumavarVent.h"

void TVentLumavar::BtTodoParteClick(TObject*) {}

void TVentLumavar::GrdDocsSelectCell(TObject*, int, int, bool&) {}

void TVentLumavar::GrdDocsFixedCellClick(TObject*, int, int) {}

void TVentLumavar::BtSobreClick(TObject*) {}

void TVentLumavar::BtAyudaClick(TObject*) {}
