/*
 * Helpers for the files that a test puts in place or reads back. They cover an existence test and
 * the first bytes of a file. WriteWorkbook builds an .xlsx from rows of text through
 * testzip::Package::OneSheet, with each cell an inline string escaped by XmlText. FileVersionText
 * gives a module's file version as text.
 */
#include "PluginFiles.h"

#include <cstdio>
#include <fstream>

#include "common/Check.h"
#include "sheet/PackageBuilder.h"

namespace e2e {
namespace {

std::string XmlText(const std::wstring& text) {
    std::string escaped;
    // The escaping goes byte by byte over Utf8's output; only &, < and > are replaced, which is
    // enough for text inside an element.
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

}  // namespace

bool FileExists(const std::wstring& path) {
    // Any attributes count, so a folder also exists here.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string FileStart(const std::wstring& path, std::size_t count) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    // Shrinks to what was read: a short file gives fewer than count bytes, and a missing one an
    // empty string.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

bool WriteWorkbook(const std::wstring& path, const std::vector<std::vector<std::wstring>>& rows) {
    std::string sheetData;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        sheetData += "<row r=\"" + std::to_string(r + 1) + "\">";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // Each column gets a single letter: c = 2 in the second row gives "C2".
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
    // False when the file could not be opened or written.
    return static_cast<bool>(file);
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
    // For MS 0x00020001 and an LS with 8055 in its high word this gives "2.1.8055"; the low word
    // of LS is left out.
    std::swprintf(text, 64, L"%u.%u.%u", HIWORD(fixed->dwFileVersionMS),
                  LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS));
    return text;
}

}  // namespace e2e
