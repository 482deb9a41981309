#include "platform/rtl/IniFile.h"

#include <algorithm>
#include <optional>

#include <sys/stat.h>

#include "platform/rtl/FileSystem.h"
#include "platform/rtl/portable/NativePath.h"
#include "platform/rtl/portable/ProfileFile.h"

namespace {

// The room that a value has in the reader's buffer, its terminator included.
constexpr std::size_t kValueRoom = 2048;
// A settings file is a few hundred bytes; anything far larger is not read at all.
constexpr std::size_t kLargestFile = 64u << 20;

bool TooLarge(const UnicodeString& path) {
    struct stat info {};
    return stat(NativePath(path).c_str(), &info) == 0 &&
           static_cast<std::uint64_t>(info.st_size) > kLargestFile;
}

// The file's content; none when it is missing, too large or cannot be read.
std::optional<std::vector<std::uint8_t>> ReadProfileBytes(const UnicodeString& path) {
    if (!FileExists(path) || TooLarge(path)) {
        return std::nullopt;
    }
    try {
        return ReadFileBytes(path);
    } catch (const EFileError&) {
        return std::nullopt;
    }
}

// What the system hands back: the text up to its first NUL, with room for 2047 characters.
UnicodeString Returned(UnicodeString text) {
    std::size_t nul = text.find(u'\0');
    if (nul != UnicodeString::npos) {
        text.resize(nul);
    }
    if (text.size() > kValueRoom - 1) {
        text.resize(kValueRoom - 1);
    }
    return text;
}

// The system drops one pair of quotes around a value.
UnicodeString WithoutQuotes(const UnicodeString& value) {
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

void TIniFile::ReadSections(TStringList& strings) const {
    std::optional<std::vector<std::uint8_t>> bytes = ReadProfileBytes(fileName_);
    if (!bytes || bytes->empty()) {
        return;
    }
    for (const UnicodeString& name : ProfileFile(std::move(*bytes)).SectionNames()) {
        UnicodeString shown = Returned(name);
        if (!shown.empty()) {
            strings.Add(shown);
        }
    }
}

UnicodeString TIniFile::ReadString(const UnicodeString& section, const UnicodeString& ident,
                                   const UnicodeString& defaultValue) const {
    std::optional<std::vector<std::uint8_t>> bytes = ReadProfileBytes(fileName_);
    if (bytes && !bytes->empty()) {
        std::optional<UnicodeString> value = ProfileFile(std::move(*bytes)).Value(section, ident);
        if (value) {
            UnicodeString text = *value;
            text.resize(std::min(text.size(), text.find(u'\0')));
            return Returned(WithoutQuotes(text));
        }
    }
    // The system drops trailing spaces from a default.
    UnicodeString fallback = Returned(defaultValue);
    while (!fallback.empty() && fallback.back() == u' ') {
        fallback.pop_back();
    }
    return fallback;
}

void TIniFile::WriteString(const UnicodeString& section, const UnicodeString& ident,
                           const UnicodeString& value) {
    std::vector<std::uint8_t> bytes;
    if (FileExists(fileName_)) {
        if (TooLarge(fileName_)) {
            RaiseWriteError();
        }
        try {
            bytes = ReadFileBytes(fileName_);
        } catch (const EFileError&) {
            RaiseWriteError();
        }
    }
    ProfileFile file(std::move(bytes));
    file.SetValue(section, ident, value);
    try {
        WriteFileBytes(fileName_, file.Bytes().data(), file.Bytes().size());
    } catch (const EFileError&) {
        RaiseWriteError();
    }
}

void TIniFile::UpdateFile() {
    // Every write has already reached the file.
}
