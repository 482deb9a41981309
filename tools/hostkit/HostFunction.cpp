#include "hostkit/HostFunction.h"

#include <array>

namespace hostkit {
namespace {

constexpr std::array<std::string_view, kHostFunctionCount> kNames = {
    "get_all_objects_id",  "select",          "invalidate",          "get_all_objects",
    "get_selected",        "get_object_info", "get_loaded_ifc_path", "on_model_load",
    "on_selection_change", "get_language",    "load_texts",          "get_text",
    "create_button",       "set_button_text", "set_button_image",    "set_button_small_image"};

}  // namespace

std::string_view NameOf(HostFunction function) {
    return kNames[static_cast<std::size_t>(function)];
}

std::optional<HostFunction> FunctionNamed(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<HostFunction>(i);
        }
    }
    return std::nullopt;
}

}  // namespace hostkit
