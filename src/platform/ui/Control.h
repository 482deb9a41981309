#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/UnicodeString.h"
#include "platform/ui/Component.h"
#include "platform/ui/Events.h"
#include "platform/ui/Font.h"
#include "platform/ui/Types.h"

namespace ui::backend {
class ControlPeer;
enum class Change;
}  // namespace ui::backend

class TWinControl;
class TForm;

// A control: a place within its parent's client area, a caption, a font and the common events.
// The backend's peer (a real window in the Win32 build, nothing in the headless one) hears of
// every change that shows.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return bounds_; }
    virtual int ClientWidth() const { return Width(); }
    virtual int ClientHeight() const { return Height(); }

    // Which edges of the parent the control keeps its distance to when the parent resizes;
    // read at every resize of the parent.
    TAnchors Anchors = akLeft | akTop;
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    // Order of keyboard focus among the parent's controls; -1 keeps the order of creation.
    // Read when the windows are made.
    int TabOrder = -1;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);

    const UnicodeString& Caption() const { return caption_; }
    void SetCaption(const UnicodeString& caption);
    const UnicodeString& Hint() const { return hint_; }
    void SetHint(const UnicodeString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    // Background colour, read whenever the control paints.
    TColor Color = clBtnFace;
    TFont* const Font;
    // While true the control takes its parent's font, now and after every change of it.
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    TPoint ClientToScreen(TPoint point) const;
    TPoint ScreenToClient(TPoint point) const;
    // Repaints at once.
    void Refresh();
    void Invalidate();
    void BringToFront();
    // The form the control stands on (itself for a form), or none.
    TForm* ParentForm();

    // Entry points of the backends and the test driver: what a user does to the control.
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);

    ui::backend::ControlPeer* Peer() const { return peer_.get(); }
    // Makes the control's window (Win32) when its parent has one; called by the parent.
    virtual void CreatePeer();
    virtual void DestroyPeer();

protected:
    void Changed(ui::backend::Change what);
    // The parent's client area changed size by (dw, dh): anchors and alignment apply.
    virtual void ParentResized(int dw, int dh);
    virtual void TextChanged() {}
    virtual void FontChanged();
    // Sets the bounds without raising anything but the backend's update.
    void MoveTo(const TRect& bounds);
    // Sets the bounds and tells the backend; the controls that it holds stay where they are.
    void SetBoundsAlone(const TRect& bounds);
    // Scales from one resolution to another (M / D), as the framework scales a form made at
    // another resolution: each edge is rounded on its own, so that neighbours stay neighbours;
    // the parent's anchors take no part. The font scales unless it is the parent's.
    virtual void ChangeScale(int M, int D);
    void ScaleFont(int M, int D);
    virtual void BoundsChanged(int dw, int dh);
    // Where the client area starts within the control (a border, a form's frame).
    virtual TPoint ClientOffset() const { return {0, 0}; }

    TRect bounds_{0, 0, 64, 24};
    bool visible_ = true;

private:
    friend class TWinControl;

    TFont font_;
    TWinControl* parent_ = nullptr;
    TAlign align_ = alNone;
    bool enabled_ = true;
    bool inheritingFont_ = false;
    bool parentFont_ = true;
    bool showHint_ = false;
    UnicodeString caption_;
    UnicodeString hint_;
    std::unique_ptr<ui::backend::ControlPeer> peer_;
};

// A control that holds other controls and can have the keyboard focus.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(static_cast<size_t>(index)); }

    // The control's window (an HWND in the Win32 build), made on first use.
    WindowHandle Handle();
    bool HandleAllocated() const;
    // Raises EInvalidOperation when the control or its form is hidden or disabled.
    virtual void SetFocus();
    bool CanFocus() const;

    void CreatePeer() override;
    void DestroyPeer() override;

protected:
    void BoundsChanged(int dw, int dh) override;
    void FontChanged() override;
    virtual void HandleNeeded();
    void Realign();
    // The controls that it holds first, then itself.
    void ChangeScale(int M, int D) override;
    void ScaleControls(int M, int D);

private:
    friend class TControl;
    void AddControl(TControl* control);
    void RemoveControl(TControl* control);
    std::vector<TControl*> OrderedControls() const;

    std::vector<TControl*> controls_;
};
