// The peers of the controls that are windows of system classes: labels, buttons, combo boxes.
#include "platform/ui/win32/ControlWindows.h"

#include "platform/rtl/win32/WinString.h"
#include "platform/ui/MulDiv.h"
#include "platform/ui/win32/Pixels.h"

namespace ui::win32 {

using ui::backend::Change;
using ui::backend::ColorToRGB;

// --- Label ---------------------------------------------------------------------------------

namespace {
// Maps the alignment to SS_RIGHT, SS_CENTER or SS_LEFT. SS_NOTIFY makes the static control report
// clicks.
DWORD LabelStyle(const TLabel& label) {
    DWORD align = label.Alignment() == taRightJustify ? SS_RIGHT
                  : label.Alignment() == taCenter     ? SS_CENTER
                                                      : SS_LEFT;
    // No prefix: a file name with "&" shows as it is.
    return align | SS_NOPREFIX | SS_NOTIFY;
}

// A label paints on its parent's colour; a label without a parent uses its own.
TColor ParentColor(const TControl& control) {
    return control.Parent() != nullptr ? control.Parent()->Color : control.Color;
}
}  // namespace

LabelWindow::LabelWindow(TLabel& label) : WindowPeer(label) {
    Create(L"STATIC", LabelStyle(label), 0);
}

void LabelWindow::Update(Change what) {
    if (what == Change::Style) {
        auto& label = static_cast<TLabel&>(control_);
        // Only the SS_TYPEMASK bits are cleared and replaced, so the other style bits survive.
        LONG style = GetWindowLongW(hwnd_, GWL_STYLE) & ~static_cast<LONG>(SS_TYPEMASK);
        SetWindowLongW(hwnd_, GWL_STYLE, style | static_cast<LONG>(LabelStyle(label)));
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
}

// Answers the colour message reflected from the parent, setting text and background colours on the
// label's device context.
bool LabelWindow::Reflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_CTLCOLORSTATIC) {
        return false;
    }
    HDC dc = reinterpret_cast<HDC>(wParam);
    COLORREF background = ColorToRGB(ParentColor(control_));
    // A disabled label leaves the text colour unset in the device context.
    if (control_.Enabled()) {
        SetTextColor(dc, ColorToRGB(control_.Font->Color()));
    }
    SetBkColor(dc, background);
    // brush_ holds the brush after return, because the returned handle is used to paint the
    // background. Each message replaces the previous brush.
    brush_.reset(CreateSolidBrush(background));
    result = reinterpret_cast<LRESULT>(brush_.get());
    return true;
}

// --- Buttons -------------------------------------------------------------------------------

ButtonWindow::ButtonWindow(TButton& button, bool ownerDrawn)
    : WindowPeer(button), ownerDrawn_(ownerDrawn) {
    Create(L"BUTTON", WS_TABSTOP | Style(), 0);
}

