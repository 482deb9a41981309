/*
 * Keeps control geometry, parenting, font inheritance and backend peers. Every visible change goes
 * through Changed, which passes it to the peer when there is one and does nothing otherwise. A
 * TWinControl holds its children in controls_. Resizing it moves the children by their anchors and
 * then stacks the alTop children again. Scaling goes to the children before the parent, and peers
 * are made parent first, then the children in tab order. Setting a parent copies its font while
 * ParentFont holds, and makes a peer when the parent already has one.
 */
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/ui/Backend.h"
#include "platform/ui/Errors.h"
#include "platform/ui/Form.h"
#include "platform/ui/MulDiv.h"

using ui::backend::Change;

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), Font(&font_) {
    // A font change made by the control's own code ends inheritance. A copy taken from the parent
    // keeps it, because inheritingFont_ is set around each such copy.
    font_.OnChange = [this] {
        if (!inheritingFont_) {
            parentFont_ = false;
        }
        FontChanged();
    };
}

TControl::~TControl() {
    // The peer goes before the control leaves its parent's list.
    peer_.reset();
    if (parent_ != nullptr) {
        parent_->RemoveControl(this);
    }
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == parent_) {
        return;
    }
    // The old window belongs under the old parent, so it is dropped. A new one is made below only
    // when the new parent has a window.
    peer_.reset();
    if (parent_ != nullptr) {
        parent_->RemoveControl(this);
    }
    parent_ = parent;
    if (parent_ == nullptr) {
        return;
    }
    parent_->AddControl(this);
    // The copy is made with inheritingFont_ set, so the font's OnChange leaves parentFont_ true.
    if (parentFont_) {
        inheritingFont_ = true;
        font_.Assign(*parent_->Font);
        inheritingFont_ = false;
    }
    if (align_ != alNone) {
        parent_->Realign();
    }
    if (parent_->Peer() != nullptr) {
        CreatePeer();
    }
}

void TControl::SetLeft(int left) {
    SetBounds(left, Top(), Width(), Height());
}
void TControl::SetTop(int top) {
    SetBounds(Left(), top, Width(), Height());
}
void TControl::SetWidth(int width) {
    SetBounds(Left(), Top(), width, Height());
}
void TControl::SetHeight(int height) {
    SetBounds(Left(), Top(), Width(), height);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // MoveTo tells the peer. An aligned control then lets the parent realign, which may override
    // the requested bounds; for example, an alTop control is put back at the parent's full client
    // width.
    MoveTo(TRect{left, top, left + width, top + height});
    if (align_ != alNone && parent_ != nullptr) {
        parent_->Realign();
    }
}

void TControl::MoveTo(const TRect& bounds) {
    if (bounds == bounds_) {
        return;
    }
    // Only a change of size, not a plain move, reaches BoundsChanged; moving a 100 x 50 control
    // leaves dw and dh at 0.
    int dw = bounds.Width() - bounds_.Width();
    int dh = bounds.Height() - bounds_.Height();
    bounds_ = bounds;
    Changed(Change::Bounds);
    if (dw != 0 || dh != 0) {
        BoundsChanged(dw, dh);
    }
}

void TControl::SetBoundsAlone(const TRect& bounds) {
    if (bounds != bounds_) {
        bounds_ = bounds;
        Changed(Change::Bounds);
    }
}

void TControl::BoundsChanged(int, int) {}

void TControl::ChangeScale(int M, int D) {
    // The edges are scaled, not the width and height. With M 3 and D 2, Left 10 and Right 76
    // become 15 and 114, so the width follows from the scaled edges (66 becomes 99).
    SetBoundsAlone(TRect{ui::MulDiv(bounds_.Left, M, D), ui::MulDiv(bounds_.Top, M, D),
                         ui::MulDiv(bounds_.Right, M, D), ui::MulDiv(bounds_.Bottom, M, D)});
    ScaleFont(M, D);
}

// A font taken from the parent follows the parent's, which scales on its own.
void TControl::ScaleFont(int M, int D) {
    if (!parentFont_) {
        font_.SetHeight(ui::MulDiv(font_.Height(), M, D));
    }
}

