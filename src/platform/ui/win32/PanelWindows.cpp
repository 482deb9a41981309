// Panels and images: windows of the backend's own classes.
#include <algorithm>

#include "platform/rtl/win32/WinString.h"
#include "platform/ui/win32/ControlWindows.h"
#include "platform/ui/win32/Module.h"
#include "platform/ui/win32/Pixels.h"

namespace ui::win32 {

using ui::backend::Change;
using ui::backend::ColorToRGB;

namespace {

constexpr wchar_t kPanelClass[] = L"LumavarPanel";
constexpr wchar_t kImageClass[] = L"LumavarImage";

// With parentBackground set and a parent present, the parent's colour shows through; otherwise,
// and always when there is no parent, the control's own colour is used.
TColor ShownColor(const TControl& control, bool parentBackground) {
    if (parentBackground && control.Parent() != nullptr) {
        return control.Parent()->Color;
    }
    return control.Color;
}

// Sets the colour of the stock DC brush and fills with it, so no brush object is made or freed on
// each paint.
void Fill(HDC dc, const RECT& r, COLORREF color) {
    SetDCBrushColor(dc, color);
    ::FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Maps the key flags of a mouse message to the framework's shift set; any other flags, such as the
// middle button, are dropped.
TShiftState ShiftOf(WPARAM keys) {
    TShiftState shift = 0;
    shift |= (keys & MK_SHIFT) ? TShiftState{ssShift} : 0u;
    shift |= (keys & MK_CONTROL) ? TShiftState{ssCtrl} : 0u;
    shift |= (keys & MK_LBUTTON) ? TShiftState{ssLeft} : 0u;
    shift |= (keys & MK_RBUTTON) ? TShiftState{ssRight} : 0u;
    return shift;
}

}  // namespace

PanelWindow::PanelWindow(TPanel& panel) : WindowPeer(panel) {
    RegisterClassOnce(kPanelClass, &WindowPeer::Procedure, CS_HREDRAW | CS_VREDRAW,
                      LoadCursorW(nullptr, IDC_ARROW));
    // WS_EX_CONTROLPARENT lets dialog keyboard navigation step into the panel's children, and
    // WS_CLIPCHILDREN keeps the panel's painting off them.
    Create(kPanelClass, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

// The caption is centred on the whole client area, so a text change repaints all of it.
void PanelWindow::Update(Change what) {
    if (what == Change::Text) {
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
}

void PanelWindow::Paint() {
    auto& panel = static_cast<TPanel&>(control_);
    win::PaintDc paint(hwnd_);
    HDC dc = paint.get();
    RECT r{};
    GetClientRect(hwnd_, &r);
    Fill(dc, r, ColorToRGB(ShownColor(panel, panel.ParentBackground)));
    if (panel.BevelOuter() != bvNone) {
        UINT edge = panel.BevelOuter() == bvRaised ? BDR_RAISEDOUTER : BDR_SUNKENOUTER;
        RECT bevel = r;
        // At least one edge is drawn even when BevelWidth is zero or negative; BF_ADJUST shrinks
        // bevel after each pass, so a width of 2 draws two nested rings.
        for (int i = 0; i < std::max(1, panel.BevelWidth); ++i) {
            DrawEdge(dc, &bevel, edge, BF_RECT | BF_ADJUST);
        }
    }
    if (!panel.Caption().empty()) {
        win::Selection font(dc, reinterpret_cast<HFONT>(panel.Font->Handle()));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, ColorToRGB(panel.Font->Color()));
        // Drawn in the full client rectangle rather than inside the bevel, on one centred line;
        // DT_NOPREFIX shows an ampersand as itself.
        DrawTextW(dc, Wide(panel.Caption()), -1, &r,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

LRESULT PanelWindow::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    // Coordinates go through short so that positions left of or above the client area, which
    // arrive while the mouse is captured, stay negative.
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            // Paint fills the whole client area itself, so the system's erase is skipped to avoid
            // flicker.
            return 1;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // Capture makes the button-up come here even when the button is released outside the
            // panel.
            SetCapture(hwnd_);
            pressed_ = true;
            control_.MouseDown(mbLeft, ShiftOf(wParam), x, y);
            return 0;
        case WM_LBUTTONUP: {
            bool wasPressed = pressed_;
            pressed_ = false;
            ReleaseCapture();
            control_.MouseUp(mbLeft, ShiftOf(wParam), x, y);
            RECT r{};
            GetClientRect(hwnd_, &r);
            POINT p{x, y};
            // A click needs both the press and the release on this panel: a release outside the
            // client rectangle, for example at (-5, 10), raises MouseUp but no Click.
            if (wasPressed && PtInRect(&r, p)) {
                control_.Click();
            }
            return 0;
        }
        case WM_RBUTTONDOWN:
            control_.MouseDown(mbRight, ShiftOf(wParam), x, y);
            return 0;
        case WM_RBUTTONUP:
            control_.MouseUp(mbRight, ShiftOf(wParam), x, y);
            return 0;
        default:
            return WindowPeer::Message(message, wParam, lParam);
    }
}

ImageWindow::ImageWindow(TImage& image) : WindowPeer(image) {
    RegisterClassOnce(kImageClass, &WindowPeer::Procedure, 0, LoadCursorW(nullptr, IDC_ARROW));
    Create(kImageClass, 0, 0);
}

void ImageWindow::Update(Change what) {
    if (what == Change::Image) {
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
}

LRESULT ImageWindow::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            win::PaintDc paint(hwnd_);
            RECT r{};
            GetClientRect(hwnd_, &r);
            // Whenever the image has a parent, its parent's colour is used, so the picture's
            // transparent parts blend into the parent.
            COLORREF background = ColorToRGB(ShownColor(control_, true));
            Fill(paint.get(), r, background);
            const auto& image = static_cast<TImage&>(control_);
            const TBitmap& picture = image.Picture();
            // A picture larger than the window gets a negative offset: 100 pixels wide in a
            // 60-pixel window gives x = -20, which clips both sides equally.
            const int x = image.Center ? (r.right - picture.Width()) / 2 : 0;
            const int y = image.Center ? (r.bottom - picture.Height()) / 2 : 0;
            DrawPicture(paint.get(), picture, x, y, background);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;
        default:
            return WindowPeer::Message(message, wParam, lParam);
    }
}

}  // namespace ui::win32
