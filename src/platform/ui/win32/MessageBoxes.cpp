/*
 * Shows a system message box over the active window, inside a SystemBoxScope so that termination
 * can cancel it.
 */
#include <windows.h>

#include "platform/rtl/win32/WinString.h"
#include "platform/ui/Backend.h"
#include "platform/ui/win32/SystemBoxes.h"

namespace ui::backend {

int ShowMessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) {
    ui::win32::SystemBoxScope running;
    return MessageBoxW(GetActiveWindow(), Wide(text), Wide(caption), flags);
}

}  // namespace ui::backend
