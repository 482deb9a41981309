// Placeholder Win32 backend: state only, until the real windows land.
#include <windows.h>

#include <stdexcept>

#include "platform/os/win32/WinString.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Errors.h"
#include "platform/ui/Form.h"

namespace ui::backend {

// No control gets a window here: CreatePeer returns none, and the timer, dialog and drawing
// functions below do nothing.
bool MakesWindows() {
    return false;
}
std::unique_ptr<ControlPeer> CreatePeer(TControl&) {
    return nullptr;
}
TRect FrameThickness(const TForm&) {
    // A fixed frame of 8 pixels at the left, right and bottom and 31 at the top.
    return TRect{8, 31, 8, 8};
}
void RunModalLoop(TForm&) {
    // Showing a form modally throws std::logic_error instead of returning.
    throw std::logic_error("modal forms are not shown yet");
}
void PostRelease(TForm&) {}
void FormActivated(TForm&) {}
void FormHidden(TForm&) {}
void FormDestroyed(TForm&) {}
bool IsActiveForm(const TForm&) {
    return false;
}
TSize MeasureText(const TFont&, const UnicodeString& text) {
    // Estimates 6 pixels per character and a fixed height of 13 while ignoring the font, so "abc"
    // gives 18 by 13.
    return TSize{6 * static_cast<int>(text.size()), 13};
}
FontHandle FontHandleFor(const TFont&) {
    return nullptr;
}
std::uint32_t ColorToRGB(TColor color) {
    // A colour with the clSystemColor bit uses its low byte as the GetSysColor index; any other
    // colour passes through unchanged.
    return (color & clSystemColor) ? GetSysColor(static_cast<int>(color & 0xFF)) : color;
}
void FillRect(CanvasHandle, const TRect&, TColor) {}
void TextRect(CanvasHandle, const TRect&, int, int, const UnicodeString&, const TFont&) {}
void Line(CanvasHandle, int, int, int, int, TColor) {}
FontHandle SelectFont(CanvasHandle, FontHandle) {
    return nullptr;
}
int DrawTextOn(CanvasHandle, const char16_t*, int, TRect*, unsigned) {
    return 0;
}
int ScrollBarSize() {
    return GetSystemMetrics(SM_CXVSCROLL);
}
TSize ScreenSize() {
    return TSize{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}
TRect WorkArea() {
    RECT area{};
    // If the call fails, area stays all zero and an empty rectangle is returned.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return TRect{area.left, area.top, area.right, area.bottom};
}
TPoint CursorPos() {
    POINT p{};
    GetCursorPos(&p);
    return TPoint{p.x, p.y};
}
void StartTimer(TTimer&) {}
void StopTimer(TTimer&) {}
bool ExecuteOpenDialog(TOpenDialog&, WindowHandle) {
    return false;
}
std::vector<std::uint8_t> LoadResourceBytes(ModuleHandle, const UnicodeString& name) {
    // No resource is ever found: every name throws EResNotFound.
    throw EResNotFound("Resource " + ToUtf8(name) + " not found");
}

}  // namespace ui::backend
