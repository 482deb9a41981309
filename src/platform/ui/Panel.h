#pragma once

#include "platform/ui/Control.h"

// A raised or lowered area with a centred caption; it can hold controls.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* AOwner);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);
    int BevelWidth = 1;
    bool ParentBackground = true;

private:
    TBevelCut bevelOuter_ = bvRaised;
};
