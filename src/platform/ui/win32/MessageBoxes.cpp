#include <windows.h>

#include "platform/os/win32/WinString.h"
#include "platform/ui/Backend.h"

namespace ui::backend {

int ShowMessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) {
    return MessageBoxW(GetActiveWindow(), Wide(text), Wide(caption), flags);
}

}  // namespace ui::backend
