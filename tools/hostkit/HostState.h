#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/HostAbi.h"
#include "hostkit/HostFunction.h"
#include "hostkit/LanguageFile.h"

// A host for the plug-in: the host functions that the program exports answer from this one
// state, which the host program (a test, the development host, a benchmark) fills and drives,
// and record every call with its arguments.
namespace hostkit {

struct Element {
    ObjectId Id = 0;
    std::optional<std::u16string> Name;
    std::optional<std::u16string> Description;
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
    std::vector<std::int64_t> Numbers;  // integer, id and bool arguments, in order
    std::vector<std::u16string> Texts;  // wide text arguments, in order (none gives "<none>")
    std::string Key;                    // the key of get_text
    // The id buffer or id array handed over, the callback registered, or the second text of
    // set_button_text, as the plug-in passed it.
    const void* Buffer = nullptr;
    const void* Records = nullptr;  // the record array of get_object_info
};

struct Button {
    ButtonId Id = 0;
    HostCallback Callback = nullptr;
    std::u16string FirstText;
    std::u16string SecondText;
    std::u16string ImagePath;
    std::u16string SmallImagePath;
};

struct HostState {
    // --- what the host answers ---
    std::optional<std::u16string> Language;
    std::map<std::string, std::u16string> Texts;  // a key that is missing gives none
    // Answers load_texts; by default the language file at the path replaces Texts. None answers
    // false.
    std::function<bool(const std::u16string& path)> LoadTexts = LoadLanguageFile;
    std::optional<std::u16string> IfcPath;
    ObjectId AllObjectsId = 1;
    std::vector<Element> Elements;  // the model, in the host's order
    // When set, the model's elements come from here and Elements is not read.
    const ModelSource* Model = nullptr;
    std::vector<ObjectId> Selection;
    // The number that get_selected gives instead of the selection's size (it still writes only
    // the selection's ids): a host that announces more than it lists.
    std::optional<std::int32_t> SelectedCount;
    // The id of the next button that the plug-in creates; each one takes the next.
    ButtonId NextButtonId = 1;

    // --- what the plug-in did ---
    std::vector<Button> Buttons;
    HostCallback ModelLoadedCallback = nullptr;
    HostCallback SelectionChangedCallback = nullptr;
    // Every call with its arguments, in order, while RecordCalls is on. Off unless a test that
    // reads the calls turns it on: one selection can make millions of calls, and a host that
    // kept them all would run out of memory.
    std::vector<HostCall> Calls;
    bool RecordCalls = false;
    // The calls of each function, recorded or not; see CountOf.
    std::array<long, kHostFunctionCount> Counts{};

    // --- the host program's hooks ---
    // Runs after each call has been recorded and answered (re-entrant hosts). What it throws
    // stops at the host function, which then gives null, 0 or false.
    std::function<void(const HostCall&)> AfterCall;
    // After the plug-in changed the selection or asked for a redraw.
    std::function<void()> OnSelectionChangedByPlugin;
    std::function<void()> OnInvalidate;
    // After the plug-in created a button or gave one a text or an image.
    std::function<void()> OnButtonChanged;
    // A host that calls the selection callback from inside select (the plug-in must survive it).
    bool ReenterOnSelect = false;

    // Back to an empty host that has every function.
    void Reset();
#if !defined(_WIN32)
    // Makes the host lack a function from the next binding on: the executable hides its export.
    void Lack(const std::string& function);
#endif

    const Element* Find(ObjectId id) const;
    std::vector<std::string> CallNames() const;
    // The calls of a host function since the last reset or ClearCalls.
    long CountOf(const std::string& function) const;
    void ClearCalls();
};

// The one host of the program; inline, since a benchmark's host answers millions of calls.
inline HostState& Host() {
    static HostState state;
    return state;
}

}  // namespace hostkit
