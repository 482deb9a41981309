#pragma once

#include "platform/ui/Types.h"

// The screen: the primary monitor and its work area (without the task bar).
class TScreen {
public:
    int Width() const;
    int Height() const;
    // The resolution that the forms are scaled to when they are built.
    int PixelsPerInch() const;
    TRect WorkAreaRect() const;
    int WorkAreaLeft() const { return WorkAreaRect().Left; }
    int WorkAreaTop() const { return WorkAreaRect().Top; }
    int WorkAreaWidth() const { return WorkAreaRect().Width(); }
    int WorkAreaHeight() const { return WorkAreaRect().Height(); }
};

// The mouse: where the cursor is, in screen coordinates.
class TMouse {
public:
    TPoint CursorPos() const;
};

extern TScreen* Screen;
extern TMouse* Mouse;
