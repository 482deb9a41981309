/*
 * Exports the sixteen host functions that the plug-in calls, answered from the single
 * TestHostState that TestHost() gives. Each export first appends a record of its name, handle and
 * any texts to Calls, then answers from the state or stores into it. The callbacks the plug-in
 * hands over are kept in the state for the test to call, and create_button hands out ids counting
 * up from NextButtonId. Strings that come back point into the state's wstrings, so they are valid
 * only while those values stay unchanged.
 */
#include <windows.h>

#include "host/TestHost.h"

namespace e2e {

TestHostState& TestHost() {
    // A function-local static: one state for the whole process, made on the first call.
    static TestHostState state;
    return state;
}

}  // namespace e2e

namespace {

using e2e::TestHost;

std::wstring Text(const char16_t* text) {
    return text ? std::wstring(reinterpret_cast<const wchar_t*>(text)) : L"<none>";
}

const char16_t* Optional(const std::optional<std::wstring>& text) {
    // An empty optional becomes nullptr, which is how the plug-in is told there is no value.
    return text ? reinterpret_cast<const char16_t*>(text->c_str()) : nullptr;
}

void Record(const char* function, std::int32_t handle, std::vector<std::wstring> texts = {}) {
    TestHost().Calls.push_back({function, handle, std::move(texts)});
}

}  // namespace

// C linkage and DLL export for every host function below.
#define HOST_EXPORT extern "C" __declspec(dllexport)

HOST_EXPORT ObjectId LUMAVAR_CALL get_all_objects_id(std::int32_t handle) {
    Record("get_all_objects_id", handle);
    return TestHost().AllObjectsId;
}

HOST_EXPORT void LUMAVAR_CALL select(std::int32_t handle, ObjectId, bool) {
    Record("select", handle);
}

HOST_EXPORT void LUMAVAR_CALL invalidate(std::int32_t handle) {
    Record("invalidate", handle);
}

// The buffer is left untouched, and zero objects are reported.
HOST_EXPORT std::int32_t LUMAVAR_CALL get_all_objects(std::int32_t handle, ObjectId*,
                                                      std::int32_t) {
    Record("get_all_objects", handle);
    return 0;
}

HOST_EXPORT std::int32_t LUMAVAR_CALL get_selected(std::int32_t handle, ObjectId*, std::int32_t) {
    Record("get_selected", handle);
    return 0;
}

HOST_EXPORT void LUMAVAR_CALL get_object_info(std::int32_t handle, const ObjectId*, ObjectInfo*,
                                              std::int32_t) {
    Record("get_object_info", handle);
}

HOST_EXPORT const char16_t* LUMAVAR_CALL get_loaded_ifc_path(std::int32_t handle) {
    Record("get_loaded_ifc_path", handle);
    return Optional(TestHost().IfcPath);
}

HOST_EXPORT void LUMAVAR_CALL on_model_load(std::int32_t handle, HostCallback callback) {
    Record("on_model_load", handle);
    TestHost().ModelLoadedCallback = callback;
}

HOST_EXPORT void LUMAVAR_CALL on_selection_change(std::int32_t handle, HostCallback callback) {
    Record("on_selection_change", handle);
    TestHost().SelectionChangedCallback = callback;
}

HOST_EXPORT const char16_t* LUMAVAR_CALL get_language(std::int32_t handle) {
    Record("get_language", handle);
    return Optional(TestHost().Language);
}

HOST_EXPORT bool LUMAVAR_CALL load_texts(std::int32_t handle, const char16_t* path) {
    Record("load_texts", handle, {Text(path)});
    return TestHost().LoadTextsResult;
}

HOST_EXPORT const char16_t* LUMAVAR_CALL get_text(std::int32_t handle, const char* key) {
    Record("get_text", handle);
    // A null key is looked up as the empty key; a key missing from Texts gives nullptr.
    auto found = TestHost().Texts.find(key ? key : "");
    return found == TestHost().Texts.end()
               ? nullptr
               : reinterpret_cast<const char16_t*>(found->second.c_str());
}

HOST_EXPORT ButtonId LUMAVAR_CALL create_button(std::int32_t handle, std::int32_t,
                                                HostCallback callback) {
    Record("create_button", handle);
    TestHost().ButtonCallback = callback;
    // Post-increment: with the default NextButtonId of 1 the first button gets 1, the next 2.
    return TestHost().NextButtonId++;
}

HOST_EXPORT void LUMAVAR_CALL set_button_text(std::int32_t handle, ButtonId, const char16_t* first,
                                              const char16_t* second) {
    Record("set_button_text", handle, {Text(first), Text(second)});
}

HOST_EXPORT void LUMAVAR_CALL set_button_image(std::int32_t handle, ButtonId,
                                               const char16_t* path) {
    Record("set_button_image", handle, {Text(path)});
}

HOST_EXPORT void LUMAVAR_CALL set_button_small_image(std::int32_t handle, ButtonId,
                                                     const char16_t* path) {
    Record("set_button_small_image", handle, {Text(path)});
}
