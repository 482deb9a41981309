#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The tables of a loaded module's image, as the system's loader reads them.
namespace e2e {

// The names in a loaded module's export table, in table order.
std::vector<std::string> ExportedNames(HMODULE module);
// The DLLs in a loaded module's import table, as the table names them.
std::vector<std::string> ImportedDllNames(HMODULE module);

}  // namespace e2e
