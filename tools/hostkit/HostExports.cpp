// The host functions as a host program exports them for the plug-in, which binds them by name from
// the program's executable: one export for each line of common/HostFunctions.h, forwarding to the
// kit's answer (HostAnswers.cpp). What every export does around its answer goes here, once: no
// exception leaves it, since a real host is C.
#include "hostkit/HostAnswers.h"
#include "hostkit/NothingOnThrow.h"

#if defined(_WIN32)
#define HOSTKIT_EXPORT(result, name, parameters, arguments)                            \
    extern "C" __declspec(dllexport) LUMAVAR_HOST_FUNCTION(result, name, parameters) { \
        return hostkit::NothingOnThrow(                                                \
            [&] { return hostkit::answers::name(LUMAVAR_HOST_ARGUMENTS arguments); }); \
    }
#else
// The asm labels give the exact export names: "select" cannot be declared by its own name next
// to the C library's.
#define HOSTKIT_EXPORT(result, name, parameters, arguments)                            \
    extern "C" __attribute__((visibility("default"), used))                            \
    LUMAVAR_HOST_FUNCTION(result, hostkit_##name, parameters) __asm__(#name);          \
    LUMAVAR_HOST_FUNCTION(result, hostkit_##name, parameters) {                        \
        return hostkit::NothingOnThrow(                                                \
            [&] { return hostkit::answers::name(LUMAVAR_HOST_ARGUMENTS arguments); }); \
    }
#endif

LUMAVAR_HOST_FUNCTIONS(HOSTKIT_EXPORT)
