/*
 * Makes the window for one control's peer and binds the two through a window property, so one
 * shared procedure can find the peer for each message. Create passes the peer as the creation
 * parameter, and Procedure binds it at WM_NCCREATE so that messages sent during creation already
 * reach it; WM_NCDESTROY unbinds it. Messages go to the virtual Message, whose default reflects
 * child controls' reports to their peers before falling back to DefWindowProcW. Changed turns the
 * framework's change notices into window calls, then lets the subclass's Update add its own.
 */
#include "platform/ui/win32/WindowPeer.h"

#include <stdexcept>

#include "platform/rtl/win32/WinString.h"
#include "platform/ui/Form.h"
#include "platform/ui/win32/FormWindow.h"
#include "platform/ui/win32/Module.h"

namespace ui::win32 {
namespace {

constexpr wchar_t kPeerProperty[] = L"LumavarPeer";
// Child ids start at 1000 and only grow, so each child window made in the process gets a distinct
// id.
int nextControlId = 1000;

}  // namespace

using ui::backend::Change;

WindowPeer::~WindowPeer() {
    // If the window was already destroyed with its parent, WM_NCDESTROY cleared hwnd_; removing
    // the property first sends any messages during destruction to DefWindowProcW rather than to
    // this peer.
    if (hwnd_ != nullptr && IsWindow(hwnd_)) {
        RemovePropW(hwnd_, kPeerProperty);
        DestroyWindow(hwnd_);
    }
}

WindowPeer* WindowPeer::FromWindow(HWND window) {
    return window != nullptr ? static_cast<WindowPeer*>(GetPropW(window, kPeerProperty)) : nullptr;
}

void WindowPeer::Create(const wchar_t* className, DWORD style, DWORD exStyle) {
    HWND parent = nullptr;
    HMENU id = nullptr;
    if (control_.Parent() != nullptr) {
        parent = static_cast<HWND>(control_.Parent()->Handle());
        // A control with a parent becomes a child window, clipped against its siblings, and takes
        // the next control id.
        style |= WS_CHILD | WS_CLIPSIBLINGS;
        id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId++));
    }
    // Only child windows start visible; a top-level window is created hidden even when its control
    // is visible.
    if (control_.Visible() && parent != nullptr) {
        style |= WS_VISIBLE;
    }
    if (!control_.Enabled()) {
        style |= WS_DISABLED;
    }
    TRect b = control_.BoundsRect();
    hwnd_ = CreateWindowExW(exStyle, className, Wide(control_.Caption()), style, b.Left, b.Top,
                            b.Width(), b.Height(), parent, id, ThisModule(), this);
    if (hwnd_ == nullptr) {
        throw std::runtime_error("Cannot create a window");
    }
    // Windows of system classes never pass through Procedure, so this is their only binding to the
    // peer; for the backend's own classes it repeats what WM_NCCREATE did.
    SetPropW(hwnd_, kPeerProperty, this);
    ApplyFont();
    TForm* form = control_.ParentForm();
    if (parent != nullptr && form != nullptr) {
        // Only child windows on a form whose peer is a FormWindow are passed to AddTool.
        if (auto* formWindow = dynamic_cast<FormWindow*>(form->Peer())) {
            formWindow->AddTool(hwnd_);
        }
    }
}

LRESULT CALLBACK WindowPeer::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that arrive before WM_NCCREATE find no property and go straight to DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* peer = static_cast<WindowPeer*>(create->lpCreateParams);
        peer->hwnd_ = window;
        SetPropW(window, kPeerProperty, peer);
    }
    WindowPeer* peer = FromWindow(window);
    if (peer == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        RemovePropW(window, kPeerProperty);
        peer->hwnd_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // If the handler throws, Guarded reports the error and returns 0.
    return Guarded([&] { return peer->Message(message, wParam, lParam); });
}

LRESULT WindowPeer::Message(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (ReflectToChild(message, wParam, lParam, result)) {
        return result;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

bool WindowPeer::ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    HWND child = nullptr;
    switch (message) {
        case WM_COMMAND:
            // A WM_COMMAND from a menu or accelerator carries no window in lParam, so FromWindow
            // finds no peer and the message is not reflected.
            child = reinterpret_cast<HWND>(lParam);
            break;
        case WM_DRAWITEM:
            child = reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem;
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            child = reinterpret_cast<HWND>(lParam);
            break;
        default:
            return false;
    }
    WindowPeer* peer = FromWindow(child);
    // A window is never reflected to itself; a child with no peer, or whose Reflected returns
    // false, leaves the message to DefWindowProcW.
    return peer != nullptr && peer != this && peer->Reflected(message, wParam, lParam, result);
}

bool WindowPeer::Reflected(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

TPoint WindowPeer::ClientOrigin() const {
    POINT origin{0, 0};
    // Converts the client area's top-left corner into screen coordinates.
    ClientToScreen(hwnd_, &origin);
    return TPoint{origin.x, origin.y};
}

TColor WindowPeer::BackgroundColor() const {
    return control_.Color;
}

void WindowPeer::ApplyFont() {
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(control_.Font->Handle()), TRUE);
}

void WindowPeer::Changed(Change what) {
    if (hwnd_ == nullptr) {
        return;
    }
    switch (what) {
        case Change::Bounds:
            // When the window itself reported the new bounds (fromUser_), moving it again would
            // echo the change back, so only changes made by the framework are applied.
            if (!fromUser_) {
                TRect b = control_.BoundsRect();
                SetWindowPos(hwnd_, nullptr, b.Left, b.Top, b.Width(), b.Height(),
                             SWP_NOZORDER | SWP_NOACTIVATE);
            }
            break;
        case Change::Text:
            SetWindowTextW(hwnd_, Wide(control_.Caption()));
            InvalidateRect(hwnd_, nullptr, TRUE);
            break;
        case Change::Enabled:
            EnableWindow(hwnd_, control_.Enabled());
            break;
        case Change::Visible:
            // SW_SHOWNA shows the window without activating it.
            ShowWindow(hwnd_, control_.Visible() ? SW_SHOWNA : SW_HIDE);
            break;
        case Change::Font:
            ApplyFont();
            break;
        case Change::Content:
            InvalidateRect(hwnd_, nullptr, TRUE);
            break;
        case Change::Repaint:
            // Repaints at once, children included, instead of waiting for a later WM_PAINT.
            RedrawWindow(hwnd_, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            break;
        case Change::ZOrder:
            // Raises the window above its siblings without moving, sizing or activating it.
            SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            break;
        case Change::Focus:
            SetFocus(hwnd_);
            break;
        default:
            break;
    }
    // Update runs after the common handling for every change, including the kinds the switch
    // ignores, but never once the window is gone.
    Update(what);
}

}  // namespace ui::win32
