/*
 * Gives every module the one version that tests set.
 */
#include "platform/os/FileVersion.h"

#include "platform/os/portable/ServicesState.h"

namespace os {

std::optional<FixedFileVersion> FileVersion(void*) {
    return standin::Services().fileVersion;
}

}  // namespace os
