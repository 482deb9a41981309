#include "platform/ui/OpenDialog.h"

#include "platform/ui/Backend.h"

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TOpenDialog::Execute(WindowHandle parent) {
    return ui::backend::ExecuteOpenDialog(*this, parent);
}
