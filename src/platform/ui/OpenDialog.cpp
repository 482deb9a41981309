#include "platform/ui/OpenDialog.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TOpenDialog::Execute(WindowHandle parent) {
    Application->CheckTerminated();
    const bool chosen = ui::backend::ExecuteOpenDialog(*this, parent);
    Application->CheckTerminated();
    return chosen;
}
