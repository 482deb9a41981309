/*
 * Builds form parts in code: PlaceLabel puts a new label owned by the form at a point, and
 * DialogFrame gives a dialog its border, client size, colour and font.
 */
#include "links/FormLayout.h"

namespace layout {

TLabel* PlaceLabel(TForm* form, const char16_t* caption, int left, int top) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    // The label keeps its own width and height; only its place is set.
    label->SetBounds(left, top, label->Width(), label->Height());
    label->SetCaption(caption);
    return label;
}

void DialogFrame(TForm& form, TFormBorderStyle border, int clientWidth, int clientHeight,
                 TColor color) {
    form.SetBorderStyle(border);
    form.PixelsPerInch = 96;
    form.SetClientSize(clientWidth, clientHeight);
    form.Color = color;
    form.Font->SetName(u"Tahoma");
    form.Font->SetHeight(-11);
}

}  // namespace layout
