#pragma once

#include <cstdint>

#include "common/HostAbi.h"
#include "platform/rtl/UnicodeString.h"

// The host's functions, bound by name from the host's main module when the DLL is attached.
// A function that the host does not export leaves its slot empty, and its wrapper then yields
// 0, none or false, or does nothing.

extern "C" {
typedef ObjectId(LUMAVAR_CALL* GetAllObjectsIdFn)(std::int32_t);
typedef void(LUMAVAR_CALL* SelectFn)(std::int32_t, ObjectId, bool);
typedef void(LUMAVAR_CALL* InvalidateFn)(std::int32_t);
typedef std::int32_t(LUMAVAR_CALL* GetObjectsFn)(std::int32_t, ObjectId*, std::int32_t);
typedef void(LUMAVAR_CALL* GetObjectInfoFn)(std::int32_t, const ObjectId*, ObjectInfo*,
                                            std::int32_t);
typedef const char16_t*(LUMAVAR_CALL* GetWideTextFn)(std::int32_t);
typedef void(LUMAVAR_CALL* RegisterCallbackFn)(std::int32_t, HostCallback);
typedef bool(LUMAVAR_CALL* LoadTextsFn)(std::int32_t, const char16_t*);
typedef const char16_t*(LUMAVAR_CALL* GetTextFn)(std::int32_t, const char*);
typedef ButtonId(LUMAVAR_CALL* CreateButtonFn)(std::int32_t, std::int32_t, HostCallback);
typedef void(LUMAVAR_CALL* SetButtonTextFn)(std::int32_t, ButtonId, const char16_t*,
                                            const char16_t*);
typedef void(LUMAVAR_CALL* SetButtonImageFn)(std::int32_t, ButtonId, const char16_t*);
}

struct HostApiSlots {
    GetAllObjectsIdFn get_all_objects_id;
    SelectFn select;
    InvalidateFn invalidate;
    GetObjectsFn get_all_objects;
    GetObjectsFn get_selected;
    GetObjectInfoFn get_object_info;
    GetWideTextFn get_loaded_ifc_path;
    RegisterCallbackFn on_model_load;
    RegisterCallbackFn on_selection_change;
    GetWideTextFn get_language;
    LoadTextsFn load_texts;
    GetTextFn get_text;
    CreateButtonFn create_button;
    SetButtonTextFn set_button_text;
    SetButtonImageFn set_button_image;
    SetButtonImageFn set_button_small_image;
};

extern HostApiSlots HostApi;
extern bool HostApiBound;

// The handle that the host gave to on_plugin_load; the first argument of every host call.
extern std::int32_t PluginHandle;

void BindHostApi();

// Forgets the binding so that a test can bind again against another set of host functions.
void UnbindHostApiForTesting();

namespace Host {

ObjectId get_all_objects_id(std::int32_t handle);
void select(std::int32_t handle, ObjectId id, bool selected);
void invalidate(std::int32_t handle);
std::int32_t get_all_objects(std::int32_t handle, ObjectId* ids, std::int32_t capacity);
std::int32_t get_selected(std::int32_t handle, ObjectId* ids, std::int32_t capacity);
void get_object_info(std::int32_t handle, const ObjectId* ids, ObjectInfo* infos,
                     std::int32_t count);
const char16_t* get_loaded_ifc_path(std::int32_t handle);
void on_model_load(std::int32_t handle, HostCallback callback);
void on_selection_change(std::int32_t handle, HostCallback callback);
const char16_t* get_language(std::int32_t handle);
bool load_texts(std::int32_t handle, const char16_t* path);
const char16_t* get_text(std::int32_t handle, const char* key);
ButtonId create_button(std::int32_t handle, std::int32_t kind, HostCallback callback);
void set_button_text(std::int32_t handle, ButtonId button, const char16_t* first,
                     const char16_t* second);
void set_button_image(std::int32_t handle, ButtonId button, const char16_t* pngPath);
void set_button_small_image(std::int32_t handle, ButtonId button, const char16_t* pngPath);

}  // namespace Host

// The host's text for a language key, copied at once; a text that the host does not give is
// empty.
UnicodeString LanguageText(const char* key);
