#pragma once

#include "platform/rtl/UnicodeString.h"
#include "platform/ui/Component.h"
#include "platform/ui/Types.h"

// The system's file-open dialog.
class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner);

    // Pairs of description and patterns: "Workbooks|*.xls;*.xlsx|All files|*.*".
    UnicodeString Filter;
    int FilterIndex = 1;
    UnicodeString DefaultExt;
    UnicodeString InitialDir;
    UnicodeString FileName;
    UnicodeString Title;
    TOpenOptions Options = ofHideReadOnly | ofEnableSizing;

    // Modal, owned by the parent window; true when the user chose a file, whose full path is
    // then in FileName. Raises EAbort when the application terminates before or during it, or
    // when the dialog was freed during it (with its owner).
    bool Execute(WindowHandle parent = nullptr);
};
