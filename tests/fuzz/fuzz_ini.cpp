// Any bytes as an ini file: reading gives values or defaults, and a write keeps the file readable.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/rtl/FileSystem.h"
#include "platform/rtl/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const UnicodeString path =
        FromUtf8("/tmp/lumavar-fuzz-" + std::to_string(getpid()) + ".ini");
    WriteFileBytes(path, data, size);
    TIniFile ini(path);
    TStringList sections;
    ini.ReadSections(sections);
    for (int i = 0; i < sections.Count() && i < 16; ++i) {
        (void)ini.ReadString(sections[i], u"Ifc", u"");
        (void)ini.ReadInteger(sections[i], u"Value", -1);
    }
    try {
        ini.WriteString(u"History1", u"Ifc", u"C:\\m\\model.ifc");
        ini.WriteInteger(u"History1", u"Value", 3);
        if (ini.ReadInteger(u"History1", u"Value", -1) != 3) {
            __builtin_trap();
        }
    } catch (const EIniFileException&) {
    }
    return 0;
}
