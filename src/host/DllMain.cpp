#if defined(_WIN32)
#include <windows.h>

#include "host/Exports.h"

// The run time's DLL start-up calls DllMain once its own initialisation is done.
extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved) {
    return DllEntryPoint(module, reason, reserved);
}
#endif
