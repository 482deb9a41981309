#pragma once

// An opaque window handle: an HWND in the Win32 build. The window framework, the system services
// and the host's records all name windows by it.
using WindowHandle = void*;
