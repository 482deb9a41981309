/*
 * Exports, under the C names given by the asm labels, the host functions that the plug-in binds by
 * name, each answered from the one shared Host that TheHost returns. Each export first adds one to
 * its counter in Host::Calls; get_all_objects_id and get_loaded_ifc_path share the Other counter.
 * The answers come from the Host's Elements, Selection and WholeModelId, or from fixed texts. The
 * benchmark fills the Host before the plug-in calls in.
 */
#include "BenchHost.h"

// The asm labels give the exact export names; "select" cannot be declared by that name next to
// the C library's own.
#define BENCH_EXPORT extern "C" __attribute__((visibility("default"), used))

namespace benchhost {

// A function-local static, built on the first call; every export reads and counts through this one
// instance.
Host& TheHost() {
    static Host host;
    return host;
}

}  // namespace benchhost

namespace {

using benchhost::TheHost;

void Count(benchhost::Function function) {
    ++TheHost().Calls[function];
}

// Static arrays, so the pointers handed to the host stay valid for the whole run.
const char16_t kText[] = u"Nombre";
const char16_t kModel[] = u"C:\\Proyectos\\modelo.ifc";

}  // namespace

BENCH_EXPORT ObjectId BenchGetAllObjectsId(std::int32_t) __asm__("get_all_objects_id");
ObjectId BenchGetAllObjectsId(std::int32_t) {
    Count(benchhost::Other);
    return TheHost().WholeModelId;
}

BENCH_EXPORT void BenchSelect(std::int32_t, ObjectId, bool) __asm__("select");
void BenchSelect(std::int32_t, ObjectId, bool) {
    Count(benchhost::Select);
}

BENCH_EXPORT std::int32_t BenchGetSelected(std::int32_t, ObjectId*,
                                           std::int32_t) __asm__("get_selected");
// Writes at most capacity ids, and none when ids is null, yet always returns the full selection
// size; with 3 selected and capacity 2 it writes 2 and returns 3.
std::int32_t BenchGetSelected(std::int32_t, ObjectId* ids, std::int32_t capacity) {
    Count(benchhost::GetSelected);
    const auto& selection = TheHost().Selection;
    const auto count = static_cast<std::int32_t>(selection.size());
    for (std::int32_t i = 0; ids != nullptr && i < count && i < capacity; ++i) {
        ids[i] = selection[static_cast<std::size_t>(i)];
    }
    return count;
}

BENCH_EXPORT std::int32_t BenchGetAllObjects(std::int32_t, ObjectId*,
                                             std::int32_t) __asm__("get_all_objects");
std::int32_t BenchGetAllObjects(std::int32_t, ObjectId* ids, std::int32_t capacity) {
    Count(benchhost::GetAllObjects);
    const auto count = static_cast<std::int32_t>(TheHost().Elements.size());
    for (std::int32_t i = 0; ids != nullptr && i < count && i < capacity; ++i) {
        // The ids are positions plus one, so 3 elements give 1, 2 and 3.
        ids[i] = static_cast<ObjectId>(i + 1);
    }
    return count;
}

BENCH_EXPORT void BenchGetObjectInfo(std::int32_t, const ObjectId*, ObjectInfo*,
                                     std::int32_t) __asm__("get_object_info");
void BenchGetObjectInfo(std::int32_t, const ObjectId* ids, ObjectInfo* infos, std::int32_t count) {
    Count(benchhost::GetObjectInfo);
    const auto& elements = TheHost().Elements;
    for (std::int32_t i = 0; i < count; ++i) {
        ObjectInfo& info = infos[i];
        // Reset first, so an unknown id leaves Name and Description null.
        info = ObjectInfo{};
        // Id 0 or one past the end, such as 3 with 2 elements, falls to the else branch and gets
        // the whole model as parent.
        if (ids[i] >= 1 && ids[i] <= elements.size()) {
            const benchhost::Element& element = elements[static_cast<std::size_t>(ids[i] - 1)];
            // Points into the element's own string, valid only while Elements is left unchanged.
            info.Name = element.Name.c_str();
            info.Description = element.Description.c_str();
            info.ParentId = element.Parent;
        } else {
            info.ParentId = TheHost().WholeModelId;
        }
    }
}

BENCH_EXPORT const char16_t* BenchGetText(std::int32_t, const char*) __asm__("get_text");
// The same text for every key.
const char16_t* BenchGetText(std::int32_t, const char*) {
    Count(benchhost::GetText);
    return kText;
}

BENCH_EXPORT const char16_t* BenchGetLoadedIfcPath(std::int32_t) __asm__("get_loaded_ifc_path");
const char16_t* BenchGetLoadedIfcPath(std::int32_t) {
    Count(benchhost::Other);
    return kModel;
}
