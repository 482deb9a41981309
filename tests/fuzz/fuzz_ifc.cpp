// libFuzzer target: any bytes either read as a model that answers the host's questions as a
// host would (every id listed, every record filled with readable texts, every parent chain
// reaching the whole model, every child listed under its parent), or raise ReadError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ifc/IfcModel.h"
#include "ifc/ReadError.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

std::size_t Length(const char16_t* text) {
    return text != nullptr ? std::u16string_view(text).size() : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        ifc::Model model =
            ifc::ReadModelText(std::string_view(reinterpret_cast<const char*>(data), size));
        const std::size_t count = model.Elements().size();
        for (const ifc::Element& element : model.Elements()) {
            ObjectId at = element.Id;
            for (std::size_t steps = 0; at != model.WholeModelId(); ++steps) {
                Check(steps <= count);
                at = model.Find(at)->ParentId;
            }
        }
        const std::int32_t listed = model.GetAllObjects(nullptr, 0);
        Check(listed >= 0 && static_cast<std::size_t>(listed) == count);
        std::vector<ObjectId> ids(count);
        model.GetAllObjects(ids.data(), listed);
        std::vector<ObjectInfo> infos(count);
        model.GetObjectInfo(ids.data(), infos.data(), listed);
        std::size_t children = model.ChildrenOf(model.WholeModelId()).size();
        for (std::size_t i = 0; i < count; ++i) {
            Check(Length(infos[i].Name) + Length(infos[i].Description) < size + 1);
            Check(infos[i].NarrowText == nullptr ||
                  std::string_view(infos[i].NarrowText).size() <= size);
            for (std::size_t child : model.ChildrenOf(ids[i])) {
                Check(child < count && model.Elements()[child].ParentId == ids[i]);
            }
            children += model.ChildrenOf(ids[i]).size();
        }
        Check(children == count);
    } catch (const ifc::ReadError&) {
    }
    return 0;
}
