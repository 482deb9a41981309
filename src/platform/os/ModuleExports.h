#pragma once

namespace os {

// The address of a function that the process's main executable exports under this exact name,
// or none. Only the main executable is searched, never the libraries it loaded.
void* FindMainModuleExport(const char* name);

}  // namespace os
