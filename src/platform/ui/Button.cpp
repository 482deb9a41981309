/*
 * Push buttons that tell their peer of style and picture changes. A click first hands the button's
 * ModalResult to its form, then runs the OnClick handler.
 */
#include "platform/ui/Button.h"

#include "platform/ui/Backend.h"
#include "platform/ui/Form.h"

using ui::backend::Change;

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    bounds_ = TRect{0, 0, 75, 25};
}

void TButton::SetDefault(bool isDefault) {
    if (default_ != isDefault) {
        default_ = isDefault;
        Changed(Change::Style);
    }
}

void TButton::SetWordWrap(bool wrap) {
    if (wordWrap_ != wrap) {
        wordWrap_ = wrap;
        Changed(Change::Style);
    }
}

void TButton::Click() {
    if (TForm* form = ParentForm()) {
        // This is set before OnClick, so a handler sees the new result and can still change it. A
        // button whose topmost parent is not a form only raises OnClick.
        form->ModalResult = ModalResult;
    }
    TWinControl::Click();
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {}

void TBitBtn::SetGlyph(const TBitmap* glyph) {
    if (glyph == nullptr) {
        // A null glyph clears the picture to an empty 0 x 0 bitmap.
        glyph_ = TBitmap();
    } else {
        glyph_.Assign(*glyph);
    }
    Changed(Change::Image);
}
