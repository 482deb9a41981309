#pragma once

#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Component.h"

// A list of pictures of one size (Width x Height, 32 x 32 unless set before the first Add).
class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* AOwner);

    int Width = 32;
    int Height = 32;

    int Count() const { return static_cast<int>(images_.size()); }
    // Appends a copy of the picture; raises when its size is not the list's.
    int Add(const TBitmap* image);
    // Copies image index into the bitmap; raises for an index outside the list.
    void GetBitmap(int index, TBitmap* image) const;

private:
    std::vector<TBitmap> images_;
};
