#pragma once

#include <cstdint>

#include "common/CallingConvention.h"
#include "common/HostAbi.h"

// The sixteen functions that the host's executable exports for the plug-in, in the order in which
// the plug-in binds them; one line a function:
//
//     X(result, name, (parameters after the handle), (their names))
//
// `name` is the export's name and that of the plug-in's wrapper. Every function takes the plug-in
// handle first and uses the calling convention LUMAVAR_CALL; the helpers below add both. The
// plug-in's slots, binding and wrappers (hostapi/HostApi) and the host kit's exports
// (tools/hostkit) are made from this list, so a new function is a line here and the kit's answer.
// clang-format off
#define LUMAVAR_HOST_FUNCTIONS(X)                                                                 \
    X(ObjectId,        get_all_objects_id,     (),                                            ()) \
    X(void,            select,                 (ObjectId id, bool selected),                  (id, selected)) \
    X(void,            invalidate,             (),                                            ()) \
    X(std::int32_t,    get_all_objects,        (ObjectId* ids, std::int32_t capacity),        (ids, capacity)) \
    X(std::int32_t,    get_selected,           (ObjectId* ids, std::int32_t capacity),        (ids, capacity)) \
    X(void,            get_object_info,        (const ObjectId* ids, ObjectInfo* infos, std::int32_t count), (ids, infos, count)) \
    X(const char16_t*, get_loaded_ifc_path,    (),                                            ()) \
    X(void,            on_model_load,          (HostCallback callback),                       (callback)) \
    X(void,            on_selection_change,    (HostCallback callback),                       (callback)) \
    X(const char16_t*, get_language,           (),                                            ()) \
    X(bool,            load_texts,             (const char16_t* path),                        (path)) \
    X(const char16_t*, get_text,               (const char* key),                             (key)) \
    X(ButtonId,        create_button,          (std::int32_t kind, HostCallback callback),    (kind, callback)) \
    X(void,            set_button_text,        (ButtonId button, const char16_t* first, const char16_t* second), (button, first, second)) \
    X(void,            set_button_image,       (ButtonId button, const char16_t* pngPath),    (button, pngPath)) \
    X(void,            set_button_small_image, (ButtonId button, const char16_t* pngPath),    (button, pngPath))
// clang-format on

// A table line's parameters and arguments with the plug-in handle put first, without the
// parentheses: `f(LUMAVAR_HOST_ARGUMENTS arguments)`.
#define LUMAVAR_HOST_PARAMETERS(...) std::int32_t handle __VA_OPT__(, ) __VA_ARGS__
#define LUMAVAR_HOST_ARGUMENTS(...) handle __VA_OPT__(, ) __VA_ARGS__

// Declares a function of a table line's kind, `name` a host function or one that stands in for
// it, and a pointer to one.
#define LUMAVAR_HOST_FUNCTION(result, name, parameters) \
    result LUMAVAR_CALL name(LUMAVAR_HOST_PARAMETERS parameters)
#define LUMAVAR_HOST_POINTER(result, name, parameters) \
    result(LUMAVAR_CALL* name)(LUMAVAR_HOST_PARAMETERS parameters)