// An owner-drawn button ignores Default and WordWrap in its style; Draw handles wrapping itself.
DWORD ButtonWindow::Style() const {
    auto& button = static_cast<TButton&>(control_);
    if (ownerDrawn_) {
        return BS_OWNERDRAW;
    }
    return (button.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
           (button.WordWrap() ? BS_MULTILINE : 0);
}

void ButtonWindow::Update(Change what) {
    if (what == Change::Style) {
        // The TRUE asks the button to redraw with its new style.
        SendMessageW(hwnd_, BM_SETSTYLE, Style(), TRUE);
    } else if (what == Change::Image) {
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
}

bool ButtonWindow::Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // A click from the system goes through the same Click as the headless driver's.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        control_.Click();
        result = 0;
        return true;
    }
    if (message == WM_DRAWITEM && ownerDrawn_) {
        // Only owner-drawn buttons handle WM_DRAWITEM; the control is then treated as a TBitBtn in
        // Draw.
        Draw(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        result = TRUE;
        return true;
    }
    return false;
}

// The picture at the left, the caption in the room to its right, wrapped when allowed.
void ButtonWindow::Draw(const DRAWITEMSTRUCT& item) {
    auto& button = static_cast<TBitBtn&>(control_);
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    bool pushed = (item.itemState & ODS_SELECTED) != 0;
    bool disabled = (item.itemState & ODS_DISABLED) != 0;
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    // A pressed button shifts glyph and caption one pixel right and down.
    int shift = pushed ? 1 : 0;
    const TBitmap& glyph = button.Glyph();
    int left = r.left + 6;
    if (!glyph.Empty()) {
        // Centres the glyph vertically, e.g. a 25-pixel-high button with a 16-pixel glyph puts it
        // at top + 4.
        int y = r.top + (r.bottom - r.top - glyph.Height()) / 2;
        DrawPicture(dc, glyph, left + shift, y + shift, GetSysColor(COLOR_BTNFACE), disabled);
        left += glyph.Width() + 4;
    }
    RECT text{left + shift, r.top + 3 + shift, r.right - 4 + shift, r.bottom - 3 + shift};
    UINT format = DT_CENTER | DT_NOPREFIX | (button.WordWrap() ? DT_WORDBREAK : DT_SINGLELINE);
    win::Selection font(dc, reinterpret_cast<HFONT>(button.Font->Handle()));
    RECT measure = text;
    // DT_CALCRECT only measures into measure; nothing is drawn by this call.
    DrawTextW(dc, Wide(button.Caption()), -1, &measure, format | DT_CALCRECT);
    int height = measure.bottom - measure.top;
    // Centres the caption's block vertically, e.g. a 19-pixel box with 13-pixel text moves the top
    // down by 3.
    text.top += (text.bottom - text.top - height) / 2;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawTextW(dc, Wide(button.Caption()), -1, &text, format);
    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT focus{r.left + 3, r.top + 3, r.right - 3, r.bottom - 3};
        DrawFocusRect(dc, &focus);
    }
}

// --- Combo box -----------------------------------------------------------------------------

namespace {
// At 96 dots per inch; the list's items grow with the screen's resolution, and so does the list.
constexpr int kDropDownHeight = 200;
}  // namespace

ComboWindow::ComboWindow(TComboBox& combo) : WindowPeer(combo) {
    Create(L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0);
    // Bounds before Items, so the window has its full height before the list is filled.
    Update(Change::Bounds);
    Update(Change::Items);
}

void ComboWindow::Update(Change what) {
    auto& combo = static_cast<TComboBox&>(control_);
    switch (what) {
        case Change::Bounds: {
            // The window's height includes its list when it drops down.
            TRect b = combo.BoundsRect();
            // E.g. at 144 dpi the list adds 300 pixels, so a 21-pixel combo box gets a 321-pixel
            // window.
            const int list = ui::MulDiv(kDropDownHeight, ui::backend::ScreenPixelsPerInch(), 96);
            SetWindowPos(hwnd_, nullptr, b.Left, b.Top, b.Width(), b.Height() + list,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case Change::Items:
            // The list is rebuilt from scratch on each Items change, then the selection is
            // restored.
            SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
            for (int i = 0; i < combo.Items->Count(); ++i) {
                SendMessageW(hwnd_, CB_ADDSTRING, 0,
                             reinterpret_cast<LPARAM>(Wide(combo.Items->Strings(i))));
            }
            // An ItemIndex of -1 becomes the all-ones WPARAM, which CB_SETCURSEL takes as no
            // selection.
            SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(combo.ItemIndex()), 0);
            break;
        case Change::Selection:
            SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(combo.ItemIndex()), 0);
            break;
        default:
            break;
    }
}

bool ComboWindow::Reflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE) {
        auto index = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
        // The user's pick takes the same UserPick path as the headless driver's PickItem.
        static_cast<TComboBox&>(control_).UserPick(index);
        result = 0;
        return true;
    }
    return false;
}

}  // namespace ui::win32
