#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/HostAbi.h"

// A host for LumavarDoc.dll: the sixteen functions that a host exports for the plug-in, answered
// from one state that the host program (a test or the development host) fills and drives.
namespace hostkit {

struct Element {
    ObjectId Id = 0;
    std::optional<std::wstring> Name;
    std::optional<std::wstring> Description;
    std::optional<std::string> NarrowText;
    ObjectId Parent = 0;
};

// A host program's own model, which get_all_objects and get_object_info answer from instead of
// HostState::Elements. Its texts must stay valid for as long as it is the host's model.
class ModelSource {
public:
    virtual ~ModelSource() = default;
    // Gives the element count and writes up to `capacity` ids.
    virtual std::int32_t GetAllObjects(ObjectId* ids, std::int32_t capacity) const = 0;
    // Record i describes ids[i].
    virtual void GetObjectInfo(const ObjectId* ids, ObjectInfo* infos,
                               std::int32_t count) const = 0;
};

struct HostCall {
    std::string Function;
    std::int32_t Handle = 0;
    std::vector<std::int64_t> Numbers;
    std::vector<std::wstring> Texts;
    std::string Key;
};

struct Button {
    ButtonId Id = 0;
    HostCallback Callback = nullptr;
    std::wstring FirstText;
    std::wstring SecondText;
    std::wstring ImagePath;
    std::wstring SmallImagePath;
};

struct HostState {
    // Language
    std::optional<std::wstring> Language;
    std::map<std::string, std::wstring> Texts;

    // Model
    std::optional<std::wstring> IfcPath;
    ObjectId AllObjectsId = 1;
    std::vector<Element> Elements;
    // When set, the model's elements come from here and Elements is not read.
    const ModelSource* Model = nullptr;
    std::vector<ObjectId> Selection;

    // What the plug-in registered
    std::vector<Button> Buttons;
    HostCallback ModelLoadedCallback = nullptr;
    HostCallback SelectionChangedCallback = nullptr;

    // Record of every call the plug-in made
    std::vector<HostCall> Calls;

    // Host program hooks: after the plug-in changed the selection or asked for a redraw.
    std::function<void()> OnSelectionChangedByPlugin;
    std::function<void()> OnInvalidate;
    // After the plug-in created a button or gave one a text or an image.
    std::function<void()> OnButtonChanged;
    // A host that calls the selection callback from inside select (the plug-in must survive it).
    bool ReenterOnSelect = false;

    const Element* Find(ObjectId id) const;
    int CountOf(const std::string& function) const;
};

HostState& Host();

// Reads a language file: UTF-8 (a BOM is allowed), one "key=text" per line, "#" comments.
bool LoadLanguageFile(const std::wstring& path, std::map<std::string, std::wstring>& texts);

// --- Driving the plug-in as a host does ---

// Puts a model in place and tells the plug-in (the model-loaded callback).
void LoadModel(const std::wstring& ifcPath, std::vector<Element> elements, ObjectId allObjectsId);
// The same with a model of the host program's own, which must outlive its use as the model.
void LoadModel(const std::wstring& ifcPath, const ModelSource& model, ObjectId allObjectsId);
// Replaces the selection and tells the plug-in (the selection-changed callback).
void ChangeSelection(std::vector<ObjectId> selection);
// Clicks the plug-in's button.
void ClickButton(std::size_t index = 0);

}  // namespace hostkit
