#pragma once

#include <memory>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Control.h"

// A push button. A click sets its form's ModalResult to the button's ModalResult, then raises
// OnClick. Enter clicks the form's default button, Esc its cancel button.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);

    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel = false;
    TModalResult ModalResult = mrNone;
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);

    void Click() override;

private:
    bool default_ = false;
    bool wordWrap_ = false;
};

// A button with a picture of 32 x 32 pixels to the left of its caption.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);

    const TBitmap& Glyph() const { return glyph_; }
    // Copies the picture.
    void SetGlyph(const TBitmap* glyph);

private:
    TBitmap glyph_;
};
