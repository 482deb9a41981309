// The Windows services of the Windows build under the system itself, and the portable build's
// tables (the code page and the upper-case table) checked against the system's own answers.
//   e2e_os_services                   runs the checks
//   e2e_os_services --dump-best-fit   prints the code page table that Windows1252.cpp includes
#include <windows.h>

#include <cstdio>
#include <vector>

#include "common/Check.h"
#include "platform/os/CharCase.h"
#include "platform/os/FileVersion.h"
#include "platform/os/KnownFolders.h"
#include "platform/os/Shell.h"
#include "platform/os/WindowState.h"
#include "platform/rtl/CodePage.h"
#include "platform/rtl/FileSystem.h"
#include "platform/rtl/UpperCaseTable.h"
#include "platform/rtl/Windows1252.h"

using namespace e2e;

namespace {

// Pads to at least four upper-case hex digits, so U+E9 prints as "00E9" and U+1F600 as "1F600".
std::string Hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

void CheckShell() {
    // ShellExecute reports a failure with a value of 32 or less, so only that range is checked,
    // not a particular error.
    std::intptr_t result = os::ShellExecute(nullptr, u"C:\\no such folder\\no such file.pdf");
    Check(result <= 32, "ShellExecute of a missing file fails with a result of 32 or less (" +
                            std::to_string(result) + ")");
}

void CheckCommonAppData() {
    UnicodeString folder = os::CommonAppDataFolder();
    Check(!folder.empty() && FolderExists(folder),
          "the common application data folder exists: " + Utf8(folder));
    Check(!folder.empty() && folder.back() != u'\\', "it has no trailing backslash");
}

// Every BMP unit, and every supplementary character as a pair, against the portable table.
void CheckUpperCaseTable() {
    int differences = 0;
    // Code 0 is skipped, and the surrogate range is left out below because surrogate code points
    // are not characters.
    for (char32_t code = 1; code < 0x110000; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF) {
            continue;
        }
        UnicodeString text;
        if (code < 0x10000) {
            text.push_back(static_cast<char16_t>(code));
        } else {
            // A supplementary character goes in as a UTF-16 pair: for U+1F600, 0x1F600 − 0x10000 =
            // 0xF600, whose top ten bits give 0xD83D and whose low ten bits give 0xDE00.
            text.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        }
        os::CharUpperBuff(text);
        // Reverses that split, so D83D DE00 decodes back to 0x1F600 for the comparison.
        char32_t system = text.size() == 1
                              ? text[0]
                              : 0x10000 + ((char32_t(text[0]) - 0xD800) << 10) + (text[1] - 0xDC00);
        // Every difference is counted, but the post-increment stops the printing after the first
        // ten.
        if (system != casing::UpperOf(code) && differences++ < 10) {
            std::printf("upper case of U+%s: system U+%s, table U+%s\n", Hex(code).c_str(),
                        Hex(system).c_str(), Hex(casing::UpperOf(code)).c_str());
        }
    }
    CheckEqual(differences, 0, "CharUpperBuffW agrees with the portable table on every character");
    UnicodeString text = u"ß ÿ ı ς é";
    os::CharUpperBuff(text);
    CheckEqual(text, UnicodeString(u"ß Ÿ ı ς É"), "CharUpperBuffW keeps ß, ı and ς");
}

void CheckCodePage() {
    // The table is for code page 1252, so on any other ANSI code page one failed check is recorded
    // and the comparison is skipped.
    if (GetACP() != 1252) {
        Check(false,
              "the test's Wine prefix runs with code page 1252, not " + std::to_string(GetACP()));
        return;
    }
    int differences = 0;
    // Every BMP unit, surrogates included, is converted alone; ToAnsi may give nothing, which
    // prints as "nothing".
    for (char32_t unit = 1; unit < 0x10000; ++unit) {
        std::string system = ToAnsi(std::u16string(1, static_cast<char16_t>(unit)));
        std::string table(1, static_cast<char>(cp1252::FromUnit(static_cast<char16_t>(unit))));
        if (system != table && differences++ < 10) {
            std::printf("U+%s: system %s, table %s\n", Hex(unit).c_str(),
                        system.empty() ? "nothing" : Hex(std::uint8_t(system[0])).c_str(),
                        Hex(std::uint8_t(table[0])).c_str());
        }
    }
    // The reverse direction shares the same counter, so at most ten mismatches are printed across
    // both loops.
    for (int byte = 1; byte <= 0xFF; ++byte) {
        UnicodeString system = FromAnsi(std::string(1, static_cast<char>(byte)));
        if (system != UnicodeString(1, cp1252::ToUnit(static_cast<std::uint8_t>(byte))) &&
            differences++ < 10) {
            std::printf("byte %02X: system U+%s\n", byte,
                        Hex(system.empty() ? 0 : system[0]).c_str());
        }
    }
    CheckEqual(differences, 0, "the ANSI conversions agree with the portable 1252 table");
    CheckEqual(AnsiRoundTrip(u"Łódź 模型 \U0001F3E0 é"), UnicodeString(u"Lódz ?? ?? é"),
               "a trip through the code page takes the system's substitutes");
    CheckEqual(FromAnsi(static_cast<const char*>(nullptr)), UnicodeString(), "no text");
}

