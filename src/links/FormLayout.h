#pragma once

#include "platform/ui/Ui.h"

// The plug-in's forms are built in code, as a form designer would have stored them.
namespace layout {

// A new control that the owner frees, on its parent, at its place and size.
template <typename T>
T* Place(TComponent* owner, TWinControl* parent, int left, int top, int width, int height) {
    auto* control = new T(owner);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

// A new label of the form at (left, top) with its caption, sized to it.
TLabel* PlaceLabel(TForm* form, const char16_t* caption, int left, int top);

// A dialog's frame: its border, its client size at 96 pixels an inch (ScaleToScreen scales it
// from there), its colour and its font, Tahoma of 11 pixels.
void DialogFrame(TForm& form, TFormBorderStyle border, int clientWidth, int clientHeight,
                 TColor color);

}  // namespace layout