void TControl::ParentResized(int dw, int dh) {
    if (align_ != alNone) {
        return;  // the parent's realignment places it
    }
    TRect b = bounds_;
    // With both anchors the far edge moves, so the control stretches. With only the far anchor the
    // control moves by the whole delta. With neither anchor it moves by half the delta and keeps
    // its centre, so a growth of 40 shifts both edges by 20. With only the near anchor it stays.
    auto follow = [](int& low, int& high, bool anchoredLow, bool anchoredHigh, int delta) {
        if (anchoredHigh && anchoredLow) {
            high += delta;
        } else if (anchoredHigh) {
            low += delta;
            high += delta;
        } else if (!anchoredLow) {
            // Integer halving: an odd delta of 5 moves the control by 2.
            low += delta / 2;
            high += delta / 2;
        }
    };
    follow(b.Left, b.Right, (Anchors & akLeft) != 0, (Anchors & akRight) != 0, dw);
    follow(b.Top, b.Bottom, (Anchors & akTop) != 0, (Anchors & akBottom) != 0, dh);
    // Through MoveTo, a size change also reaches this control's own children by way of
    // BoundsChanged.
    MoveTo(b);
}

void TControl::SetAlign(TAlign align) {
    if (align_ == align) {
        return;
    }
    align_ = align;
    if (parent_ != nullptr) {
        parent_->Realign();
    }
}

void TControl::SetEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        Changed(Change::Enabled);
    }
}

void TControl::SetVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        Changed(Change::Visible);
        // Realign skips hidden controls, so showing or hiding an aligned control changes where the
        // others are stacked.
        if (align_ != alNone && parent_ != nullptr) {
            parent_->Realign();
        }
    }
}

void TControl::SetCaption(const UnicodeString& caption) {
    if (caption_ != caption) {
        caption_ = caption;
        Changed(Change::Text);
        // The peer hears of the new text before TextChanged runs.
        TextChanged();
    }
}

void TControl::SetHint(const UnicodeString& hint) {
    if (hint_ != hint) {
        hint_ = hint;
        Changed(Change::Hint);
    }
}

void TControl::SetShowHint(bool show) {
    if (showHint_ != show) {
        showHint_ = show;
        Changed(Change::Hint);
    }
}

void TControl::SetParentFont(bool parentFont) {
    // Turning this off keeps the current font. Turning it on copies the parent's font at once, but
    // only when there is a parent.
    parentFont_ = parentFont;
    if (parentFont_ && parent_ != nullptr) {
        inheritingFont_ = true;
        font_.Assign(*parent_->Font);
        inheritingFont_ = false;
    }
}

void TControl::FontChanged() {
    Changed(Change::Font);
}

TPoint TControl::ClientToScreen(TPoint point) const {
    TPoint origin;
    // With a peer, the backend gives the origin. Otherwise it is added up along the parent chain:
    // a control at (10, 20) with no client offset, inside a parent whose client area starts at
    // screen (100, 200), has its origin at (110, 220).
    if (peer_ != nullptr) {
        origin = peer_->ClientOrigin();
    } else {
        TPoint offset = ClientOffset();
        TPoint topLeft{Left() + offset.X, Top() + offset.Y};
        origin = parent_ != nullptr ? parent_->ClientToScreen(topLeft) : topLeft;
    }
    return TPoint{origin.X + point.X, origin.Y + point.Y};
}

TPoint TControl::ScreenToClient(TPoint point) const {
    TPoint origin = ClientToScreen(TPoint{0, 0});
    return TPoint{point.X - origin.X, point.Y - origin.Y};
}

void TControl::Refresh() {
    Changed(Change::Repaint);
}

void TControl::Invalidate() {
    Changed(Change::Content);
}

void TControl::BringToFront() {
    Changed(Change::ZOrder);
}

TForm* TControl::ParentForm() {
    TControl* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    // Only the topmost ancestor is checked, so a control under a parentless control that is not a
    // form gets none.
    return dynamic_cast<TForm*>(top);
}

void TControl::Click() {
    if (OnClick) {
        OnClick(this);
    }
}

void TControl::DblClick() {
    if (OnDblClick) {
        OnDblClick(this);
    }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) {
        OnMouseDown(this, button, shift, x, y);
    }
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) {
        OnMouseUp(this, button, shift, x, y);
    }
}

void TControl::CreatePeer() {
    // The headless backend makes no peers, so peer_ stays null and every Changed is dropped.
    if (peer_ == nullptr && ui::backend::MakesWindows()) {
        peer_ = ui::backend::CreatePeer(*this);
    }
}

void TControl::DestroyPeer() {
    peer_.reset();
}

void TControl::Changed(Change what) {
    if (peer_ != nullptr) {
        peer_->Changed(what);
    }
}

// --- TWinControl ---------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {}

