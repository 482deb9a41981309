/*
 * Keeps the chosen language code in the current user's registry between runs. SavedLanguage reads
 * it back and gives an empty string when the value is missing or cannot be read. SaveLanguage
 * creates the key when needed and writes the value.
 */
#include "win32/Settings.h"

#include <windows.h>

namespace devhost {
namespace {

constexpr const wchar_t* kKey = L"Software\\LumavarDoc\\Development host";
constexpr const wchar_t* kLanguage = L"Language";

}  // namespace

// A missing key, a value that is not a string, or one longer than the 32-character buffer all make
// RegGetValueW fail, and each of these gives an empty string.
std::wstring SavedLanguage() {
    wchar_t value[32] = {};
    // RegGetValueW takes the size in bytes, so this is 64 for the 32 wide characters.
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, kLanguage, RRF_RT_REG_SZ, nullptr, value, &size) !=
        ERROR_SUCCESS) {
        return std::wstring();
    }
    return value;
}

void SaveLanguage(const std::wstring& code) {
    HKEY key = nullptr;
    // A key that cannot be created or opened leaves the saved language as it was, and the caller
    // is not told.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
        return;
    }
    // The size counts the terminating null in bytes: "de" is written as (2 + 1) * 2 = 6 bytes.
    RegSetValueExW(key, kLanguage, 0, REG_SZ, reinterpret_cast<const BYTE*>(code.c_str()),
                   static_cast<DWORD>((code.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

}  // namespace devhost
