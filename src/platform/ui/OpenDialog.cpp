/*
 * Execute runs the backend's modal file dialog. It writes FileName and FilterIndex only when the
 * user chose a file.
 */
#include "platform/ui/OpenDialog.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Errors.h"

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TOpenDialog::Execute(WindowHandle parent) {
    const TModalWait wait;
    const std::weak_ptr<void> alive = Lifetime();
    const std::optional<ui::backend::FileDialogAnswer> answer =
        ui::backend::ExecuteOpenDialog(*this, parent);
    // Checked before anything else, so a dialog freed during the modal run raises without any
    // member being read or written.
    if (alive.expired()) {
        throw EAbort();
    }
    wait.CheckGoesOn();
    if (!answer) {
        return false;
    }
    FileName = answer->FileName;
    FilterIndex = answer->FilterIndex;
    return true;
}
