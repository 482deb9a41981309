#pragma once

// One convention for every function that crosses the host boundary: the exports, the host's
// functions and the callbacks that the host calls.
#if defined(_WIN32)
#if defined(LUMAVAR_STDCALL)
#define LUMAVAR_CALL __stdcall
#else
#define LUMAVAR_CALL __cdecl
#endif
#else
#define LUMAVAR_CALL
#endif

// Exports are named by the .def file on Windows; the native build keeps them visible so that the
// tests link against them like the host does.
#if defined(_WIN32)
#define LUMAVAR_EXPORT
#else
#define LUMAVAR_EXPORT __attribute__((visibility("default")))
#endif
