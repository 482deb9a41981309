#pragma once

#include "platform/rtl/UnicodeString.h"
#include "platform/ui/Font.h"
#include "platform/ui/Types.h"

class TBrush {
public:
    TColor Color = clWhite;
};

// A drawing surface over a device context (an HDC in the Win32 build; a recorder in the
// headless one). A control's canvas has a handle only while the control paints.
class TCanvas {
public:
    TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush* const Brush;
    TFont* const Font;

    CanvasHandle Handle() const { return handle_; }
    void SetHandle(CanvasHandle handle) { handle_ = handle; }

    // Fills the rectangle with the brush's colour.
    void FillRect(const TRect& rect);
    // The text in the canvas's font, clipped to the rectangle, starting at (x, y).
    void TextRect(const TRect& rect, int x, int y, const UnicodeString& text);
    // A line of one pixel in the colour, from (x1, y1) up to (x2, y2) excluded.
    void Line(int x1, int y1, int x2, int y2, TColor color);

private:
    TBrush brush_;
    TFont font_;
    CanvasHandle handle_ = nullptr;
};
