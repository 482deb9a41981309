#pragma once

#include <cstddef>
#include <cstdint>

#include "common/CallingConvention.h"
#include "platform/os/WindowHandle.h"

// The records and callbacks that cross the boundary between the host and the plug-in.

using ObjectId = std::uint64_t;
// The plug-in handle is a 32-bit integer; the module-level PluginHandle holds it.
using ButtonId = std::int32_t;

struct ObjectInfo {
    std::uint8_t HostHeader[8];
    const char16_t* Name;
    const char16_t* Description;
    const char* NarrowText;
    std::uintptr_t HostReserved;
    ObjectId ParentId;
};

struct PluginInfo {
    const char16_t* Name;
    const char16_t* Author;
    const char16_t* Web;
    const char16_t* Email;
    const char16_t* Description;
    const char16_t* DataFolder;
    void* Reserved;
};

struct ApiVersion {
    std::int32_t Major;
    std::int32_t Minor;
};

extern "C" {
typedef void(LUMAVAR_CALL* HostCallback)();
}

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(void*) == 4);
static_assert(sizeof(bool) == 1);
static_assert(sizeof(ObjectId) == 8);
static_assert(sizeof(ObjectInfo) == 32);
static_assert(offsetof(ObjectInfo, Name) == 8);
static_assert(offsetof(ObjectInfo, Description) == 12);
static_assert(offsetof(ObjectInfo, NarrowText) == 16);
static_assert(offsetof(ObjectInfo, ParentId) == 24);
static_assert(sizeof(PluginInfo) == 7 * 4);
static_assert(offsetof(PluginInfo, DataFolder) == 20);
static_assert(sizeof(ApiVersion) == 8);
#endif
