/*
 * Implements the top-level window. bounds_ holds the outer rectangle, and client sizes come from
 * it minus the backend's frame thickness, so every client setter goes through SetBounds, which
 * clamps to the constraints before MoveTo. Showing places the form once by Position, makes its
 * handle and tells the backend. ShowModal marks the form modal and runs the backend loop, which
 * calls ModalEnds after each message. A weak lifetime token lets ShowModal survive the form being
 * freed during that loop. Enter and Esc reach buttons through a depth-first search of enabled,
 * visible descendants.
 */
#include "platform/ui/Form.h"

#include <algorithm>
#include <functional>

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Errors.h"
#include "platform/ui/MulDiv.h"
#include "platform/ui/Screen.h"

using ui::backend::Change;

namespace {

// The first enabled, visible button below the control that the test accepts.
TButton* FindButton(TWinControl& parent, const std::function<bool(const TButton&)>& wanted) {
    // The search is depth-first in child order. A disabled or hidden container is skipped with
    // everything inside it, so its buttons never answer Enter or Esc.
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* control = parent.Controls(i);
        if (auto* button = dynamic_cast<TButton*>(control)) {
            if (wanted(*button) && button->Enabled() && button->Visible()) {
                return button;
            }
        }
        if (auto* container = dynamic_cast<TWinControl*>(control)) {
            if (container->Enabled() && container->Visible()) {
                if (TButton* found = FindButton(*container, wanted)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    // AfterConstruction clears this again; a form class calls it last.
    SetBeingBuilt(true);
    visible_ = false;
    Color = clBtnFace;
    SetParentFont(false);
    // A 320 x 240 client area, set without SetBounds: nothing may reach a form class's
    // overrides before that class is built.
    const TRect frame = FrameThickness();
    bounds_ = TRect{0, 0, 320 + frame.Left + frame.Right, 240 + frame.Top + frame.Bottom};
}

TForm::~TForm() {
    ui::backend::FormDestroyed(*this);
    // Expires the token that ShowModal watches, so a modal loop that returns after this delete
    // touches no member.
    EndLifetime();
    TWinControl::DestroyPeer();
}

void TForm::AfterConstruction() {
    SetBeingBuilt(false);
    if (OnCreate) {
        OnCreate(this);
    }
}

void TForm::ScaleToScreen() {
    // Example: a form built at 96 on a 144 screen scales by 144/96, so a 320-pixel client width
    // becomes 480. Nothing happens when either value is 0 or less, or when they match.
    const int screen = Screen->PixelsPerInch();
    if (PixelsPerInch <= 0 || screen <= 0 || screen == PixelsPerInch) {
        return;
    }
    // Qualified: a form class calls this from its constructor.
    TForm::ChangeScale(screen, PixelsPerInch);
    PixelsPerInch = screen;
}

void TForm::ChangeScale(int M, int D) {
    // Client sizes are read before ScaleControls and before any bounds change, while the outer
    // size they derive from is still the old one.
    const int clientWidth = ui::MulDiv(TForm::ClientWidth(), M, D);
    const int clientHeight = ui::MulDiv(TForm::ClientHeight(), M, D);
    ScaleControls(M, D);
    // A maximum of 0 (no limit) stays 0, since MulDiv of 0 is 0.
    constraints_ = TSizeConstraints{
        ui::MulDiv(constraints_.MinWidth, M, D), ui::MulDiv(constraints_.MinHeight, M, D),
        ui::MulDiv(constraints_.MaxWidth, M, D), ui::MulDiv(constraints_.MaxHeight, M, D)};
    const TRect frame = FrameThickness();
    // The outer rectangle is rebuilt from the scaled client size plus the unscaled frame, so the
    // frame never grows with the scale.
    const TRect scaled{Left(), Top(), Left() + clientWidth + frame.Left + frame.Right,
                       Top() + clientHeight + frame.Top + frame.Bottom};
    SetBoundsAlone(scaled);
    ScaleFont(M, D);
    Realign();
    // Where the scaled constraints ask for more room, the controls follow as in a resize.
    const TRect fitted = Constrained(scaled);
    if (fitted != scaled) {
        SetBoundsAlone(fitted);
        // This calls TWinControl's BoundsChanged by qualified name, which bypasses TForm's
        // override, so scaling raises no OnResize.
        TWinControl::BoundsChanged(fitted.Width() - scaled.Width(),
                                   fitted.Height() - scaled.Height());
    }
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    // The client size is read under the old style and restored under the new one, so a new frame
    // moves the outer bounds rather than the client area.
    int clientWidth = ClientWidth();
    int clientHeight = ClientHeight();
    borderStyle_ = style;
    SetClientSize(clientWidth, clientHeight);
    Changed(Change::Style);
}

void TForm::SetConstraints(const TSizeConstraints& constraints) {
    constraints_ = constraints;
    // Reapplies the current bounds so the new limits take effect at once.
    SetBounds(Left(), Top(), Width(), Height());
}

TRect TForm::FrameThickness() const {
    return ui::backend::FrameThickness(*this);
}

TPoint TForm::ClientOffset() const {
    TRect frame = FrameThickness();
    return TPoint{frame.Left, frame.Top};
}

int TForm::ClientWidth() const {
    TRect frame = FrameThickness();
    return Width() - frame.Left - frame.Right;
}

int TForm::ClientHeight() const {
    TRect frame = FrameThickness();
    return Height() - frame.Top - frame.Bottom;
}

void TForm::SetClientWidth(int width) {
    SetClientSize(width, ClientHeight());
}

void TForm::SetClientHeight(int height) {
    SetClientSize(ClientWidth(), height);
}

void TForm::SetClientSize(int width, int height) {
    TRect frame = FrameThickness();
    SetBounds(Left(), Top(), width + frame.Left + frame.Right, height + frame.Top + frame.Bottom);
}

TRect TForm::Constrained(TRect bounds) const {
    // Example: MinWidth 400, MaxWidth 0 and a 300-wide request give 400. The minimum is applied
    // first, so a maximum below the minimum wins.
    int width = std::max(bounds.Width(), constraints_.MinWidth);
    int height = std::max(bounds.Height(), constraints_.MinHeight);
    if (constraints_.MaxWidth > 0) {
        width = std::min(width, constraints_.MaxWidth);
    }
    if (constraints_.MaxHeight > 0) {
        height = std::min(height, constraints_.MaxHeight);
    }
    // The top-left corner is kept; only the right and bottom edges move.
    return TRect{bounds.Left, bounds.Top, bounds.Left + width, bounds.Top + height};
}

void TForm::SetBounds(int left, int top, int width, int height) {
    MoveTo(Constrained(TRect{left, top, left + width, top + height}));
}

void TForm::BoundsChanged(int dw, int dh) {
    TWinControl::BoundsChanged(dw, dh);
    if (OnResize) {
        OnResize(this);
    }
}

// The system's rectangle is taken without constraints. The reported client sizes go unused because
// ClientWidth and ClientHeight derive from the frame.
void TForm::UserBoundsChanged(const TRect& bounds, int, int) {
    MoveTo(bounds);
}

void TForm::FrameMeasured(const TRect& bounds) {
    // Stored directly, bypassing SetBounds' constraints and MoveTo.
    bounds_ = bounds;
}

void TForm::UserWindowStateChanged(TWindowState state) {
    // Records the state without Changed, since the window already shows it. SetWindowState, by
    // contrast, pushes the state to the backend.
    windowState_ = state;
}

void TForm::PlaceByPosition() {
    // Set even for poDesigned, so Position applies only before the first show; later shows keep
    // where the form stands.
    placed_ = true;
    if (Position == poDesktopCenter || Position == poScreenCenter) {
        TSize screen = ui::backend::ScreenSize();
        // Example: a 400 x 300 form on a 1920 x 1080 screen lands at (760, 390). The integer
        // division rounds toward zero.
        SetBounds((screen.Width - Width()) / 2, (screen.Height - Height()) / 2, Width(), Height());
    }
}

void TForm::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    if (visible) {
        if (!placed_) {
            PlaceByPosition();
        }
        visible_ = true;
        HandleNeeded();
        Changed(Change::Visible);
        ui::backend::FormActivated(*this);
        // OnShow runs last, after the backend has been told the form is active.
        if (OnShow) {
            OnShow(this);
        }
    } else {
        visible_ = false;
        Changed(Change::Visible);
        ui::backend::FormHidden(*this);
    }
}

void TForm::Show() {
    SetVisible(true);
    BringToFront();
}

void TForm::Hide() {
    SetVisible(false);
}

TCloseAction TForm::DoClose(TCloseAction action) {
    if (OnClose) {
        // OnClose may replace the proposed action through its reference parameter; the caller acts
        // on the final value.
        OnClose(this, action);
    }
    return action;
}

void TForm::Close() {
    // A modal form only sets ModalResult here. The loop's next ModalEnds call runs OnClose and
    // decides whether the show ends.
    if (modal_) {
        ModalResult = mrCancel;
        return;
    }
    switch (DoClose(caHide)) {
        case caHide:
            Hide();
            break;
        case caMinimize:
            SetWindowState(wsMinimized);
            break;
        case caFree:
            // Only queues the free; the message loop deletes the form later.
            Release();
            break;
        case caNone:
            break;
    }
}

void TForm::Release() {
    ui::backend::PostRelease(*this);
}

TModalResult TForm::ShowModal() {
    // Raises before any state changes, so a refused call leaves the form as it was.
    if (visible_ || modal_) {
        throw EInvalidOperation("Cannot make a visible window modal");
    }
    // CheckGoesOn on this local, after the loop, is what raises EAbort when the application
    // terminates before or during the show.
    const TModalWait wait;
    // Taken before the loop because a caFree close or an owner can delete this form during
    // RunModalLoop. Once the token has expired, no member is touched.
    std::weak_ptr<void> lifetime = Lifetime();
    ModalResult = mrNone;
    modal_ = true;
    // Stays mrCancel when the form was freed during the loop.
    TModalResult result = mrCancel;
    try {
        Show();
        ui::backend::RunModalLoop(*this, wait);
    } catch (...) {
        if (!lifetime.expired()) {
            modal_ = false;
            Hide();
        }
        throw;
    }
    if (!lifetime.expired()) {
        result = ModalResult;
        modal_ = false;
        Hide();
    }
    wait.CheckGoesOn();
    return result;
}

bool TForm::ModalEnds() {
    // mrNone means nothing has asked to end the show, so the loop keeps running.
    if (ModalResult == mrNone) {
        return false;
    }
    TCloseAction action = DoClose(caHide);
    if (action == caNone) {
        // A refused close resets ModalResult so that the same request is not seen again after the
        // next message.
        ModalResult = mrNone;
        return false;
    }
    if (action == caFree) {
        // Only queued, since ShowModal still reads ModalResult and hides the form after the loop
        // returns.
        Release();
    }
    return true;
}

void TForm::SetWindowState(TWindowState state) {
    windowState_ = state;
    Changed(Change::WindowState);
}

void TForm::SetFocus() {
    TWinControl::SetFocus();
    ui::backend::FormActivated(*this);
}

bool TForm::Active() const {
    return ui::backend::IsActiveForm(*this);
}

bool TForm::PressDefaultButton() {
    // Only the first match in depth-first order is clicked. The result is false when no enabled,
    // visible default button stands in the form.
    TButton* button = FindButton(*this, [](const TButton& b) { return b.Default(); });
    if (button == nullptr) {
        return false;
    }
    button->Click();
    return true;
}

bool TForm::PressCancelButton() {
    TButton* button = FindButton(*this, [](const TButton& b) { return b.Cancel; });
    if (button == nullptr) {
        return false;
    }
    button->Click();
    return true;
}
