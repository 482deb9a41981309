#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/HostAbi.h"

// The host side of the end-to-end programs: the sixteen functions that a host exports for the
// plug-in, answered from this state, with every call recorded.
namespace e2e {

struct HostCallRecord {
    std::string Function;
    std::int32_t Handle = 0;
    std::vector<std::wstring> Texts;
};

struct TestHostState {
    std::map<std::string, std::wstring> Texts;
    std::optional<std::wstring> Language;
    std::optional<std::wstring> IfcPath;
    bool LoadTextsResult = false;
    ObjectId AllObjectsId = 1;
    ButtonId NextButtonId = 1;
    HostCallback ButtonCallback = nullptr;
    HostCallback ModelLoadedCallback = nullptr;
    HostCallback SelectionChangedCallback = nullptr;
    std::vector<HostCallRecord> Calls;
};

TestHostState& TestHost();

}  // namespace e2e
