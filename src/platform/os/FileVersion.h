#pragma once

#include <cstdint>
#include <optional>

namespace os {

// The numeric versions of a module's version resource (the fixed part, VS_FIXEDFILEINFO).
struct FixedFileVersion {
    std::uint32_t dwFileVersionMS = 0;
    std::uint32_t dwFileVersionLS = 0;
    std::uint32_t dwProductVersionMS = 0;
    std::uint32_t dwProductVersionLS = 0;
};

// The fixed version of the module's file, or none when the file carries no version resource.
std::optional<FixedFileVersion> FileVersion(void* module);

}  // namespace os
