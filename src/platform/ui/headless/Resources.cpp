#include <cstring>

#include "platform/ui/Backend.h"
#include "platform/ui/Errors.h"
#include "platform/ui/headless/EmbeddedResources.h"
#include "platform/ui/headless/HeadlessState.h"

namespace ui::headless {

void AddResource(const UnicodeString& name, std::vector<std::uint8_t> bytes) {
    detail::Get().Resources[name] = std::move(bytes);
}

}  // namespace ui::headless

namespace ui::backend {

// The native build has no modules: every RCDATA resource of the DLL's resource script is
// embedded at build time, and tests may add their own.
std::vector<std::uint8_t> LoadResourceBytes(ModuleHandle, const UnicodeString& name) {
    auto& added = ui::headless::detail::Get().Resources;
    if (auto found = added.find(name); found != added.end()) {
        return found->second;
    }
    std::string narrow = ToUtf8(name);
    for (const auto& resource : ui::headless::EmbeddedResources()) {
        if (narrow == resource.Name) {
            return std::vector<std::uint8_t>(resource.Data, resource.Data + resource.Size);
        }
    }
    throw EResNotFound("Resource " + narrow + " not found");
}

}  // namespace ui::backend