TWinControl::~TWinControl() {
    // The children's peers go before this control's own peer.
    TWinControl::DestroyPeer();
    // Controls that another component owns still go with their parent.
    while (!controls_.empty()) {
        // Each child's destructor takes the child out of controls_ through RemoveControl, so the
        // loop shrinks and ends. Deleting from the back takes the newest children first.
        delete controls_.back();
    }
}

WindowHandle TWinControl::Handle() {
    HandleNeeded();
    if (Peer() != nullptr) {
        return Peer()->Handle();
    }
    // Headless: a stable value that stands for the control; Win32: none without a window.
    return ui::backend::MakesWindows() ? nullptr : static_cast<WindowHandle>(this);
}

bool TWinControl::HandleAllocated() const {
    return Peer() != nullptr;
}

void TWinControl::HandleNeeded() {
    // Nothing is done when a window already exists or in headless mode.
    if (Peer() != nullptr || !ui::backend::MakesWindows()) {
        return;
    }
    if (Parent() != nullptr) {
        // The request climbs to the topmost control, whose CreatePeer then makes windows down the
        // tree.
        Parent()->HandleNeeded();
    } else {
        CreatePeer();
    }
}

bool TWinControl::CanFocus() const {
    // The walk goes up to the root, so a hidden or disabled ancestor, such as a hidden form,
    // blocks the focus.
    for (const TControl* c = this; c != nullptr; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled()) {
            return false;
        }
    }
    return true;
}

void TWinControl::SetFocus() {
    if (!CanFocus()) {
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    }
    HandleNeeded();
    // HandleNeeded comes first so that a peer exists to take the focus.
    Changed(Change::Focus);
}

void TWinControl::CreatePeer() {
    TControl::CreatePeer();
    // Without a peer of its own, the control gives its children none either.
    if (Peer() == nullptr) {
        return;
    }
    // The children are made after the parent, in tab order.
    for (TControl* control : OrderedControls()) {
        control->CreatePeer();
    }
}

void TWinControl::DestroyPeer() {
    for (TControl* control : controls_) {
        control->DestroyPeer();
    }
    TControl::DestroyPeer();
}

void TWinControl::BoundsChanged(int dw, int dh) {
    // Copy: a handler may add or remove controls.
    std::vector<TControl*> controls = controls_;
    for (TControl* control : controls) {
        control->ParentResized(dw, dh);
    }
    // Anchored children move first, then the alTop children are stacked again at the new width.
    Realign();
}

void TWinControl::FontChanged() {
    TControl::FontChanged();
    for (TControl* control : controls_) {
        // Only children that still inherit take the new font. Each child's own FontChanged then
        // passes the font further down.
        if (control->parentFont_) {
            control->inheritingFont_ = true;
            control->font_.Assign(*Font);
            control->inheritingFont_ = false;
        }
    }
}

void TWinControl::ChangeScale(int M, int D) {
    ScaleControls(M, D);
    TControl::ChangeScale(M, D);
    // Realign runs after the scaling, so the alTop children stack to the scaled client width.
    Realign();
}

void TWinControl::ScaleControls(int M, int D) {
    for (TControl* control : controls_) {
        control->ChangeScale(M, D);
    }
}

void TWinControl::Realign() {
    // Only alTop children are laid out here. The visible ones stack from the top in list order at
    // full client width and keep their heights; heights 30 and 20 give tops 0 and 30.
    int top = 0;
    for (TControl* control : controls_) {
        if (control->Align() == alTop && control->Visible()) {
            control->MoveTo(TRect{0, top, ClientWidth(), top + control->Height()});
            top += control->Height();
        }
    }
}

void TWinControl::AddControl(TControl* control) {
    controls_.push_back(control);
}

void TWinControl::RemoveControl(TControl* control) {
    auto found = std::find(controls_.begin(), controls_.end(), control);
    // Removing a control that is not held does nothing.
    if (found != controls_.end()) {
        controls_.erase(found);
    }
}

std::vector<TControl*> TWinControl::OrderedControls() const {
    std::vector<TControl*> ordered = controls_;
    std::stable_sort(ordered.begin(), ordered.end(), [](const TControl* a, const TControl* b) {
        // A negative TabOrder sorts after every set one, and stable_sort keeps the creation order
        // among equals; TabOrders -1, 1, 0 give the order 0, 1, -1.
        auto key = [](const TControl* c) { return c->TabOrder < 0 ? 1 << 30 : c->TabOrder; };
        return key(a) < key(b);
    });
    return ordered;
}
