/*
 * Prepares and reads the plug-in's settings ini in the machine-wide application data folder.
 * RememberWorkbook rewrites the file from scratch with two history sections. IniValue reads one
 * key back through the same profile functions, so a test can check what the plug-in wrote.
 */
#include "common/Settings.h"

#include <windows.h>

#include <shlobj.h>

#include <fstream>

namespace e2e {
namespace {

std::wstring IniFile() {
    return CommonAppData() + L"\\LumavarDoc\\LumavarDoc.ini";
}

}  // namespace

std::wstring CommonAppData() {
    wchar_t buffer[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer);
    return buffer;
}

std::wstring ArtifactsFolder() {
    const wchar_t* folder = _wgetenv(L"LUMAVAR_ARTIFACTS");
    return folder != nullptr ? folder : L".";
}

void RememberWorkbook(const std::wstring& model, const std::wstring& workbook) {
    const std::wstring folder = CommonAppData() + L"\\LumavarDoc";
    // When the folder already exists this call fails; its result is not checked, and the ini is
    // written either way.
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring ini = IniFile();
    // A file that starts with the UTF-16 byte-order mark keeps every path the profile functions
    // write into it.
    std::ofstream(ini.c_str(), std::ios::binary | std::ios::trunc) << "\xFF\xFE";
    struct Entry {
        const wchar_t* section;
        std::wstring ifc, excel;
    };
    // History1 holds another model and History2 the given one. Each section gets Value 0, Doc 1
    // and Type 2.
    for (const Entry& e : {Entry{L"History1", L"C:\\models\\other.ifc", L"C:\\w\\other.xlsx"},
                           Entry{L"History2", model, workbook}}) {
        WritePrivateProfileStringW(e.section, L"Ifc", e.ifc.c_str(), ini.c_str());
        WritePrivateProfileStringW(e.section, L"Excel", e.excel.c_str(), ini.c_str());
        WritePrivateProfileStringW(e.section, L"Value", L"0", ini.c_str());
        WritePrivateProfileStringW(e.section, L"Doc", L"1", ini.c_str());
        WritePrivateProfileStringW(e.section, L"Type", L"2", ini.c_str());
    }
    // All-null arguments make the profile functions flush their cached writes to the file before
    // anything reads it.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, ini.c_str());
}

std::wstring IniValue(const wchar_t* section, const wchar_t* key) {
    wchar_t buffer[1024] = {};
    // A missing section or key gives an empty string through the empty default.
    GetPrivateProfileStringW(section, key, L"", buffer, 1024, IniFile().c_str());
    return buffer;
}

}  // namespace e2e
