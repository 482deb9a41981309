#pragma once

#include "host/HostApi.h"
#include "platform/rtl/UnicodeString.h"

// The host's text for a language key, copied at once; a text that the host does not give is
// empty.
inline UnicodeString LanguageText(const char* key) {
    return TextOrEmpty(Host::get_text(PluginHandle, key));
}
