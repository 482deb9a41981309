#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/HostAbi.h"

// A host behind the host functions that the test executable exports. It keeps a small model,
// answers the plug-in's calls from it and records every call with its arguments.
namespace fake {

struct Element {
    ObjectId Id = 0;
    std::optional<std::u16string> Name;
    std::optional<std::u16string> Description;
    std::optional<std::string> NarrowText;
    ObjectId Parent = 0;
};

struct HostCall {
    std::string Function;
    std::int32_t Handle = 0;
    std::vector<std::int64_t> Numbers;  // integer, id and bool arguments, in order
    std::vector<std::u16string> Texts;  // wide text arguments, in order (none gives "<none>")
    std::string Key;                    // the key of get_text
    const void* Buffer = nullptr;       // the id buffer or id array handed over
    const void* Records = nullptr;      // the record array of get_object_info
};

class FakeHost {
public:
    static FakeHost& Get();

    // Back to an empty host that has every function; forgets the recorded calls.
    void Reset();

    // Makes the host lack a function; takes effect at the next binding.
    void Lack(const std::string& function);

    // --- what the host answers ---
    std::map<std::string, std::u16string> Texts;  // a key that is missing gives none
    std::optional<std::u16string> Language;
    std::optional<std::u16string> IfcPath;
    std::function<bool(const std::u16string& path)> LoadTexts;  // false when not set
    ObjectId AllObjectsId = 1;
    std::vector<Element> Elements;  // the model, in the host's order
    std::vector<ObjectId> Selection;
    // The number that get_selected gives instead of the selection's size (it still writes only
    // the selection's ids): a host that announces more than it lists.
    std::optional<std::int32_t> SelectedCount;
    ButtonId NextButtonId = 42;
    // Runs after each call has been recorded and answered (re-entrant hosts).
    std::function<void(const HostCall&)> AfterCall;

    // --- what the plug-in did ---
    std::vector<HostCall> Calls;
    HostCallback ButtonCallback = nullptr;
    HostCallback ModelLoadedCallback = nullptr;
    HostCallback SelectionChangedCallback = nullptr;

    std::vector<std::string> CallNames() const;
    int CountOf(const std::string& function) const;
    void ClearCalls() { Calls.clear(); }

    const Element* Find(ObjectId id) const;

    // Used by the exported functions.
    void Record(HostCall call);
};

}  // namespace fake
