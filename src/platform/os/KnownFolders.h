#pragma once

#include "platform/rtl/UnicodeString.h"

namespace os {

// The common application data folder, without a trailing backslash (SHGetFolderPathW with
// CSIDL_COMMON_APPDATA, no window, no token, the folder's current path). Empty when the system
// cannot give it or it does not fit in MAX_PATH characters.
UnicodeString CommonAppDataFolder();

}  // namespace os
