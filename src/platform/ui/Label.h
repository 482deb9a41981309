#pragma once

#include "platform/ui/Control.h"

class TWinControl;

// A text. With AutoSize its size follows its text; a right-aligned label keeps its right edge.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // The control that an accelerator of the caption would focus; kept for the form's sake.
    TWinControl* FocusControl = nullptr;

protected:
    void TextChanged() override;
    void FontChanged() override;

private:
    void AdjustBounds();

    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
};
