// The host functions as the host kit answers them: from its one state, recorded there.
#include "hostkit/HostAnswers.h"

#include <algorithm>

#include "hostkit/HostState.h"

namespace hostkit {
namespace {

std::u16string TextArg(const char16_t* text) {
    return text ? std::u16string(text) : u"<none>";
}

const char16_t* Optional(const std::optional<std::u16string>& text) {
    // The pointer refers to the text held in the state, and it stays valid only until that
    // optional changes.
    return text ? text->c_str() : nullptr;
}

// Counts the call; records it with what `fill` adds and runs the after-call hook, when the host
// keeps records or has a hook.
template <typename Fill>
void Finish(HostFunction function, std::int32_t handle, Fill fill) {
    HostState& host = Host();
    // Counting happens even when nothing is recorded, so CountOf stays right with RecordCalls off.
    ++host.Counts[static_cast<std::size_t>(function)];
    // With neither records nor a hook, the call is never built, which keeps heavy call counts
    // cheap.
    if (!host.RecordCalls && !host.AfterCall) {
        return;
    }
    HostCall call;
    call.Function = NameOf(function);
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
    // Writes min(size, capacity) ids, or none for a null buffer. With 5 selected ids and a
    // capacity of 3, three are written and 5 is returned. With SelectedCount at 7, it returns 7.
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

// Gives the first button with the id, or null when the plug-in never created one by that id.
Button* FindButton(ButtonId id) {
    for (Button& button : Host().Buttons) {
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

// The member pointer chooses which path is set, so both image functions share the same steps. An
// unknown id is still recorded, but the change hook does not run.
void SetButtonImage(HostFunction function, std::int32_t handle, ButtonId id, const char16_t* path,
                    std::u16string Button::*image) {
    Button* button = FindButton(id);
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

ObjectId answers::get_all_objects_id(std::int32_t handle) {
    Finish(HostFunction::get_all_objects_id, handle);
    return Host().AllObjectsId;
}

void answers::select(std::int32_t handle, ObjectId id, bool selected) {
    HostState& host = Host();
    std::vector<ObjectId>& selection = host.Selection;
    // Deselecting the all-objects id empties the whole selection. Selecting an id adds it once at
    // the end, and deselecting any other id removes every copy of it.
    if (id == host.AllObjectsId && !selected) {
        selection.clear();
    } else if (selected) {
        if (std::find(selection.begin(), selection.end(), id) == selection.end()) {
            selection.push_back(id);
        }
    } else {
        std::erase(selection, id);
    }
    Finish(HostFunction::select, handle, [&](HostCall& call) {
        call.Numbers = {static_cast<std::int64_t>(id), selected ? 1 : 0};
    });
    // The hooks run after the call was recorded, so they see the selection already updated.
    if (host.OnSelectionChangedByPlugin) {
        host.OnSelectionChangedByPlugin();
    }
    // The plug-in's selection callback then runs inside its own select call.
    if (host.ReenterOnSelect && host.SelectionChangedCallback) {
        host.SelectionChangedCallback();
    }
}

void answers::invalidate(std::int32_t handle) {
    Finish(HostFunction::invalidate, handle);
    if (Host().OnInvalidate) {
        Host().OnInvalidate();
    }
}

std::int32_t answers::get_all_objects(std::int32_t handle, ObjectId* ids, std::int32_t capacity) {
    if (const ModelSource* model = Host().Model) {
        // With a host model, the count comes from the model, which may exceed capacity.
        const std::int32_t count = model->GetAllObjects(ids, capacity);
        Finish(HostFunction::get_all_objects, handle, [&](HostCall& call) {
            call.Numbers = {capacity};
            call.Buffer = ids;
        });
        return count;
    }
    // Otherwise the ids follow Elements in order.
    std::vector<ObjectId> all;
    for (const Element& element : Host().Elements) {
        all.push_back(element.Id);
    }
    return ListIds(HostFunction::get_all_objects, handle, ids, capacity, all);
}

std::int32_t answers::get_selected(std::int32_t handle, ObjectId* ids, std::int32_t capacity) {
    // SelectedCount, when set, replaces the returned count, but only the real selection is
    // written.
    return ListIds(HostFunction::get_selected, handle, ids, capacity, Host().Selection,
                   Host().SelectedCount);
}

void answers::get_object_info(std::int32_t handle, const ObjectId* ids, ObjectInfo* infos,
                              std::int32_t count) {
    const HostState& host = Host();
    if (host.Model != nullptr) {
        host.Model->GetObjectInfo(ids, infos, count);
    } else {
        for (std::int32_t i = 0; ids != nullptr && infos != nullptr && i < count; ++i) {
            ObjectInfo& info = infos[i];
            // Each record is reset first, so fields the element lacks come back null.
            info = ObjectInfo{};
            if (const Element* element = host.Find(ids[i])) {
                // These pointers refer to the element's own strings and stay valid while Elements
                // is unchanged.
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
    Finish(HostFunction::get_object_info, handle, [&](HostCall& call) {
        call.Numbers = {count};
        call.Buffer = ids;
        call.Records = infos;
    });
}

const char16_t* answers::get_loaded_ifc_path(std::int32_t handle) {
    Finish(HostFunction::get_loaded_ifc_path, handle);
    // This is null until a model was loaded.
    return Optional(Host().IfcPath);
}

void answers::on_model_load(std::int32_t handle, HostCallback callback) {
    // A later registration replaces the earlier one, and a null callback means later model loads
    // notify nobody.
    Host().ModelLoadedCallback = callback;
    Finish(HostFunction::on_model_load, handle,
           [&](HostCall& call) { call.Buffer = reinterpret_cast<const void*>(callback); });
}

void answers::on_selection_change(std::int32_t handle, HostCallback callback) {
    Host().SelectionChangedCallback = callback;
    Finish(HostFunction::on_selection_change, handle,
           [&](HostCall& call) { call.Buffer = reinterpret_cast<const void*>(callback); });
}

const char16_t* answers::get_language(std::int32_t handle) {
    Finish(HostFunction::get_language, handle);
    return Optional(Host().Language);
}

bool answers::load_texts(std::int32_t handle, const char16_t* path) {
    // The loader is copied before the call, so it can replace LoadTexts without ending itself. A
    // null path or a missing loader gives false without a call.
    const auto load = Host().LoadTexts;
    const bool loaded = path != nullptr && load && load(path);
    Finish(HostFunction::load_texts, handle, [&](HostCall& call) {
        call.Numbers = {loaded ? 1 : 0};
        call.Texts = {TextArg(path)};
    });
    return loaded;
}

const char16_t* answers::get_text(std::int32_t handle, const char* key) {
    // A null key is looked up as an empty key.
    const std::string name = key ? key : "";
    Finish(HostFunction::get_text, handle, [&](HostCall& call) { call.Key = name; });
    // The lookup follows Finish, so an after-call hook that changes Texts changes this answer. The
    // returned pointer lasts until that entry changes.
    const auto found = Host().Texts.find(name);
    return found == Host().Texts.end() ? nullptr : found->second.c_str();
}

ButtonId answers::create_button(std::int32_t handle, std::int32_t kind, HostCallback callback) {
    Button button;
    // Ids count up from NextButtonId, so the first button gets 1 and the next gets 2. The kind is
    // only recorded.
    button.Id = Host().NextButtonId++;
    button.Callback = callback;
    Host().Buttons.push_back(button);
    Finish(HostFunction::create_button, handle, [&](HostCall& call) {
        call.Numbers = {kind};
        call.Buffer = reinterpret_cast<const void*>(callback);
    });
    ButtonChanged();
    return button.Id;
}

void answers::set_button_text(std::int32_t handle, ButtonId id, const char16_t* first,
                              const char16_t* second) {
    Button* button = FindButton(id);
    if (button != nullptr) {
        button->FirstText = first ? first : u"";
        button->SecondText = second ? second : u"";
    }
    Finish(HostFunction::set_button_text, handle, [&](HostCall& call) {
        call.Numbers = {id};
        call.Texts = {TextArg(first), TextArg(second)};
        call.Buffer = second;
    });
    if (button != nullptr) {
        ButtonChanged();
    }
}

void answers::set_button_image(std::int32_t handle, ButtonId id, const char16_t* path) {
    SetButtonImage(HostFunction::set_button_image, handle, id, path, &Button::ImagePath);
}

void answers::set_button_small_image(std::int32_t handle, ButtonId id, const char16_t* path) {
    SetButtonImage(HostFunction::set_button_small_image, handle, id, path, &Button::SmallImagePath);
}

}  // namespace hostkit
