#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/Control.h"

class TPngImage;

// Shows a picture at its top-left corner, or at its centre; transparent pixels show the parent's
// colour. The picture keeps its pixels whatever the control's size.
class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);

    // Read whenever the control paints.
    bool Center = false;

    const TBitmap& Picture() const { return picture_; }
    void SetPicture(const TPngImage& png);
    void SetPicture(const TBitmap& bitmap);

private:
    TBitmap picture_;
};
