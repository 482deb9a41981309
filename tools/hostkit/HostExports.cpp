// The sixteen host functions as a host program exports them for the plug-in, which binds them
// by name from the program's executable.
#include <algorithm>

#include "hostkit/HostState.h"
#include "hostkit/NothingOnThrow.h"

// Each export runs its body, name_answer, through NothingOnThrow; `args` are the parameters'
// names, in order.
#if defined(_WIN32)
#define HOST_FUNCTION(result, name, params, args)                           \
    static result name##_answer params;                                     \
    extern "C" __declspec(dllexport) result LUMAVAR_CALL name params {      \
        return hostkit::NothingOnThrow([&] { return name##_answer args; }); \
    }                                                                       \
    static result name##_answer params
#else
// The asm labels give the exact export names: "select" cannot be declared by its own name next
// to the C library's.
#define HOST_FUNCTION(result, name, params, args)                           \
    static result name##_answer params;                                     \
    extern "C" __attribute__((visibility("default"), used))                 \
    result hostkit_##name params __asm__(#name);                            \
    result hostkit_##name params {                                          \
        return hostkit::NothingOnThrow([&] { return name##_answer args; }); \
    }                                                                       \
    static result name##_answer params
#endif

namespace {

using hostkit::Host;
using hostkit::HostCall;
using hostkit::HostFunction;
using hostkit::HostState;

std::u16string TextArg(const char16_t* text) {
    return text ? std::u16string(text) : u"<none>";
}

const char16_t* Optional(const std::optional<std::u16string>& text) {
    return text ? text->c_str() : nullptr;
}

// Counts the call; records it with what `fill` adds and runs the after-call hook, when the host
// keeps records or has a hook.
template <typename Fill>
void Finish(HostFunction function, std::int32_t handle, Fill fill) {
    HostState& host = Host();
    ++host.Counts[static_cast<std::size_t>(function)];
    if (!host.RecordCalls && !host.AfterCall) {
        return;
    }
    HostCall call;
    call.Function = hostkit::NameOf(function);
    call.Handle = handle;
    fill(call);
    if (host.RecordCalls) {
        host.Calls.push_back(call);
    }
    if (host.AfterCall) {
        // A copy, since the hook may replace itself.
        const auto hook = host.AfterCall;
        hook(call);
    }
}

void Finish(HostFunction function, std::int32_t handle) {
    Finish(function, handle, [](HostCall&) {});
}

// Writes the ids, then finishes the call: the after-call hook may change the source.
std::int32_t ListIds(HostFunction function, std::int32_t handle, ObjectId* ids,
                     std::int32_t capacity, const std::vector<ObjectId>& source,
                     std::optional<std::int32_t> announced = std::nullopt) {
    const auto listed = static_cast<std::int32_t>(source.size());
    for (std::int32_t i = 0; ids != nullptr && i < listed && i < capacity; ++i) {
        ids[i] = source[static_cast<std::size_t>(i)];
    }
    Finish(function, handle, [&](HostCall& call) {
        call.Numbers = {capacity};
        call.Buffer = ids;
    });
    return announced.value_or(listed);
}

hostkit::Button* FindButton(ButtonId id) {
    for (hostkit::Button& button : Host().Buttons) {
        if (button.Id == id) {
            return &button;
        }
    }
    return nullptr;
}

void ButtonChanged() {
    if (Host().OnButtonChanged) {
        Host().OnButtonChanged();
    }
}

void SetButtonImage(HostFunction function, std::int32_t handle, ButtonId id, const char16_t* path,
                    std::u16string hostkit::Button::*image) {
    hostkit::Button* button = FindButton(id);
    if (button != nullptr) {
        (*button).*image = path ? path : u"";
    }
    Finish(function, handle, [&](HostCall& call) {
        call.Numbers = {id};
        call.Texts = {TextArg(path)};
    });
    if (button != nullptr) {
        ButtonChanged();
    }
}

}  // namespace

HOST_FUNCTION(ObjectId, get_all_objects_id, (std::int32_t handle), (handle)) {
    Finish(HostFunction::GetAllObjectsId, handle);
    return Host().AllObjectsId;
}

HOST_FUNCTION(void, select, (std::int32_t handle, ObjectId id, bool selected),
              (handle, id, selected)) {
    HostState& host = Host();
    std::vector<ObjectId>& selection = host.Selection;
    if (id == host.AllObjectsId && !selected) {
        selection.clear();
    } else if (selected) {
        if (std::find(selection.begin(), selection.end(), id) == selection.end()) {
            selection.push_back(id);
        }
    } else {
        std::erase(selection, id);
    }
    Finish(HostFunction::Select, handle, [&](HostCall& call) {
        call.Numbers = {static_cast<std::int64_t>(id), selected ? 1 : 0};
    });
    if (host.OnSelectionChangedByPlugin) {
        host.OnSelectionChangedByPlugin();
    }
    if (host.ReenterOnSelect && host.SelectionChangedCallback) {
        host.SelectionChangedCallback();
    }
}

HOST_FUNCTION(void, invalidate, (std::int32_t handle), (handle)) {
    Finish(HostFunction::Invalidate, handle);
    if (Host().OnInvalidate) {
        Host().OnInvalidate();
    }
}

HOST_FUNCTION(std::int32_t, get_all_objects,
              (std::int32_t handle, ObjectId* ids, std::int32_t capacity),
              (handle, ids, capacity)) {
    if (const hostkit::ModelSource* model = Host().Model) {
        const std::int32_t count = model->GetAllObjects(ids, capacity);
        Finish(HostFunction::GetAllObjects, handle, [&](HostCall& call) {
            call.Numbers = {capacity};
            call.Buffer = ids;
        });
        return count;
    }
    std::vector<ObjectId> all;
    for (const hostkit::Element& element : Host().Elements) {
        all.push_back(element.Id);
    }
    return ListIds(HostFunction::GetAllObjects, handle, ids, capacity, all);
}

HOST_FUNCTION(std::int32_t, get_selected,
              (std::int32_t handle, ObjectId* ids, std::int32_t capacity),
              (handle, ids, capacity)) {
    return ListIds(HostFunction::GetSelected, handle, ids, capacity, Host().Selection,
                   Host().SelectedCount);
}

HOST_FUNCTION(void, get_object_info,
              (std::int32_t handle, const ObjectId* ids, ObjectInfo* infos, std::int32_t count),
              (handle, ids, infos, count)) {
    const HostState& host = Host();
    if (host.Model != nullptr) {
        host.Model->GetObjectInfo(ids, infos, count);
    } else {
        for (std::int32_t i = 0; ids != nullptr && infos != nullptr && i < count; ++i) {
            ObjectInfo& info = infos[i];
            info = ObjectInfo{};
            if (const hostkit::Element* element = host.Find(ids[i])) {
                info.Name = Optional(element->Name);
                info.Description = Optional(element->Description);
                info.NarrowText = element->NarrowText ? element->NarrowText->c_str() : nullptr;
                info.ParentId = element->Parent;
            } else {
                // An element that the model lacks ends its parent chain at once.
                info.ParentId = host.AllObjectsId;
            }
        }
    }
    Finish(HostFunction::GetObjectInfo, handle, [&](HostCall& call) {
        call.Numbers = {count};
        call.Buffer = ids;
        call.Records = infos;
    });
}

HOST_FUNCTION(const char16_t*, get_loaded_ifc_path, (std::int32_t handle), (handle)) {
    Finish(HostFunction::GetLoadedIfcPath, handle);
    return Optional(Host().IfcPath);
}

HOST_FUNCTION(void, on_model_load, (std::int32_t handle, HostCallback callback),
              (handle, callback)) {
    Host().ModelLoadedCallback = callback;
    Finish(HostFunction::OnModelLoad, handle,
           [&](HostCall& call) { call.Buffer = reinterpret_cast<const void*>(callback); });
}

HOST_FUNCTION(void, on_selection_change, (std::int32_t handle, HostCallback callback),
              (handle, callback)) {
    Host().SelectionChangedCallback = callback;
    Finish(HostFunction::OnSelectionChange, handle,
           [&](HostCall& call) { call.Buffer = reinterpret_cast<const void*>(callback); });
}

HOST_FUNCTION(const char16_t*, get_language, (std::int32_t handle), (handle)) {
    Finish(HostFunction::GetLanguage, handle);
    return Optional(Host().Language);
}

HOST_FUNCTION(bool, load_texts, (std::int32_t handle, const char16_t* path), (handle, path)) {
    const auto load = Host().LoadTexts;
    const bool loaded = path != nullptr && load && load(path);
    Finish(HostFunction::LoadTexts, handle, [&](HostCall& call) {
        call.Numbers = {loaded ? 1 : 0};
        call.Texts = {TextArg(path)};
    });
    return loaded;
}

HOST_FUNCTION(const char16_t*, get_text, (std::int32_t handle, const char* key), (handle, key)) {
    const std::string name = key ? key : "";
    Finish(HostFunction::GetText, handle, [&](HostCall& call) { call.Key = name; });
    const auto found = Host().Texts.find(name);
    return found == Host().Texts.end() ? nullptr : found->second.c_str();
}

HOST_FUNCTION(ButtonId, create_button,
              (std::int32_t handle, std::int32_t kind, HostCallback callback),
              (handle, kind, callback)) {
    hostkit::Button button;
    button.Id = Host().NextButtonId++;
    button.Callback = callback;
    Host().Buttons.push_back(button);
    Finish(HostFunction::CreateButton, handle, [&](HostCall& call) {
        call.Numbers = {kind};
        call.Buffer = reinterpret_cast<const void*>(callback);
    });
    ButtonChanged();
    return button.Id;
}

HOST_FUNCTION(void, set_button_text,
              (std::int32_t handle, ButtonId id, const char16_t* first, const char16_t* second),
              (handle, id, first, second)) {
    hostkit::Button* button = FindButton(id);
    if (button != nullptr) {
        button->FirstText = first ? first : u"";
        button->SecondText = second ? second : u"";
    }
    Finish(HostFunction::SetButtonText, handle, [&](HostCall& call) {
        call.Numbers = {id};
        call.Texts = {TextArg(first), TextArg(second)};
        call.Buffer = second;
    });
    if (button != nullptr) {
        ButtonChanged();
    }
}

HOST_FUNCTION(void, set_button_image, (std::int32_t handle, ButtonId id, const char16_t* path),
              (handle, id, path)) {
    SetButtonImage(HostFunction::SetButtonImage, handle, id, path, &hostkit::Button::ImagePath);
}

HOST_FUNCTION(void, set_button_small_image,
              (std::int32_t handle, ButtonId id, const char16_t* path), (handle, id, path)) {
    SetButtonImage(HostFunction::SetButtonSmallImage, handle, id, path,
                   &hostkit::Button::SmallImagePath);
}
