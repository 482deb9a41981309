#include "window/LumavarVent.h"

TVentLumavar* VentLumavar = nullptr;
// A first window finds no saved place: the placement rule then puts it at the bottom right of
// the work area, and the size constraints give it its smallest size.
std::int32_t SavedLeft = 1000000;
std::int32_t SavedTop = 1000000;
std::int32_t SavedWidth = 0;
std::int32_t SavedHeight = 0;
std::int32_t PreviousGridWidth = 0;
bool PreviousGridWidthTaken = false;
bool AllDocumentsMode = false;

void ResetMainWindowStateForTesting() {
    VentLumavar = nullptr;
    SavedLeft = 1000000;
    SavedTop = 1000000;
    SavedWidth = 0;
    SavedHeight = 0;
    PreviousGridWidth = 0;
    PreviousGridWidthTaken = false;
    AllDocumentsMode = false;
}
