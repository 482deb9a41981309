/*
 * Creates and drives the top-level window behind a TForm. The constructor turns the form's border
 * style and icons into window styles and creates the window, owned by the application window or by
 * an explicit popup parent. It then adds a tooltip window and measures the frame the system
 * actually drew, recording it in a per-form map that MeasuredFrame reads and the destructor
 * clears. Update pushes framework changes to the window. Message sends user moves, resizes,
 * closes, size limits, Enter and Escape commands and tooltip requests back into the form, with
 * fromUser_ set only while BoundsFromSystem reports a user change.
 */
#include "platform/ui/win32/FormWindow.h"

#include <map>

#include "platform/rtl/win32/WinString.h"
#include "platform/ui/Application.h"
#include "platform/ui/win32/Module.h"

namespace ui::win32 {

using ui::backend::Change;

namespace {
constexpr wchar_t kClassName[] = L"LumavarForm";

// A function-local static, so the map exists before its first use. Entries are keyed by form
// address and erased when the window goes, so a later form at the same address never reads a stale
// frame.
std::map<const TForm*, TRect>& Frames() {
    static std::map<const TForm*, TRect> frames;
    return frames;
}
}  // namespace

// Returns false until a FormWindow for this form has measured. The frame's Left, Top, Right and
// Bottom hold thicknesses, not coordinates.
bool MeasuredFrame(const TForm& form, TRect& frame) {
    auto found = Frames().find(&form);
    if (found == Frames().end()) {
        return false;
    }
    frame = found->second;
    return true;
}

FormStyles StylesOf(const TForm& form) {
    // Every form clips its children, and WS_EX_CONTROLPARENT lets dialog navigation reach controls
    // nested in panels.
    DWORD style = WS_CLIPCHILDREN;
    DWORD exStyle = WS_EX_CONTROLPARENT;
    TBorderIcons icons = form.BorderIcons;
    // The system menu is added only when biSystemMenu is set, whatever the border style.
    DWORD sysMenu = (icons & biSystemMenu) ? WS_SYSMENU : 0;
    switch (form.BorderStyle()) {
        case bsNone:
            style |= WS_POPUP;
            break;
        case bsSingle:
            style |= WS_CAPTION | sysMenu | ((icons & biMinimize) ? WS_MINIMIZEBOX : 0) |
                     ((icons & biMaximize) ? WS_MAXIMIZEBOX : 0);
            break;
        case bsSizeable:
            style |= WS_CAPTION | WS_THICKFRAME | sysMenu |
                     ((icons & biMinimize) ? WS_MINIMIZEBOX : 0) |
                     ((icons & biMaximize) ? WS_MAXIMIZEBOX : 0);
            break;
        case bsDialog:
            style |= WS_POPUP | WS_CAPTION | sysMenu;
            exStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
            break;
        case bsToolWindow:
            style |= WS_CAPTION | sysMenu;
            exStyle |= WS_EX_TOOLWINDOW;
            break;
        case bsSizeToolWin:
            style |=
                WS_CAPTION | WS_THICKFRAME | sysMenu | ((icons & biMinimize) ? WS_MINIMIZEBOX : 0);
            exStyle |= WS_EX_TOOLWINDOW;
            break;
    }
    if (form.FormStyle == fsStayOnTop) {
        exStyle |= WS_EX_TOPMOST;
    }
    return FormStyles{style, exStyle};
}

FormWindow::FormWindow(TForm& form) : WindowPeer(form) {
    // CS_DBLCLKS makes the window receive double-click messages.
    RegisterClassOnce(kClassName, &WindowPeer::Procedure, CS_DBLCLKS,
                      LoadCursorW(nullptr, IDC_ARROW));
    FormStyles styles = StylesOf(form);
    // The application window owns the form unless the form asks for an explicit popup parent and
    // has one.
    HWND owner = static_cast<HWND>(Application->Handle);
    if (form.PopupMode == pmExplicit && form.PopupParent != nullptr) {
        owner = static_cast<HWND>(form.PopupParent->Handle());
    }
    TRect b = form.BoundsRect();
    // Read before creation, because creation can send WM_SIZE, which reports the system's size
    // back to the form through BoundsFromSystem; MeasureFrame compares the real client area with
    // these values.
    int clientWidth = form.ClientWidth();
    int clientHeight = form.ClientHeight();
    // The peer pointer is passed as the creation parameter for WindowPeer::Procedure.
    hwnd_ = CreateWindowExW(styles.ExStyle, kClassName, Wide(form.Caption()), styles.Style, b.Left,
                            b.Top, b.Width(), b.Height(), owner, nullptr, ThisModule(),
                            static_cast<WindowPeer*>(this));
    if (hwnd_ == nullptr) {
        throw std::runtime_error("Cannot create a window");
    }
    // The tooltip is owned by the form window; if it cannot be created, tooltip_ stays null and
    // AddTool does nothing.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_,
                               nullptr, ThisModule(), nullptr);
    if (tooltip_ != nullptr) {
        // Setting a maximum width makes long hints wrap at 600 pixels instead of staying on one
        // line.
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 600);
    }
    MeasureFrame(clientWidth, clientHeight);
}

