// The host functions as the test executable exports them. The asm labels give the exact export
// names; "select" cannot be declared by that name next to the C library's own.
#include <cstring>

#include "support/FakeHost.h"

// extern "C" keeps names unmangled. Default visibility and "used" keep each function exported and
// kept, although nothing in the executable calls it.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default"), used))

namespace {

fake::FakeHost& Host() {
    return fake::FakeHost::Get();
}

std::u16string TextArg(const char16_t* text) {
    return text ? std::u16string(text) : u"<none>";
}

void Finish(const fake::HostCall& call) {
    Host().Record(call);
    // Recorded before the hook runs, so the hook sees its own call in Calls. The copy keeps the
    // callable alive even if the hook reassigns AfterCall.
    if (Host().AfterCall) {
        auto hook = Host().AfterCall;
        hook(call);
    }
}

// Points into the host's own string, valid while that field is unchanged.
const char16_t* Optional(const std::optional<std::u16string>& text) {
    return text ? text->c_str() : nullptr;
}

// Writes at most min(listed, capacity) ids and returns the announced count or, by default, the
// listed one. A selection of {5, 6, 7} with capacity 2 writes 5 and 6 and returns 3. With
// SelectedCount 10 it writes all three and returns 10. Null ids write nothing but still return the
// count.
std::int32_t ListIds(const char* name, std::int32_t handle, ObjectId* ids, std::int32_t capacity,
                     const std::vector<ObjectId>& source,
                     std::optional<std::int32_t> announced = std::nullopt) {
    fake::HostCall call{name, handle, {capacity}, {}, {}, ids, nullptr};
    const std::int32_t listed = static_cast<std::int32_t>(source.size());
    const std::int32_t count = announced.value_or(listed);
    if (ids != nullptr) {
        for (std::int32_t i = 0; i < listed && i < capacity; ++i) {
            ids[i] = source[static_cast<std::size_t>(i)];
        }
    }
    Finish(call);
    return count;
}

}  // namespace

FAKE_EXPORT ObjectId FakeGetAllObjectsId(std::int32_t handle) __asm__("get_all_objects_id");
ObjectId FakeGetAllObjectsId(std::int32_t handle) {
    Finish({"get_all_objects_id", handle, {}, {}, {}, nullptr, nullptr});
    // The hook has already run when AllObjectsId is read, so a hook that changes it changes this
    // answer.
    return Host().AllObjectsId;
}

FAKE_EXPORT void FakeSelect(std::int32_t handle, ObjectId id, bool selected) __asm__("select");
void FakeSelect(std::int32_t handle, ObjectId id, bool selected) {
    auto& selection = Host().Selection;
    // Deselecting the all-objects id empties the selection. Selecting appends even an id already
    // present. Deselecting removes every copy of the id.
    if (id == Host().AllObjectsId && !selected) {
        selection.clear();
    } else if (selected) {
        selection.push_back(id);
    } else {
        std::erase(selection, id);
    }
    Finish({"select",
            handle,
            {static_cast<std::int64_t>(id), selected ? 1 : 0},
            {},
            {},
            nullptr,
            nullptr});
}

FAKE_EXPORT void FakeInvalidate(std::int32_t handle) __asm__("invalidate");
void FakeInvalidate(std::int32_t handle) {
    Finish({"invalidate", handle, {}, {}, {}, nullptr, nullptr});
}

FAKE_EXPORT std::int32_t FakeGetAllObjects(std::int32_t, ObjectId*,
                                           std::int32_t) __asm__("get_all_objects");
std::int32_t FakeGetAllObjects(std::int32_t handle, ObjectId* ids, std::int32_t capacity) {
    std::vector<ObjectId> all;
    for (const fake::Element& element : Host().Elements) {
        all.push_back(element.Id);
    }
    return ListIds("get_all_objects", handle, ids, capacity, all);
}

FAKE_EXPORT std::int32_t FakeGetSelected(std::int32_t, ObjectId*,
                                         std::int32_t) __asm__("get_selected");
std::int32_t FakeGetSelected(std::int32_t handle, ObjectId* ids, std::int32_t capacity) {
    std::vector<ObjectId> selection = Host().Selection;
    return ListIds("get_selected", handle, ids, capacity, selection, Host().SelectedCount);
}

FAKE_EXPORT void FakeGetObjectInfo(std::int32_t, const ObjectId*, ObjectInfo*,
                                   std::int32_t) __asm__("get_object_info");
