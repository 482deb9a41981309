/*
 * A container that starts at 185 x 41. The outer bevel repaints only when it actually changes.
 */
#include "platform/ui/Panel.h"

#include "platform/ui/Backend.h"

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
    bounds_ = TRect{0, 0, 185, 41};
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
    if (bevelOuter_ != bevel) {
        bevelOuter_ = bevel;
        Invalidate();
    }
}
