/*
 * Forwards canvas drawing to the backend along with the handle, the brush colour and the font. The
 * gdi wrappers route font selection and text drawing to the backend the same way. The handle is
 * read at each call, so drawing goes to whatever SetHandle last set.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/Backend.h"
#include "platform/ui/Gdi.h"

TCanvas::TCanvas() : Brush(&brush_), Font(&font_) {
    // Each font change reaches the backend with the handle held at that moment, so text drawn
    // later takes the new font's colour.
    font_.OnChange = [this] { ui::backend::CanvasFontChanged(handle_, font_); };
}

void TCanvas::FillRect(const TRect& rect) {
    ui::backend::FillRect(handle_, rect, brush_.Color);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const UnicodeString& text) {
    ui::backend::TextRect(handle_, rect, x, y, text, font_);
}

void TCanvas::Line(int x1, int y1, int x2, int y2, TColor color) {
    ui::backend::Line(handle_, x1, y1, x2, y2, color);
}

namespace gdi {

FontHandle SelectObject(CanvasHandle dc, FontHandle font) {
    return ui::backend::SelectFont(dc, font);
}

int DrawTextW(CanvasHandle dc, const char16_t* text, int count, TRect* rect, unsigned format) {
    return ui::backend::DrawTextOn(dc, text, count, rect, format);
}

}  // namespace gdi