void FakeGetObjectInfo(std::int32_t handle, const ObjectId* ids, ObjectInfo* infos,
                       std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        ObjectInfo& info = infos[i];
        // Zeroed first, so an id missing from the model gets null texts and parent 0. Text
        // pointers point into the host's Element strings and go stale if Elements changes.
        std::memset(&info, 0, sizeof info);
        if (const fake::Element* element = Host().Find(ids[i])) {
            info.Name = Optional(element->Name);
            info.Description = Optional(element->Description);
            info.NarrowText = element->NarrowText ? element->NarrowText->c_str() : nullptr;
            info.ParentId = element->Parent;
        }
    }
    // Buffer and Records keep the caller's arrays, so a test can check which arrays were passed.
    Finish({"get_object_info", handle, {count}, {}, {}, ids, infos});
}

FAKE_EXPORT const char16_t* FakeGetLoadedIfcPath(std::int32_t) __asm__("get_loaded_ifc_path");
const char16_t* FakeGetLoadedIfcPath(std::int32_t handle) {
    Finish({"get_loaded_ifc_path", handle, {}, {}, {}, nullptr, nullptr});
    return Optional(Host().IfcPath);
}

FAKE_EXPORT void FakeOnModelLoad(std::int32_t, HostCallback) __asm__("on_model_load");
void FakeOnModelLoad(std::int32_t handle, HostCallback callback) {
    // Kept so that a test can later invoke it to simulate a load; each registration replaces the
    // previous one.
    Host().ModelLoadedCallback = callback;
    Finish({"on_model_load", handle, {}, {}, {}, reinterpret_cast<const void*>(callback), nullptr});
}

FAKE_EXPORT void FakeOnSelectionChange(std::int32_t, HostCallback) __asm__("on_selection_change");
void FakeOnSelectionChange(std::int32_t handle, HostCallback callback) {
    Host().SelectionChangedCallback = callback;
    Finish({"on_selection_change",
            handle,
            {},
            {},
            {},
            reinterpret_cast<const void*>(callback),
            nullptr});
}

FAKE_EXPORT const char16_t* FakeGetLanguage(std::int32_t) __asm__("get_language");
const char16_t* FakeGetLanguage(std::int32_t handle) {
    Finish({"get_language", handle, {}, {}, {}, nullptr, nullptr});
    return Optional(Host().Language);
}

FAKE_EXPORT bool FakeLoadTexts(std::int32_t, const char16_t*) __asm__("load_texts");
bool FakeLoadTexts(std::int32_t handle, const char16_t* path) {
    bool loaded = Host().LoadTexts ? Host().LoadTexts(TextArg(path)) : false;
    Finish({"load_texts", handle, {loaded ? 1 : 0}, {TextArg(path)}, {}, nullptr, nullptr});
    return loaded;
}

FAKE_EXPORT const char16_t* FakeGetText(std::int32_t, const char*) __asm__("get_text");
const char16_t* FakeGetText(std::int32_t handle, const char* key) {
    // A null key is recorded and looked up as an empty name. A missing key answers nullptr, and
    // the pointer refers to the string held in Texts.
    std::string name = key ? key : "";
    Finish({"get_text", handle, {}, {}, name, nullptr, nullptr});
    auto found = Host().Texts.find(name);
    return found == Host().Texts.end() ? nullptr : found->second.c_str();
}

FAKE_EXPORT ButtonId FakeCreateButton(std::int32_t, std::int32_t,
                                      HostCallback) __asm__("create_button");
// Every call returns the same NextButtonId and replaces the stored callback; kind is recorded
// among the numbers.
ButtonId FakeCreateButton(std::int32_t handle, std::int32_t kind, HostCallback callback) {
    Host().ButtonCallback = callback;
    Finish({"create_button",
            handle,
            {kind},
            {},
            {},
            reinterpret_cast<const void*>(callback),
            nullptr});
    return Host().NextButtonId;
}

FAKE_EXPORT void FakeSetButtonText(std::int32_t, ButtonId, const char16_t*,
                                   const char16_t*) __asm__("set_button_text");
void FakeSetButtonText(std::int32_t handle, ButtonId button, const char16_t* first,
                       const char16_t* second) {
    // Buffer holds the second text pointer itself, so a test can tell a null second argument from
    // an empty one.
    Finish({"set_button_text",
            handle,
            {button},
            {TextArg(first), TextArg(second)},
            {},
            second,
            nullptr});
}

FAKE_EXPORT void FakeSetButtonImage(std::int32_t, ButtonId,
                                    const char16_t*) __asm__("set_button_image");
void FakeSetButtonImage(std::int32_t handle, ButtonId button, const char16_t* path) {
    Finish({"set_button_image", handle, {button}, {TextArg(path)}, {}, nullptr, nullptr});
}

FAKE_EXPORT void FakeSetButtonSmallImage(std::int32_t, ButtonId,
                                         const char16_t*) __asm__("set_button_small_image");
void FakeSetButtonSmallImage(std::int32_t handle, ButtonId button, const char16_t* path) {
    Finish({"set_button_small_image", handle, {button}, {TextArg(path)}, {}, nullptr, nullptr});
}
