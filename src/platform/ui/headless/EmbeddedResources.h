#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The RCDATA resources of the DLL's resource script, embedded in the native build by CMake.
namespace ui::headless {

struct EmbeddedResource {
    const char* Name;
    const std::uint8_t* Data;
    std::size_t Size;
};

const std::vector<EmbeddedResource>& EmbeddedResources();

}  // namespace ui::headless
