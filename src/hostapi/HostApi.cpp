#include "hostapi/HostApi.h"

#include "hostapi/HostReentry.h"
#include "platform/os/ModuleExports.h"

HostApiSlots HostApi{};
bool HostApiBound = false;
std::int32_t PluginHandle = 0;

namespace {

template <typename Fn>
void Bind(Fn& slot, const char* name) {
    slot = reinterpret_cast<Fn>(os::FindMainModuleExport(name));
}

// Calls a bound function, marked as a host call for as long as it runs; its answer, or `missing`
// when the host lacks it.
template <typename Fn, typename Result, typename... Args>
Result Answer(Fn slot, Result missing, Args... args) {
    if (slot == nullptr) {
        return missing;
    }
    HostCallScope scope;
    return slot(args...);
}

template <typename Fn, typename... Args>
void Call(Fn slot, Args... args) {
    if (slot != nullptr) {
        HostCallScope scope;
        slot(args...);
    }
}

const char16_t* const kNoText = nullptr;

}  // namespace

// Only the functions that the plug-in calls are looked up; the rest of the host's table has no
// reader here.
void BindHostApi() {
    if (HostApiBound) {
        return;
    }
    HostApiBound = true;
    Bind(HostApi.get_all_objects_id, "get_all_objects_id");
    Bind(HostApi.select, "select");
    Bind(HostApi.invalidate, "invalidate");
    Bind(HostApi.get_all_objects, "get_all_objects");
    Bind(HostApi.get_selected, "get_selected");
    Bind(HostApi.get_object_info, "get_object_info");
    Bind(HostApi.get_loaded_ifc_path, "get_loaded_ifc_path");
    Bind(HostApi.on_model_load, "on_model_load");
    Bind(HostApi.on_selection_change, "on_selection_change");
    Bind(HostApi.get_language, "get_language");
    Bind(HostApi.load_texts, "load_texts");
    Bind(HostApi.get_text, "get_text");
    Bind(HostApi.create_button, "create_button");
    Bind(HostApi.set_button_text, "set_button_text");
    Bind(HostApi.set_button_image, "set_button_image");
    Bind(HostApi.set_button_small_image, "set_button_small_image");
}

void UnbindHostApiForTesting() {
    HostApi = HostApiSlots{};
    HostApiBound = false;
}

namespace Host {

ObjectId get_all_objects_id(std::int32_t handle) {
    return Answer(HostApi.get_all_objects_id, ObjectId{0}, handle);
}

void select(std::int32_t handle, ObjectId id, bool selected) {
    Call(HostApi.select, handle, id, selected);
}

void invalidate(std::int32_t handle) {
    Call(HostApi.invalidate, handle);
}

std::int32_t get_all_objects(std::int32_t handle, ObjectId* ids, std::int32_t capacity) {
    return Answer(HostApi.get_all_objects, std::int32_t{0}, handle, ids, capacity);
}

std::int32_t get_selected(std::int32_t handle, ObjectId* ids, std::int32_t capacity) {
    return Answer(HostApi.get_selected, std::int32_t{0}, handle, ids, capacity);
}

void get_object_info(std::int32_t handle, const ObjectId* ids, ObjectInfo* infos,
                     std::int32_t count) {
    Call(HostApi.get_object_info, handle, ids, infos, count);
}

const char16_t* get_loaded_ifc_path(std::int32_t handle) {
    return Answer(HostApi.get_loaded_ifc_path, kNoText, handle);
}

void on_model_load(std::int32_t handle, HostCallback callback) {
    Call(HostApi.on_model_load, handle, callback);
}

void on_selection_change(std::int32_t handle, HostCallback callback) {
    Call(HostApi.on_selection_change, handle, callback);
}

const char16_t* get_language(std::int32_t handle) {
    return Answer(HostApi.get_language, kNoText, handle);
}

bool load_texts(std::int32_t handle, const char16_t* path) {
    return Answer(HostApi.load_texts, false, handle, path);
}

const char16_t* get_text(std::int32_t handle, const char* key) {
    return Answer(HostApi.get_text, kNoText, handle, key);
}

ButtonId create_button(std::int32_t handle, std::int32_t kind, HostCallback callback) {
    return Answer(HostApi.create_button, ButtonId{0}, handle, kind, callback);
}

void set_button_text(std::int32_t handle, ButtonId button, const char16_t* first,
                     const char16_t* second) {
    Call(HostApi.set_button_text, handle, button, first, second);
}

void set_button_image(std::int32_t handle, ButtonId button, const char16_t* pngPath) {
    Call(HostApi.set_button_image, handle, button, pngPath);
}

void set_button_small_image(std::int32_t handle, ButtonId button, const char16_t* pngPath) {
    Call(HostApi.set_button_small_image, handle, button, pngPath);
}

}  // namespace Host

UnicodeString LanguageText(const char* key) {
    return TextOrEmpty(Host::get_text(PluginHandle, key));
}
