// Fonts, text measuring and the canvas's drawing calls on an HDC.
#include <map>
#include <tuple>

#include "platform/rtl/win32/WinString.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Font.h"
#include "platform/ui/win32/GdiHandles.h"

namespace ui::backend {
namespace {

HDC Dc(CanvasHandle dc) {
    return reinterpret_cast<HDC>(dc);
}

// One font object per description, kept until the module unloads.
HFONT FontFor(const TFont& font) {
    using Key = std::tuple<UnicodeString, int, TFontStyles>;
    // Keyed by name, height and style only: colour is applied with SetTextColor at draw time, so
    // fonts that differ only in colour share one HFONT. The map owns every font until static
    // destruction.
    static std::map<Key, win::UniqueGdiObject> fonts;
    Key key{font.Name(), font.Height(), font.Style()};
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        // A failed creation is stored as well, so later calls for that description return the same
        // null handle without trying again.
        HFONT created =
            CreateFontW(font.Height(), 0, 0, 0, (font.Style() & fsBold) ? FW_BOLD : FW_NORMAL,
                        (font.Style() & fsItalic) != 0, (font.Style() & fsUnderline) != 0, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, Wide(font.Name()));
        found = fonts.emplace(key, win::UniqueGdiObject(created)).first;
    }
    return static_cast<HFONT>(found->second.get());
}

}  // namespace

// The handle belongs to the cache; callers must not delete it.
FontHandle FontHandleFor(const TFont& font) {
    return reinterpret_cast<FontHandle>(FontFor(font));
}

TSize MeasureText(const TFont& font, const UnicodeString& text) {
    // Measuring uses the screen's DC, which is released when the function returns.
    win::WindowDc screen(nullptr);
    // The previous font is selected back when this goes out of scope.
    win::Selection selected(screen.get(), FontFor(font));
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    SIZE size{0, 0};
    // Empty text skips the extent call, so its width is 0 while its height is still the font's.
    if (!text.empty()) {
        GetTextExtentPoint32W(screen.get(), Wide(text), static_cast<int>(text.size()), &size);
    }
    // The height comes from tmHeight, not from the extent, so every string in one font measures
    // the same height.
    return TSize{static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
}

std::uint32_t ColorToRGB(TColor color) {
    // With the flag set, the low byte is a GetSysColor index; for example, low byte 5 returns
    // GetSysColor(5).
    if ((color & clSystemColor) != 0) {
        return GetSysColor(static_cast<int>(color & 0xFF));
    }
    return color;
}

void FillRect(CanvasHandle dc, const TRect& rect, TColor color) {
    // A null DC makes each drawing call here do nothing.
    if (dc == nullptr) {
        return;
    }
    COLORREF rgb = ColorToRGB(color);
    // As the framework's canvas does: text drawn next on this DC has the brush's background.
    SetBkColor(Dc(dc), rgb);
    SetBkMode(Dc(dc), OPAQUE);
    // The stock DC_BRUSH paints with the DC's brush colour, so no brush is created per fill.
    SetDCBrushColor(Dc(dc), rgb);
    RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
    ::FillRect(Dc(dc), &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void TextRect(CanvasHandle dc, const TRect& clip, int x, int y, const UnicodeString& text,
              const TFont& font) {
    if (dc == nullptr) {
        return;
    }
    win::Selection selected(Dc(dc), FontFor(font));
    // Text is drawn over whatever is already there; the old mode is restored afterwards.
    int oldMode = SetBkMode(Dc(dc), TRANSPARENT);
    SetTextColor(Dc(dc), ColorToRGB(font.Color()));
    RECT r{clip.Left, clip.Top, clip.Right, clip.Bottom};
    // ETO_CLIPPED keeps the text inside clip; the count is in UTF-16 units.
    ExtTextOutW(Dc(dc), x, y, ETO_CLIPPED, &r, Wide(text), static_cast<UINT>(text.size()), nullptr);
    SetBkMode(Dc(dc), oldMode);
}

void Line(CanvasHandle dc, int x1, int y1, int x2, int y2, TColor color) {
    if (dc == nullptr) {
        return;
    }
    // The DC pen colour is set before the stock DC_PEN is selected; the Selection restores the
    // previous pen when the function returns.
    SetDCPenColor(Dc(dc), ColorToRGB(color));
    win::Selection pen(Dc(dc), GetStockObject(DC_PEN));
    MoveToEx(Dc(dc), x1, y1, nullptr);
    LineTo(Dc(dc), x2, y2);
}

// Only the colour is applied here; the font itself is selected through SelectFont.
void CanvasFontChanged(CanvasHandle dc, const TFont& font) {
    if (dc != nullptr) {
        SetTextColor(Dc(dc), ColorToRGB(font.Color()));
    }
}

FontHandle SelectFont(CanvasHandle dc, FontHandle font) {
    if (dc == nullptr) {
        return nullptr;
    }
    // Returns the previously selected font so the caller can put it back.
    return reinterpret_cast<FontHandle>(SelectObject(Dc(dc), reinterpret_cast<HGDIOBJ>(font)));
}

int DrawTextOn(CanvasHandle dc, const char16_t* text, int count, TRect* rect, unsigned format) {
    if (dc == nullptr || text == nullptr || rect == nullptr) {
        return 0;
    }
    // TRect is handed to DrawTextW as a RECT, so the two must share size and field order; any
    // rectangle DrawTextW computes is written back into the caller's TRect.
    static_assert(sizeof(TRect) == sizeof(RECT));
    return ::DrawTextW(Dc(dc), Wide(text), count, reinterpret_cast<RECT*>(rect), format);
}

int ScrollBarSize() {
    return GetSystemMetrics(SM_CXVSCROLL);
}

TSize ScreenSize() {
    return TSize{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

// A process that has not declared itself aware of the resolution gets 96 on Windows, which
// then stretches its windows itself.
int ScreenPixelsPerInch() {
    win::WindowDc screen(nullptr);
    return GetDeviceCaps(screen.get(), LOGPIXELSY);
}

TRect WorkArea() {
    RECT area{};
    // The work area is the screen minus docked bars such as the taskbar; on failure the rectangle
    // stays all zeros.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return TRect{area.left, area.top, area.right, area.bottom};
}

TPoint CursorPos() {
    POINT p{};
    // On failure the point stays at 0,0.
    GetCursorPos(&p);
    return TPoint{p.x, p.y};
}

}  // namespace ui::backend
