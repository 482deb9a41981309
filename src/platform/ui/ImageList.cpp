/*
 * Keeps copies of bitmaps that share one size. Add rejects a null or mismatched image and returns
 * the new index, 0 for the first. GetBitmap checks the index, then ignores a null target.
 */
#include "platform/ui/ImageList.h"

#include <stdexcept>
#include <string>

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

int TImageList::Add(const TBitmap* image) {
    if (image == nullptr || image->Width() != Width || image->Height() != Height) {
        throw std::invalid_argument("Invalid image size for the image list");
    }
    images_.push_back(*image);
    return Count() - 1;
}

void TImageList::GetBitmap(int index, TBitmap* image) const {
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("Image list index out of bounds (" + std::to_string(index) + ")");
    }
    if (image != nullptr) {
        image->Assign(images_[static_cast<size_t>(index)]);
    }
}