FormWindow::~FormWindow() {
    Frames().erase(&Form());
}

// The system may draw a frame other than the one it foretold; the client area keeps the size
// that the form was given.
void FormWindow::MeasureFrame(int clientWidth, int clientHeight) {
    RECT outer{};
    GetWindowRect(hwnd_, &outer);
    RECT client{};
    GetClientRect(hwnd_, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd_, &origin);
    // Each side is the distance between the outer rectangle and the client area. For example, with
    // the window spanning x 100 to 420, the client origin at 108 and a client width of 304, Left
    // is 8 and Right is 420 - 108 - 304 = 8.
    TRect frame{origin.x - outer.left, origin.y - outer.top, outer.right - origin.x - client.right,
                outer.bottom - origin.y - client.bottom};
    Frames()[&Form()] = frame;
    if (client.right == clientWidth && client.bottom == clientHeight) {
        return;
    }
    TRect b = Form().BoundsRect();
    // The top-left corner stays put and the frame is added around the wanted client size; a
    // 300x200 client with a frame of 8, 31, 8, 8 gives 316x239.
    TRect fitted{b.Left, b.Top, b.Left + clientWidth + frame.Left + frame.Right,
                 b.Top + clientHeight + frame.Top + frame.Bottom};
    // The form learns its new bounds before SetWindowPos resizes the window.
    Form().FrameMeasured(fitted);
    SetWindowPos(hwnd_, nullptr, fitted.Left, fitted.Top, fitted.Width(), fitted.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::AddTool(HWND control) {
    if (tooltip_ == nullptr) {
        return;
    }
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId the control's handle, and TTF_SUBCLASS lets the tooltip see that
    // control's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    // The text is asked for on each showing through TTN_GETDISPINFOW, answered in Notify, so a
    // changed hint shows without re-adding the tool.
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void FormWindow::Update(Change what) {
    switch (what) {
        case Change::Visible:
            // The common change shows without activating; a form that shows comes forward.
            if (Form().Visible()) {
                ShowWindow(hwnd_,
                           Form().WindowState() == wsMinimized ? SW_SHOWMINNOACTIVE : SW_SHOW);
            }
            break;
        case Change::WindowState:
            if (Form().Visible()) {
                ShowWindow(hwnd_, Form().WindowState() == wsMinimized   ? SW_MINIMIZE
                                  : Form().WindowState() == wsMaximized ? SW_MAXIMIZE
                                                                        : SW_RESTORE);
            }
            break;
        case Change::ZOrder:
            if (Form().Visible()) {
                // The window is raised and made foreground, but only while the form is visible.
                SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
                SetForegroundWindow(hwnd_);
            }
            break;
        case Change::Focus:
            SetActiveWindow(hwnd_);
            break;
        case Change::Style: {
            FormStyles styles = StylesOf(Form());
            // The new style keeps the window's current WS_VISIBLE bit. SWP_FRAMECHANGED then makes
            // the system recompute the frame for the new styles.
            SetWindowLongW(
                hwnd_, GWL_STYLE,
                static_cast<LONG>(styles.Style | (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE)));
            SetWindowLongW(hwnd_, GWL_EXSTYLE, static_cast<LONG>(styles.ExStyle));
            SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
            break;
        }
        default:
            break;
    }
}

void FormWindow::BoundsFromSystem() {
    // A minimized window's rectangle is skipped so the form keeps its restored bounds.
    if (IsIconic(hwnd_)) {
        return;
    }
    RECT r{};
    GetWindowRect(hwnd_, &r);
    RECT client{};
    GetClientRect(hwnd_, &client);
    // fromUser_ is set while the form takes the new bounds; the catch clears it before rethrowing
    // so an exception cannot leave it set.
    fromUser_ = true;
    try {
        Form().UserBoundsChanged(TRect{r.left, r.top, r.right, r.bottom}, client.right,
                                 client.bottom);
    } catch (...) {
        fromUser_ = false;
        throw;
    }
    fromUser_ = false;
}

LRESULT FormWindow::Notify(NMHDR* header) {
    if (header->code == TTN_GETDISPINFOW) {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
        // With TTF_IDISHWND, idFrom is the control's window; FromWindow gives null for a window
        // without a peer, and then the tip is empty.
        WindowPeer* peer = FromWindow(reinterpret_cast<HWND>(header->idFrom));
        // The text lives in a member because the tooltip reads the pointer after Notify returns.
        tipText_.clear();
        if (peer != nullptr && peer->Control().ShowHint()) {
            tipText_ = Wide(peer->Control().Hint());
        }
        info->lpszText = tipText_.data();
        return 0;
    }
    return 0;
}

LRESULT FormWindow::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            // The close goes to the form instead of DefWindowProc, so the window is not destroyed
            // here.
            Form().Close();
            return 0;
        case WM_SIZE:
            // A minimize only changes the state; the minimized rectangle is not reported as
            // bounds.
            if (wParam == SIZE_MINIMIZED) {
                Form().UserWindowStateChanged(wsMinimized);
            } else {
                Form().UserWindowStateChanged(wParam == SIZE_MAXIMIZED ? wsMaximized : wsNormal);
                BoundsFromSystem();
            }
            return 0;
        case WM_MOVE:
            BoundsFromSystem();
            return 0;
        case WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            TSizeConstraints c = Form().Constraints();
            // Only positive constraints override the system's limits; zero leaves its default.
            if (c.MinWidth > 0) {
                info->ptMinTrackSize.x = c.MinWidth;
            }
            if (c.MinHeight > 0) {
                info->ptMinTrackSize.y = c.MinHeight;
            }
            if (c.MaxWidth > 0) {
                info->ptMaxTrackSize.x = c.MaxWidth;
            }
            if (c.MaxHeight > 0) {
                info->ptMaxTrackSize.y = c.MaxHeight;
            }
            return 0;
        }
        case WM_ERASEBKGND: {
            RECT r{};
            GetClientRect(hwnd_, &r);
            SetDCBrushColor(reinterpret_cast<HDC>(wParam), ui::backend::ColorToRGB(Form().Color));
            ::FillRect(reinterpret_cast<HDC>(wParam), &r,
                       static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
            // Returning 1 tells the system the background is erased.
            return 1;
        }
        case WM_COMMAND:
            // IsDialogMessage sends IDOK for Enter and IDCANCEL for Escape with lParam 0, whereas
            // controls send their own handle in lParam, so control commands skip these branches.
            if (lParam == 0 && LOWORD(wParam) == IDOK) {
                Form().PressDefaultButton();
                return 0;
            }
            if (lParam == 0 && LOWORD(wParam) == IDCANCEL) {
                Form().PressCancelButton();
                return 0;
            }
            break;
        case WM_NOTIFY:
            // Tooltip requests arrive here as WM_NOTIFY.
            return Notify(reinterpret_cast<NMHDR*>(lParam));
        default:
            break;
    }
    return WindowPeer::Message(message, wParam, lParam);
}

}  // namespace ui::win32
