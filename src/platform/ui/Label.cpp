#include "platform/ui/Label.h"

#include "platform/ui/Backend.h"

using ui::backend::Change;

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner) {
    // Sized to its empty text without MoveTo: nothing may reach an override while the label is
    // built.
    const TSize size = ui::backend::MeasureText(*Font, Caption());
    bounds_ = TRect{0, 0, size.Width, size.Height};
}

void TLabel::SetAlignment(TAlignment alignment) {
    if (alignment_ != alignment) {
        alignment_ = alignment;
        Changed(Change::Style);
    }
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustBounds();
}

void TLabel::TextChanged() {
    AdjustBounds();
}

void TLabel::FontChanged() {
    TControl::FontChanged();
    AdjustBounds();
}

// A label sized to its text grows or shrinks away from the edge that its alignment holds.
void TLabel::AdjustBounds() {
    if (!autoSize_) {
        return;
    }
    TSize size = ui::backend::MeasureText(*Font, Caption());
    TRect old = BoundsRect();
    int left = alignment_ == taRightJustify ? old.Right - size.Width : old.Left;
    MoveTo(TRect{left, old.Top, left + size.Width, old.Top + size.Height});
}
