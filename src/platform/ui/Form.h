#pragma once

#include <memory>

#include "platform/ui/Control.h"

struct TSizeConstraints {
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;  // 0: no limit
    int MaxHeight = 0;
};

// A top-level window. Left, Top, Width and Height are its outer place and size on the screen;
// controls stand in its client area. A form is created with new and freed by its owner, by
// delete, or after a close whose OnClose asked for caFree (queued, freed from the message loop).
//
// Settings read when the window is made (set them in the constructor, before the first Show):
// BorderStyle, BorderIcons, FormStyle, PopupMode, PopupParent. The window's owner is the popup
// parent's window with pmExplicit, else the application object's window.
class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Raises OnCreate; a form class calls it as the last step of its constructor.
    void AfterConstruction();

    // The resolution at which the form's sizes and fonts are given; after ScaleToScreen, the
    // screen's.
    int PixelsPerInch = 96;
    // Scales what the form was built with, at PixelsPerInch, to the screen's resolution: the
    // client size and the constraints, every control's place and size, the fonts, and what each
    // control holds in pixels of its own. A form class calls it once its controls stand, before
    // it sets sizes of the screen's; nothing changes when the two resolutions are the same.
    void ScaleToScreen();

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons = biSystemMenu | biMinimize | biMaximize;
    TFormStyle FormStyle = fsNormal;
    TPosition Position = poDesigned;
    TPopupMode PopupMode = pmNone;
    TForm* PopupParent = nullptr;
    TSizeConstraints Constraints() const { return constraints_; }
    void SetConstraints(const TSizeConstraints& constraints);

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    void SetClientSize(int width, int height);
    void SetBounds(int left, int top, int width, int height) override;

    void SetVisible(bool visible) override;
    // Visible and brought to the front.
    void Show();
    void Hide();
    // Non-modal: OnClose decides (caHide by default; caFree frees the form from the message
    // loop). Modal: ends the modal show with mrCancel.
    void Close();
    // Runs until ModalResult is set (by a button with a modal result, Esc on a form with a
    // cancel button, the close box or Close) and the close is accepted; gives ModalResult.
    // Raises EAbort when the application terminates before or during the show.
    TModalResult ShowModal();
    TModalResult ModalResult = mrNone;
    bool Modal() const { return modal_; }

    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    void SetFocus() override;
    // Whether the form is the active window of the application.
    bool Active() const;

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;
    TNotifyEvent OnResize;
    TNotifyEvent OnShow;

    // Entry points of the backends and the test driver.
    // The user moved or sized the window: outer bounds and client size as the system has them.
    void UserBoundsChanged(const TRect& bounds, int clientWidth, int clientHeight);
    // The window's real frame differs from the one foreseen: the outer bounds take it, the
    // client area keeps its size and no control moves.
    void FrameMeasured(const TRect& bounds);
    // The window state changed by the user (minimise, restore).
    void UserWindowStateChanged(TWindowState state);
    // The default button's click (Enter) and the cancel button's (Esc); false when none.
    bool PressDefaultButton();
    bool PressCancelButton();
    // After a message of the modal loop: true when the modal show ends (OnClose accepted).
    bool ModalEnds();
    // The system's frame around the client area: left, top, right and bottom thickness.
    TRect FrameThickness() const;

protected:
    void BoundsChanged(int dw, int dh) override;
    TPoint ClientOffset() const override;
    // The client size rather than the outer place and size: the frame is the system's.
    void ChangeScale(int M, int D) override;

private:
    TCloseAction DoClose(TCloseAction action);
    void PlaceByPosition();
    TRect Constrained(TRect bounds) const;
    void Release();

    TFormBorderStyle borderStyle_ = bsSizeable;
    TSizeConstraints constraints_;
    TWindowState windowState_ = wsNormal;
    bool modal_ = false;
    bool placed_ = false;
};
