/*
 * Asks the shell for the common application data folder into a MAX_PATH buffer; a failed call
 * gives the empty text.
 */
#include "platform/os/KnownFolders.h"

#include <windows.h>
// after <windows.h>, which it needs
#include <shlobj.h>

#include "platform/rtl/win32/WinString.h"

namespace os {

UnicodeString CommonAppDataFolder() {
    wchar_t buffer[MAX_PATH] = {};
    if (FAILED(
            SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer))) {
        return UnicodeString();
    }
    return FromWide(buffer);
}

}  // namespace os
