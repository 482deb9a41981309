/*
 * Each setter stores a new value and calls Changed only when it differs, so setting the current
 * value raises no OnChange. Assign copies all four attributes and always raises one change, even
 * when they already match. Handle asks the backend for the system font.
 */
#include "platform/ui/Font.h"

#include "platform/ui/Backend.h"

void TFont::SetName(const UnicodeString& name) {
    if (name_ != name) {
        name_ = name;
        Changed();
    }
}

void TFont::SetHeight(int height) {
    if (height_ != height) {
        height_ = height;
        Changed();
    }
}

void TFont::SetStyle(TFontStyles style) {
    if (style_ != style) {
        style_ = style;
        Changed();
    }
}

void TFont::SetColor(TColor color) {
    if (color_ != color) {
        color_ = color;
        Changed();
    }
}

void TFont::Assign(const TFont& other) {
    if (&other == this) {
        // Self-assignment returns early, so it raises no change.
        return;
    }
    name_ = other.name_;
    height_ = other.height_;
    style_ = other.style_;
    color_ = other.color_;
    Changed();
}

FontHandle TFont::Handle() const {
    return ui::backend::FontHandleFor(*this);
}

void TFont::Changed() {
    if (OnChange) {
        OnChange();
    }
}
