/*
 * Defines the global Screen and Mouse objects, whose every query goes straight to the UI backend
 * with nothing cached, so each call reads the current value.
 */
#include "platform/ui/Screen.h"

#include "platform/ui/Backend.h"

namespace {
TScreen theScreen;
TMouse theMouse;
}  // namespace

TScreen* Screen = &theScreen;
TMouse* Mouse = &theMouse;

int TScreen::Width() const {
    return ui::backend::ScreenSize().Width;
}

int TScreen::Height() const {
    return ui::backend::ScreenSize().Height;
}

int TScreen::PixelsPerInch() const {
    return ui::backend::ScreenPixelsPerInch();
}

TRect TScreen::WorkAreaRect() const {
    return ui::backend::WorkArea();
}

TPoint TMouse::CursorPos() const {
    return ui::backend::CursorPos();
}