void CheckWindowState() {
    // The hidden STATIC window gives known bits to read back: no WS_VISIBLE until it is shown, and
    // WS_CAPTION from WS_OVERLAPPEDWINDOW.
    HWND window = CreateWindowExW(0, L"STATIC", L"style probe", WS_OVERLAPPEDWINDOW, 10, 10, 200,
                                  100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    Check(window != nullptr, "a window to look at");
    Check((os::WindowStyle(window) & WS_VISIBLE) == 0, "a hidden window's style lacks WS_VISIBLE");
    ShowWindow(window, SW_SHOW);
    Check((os::WindowStyle(window) & WS_VISIBLE) != 0, "a shown window's style has WS_VISIBLE");
    CheckEqual(os::WindowStyle(window) & WS_CAPTION, static_cast<std::uint32_t>(WS_CAPTION),
               "the other style bits come along");
    ShowWindow(window, SW_MINIMIZE);
    Check((os::WindowStyle(window) & WS_VISIBLE) != 0, "a minimised window keeps WS_VISIBLE");
    ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    // The comparison is with GetForegroundWindow, not with the probe window, so it holds even if
    // the system refuses to bring the probe forward.
    CheckEqual(os::ForegroundWindow(), static_cast<WindowHandle>(GetForegroundWindow()),
               "the foreground window is the system's");
    DestroyWindow(window);
    // The handle is read after DestroyWindow, and a handle that names no window is expected to
    // give style 0.
    CheckEqual(os::WindowStyle(window), 0u, "a window that is gone has no style");
}

void CheckFileVersion() {
    std::optional<os::FixedFileVersion> version = os::FileVersion(GetModuleHandleW(nullptr));
    Check(version.has_value(), "this program's version resource is read");
    if (version) {
        CheckEqual(version->dwFileVersionMS, std::uint32_t(0x00020001), "file version 2.1");
        // The low half packs 8055 in its high word and 25957 in its low word.
        CheckEqual(version->dwFileVersionLS, std::uint32_t((8055u << 16) | 25957u),
                   "file version .8055.25957");
        CheckEqual(version->dwProductVersionMS, std::uint32_t(0x00030004), "product version");
    }
    Check(!os::FileVersion(reinterpret_cast<void*>(std::uintptr_t(1))).has_value(),
          "a handle that names no module has no version");
}

void DumpBestFit() {
    std::vector<std::string> entries;
    // Latin-1 is left out by starting at 0x100. A unit is kept only when it converts to one byte
    // other than the "?" substitute.
    for (char32_t unit = 0x100; unit < 0x10000; ++unit) {
        std::string byte = ToAnsi(std::u16string(1, static_cast<char16_t>(unit)));
        if (unit < 0xD800 || unit > 0xDFFF) {
            if (byte.size() == 1 && byte[0] != '?') {
                char entry[32];
                std::snprintf(entry, sizeof entry, "{0x%04X, 0x%02X},", unsigned(unit),
                              unsigned(std::uint8_t(byte[0])));
                entries.push_back(entry);
            }
        }
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Six entries go on each line: a newline follows indices 5, 11 and so on, and always the
        // last entry.
        std::printf("%s%s", entries[i].c_str(), i + 1 == entries.size() || i % 6 == 5 ? "\n" : " ");
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    // Only exactly one argument equal to "--dump-best-fit" dumps the table, which exits with 0 and
    // runs no check.
    if (argc == 2 && std::wstring(argv[1]) == L"--dump-best-fit") {
        DumpBestFit();
        return 0;
    }
    // An exception skips the checks after it but is recorded as a failure, so Summary still
    // reports.
    try {
        CheckShell();
        CheckCommonAppData();
        CheckUpperCaseTable();
        CheckCodePage();
        CheckWindowState();
        CheckFileVersion();
    } catch (const std::exception& error) {
        Check(false, std::string("unexpected exception: ") + error.what());
    }
    return Summary();
}
