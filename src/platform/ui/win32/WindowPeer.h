#pragma once

#include "platform/ui/Backend.h"
#include "platform/ui/Control.h"
#include "platform/ui/win32/Win.h"

namespace ui::win32 {

// The window of one control. Windows of the backend's own classes forward their messages to
// the peer through one static procedure; windows of system classes (buttons, combo boxes,
// labels) report to their parent, which reflects those reports to the child's peer.
class WindowPeer : public ui::backend::ControlPeer {
public:
    explicit WindowPeer(TControl& control) : control_(control) {}
    ~WindowPeer() override;

    WindowHandle Handle() const override { return hwnd_; }
    HWND Window() const { return hwnd_; }
    TPoint ClientOrigin() const override;
    void Changed(ui::backend::Change what) override;
    TControl& Control() const { return control_; }

    // The peer of one of the backend's windows, or none.
    static WindowPeer* FromWindow(HWND window);

    // A report of a system control to its parent (WM_COMMAND, WM_DRAWITEM, WM_CTLCOLOR...).
    virtual bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

protected:
    // Makes the window; a child stands in its parent control's window.
    void Create(const wchar_t* className, DWORD style, DWORD exStyle);
    // What a peer shows beyond the common changes.
    virtual void Update(ui::backend::Change) {}
    // Messages of the backend's own window classes.
    virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam);
    // Routes the reports of child system controls to their peers.
    bool ReflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void ApplyFont();
    // The colour that the control's background shows.
    TColor BackgroundColor() const;

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    TControl& control_;
    HWND hwnd_ = nullptr;
    // Set while the peer passes the user's change to the control, so that the control's
    // change notice does not come back to the window.
    bool fromUser_ = false;
};

}  // namespace ui::win32
