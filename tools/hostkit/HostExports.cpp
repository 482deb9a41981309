// The host functions as a host executable exports them for the plug-in.
#include <algorithm>

#include "HostKit.h"

namespace {

using hostkit::Host;

std::wstring Text(const char16_t* text) {
    return text ? std::wstring(reinterpret_cast<const wchar_t*>(text)) : L"<none>";
}

const char16_t* Wide(const std::optional<std::wstring>& text) {
    return text ? reinterpret_cast<const char16_t*>(text->c_str()) : nullptr;
}

void Record(hostkit::HostCall call) {
    Host().Calls.push_back(std::move(call));
}

void ButtonChanged() {
    if (Host().OnButtonChanged) {
        Host().OnButtonChanged();
    }
}

hostkit::Button* FindButton(ButtonId id) {
    for (hostkit::Button& button : Host().Buttons) {
        if (button.Id == id) {
            return &button;
        }
    }
    return nullptr;
}

std::int32_t ListIds(const char* name, std::int32_t handle, ObjectId* ids, std::int32_t capacity,
                     const std::vector<ObjectId>& source) {
    Record({name, handle, {capacity}, {}, {}});
    std::int32_t count = static_cast<std::int32_t>(source.size());
    for (std::int32_t i = 0; ids != nullptr && i < count && i < capacity; ++i) {
        ids[i] = source[static_cast<std::size_t>(i)];
    }
    return count;
}

}  // namespace

#define HOST_EXPORT extern "C" __declspec(dllexport)

HOST_EXPORT ObjectId LUMAVAR_CALL get_all_objects_id(std::int32_t handle) {
    Record({"get_all_objects_id", handle, {}, {}, {}});
    return Host().AllObjectsId;
}

HOST_EXPORT void LUMAVAR_CALL select(std::int32_t handle, ObjectId id, bool selected) {
    Record({"select", handle, {static_cast<std::int64_t>(id), selected ? 1 : 0}, {}, {}});
    std::vector<ObjectId>& selection = Host().Selection;
    if (id == Host().AllObjectsId && !selected) {
        selection.clear();
    } else if (selected) {
        if (std::find(selection.begin(), selection.end(), id) == selection.end()) {
            selection.push_back(id);
        }
    } else {
        selection.erase(std::remove(selection.begin(), selection.end(), id), selection.end());
    }
    if (Host().OnSelectionChangedByPlugin) {
        Host().OnSelectionChangedByPlugin();
    }
    if (Host().ReenterOnSelect && Host().SelectionChangedCallback) {
        Host().SelectionChangedCallback();
    }
}

HOST_EXPORT void LUMAVAR_CALL invalidate(std::int32_t handle) {
    Record({"invalidate", handle, {}, {}, {}});
    if (Host().OnInvalidate) {
        Host().OnInvalidate();
    }
}

HOST_EXPORT std::int32_t LUMAVAR_CALL get_all_objects(std::int32_t handle, ObjectId* ids,
                                                      std::int32_t capacity) {
    if (const hostkit::ModelSource* model = Host().Model) {
        Record({"get_all_objects", handle, {capacity}, {}, {}});
        return model->GetAllObjects(ids, capacity);
    }
    std::vector<ObjectId> all;
    for (const hostkit::Element& element : Host().Elements) {
        all.push_back(element.Id);
    }
    return ListIds("get_all_objects", handle, ids, capacity, all);
}

HOST_EXPORT std::int32_t LUMAVAR_CALL get_selected(std::int32_t handle, ObjectId* ids,
                                                   std::int32_t capacity) {
    return ListIds("get_selected", handle, ids, capacity, Host().Selection);
}

