#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace hostkit {

// The sixteen functions that a host exports for the plug-in.
enum class HostFunction {
    GetAllObjectsId,
    Select,
    Invalidate,
    GetAllObjects,
    GetSelected,
    GetObjectInfo,
    GetLoadedIfcPath,
    OnModelLoad,
    OnSelectionChange,
    GetLanguage,
    LoadTexts,
    GetText,
    CreateButton,
    SetButtonText,
    SetButtonImage,
    SetButtonSmallImage,
};
inline constexpr std::size_t kHostFunctionCount = 16;

// The name that the host exports the function by, such as "get_all_objects_id".
std::string_view NameOf(HostFunction function);
std::optional<HostFunction> FunctionNamed(std::string_view name);

}  // namespace hostkit
