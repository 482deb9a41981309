// The Windows build's ini file under the system's profile functions: a round trip, the rules
// that the plug-in relies on, and the files that the portable build wrote.
//   e2e_ini <fixture folder>           runs the checks
//   e2e_ini --write-fixture <file>     writes the file that the portable build's test reads
#include <windows.h>

#include <climits>
#include <vector>

#include "IniQuirks.h"
#include "IniRoundTripScript.h"
#include "common/Check.h"
#include "platform/rtl/FileSystem.h"
#include "platform/rtl/IniFile.h"

using namespace e2e;

namespace {

// The length is passed, so the copy takes exactly text.size() units.
UnicodeString FromW(const std::wstring& text) {
    return UnicodeString(reinterpret_cast<const char16_t*>(text.c_str()), text.size());
}

// A Unix path given on the command line names the same place on Wine's drive Z.
UnicodeString WindowsPath(const wchar_t* argument) {
    // "/tmp/a/b.ini" becomes "Z:\tmp\a\b.ini"; a relative path only gets its slashes turned to
    // backslashes.
    std::wstring path = argument;
    if (!path.empty() && path[0] == L'/') {
        path = L"Z:" + path;
    }
    for (wchar_t& c : path) {
        c = c == L'/' ? L'\\' : c;
    }
    return FromW(path);
}

// These are the values that WriteRoundTripScript is checked against: non-ASCII text, an astral
// character, a replaced value, an empty value, INT_MAX and INT_MIN, and the section order
// History1, History2, Other.
void CheckScript(const TIniFile& ini, const std::string& which) {
    CheckEqual(ini_quirks::Sections(ini),
               (std::vector<UnicodeString>{u"History1", u"History2", u"Other"}),
               which + ": sections");
    CheckEqual(ini.ReadString(u"History1", u"Ifc", u""),
               UnicodeString(u"C:\\Proyectos\\Edificio Ñandú\\模型 A.ifc"), which + ": Ifc");
    CheckEqual(ini.ReadString(u"History1", u"Excel", u""),
               UnicodeString(u"D:\\Документы\\связи €.xlsx"), which + ": Excel");
    CheckEqual(ini.ReadInteger(u"History1", u"Value", -1), 1, which + ": replaced value");
    CheckEqual(ini.ReadInteger(u"History1", u"Doc", -1), 3, which + ": Doc");
    CheckEqual(ini.ReadInteger(u"History1", u"Type", -1), 12, which + ": Type");
    CheckEqual(ini.ReadString(u"History2", u"Ifc", u""),
               UnicodeString(u"\\\\server\\share\\plan \U0001F3D7.ifc"), which + ": pair");
    CheckEqual(ini.ReadString(u"History2", u"Excel", u"<default>"), UnicodeString(),
               which + ": empty value");
    CheckEqual(ini.ReadInteger(u"History2", u"Value", 0), INT_MAX, which + ": INT_MAX");
    CheckEqual(ini.ReadInteger(u"History2", u"Doc", 0), INT_MIN, which + ": INT_MIN");
    CheckEqual(ini.ReadString(u"Other", u"note", u""), UnicodeString(u"kept"), which + ": note");
}

void CheckRoundTrip(const UnicodeString& folder) {
    const UnicodeString path = folder + u"\\settings.ini";
    {
        TIniFile ini(path);
        Check(!FileExists(path), "making a TIniFile does not touch the disk");
        Check(ini_quirks::Sections(ini).empty(), "a missing file has no sections");
        CheckEqual(ini.ReadInteger(u"History1", u"Value", -1), -1, "a missing file gives defaults");
        WriteRoundTripScript(ini);
        CheckScript(ini, "own file");
    }
    std::vector<std::uint8_t> bytes = ReadFileBytes(path);
    // A new file must begin with FF FE, the UTF-16 little-endian mark.
    Check(bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xFE,
          "a new file starts with the UTF-16 mark");
    CheckScript(TIniFile(path), "own file read anew");
}

// Why a new file gets the mark: the system alone creates an ANSI file and loses such letters.
void CheckPlainProfileFileLoses(const UnicodeString& folder) {
    const UnicodeString path = folder + u"\\plain.ini";
    // The file does not exist yet, so the system creates it without the mark, and the value read
    // back differs.
    WritePrivateProfileStringW(L"S", L"k", L"模型", reinterpret_cast<const wchar_t*>(path.c_str()));
    wchar_t back[16] = {};
    GetPrivateProfileStringW(L"S", L"k", L"", back, 16,
                             reinterpret_cast<const wchar_t*>(path.c_str()));
    Check(std::wstring(back) != L"模型",
          "the system's own new profile file loses what the ANSI code page cannot hold");
    DeleteFileW(reinterpret_cast<const wchar_t*>(path.c_str()));
}

void CheckRules(const UnicodeString& folder) {
    TIniFile ini(folder + u"\\rules.ini");
    // Each value, ending in 'z', must read back as its first 2047 characters: 2046 and 2047 come
    // back whole, and 2048 and 5000 lose the end, 'z' included.
    for (std::size_t length : {2046u, 2047u, 2048u, 5000u}) {
        UnicodeString value(length, u'a');
        value.back() = u'z';
        ini.WriteString(u"Long", u"v", value);
        CheckEqual(ini.ReadString(u"Long", u"v", u""), value.substr(0, 2047),
                   "a value of " + std::to_string(length) + " comes back with room for 2047");
    }
    struct Case {
        const char16_t* text;
        int expected;
    };
    // Hex is accepted after "0x" or "$" and spaces around the number are allowed; trailing
    // letters, empty text and a value beyond 32 bits give the default, -1.
    for (const Case& c : std::vector<Case>{{u"0x1F", 31},
                                           {u"$ff", 255},
                                           {u"-12", -12},
                                           {u"  7  ", 7},
                                           {u"12abc", -1},
                                           {u"", -1},
                                           {u"$100000000", -1}}) {
        ini.WriteString(u"Numbers", u"n", c.text);
        CheckEqual(ini.ReadInteger(u"Numbers", u"n", -1), c.expected,
                   "ReadInteger of '" + Utf8(c.text) + "'");
    }
    // Writing replaces keys and never clears sections: Histories 1 to 3 read "new", while 4 and 5
    // keep "old".
    for (int n = 1; n <= 5; ++n) {
        ini.WriteString(u"History" + IntToStr(n), u"Ifc", u"old" + IntToStr(n));
    }
    for (int n = 1; n <= 3; ++n) {
        ini.WriteString(u"History" + IntToStr(n), u"Ifc", u"new" + IntToStr(n));
    }
    CheckEqual(ini.ReadString(u"History3", u"Ifc", u""), UnicodeString(u"new3"), "rewritten");
    CheckEqual(ini.ReadString(u"History5", u"Ifc", u""), UnicodeString(u"old5"), "never erased");

    const UnicodeString unwritable = folder + u"\\missing\\settings.ini";
    try {
        // A missing folder makes the write fail; reaching the next line without an exception fails
        // the check, and only EIniFileException is caught here.
        TIniFile(unwritable).WriteString(u"History1", u"Ifc", u"x");
        Check(false, "a write into a missing folder raises");
    } catch (const EIniFileException& error) {
        CheckEqual(std::string(error.what()), "Unable to write to " + Utf8(unwritable),
                   "the failed write names the file");
    }
}

// The same file and expectations as the portable build's test of the system's rules.
void CheckQuirks(const UnicodeString& fixtures) {
    TIniFile ini(fixtures + u"\\quirks.ini");
    CheckEqual(ini_quirks::Sections(ini),
               std::vector<UnicodeString>(ini_quirks::ExpectedSections().begin(),
                                          ini_quirks::ExpectedSections().end()),
               "quirks: sections");
    for (const ini_quirks::Case& c : ini_quirks::Cases()) {
        CheckEqual(ini.ReadString(c.section, c.key, u"<default>"), UnicodeString(c.expected),
                   "quirks: [" + Utf8(c.section) + "] " + Utf8(c.key));
    }
    CheckEqual(ini.ReadInteger(u"Dup", u"hex", -1), 31, "quirks: 0x1F");
    CheckEqual(ini.ReadInteger(u"Dup", u"dollar", -1), 255, "quirks: $ff");
    CheckEqual(ini.ReadInteger(u"Dup", u"bad", -1), -1, "quirks: 12abc");
}

// The folder name holds a non-ASCII letter and the process id, so every path used carries such a
// letter and each process gets its own folder.
UnicodeString MakeTempFolder() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder =
        std::wstring(temp) + L"lumavar-ini-Ω-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    return FromW(folder);
}

