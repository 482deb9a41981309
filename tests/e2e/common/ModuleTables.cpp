/*
 * Reads a loaded module's export and import tables straight from its mapped image. A shared helper
 * walks from the DOS header to the NT headers and returns the chosen data directory's address.
 * Each public function then walks the table it gets, and gives an empty list when that directory
 * is absent.
 */
#include "common/ModuleTables.h"

namespace e2e {

namespace {

// The start of one of the module's data directories in its loaded image; none when it has none.
const BYTE* DataDirectory(HMODULE module, int index) {
    auto base = reinterpret_cast<const BYTE*>(module);
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory = nt->OptionalHeader.DataDirectory[index];
    // A zero virtual address marks the directory as absent. Any other value is an offset from the
    // module's base in the loaded image.
    return directory.VirtualAddress == 0 ? nullptr : base + directory.VirtualAddress;
}

}  // namespace

std::vector<std::string> ExportedNames(HMODULE module) {
    std::vector<std::string> names;
    auto exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        DataDirectory(module, IMAGE_DIRECTORY_ENTRY_EXPORT));
    if (exports == nullptr) {
        return names;
    }
    auto base = reinterpret_cast<const BYTE*>(module);
    auto nameOffsets = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    // NumberOfNames counts only the exports that have names. Each entry of AddressOfNames is an
    // offset from the base to a nul-terminated name.
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        names.emplace_back(reinterpret_cast<const char*>(base + nameOffsets[i]));
    }
    return names;
}

std::vector<std::string> ImportedDllNames(HMODULE module) {
    std::vector<std::string> names;
    auto entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(
        DataDirectory(module, IMAGE_DIRECTORY_ENTRY_IMPORT));
    if (entry == nullptr) {
        return names;
    }
    auto base = reinterpret_cast<const BYTE*>(module);
    // The descriptor array ends with an entry whose Name is zero, so the walk stops there.
    for (; entry->Name != 0; ++entry) {
        names.emplace_back(reinterpret_cast<const char*>(base + entry->Name));
    }
    return names;
}

}  // namespace e2e
