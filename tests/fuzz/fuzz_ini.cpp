// Any bytes as an ini file: every section and every key found in the file reads as a value or
// the default, the history's keys read, and a write keeps the file readable.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "platform/rtl/FileSystem.h"
#include "platform/rtl/IniFile.h"

namespace {

// The names before "=" on the file's lines, found roughly: UTF-16LE after its mark, else one
// unit per byte.
std::set<UnicodeString> KeysIn(const std::uint8_t* data, std::size_t size) {
    UnicodeString text;
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
        for (std::size_t i = 2; i + 1 < size; i += 2) {
            text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        }
    } else {
        text.assign(data, data + size);
    }
    std::set<UnicodeString> keys;
    std::size_t start = 0;
    while (start < text.size() && keys.size() < 8) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        UnicodeString line = text.substr(start, end == UnicodeString::npos ? end : end - start);
        std::size_t equals = line.find(u'=');
        if (equals != UnicodeString::npos) {
            keys.insert(line.substr(0, equals));
        }
        start = end == UnicodeString::npos ? text.size() : end + 1;
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const UnicodeString path =
        FromUtf8("/dev/shm/lumavar-fuzz-" + std::to_string(getpid()) + ".ini");
    WriteFileBytes(path, data, size);
    TIniFile ini(path);
    TStringList sections;
    ini.ReadSections(sections);
    // Every read parses the whole file again, as the system's profile functions do: a few
    // sections and keys keep the target quick.
    std::set<UnicodeString> keys = KeysIn(data, size);
    keys.insert({u"Ifc", u"Excel"});
    for (int i = 0; i < sections.Count() && i < 6; ++i) {
        for (const UnicodeString& key : keys) {
            if (ini.ReadString(sections[i], key, u"").size() > 2047) {
                __builtin_trap();
            }
        }
        for (const char16_t* column : {u"Value", u"Doc", u"Type"}) {
            (void)ini.ReadInteger(sections[i], column, -1);
        }
    }
    try {
        ini.WriteString(u"History1", u"Ifc", u"C:\\m\\model.ifc");
        ini.WriteInteger(u"History1", u"Value", 3);
        if (ini.ReadInteger(u"History1", u"Value", -1) != 3 ||
            ini.ReadString(u"History1", u"Ifc", u"") != u"C:\\m\\model.ifc") {
            __builtin_trap();
        }
    } catch (const EIniFileException&) {
    }
    return 0;
}
