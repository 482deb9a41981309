// libFuzzer target: any bytes either read as a model whose parent chains all reach the whole
// model, or raise ReadError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ifc/IfcModel.h"
#include "ifc/ReadError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ifc::Model model =
            ifc::ReadModelText(std::string_view(reinterpret_cast<const char*>(data), size));
        for (const ifc::Element& element : model.Elements()) {
            ObjectId at = element.Id;
            for (std::size_t steps = 0; at != model.WholeModelId(); ++steps) {
                if (steps > model.Elements().size()) {
                    std::abort();
                }
                at = model.Find(at)->ParentId;
            }
        }
    } catch (const ifc::ReadError&) {
    }
    return 0;
}
