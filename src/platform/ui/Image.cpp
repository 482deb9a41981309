/*
 * A picture control that starts at 105 x 105. Both SetPicture overloads end in the bitmap one,
 * which copies the pixels and reports an image change.
 */
#include "platform/ui/Image.h"

#include "platform/ui/Backend.h"
#include "platform/ui/PngImage.h"

TImage::TImage(TComponent* AOwner) : TControl(AOwner) {
    bounds_ = TRect{0, 0, 105, 105};
}

void TImage::SetPicture(const TPngImage& png) {
    SetPicture(png.Pixels());
}

void TImage::SetPicture(const TBitmap& bitmap) {
    picture_.Assign(bitmap);
    Changed(ui::backend::Change::Image);
}