void RemoveFolder(const UnicodeString& folder) {
    // Only the three files that the checks write are deleted; RemoveDirectoryW removes the folder
    // only if nothing else is left in it.
    for (const char16_t* name : {u"\\settings.ini", u"\\rules.ini", u"\\plain.ini"}) {
        DeleteFileW(reinterpret_cast<const wchar_t*>((folder + name).c_str()));
    }
    RemoveDirectoryW(reinterpret_cast<const wchar_t*>(folder.c_str()));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    try {
        if (argc == 3 && std::wstring(argv[1]) == L"--write-fixture") {
            UnicodeString path = WindowsPath(argv[2]);
            // The old file is deleted first, so the TIniFile makes the file anew, mark included.
            DeleteFileW(reinterpret_cast<const wchar_t*>(path.c_str()));
            TIniFile ini(path);
            WriteRoundTripScript(ini);
            return 0;
        }
        if (argc != 2) {
            std::printf("usage: e2e_ini <fixture folder> | --write-fixture <file>\n");
            // A wrong argument count exits with 2 without running any check.
            return 2;
        }
        const UnicodeString fixtures = WindowsPath(argv[1]);
        const UnicodeString folder = MakeTempFolder();
        CheckRoundTrip(folder);
        CheckPlainProfileFileLoses(folder);
        CheckRules(folder);
        // The temporary folder goes before the fixture checks, which only read the fixture folder.
        RemoveFolder(folder);
        CheckQuirks(fixtures);
        CheckScript(TIniFile(fixtures + u"\\written-by-portable.ini"), "portable build's file");
    } catch (const std::exception& error) {
        // An escaping standard exception becomes one failed check, and Summary still reports every
        // check.
        Check(false, std::string("unexpected exception: ") + error.what());
    }
    return Summary();
}
