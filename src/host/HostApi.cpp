/*
 * Looks up the host's functions by name in the main module and offers one wrapper per function.
 * Each wrapper calls the bound slot or, when the slot is empty, yields 0, nullptr or false, or
 * does nothing. BindHostApi binds only once per process until UnbindHostApiForTesting clears the
 * slots and the flag. LanguageText passes PluginHandle, which stays 0 until the load stores the
 * host's handle.
 */
#include "host/HostApi.h"

#include "platform/os/ModuleExports.h"

// Value-initialised, so every slot is null until bound, which is what each wrapper's null test
// relies on.
HostApiSlots HostApi{};
bool HostApiBound = false;
std::int32_t PluginHandle = 0;

namespace {

template <typename Fn>
void Bind(Fn& slot, const char* name) {
    // The export's address is reinterpreted as the slot's function type; nothing checks that the
    // host's function has that signature.
    slot = reinterpret_cast<Fn>(os::FindMainModuleExport(name));
}

}  // namespace

// Only the functions that the plug-in calls are looked up; the rest of the host's table has no
// reader here.
void BindHostApi() {
    if (HostApiBound) {
        return;
    }
    // Set before any lookup, so a second call, even from the attach of a reloaded DLL, returns at
    // once.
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
    // Empties every slot, so the next BindHostApi looks all names up again instead of returning
    // early.
    HostApi = HostApiSlots{};
    HostApiBound = false;
}

namespace Host {

ObjectId get_all_objects_id(std::int32_t handle) {
    // Unbound, the answer is 0, the same as a host that reports no object.
    return HostApi.get_all_objects_id ? HostApi.get_all_objects_id(handle) : 0;
}

void select(std::int32_t handle, ObjectId id, bool selected) {
    if (HostApi.select) {
        HostApi.select(handle, id, selected);
    }
}

void invalidate(std::int32_t handle) {
    if (HostApi.invalidate) {
        HostApi.invalidate(handle);
    }
}

std::int32_t get_all_objects(std::int32_t handle, ObjectId* ids, std::int32_t capacity) {
    // Gives the count the host wrote into ids, at most capacity by the host's contract; unbound it
    // gives 0 and leaves ids as the caller filled it.
    return HostApi.get_all_objects ? HostApi.get_all_objects(handle, ids, capacity) : 0;
}

std::int32_t get_selected(std::int32_t handle, ObjectId* ids, std::int32_t capacity) {
    return HostApi.get_selected ? HostApi.get_selected(handle, ids, capacity) : 0;
}

void get_object_info(std::int32_t handle, const ObjectId* ids, ObjectInfo* infos,
                     std::int32_t count) {
    if (HostApi.get_object_info) {
        // Unbound, infos keep whatever the caller put in them.
        HostApi.get_object_info(handle, ids, infos, count);
    }
}

const char16_t* get_loaded_ifc_path(std::int32_t handle) {
    // nullptr when unbound; callers turn it into text through TextOrEmpty, as LanguageText does.
    return HostApi.get_loaded_ifc_path ? HostApi.get_loaded_ifc_path(handle) : nullptr;
}

void on_model_load(std::int32_t handle, HostCallback callback) {
    if (HostApi.on_model_load) {
        HostApi.on_model_load(handle, callback);
    }
}

void on_selection_change(std::int32_t handle, HostCallback callback) {
    if (HostApi.on_selection_change) {
        HostApi.on_selection_change(handle, callback);
    }
}

const char16_t* get_language(std::int32_t handle) {
    return HostApi.get_language ? HostApi.get_language(handle) : nullptr;
}

bool load_texts(std::int32_t handle, const char16_t* path) {
    // false when unbound, which makes a language load fall back to English, and that load then
    // fails too.
    return HostApi.load_texts ? HostApi.load_texts(handle, path) : false;
}

const char16_t* get_text(std::int32_t handle, const char* key) {
    return HostApi.get_text ? HostApi.get_text(handle, key) : nullptr;
}

ButtonId create_button(std::int32_t handle, std::int32_t kind, HostCallback callback) {
    // 0 when unbound; the set_button_* calls then receive button 0.
    return HostApi.create_button ? HostApi.create_button(handle, kind, callback) : 0;
}

void set_button_text(std::int32_t handle, ButtonId button, const char16_t* first,
                     const char16_t* second) {
    if (HostApi.set_button_text) {
        HostApi.set_button_text(handle, button, first, second);
    }
}

void set_button_image(std::int32_t handle, ButtonId button, const char16_t* pngPath) {
    if (HostApi.set_button_image) {
        HostApi.set_button_image(handle, button, pngPath);
    }
}

void set_button_small_image(std::int32_t handle, ButtonId button, const char16_t* pngPath) {
    if (HostApi.set_button_small_image) {
        HostApi.set_button_small_image(handle, button, pngPath);
    }
}

}  // namespace Host

UnicodeString LanguageText(const char* key) {
    // Before the load stores the handle, the host is asked with handle 0.
    return TextOrEmpty(Host::get_text(PluginHandle, key));
}
