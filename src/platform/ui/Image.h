#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/Control.h"

class TPngImage;

// Shows a picture at its top-left corner; transparent pixels show the parent's colour.
class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner);

    const TBitmap& Picture() const { return picture_; }
    void SetPicture(const TPngImage& png);
    void SetPicture(const TBitmap& bitmap);

private:
    TBitmap picture_;
};
