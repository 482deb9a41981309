#include "PluginFiles.h"

#include <shlobj.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "common/Check.h"
#include "sheet/PackageBuilder.h"

namespace e2e {
namespace {

std::string XmlText(const std::wstring& text) {
    std::string escaped;
    for (char c : Utf8(text.c_str())) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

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

bool FileExists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string FileStart(const std::wstring& path, std::size_t count) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

bool WriteWorkbook(const std::wstring& path, const std::vector<std::vector<std::wstring>>& rows) {
    std::string sheetData;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        sheetData += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string ref =
                std::string(1, static_cast<char>('A' + c)) + std::to_string(r + 1);
            sheetData += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + XmlText(rows[r][c]) +
                         "</t></is></c>";
        }
        sheetData += "</row>";
    }
    const std::string bytes = testzip::Package::OneSheet(sheetData).Zip();
    std::ofstream file(path.c_str(), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

void RememberWorkbook(const std::wstring& model, const std::wstring& workbook) {
    const std::wstring folder = CommonAppData() + L"\\LumavarDoc";
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring ini = IniFile();
    // A file that starts with the UTF-16 byte-order mark keeps every path the profile functions
    // write into it.
    std::ofstream(ini.c_str(), std::ios::binary | std::ios::trunc) << "\xFF\xFE";
    struct Entry {
        const wchar_t* section;
        std::wstring ifc, excel;
    };
    for (const Entry& e : {Entry{L"History1", L"C:\\models\\other.ifc", L"C:\\w\\other.xlsx"},
                           Entry{L"History2", model, workbook}}) {
        WritePrivateProfileStringW(e.section, L"Ifc", e.ifc.c_str(), ini.c_str());
        WritePrivateProfileStringW(e.section, L"Excel", e.excel.c_str(), ini.c_str());
        WritePrivateProfileStringW(e.section, L"Value", L"0", ini.c_str());
        WritePrivateProfileStringW(e.section, L"Doc", L"1", ini.c_str());
        WritePrivateProfileStringW(e.section, L"Type", L"2", ini.c_str());
    }
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, ini.c_str());
}

std::wstring IniValue(const wchar_t* section, const wchar_t* key) {
    wchar_t buffer[1024] = {};
    GetPrivateProfileStringW(section, key, L"", buffer, 1024, IniFile().c_str());
    return buffer;
}

std::wstring FileVersionText(const std::wstring& path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    std::vector<unsigned char> block(size);
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, block.data()) ||
        !VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) ||
        fixed == nullptr) {
        return L"";
    }
    wchar_t text[64] = {};
    std::swprintf(text, 64, L"%u.%u.%u", HIWORD(fixed->dwFileVersionMS),
                  LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS));
    return text;
}

}  // namespace e2e
