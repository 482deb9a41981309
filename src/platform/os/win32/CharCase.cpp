/*
 * Upper-cases a text in place with the system's CharUpperBuffW.
 */
#include "platform/os/CharCase.h"

#include <windows.h>

#undef CharUpperBuff

namespace os {

void CharUpperBuff(UnicodeString& text) {
    // An empty text makes no system call.
    if (!text.empty()) {
        CharUpperBuffW(reinterpret_cast<wchar_t*>(text.data()), static_cast<DWORD>(text.size()));
    }
}

}  // namespace os
