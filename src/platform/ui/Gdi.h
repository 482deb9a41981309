#pragma once

#include "platform/ui/Types.h"

// The few drawing calls that a cell-drawing handler makes on a canvas's handle, with the
// shapes and flag values of the Windows functions, so that one handler serves both builds.
#ifndef DT_LEFT
inline constexpr unsigned DT_LEFT = 0x0000;
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
inline constexpr unsigned DT_VCENTER = 0x0004;
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_NOPREFIX = 0x0800;
#endif

namespace gdi {

// Selects the font into the device context; gives the font that was selected before.
FontHandle SelectObject(CanvasHandle dc, FontHandle font);
// Draws count units of text (-1: up to the first NUL) into the rectangle; gives the height of
// the text drawn, 0 on failure.
int DrawTextW(CanvasHandle dc, const char16_t* text, int count, TRect* rect, unsigned format);

}  // namespace gdi
