/*
 * Backs the framework's open-file dialog and its resource loading on Win32. ExecuteOpenDialog
 * copies the dialog's strings into wide buffers and maps its option bits onto OPENFILENAMEW flags.
 * It then runs GetOpenFileNameW inside a SystemBoxScope and returns the chosen path and filter
 * index, or nothing when the call returns zero. LoadResourceBytes finds an RCDATA resource by name
 * in the given module or in this one, copies its bytes out, and throws EResNotFound when any step
 * fails.
 */
#include <vector>

#include "platform/rtl/win32/WinString.h"
#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Errors.h"
#include "platform/ui/OpenDialog.h"
#include "platform/ui/win32/Module.h"
#include "platform/ui/win32/SystemBoxes.h"

#include <commdlg.h>

namespace ui::backend {

std::optional<FileDialogAnswer> ExecuteOpenDialog(const TOpenDialog& dialog, WindowHandle parent) {
    // "a|b|c|d" becomes "a\0b\0c\0d\0\0".
    std::wstring filter(Wide(dialog.Filter));
    for (wchar_t& c : filter) {
        if (c == L'|') {
            c = L'\0';
        }
    }
    filter.append(2, L'\0');
    // The system writes the chosen path here, and nMaxFile is taken from this size, so 32768 wide
    // characters is the longest answer.
    std::vector<wchar_t> file(32768, L'\0');
    std::wstring current(Wide(dialog.FileName));
    // At most size - 1 characters are copied, so the last slot stays zero and the buffer is always
    // terminated; a 40000-character name is cut to 32767.
    current.copy(file.data(), std::min(current.size(), file.size() - 1));

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = static_cast<HWND>(parent);
    // An empty Filter passes no list at all rather than a list made only of terminators.
    ofn.lpstrFilter = dialog.Filter.empty() ? nullptr : filter.c_str();
    // The system reads this as the starting filter and overwrites it with the user's choice, which
    // the answer returns.
    ofn.nFilterIndex = static_cast<DWORD>(dialog.FilterIndex);
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    // Copies: the dialog may be freed, with its owner, while the system's dialog runs.
    const std::wstring initialDir(Wide(dialog.InitialDir));
    const std::wstring title(Wide(dialog.Title));
    const std::wstring defaultExt(Wide(dialog.DefaultExt));
    ofn.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
    ofn.lpstrDefExt = defaultExt.empty() ? nullptr : defaultExt.c_str();
    ofn.Flags = OFN_EXPLORER;
    TOpenOptions o = dialog.Options;
    ofn.Flags |= (o & ofReadOnly) ? OFN_READONLY : 0;
    ofn.Flags |= (o & ofHideReadOnly) ? OFN_HIDEREADONLY : 0;
    ofn.Flags |= (o & ofNoChangeDir) ? OFN_NOCHANGEDIR : 0;
    ofn.Flags |= (o & ofEnableSizing) ? OFN_ENABLESIZING : 0;
    ofn.Flags |= (o & ofFileMustExist) ? OFN_FILEMUSTEXIST : 0;
    {
        // The scope lives only while the system dialog runs and ends before the answer is built.
        ui::win32::SystemBoxScope running;
        // A zero return covers both a cancel and a failure; the caller gets nullopt either way.
        if (!GetOpenFileNameW(&ofn)) {
            return std::nullopt;
        }
    }
    return FileDialogAnswer{FromWide(file.data()), static_cast<int>(ofn.nFilterIndex)};
}

std::vector<std::uint8_t> LoadResourceBytes(ModuleHandle module, const UnicodeString& name) {
    // A null module means this module.
    HMODULE from = module != nullptr ? static_cast<HMODULE>(module) : ui::win32::ThisModule();
    HRSRC found = FindResourceW(from, Wide(name), MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL loaded = found != nullptr ? LoadResource(from, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    // A null pointer from any of the three lookups ends up here.
    if (data == nullptr) {
        throw EResNotFound("Resource " + ToUtf8(name) + " not found");
    }
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // The bytes are copied, so the vector stays valid after the resource handle is gone.
    return std::vector<std::uint8_t>(bytes, bytes + SizeofResource(from, found));
}

}  // namespace ui::backend
