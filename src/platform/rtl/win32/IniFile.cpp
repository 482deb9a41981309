#include "platform/rtl/IniFile.h"

#include <windows.h>

#include <vector>

#include "platform/rtl/win32/WinHandle.h"
#include "platform/rtl/win32/WinString.h"

namespace {

constexpr DWORD kValueRoom = 2048;

// The profile functions write a file that they create in the ANSI code page, where a path with
// a character outside that code page would be lost. A file that starts with a UTF-16 byte order
// mark is kept in UTF-16, so a missing or empty file gets the mark first.
void StartAsUtf16(const UnicodeString& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (GetFileAttributesExW(Wide(path), GetFileExInfoStandard, &data) &&
        (data.nFileSizeLow != 0 || data.nFileSizeHigh != 0 ||
         (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))) {
        return;
    }
    win::UniqueFile file(CreateFileW(Wide(path), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                     OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size) || size.QuadPart != 0) {
        return;  // the write that follows reports what is wrong
    }
    const unsigned char mark[] = {0xFF, 0xFE};
    DWORD written = 0;
    WriteFile(file.get(), mark, sizeof mark, &written, nullptr);
}

}  // namespace

void TIniFile::ReadSections(TStringList& strings) const {
    // The names come back one after the other, each with its NUL, then one more NUL; when they
    // do not fit, the system gives the room less two.
    std::vector<wchar_t> buffer(4096);
    DWORD length = 0;
    while (true) {
        length = GetPrivateProfileSectionNamesW(buffer.data(), static_cast<DWORD>(buffer.size()),
                                                Wide(fileName_));
        if (length + 2 < buffer.size() || buffer.size() >= (1u << 24)) {
            break;
        }
        buffer.assign(buffer.size() * 4, L'\0');
    }
    for (const wchar_t* name = buffer.data(); name < buffer.data() + length && *name != 0;) {
        UnicodeString text = FromWide(name);
        strings.Add(text);
        name += text.size() + 1;
    }
}

UnicodeString TIniFile::ReadString(const UnicodeString& section, const UnicodeString& ident,
                                   const UnicodeString& defaultValue) const {
    wchar_t buffer[kValueRoom] = {};
    DWORD length = GetPrivateProfileStringW(Wide(section), Wide(ident), Wide(defaultValue), buffer,
                                            kValueRoom, Wide(fileName_));
    return FromWide(buffer, length < kValueRoom ? length : kValueRoom - 1);
}

void TIniFile::WriteString(const UnicodeString& section, const UnicodeString& ident,
                           const UnicodeString& value) {
    StartAsUtf16(fileName_);
    if (!WritePrivateProfileStringW(Wide(section), Wide(ident), Wide(value), Wide(fileName_))) {
        RaiseWriteError();
    }
}

void TIniFile::UpdateFile() {
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, Wide(fileName_));
}