HOST_EXPORT void LUMAVAR_CALL get_object_info(std::int32_t handle, const ObjectId* ids,
                                              ObjectInfo* infos, std::int32_t count) {
    Record({"get_object_info", handle, {count}, {}, {}});
    if (const hostkit::ModelSource* model = Host().Model) {
        model->GetObjectInfo(ids, infos, count);
        return;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        ObjectInfo& info = infos[i];
        info = ObjectInfo{};
        if (const hostkit::Element* element = Host().Find(ids[i])) {
            info.Name = Wide(element->Name);
            info.Description = Wide(element->Description);
            info.NarrowText = element->NarrowText ? element->NarrowText->c_str() : nullptr;
            info.ParentId = element->Parent;
        } else {
            info.ParentId = Host().AllObjectsId;
        }
    }
}

HOST_EXPORT const char16_t* LUMAVAR_CALL get_loaded_ifc_path(std::int32_t handle) {
    Record({"get_loaded_ifc_path", handle, {}, {}, {}});
    return Wide(Host().IfcPath);
}

HOST_EXPORT void LUMAVAR_CALL on_model_load(std::int32_t handle, HostCallback callback) {
    Record({"on_model_load", handle, {}, {}, {}});
    Host().ModelLoadedCallback = callback;
}

HOST_EXPORT void LUMAVAR_CALL on_selection_change(std::int32_t handle, HostCallback callback) {
    Record({"on_selection_change", handle, {}, {}, {}});
    Host().SelectionChangedCallback = callback;
}

HOST_EXPORT const char16_t* LUMAVAR_CALL get_language(std::int32_t handle) {
    Record({"get_language", handle, {}, {}, {}});
    return Wide(Host().Language);
}

HOST_EXPORT bool LUMAVAR_CALL load_texts(std::int32_t handle, const char16_t* path) {
    bool loaded = path != nullptr &&
                  hostkit::LoadLanguageFile(reinterpret_cast<const wchar_t*>(path), Host().Texts);
    Record({"load_texts", handle, {loaded ? 1 : 0}, {Text(path)}, {}});
    return loaded;
}

HOST_EXPORT const char16_t* LUMAVAR_CALL get_text(std::int32_t handle, const char* key) {
    std::string name = key ? key : "";
    Record({"get_text", handle, {}, {}, name});
    auto found = Host().Texts.find(name);
    return found == Host().Texts.end() ? nullptr
                                       : reinterpret_cast<const char16_t*>(found->second.c_str());
}

HOST_EXPORT ButtonId LUMAVAR_CALL create_button(std::int32_t handle, std::int32_t kind,
                                                HostCallback callback) {
    Record({"create_button", handle, {kind}, {}, {}});
    hostkit::Button button;
    button.Id = static_cast<ButtonId>(Host().Buttons.size() + 1);
    button.Callback = callback;
    Host().Buttons.push_back(button);
    ButtonChanged();
    return button.Id;
}

HOST_EXPORT void LUMAVAR_CALL set_button_text(std::int32_t handle, ButtonId id,
                                              const char16_t* first, const char16_t* second) {
    Record({"set_button_text", handle, {id}, {Text(first), Text(second)}, {}});
    if (hostkit::Button* button = FindButton(id)) {
        button->FirstText = first ? Text(first) : std::wstring();
        button->SecondText = second ? Text(second) : std::wstring();
        ButtonChanged();
    }
}

HOST_EXPORT void LUMAVAR_CALL set_button_image(std::int32_t handle, ButtonId id,
                                               const char16_t* path) {
    Record({"set_button_image", handle, {id}, {Text(path)}, {}});
    if (hostkit::Button* button = FindButton(id)) {
        button->ImagePath = Text(path);
        ButtonChanged();
    }
}

HOST_EXPORT void LUMAVAR_CALL set_button_small_image(std::int32_t handle, ButtonId id,
                                                     const char16_t* path) {
    Record({"set_button_small_image", handle, {id}, {Text(path)}, {}});
    if (hostkit::Button* button = FindButton(id)) {
        button->SmallImagePath = Text(path);
        ButtonChanged();
    }
}
