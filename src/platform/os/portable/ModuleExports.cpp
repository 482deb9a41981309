#include "platform/os/ModuleExports.h"

#include <dlfcn.h>

#include <set>
#include <string>
#include <vector>

#include "platform/os/portable/SystemStandIn.h"

namespace os {
namespace {

std::set<std::string>& HiddenExports() {
    static std::set<std::string> names;
    return names;
}

std::vector<std::string>& Lookups() {
    static std::vector<std::string> names;
    return names;
}

// The executable's own load address, known through a function that is linked into it.
const void* MainModuleBase() {
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&FindMainModuleExport), &self) == 0) {
        return nullptr;
    }
    return self.dli_fbase;
}

}  // namespace

void* FindMainModuleExport(const char* name) {
    Lookups().push_back(name);
    if (HiddenExports().count(name) != 0) {
        return nullptr;
    }
    void* program = dlopen(nullptr, RTLD_NOW);
    if (program == nullptr) {
        return nullptr;
    }
    void* address = dlsym(program, name);
    dlclose(program);
    // dlsym also searches the libraries the executable loaded (libc has a "select"); as with
    // GetProcAddress on the main module, only the executable's own exports count.
    Dl_info where{};
    if (address == nullptr || dladdr(address, &where) == 0 || where.dli_fbase != MainModuleBase()) {
        return nullptr;
    }
    return address;
}

namespace standin {

void HideMainModuleExport(const std::string& name) {
    HiddenExports().insert(name);
}
void ShowAllMainModuleExports() {
    HiddenExports().clear();
}
const std::vector<std::string>& MainModuleExportLookups() {
    return Lookups();
}

}  // namespace standin
}  // namespace os
