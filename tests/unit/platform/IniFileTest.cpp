/*
 * Tests TIniFile against the rules of the system's profile functions. It covers missing files,
 * picking UTF-16LE, UTF-8 or ANSI by the byte-order mark, edits that rewrite one line and keep
 * every other byte, the 2047-character read limit, integer parsing, and fixture files shared with
 * the Windows end-to-end tests, as well as TStringList. Each test works in its own TempFolder, and
 * SetUp resets the services so the default code page applies.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>

#include "IniQuirks.h"
#include "IniRoundTripScript.h"
#include "platform/os/portable/SystemStandIn.h"
#include "platform/rtl/IniFile.h"
#include "support/TempFolder.h"

namespace {

// The bytes of a text as UTF-16LE, the way a profile file holds it.
inline std::string Utf16Bytes(const std::u16string& text) {
    // Low byte then high byte per unit, so a surrogate pair comes out as its two units; no mark is
    // added, and callers prepend FF FE themselves.
    std::string out;
    for (char16_t unit : text) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
}

// The fixture folder comes from a build-time macro joined to the literal.
const std::string kFixtures = LUMAVAR_FIXTURE_DIR "/ini/";

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override { os::standin::ResetServices(); }
    TempFolder folder;
};

TEST_F(IniFileTest, AMissingFileReadsAsEmptyAndIsNeverCreatedByReading) {
    {
        // The inner scope ends the object before the check, so neither reading nor destruction may
        // create the file.
        TIniFile ini(folder.File("settings.ini"));
        EXPECT_TRUE(ini_quirks::Sections(ini).empty());
        EXPECT_EQ(ini.ReadString(u"History1", u"Ifc", u""), u"");
        EXPECT_EQ(ini.ReadString(u"History1", u"Ifc", u"fallback"), u"fallback");
        EXPECT_EQ(ini.ReadInteger(u"History1", u"Value", -1), -1);
    }
    EXPECT_FALSE(folder.Exists("settings.ini"));
}

TEST_F(IniFileTest, ANewFileIsUtf16WithAMarkSoThatEveryCharacterOfAPathSurvives) {
    const UnicodeString path = u"C:\\Проекты\\模型 Ñandú\\casa \U0001F3E0.ifc";
    {
        TIniFile ini(folder.File("new.ini"));
        ini.WriteString(u"History1", u"Ifc", path);
        ini.WriteInteger(u"History1", u"Value", -12);
        EXPECT_EQ(ini.ReadString(u"History1", u"Ifc", u""), path);
    }
    // A new file gets the FF FE mark and CRLF line ends, and the integer is written as decimal
    // text.
    EXPECT_EQ(folder.Read("new.ini"),
              "\xFF\xFE" + Utf16Bytes(u"[History1]\r\nIfc=" + path + u"\r\nValue=-12\r\n"));
}

TEST_F(IniFileTest, AWriteChangesOneLineAndLeavesEveryOtherByteAsItWas) {
    const std::string before =
        "; kept as written\r\n"
        "[History1]\r\n"
        "Ifc = C:\\old.ifc  \r\n"
        "Other=1\r\n"
        "\r\n"
        "[Unrelated]\n"
        "x=\xE9t\xE9\n"
        "[History2]\r\n"
        "Ifc=C:\\two.ifc";
    folder.Write("old.ini", before);
    TIniFile ini(folder.File("old.ini"));
    // Section and key names match without regard to case, so this updates Ifc in History1. The
    // rewritten line loses its spaces around = and after the value.
    ini.WriteString(u"history1", u"IFC", u"C:\\new.ifc");
    ini.WriteString(u"History1", u"Excel", u"C:\\links.xlsx");
    ini.WriteString(u"History2", u"Value", u"3");
    ini.WriteString(u"History3", u"Ifc", u"C:\\three.ifc");
    // A new key goes after its section's last key and before the blank line, and the unterminated
    // last line gains CRLF. The missing section is appended at the end, while LF lines and the
    // 0xE9 bytes stay as they were.
    EXPECT_EQ(folder.Read("old.ini"),
              "; kept as written\r\n"
              "[History1]\r\n"
              "Ifc=C:\\new.ifc\r\n"
              "Other=1\r\n"
              "Excel=C:\\links.xlsx\r\n"
              "\r\n"
              "[Unrelated]\n"
              "x=\xE9t\xE9\n"
              "[History2]\r\n"
              "Ifc=C:\\two.ifc\r\n"
              "Value=3\r\n"
              "[History3]\r\n"
              "Ifc=C:\\three.ifc\r\n");
    // The file has no mark, so its bytes are read through the ANSI code page.
    EXPECT_EQ(ini.ReadString(u"Unrelated", u"x", u""), u"été");
    EXPECT_EQ(ini_quirks::Sections(ini),
              (std::vector<UnicodeString>{u"History1", u"Unrelated", u"History2", u"History3"}));
}

TEST_F(IniFileTest, AnAnsiFileStaysAnsiAndTakesTheCodePagesSubstitutes) {
    folder.Write("ansi.ini", "[S]\r\nk=old\r\n");
    TIniFile ini(folder.File("ansi.ini"));
    // With no mark the file stays ANSI: the euro sign keeps its 1252 byte, Ĉ becomes C, 中 becomes
    // ?, and reading back gives the substituted text.
    ini.WriteString(u"S", u"k", u"Ĉafé € 中");
    EXPECT_EQ(folder.Read("ansi.ini"), "[S]\r\nk=Caf\xE9 \x80 ?\r\n");
    EXPECT_EQ(ini.ReadString(u"S", u"k", u""), u"Café € ?");
}

TEST_F(IniFileTest, AUtf8FileWithItsMarkIsReadAndWrittenAsUtf8) {
    folder.Write("utf8.ini", "\xEF\xBB\xBF[S]\nk=\xC3\xB1\n");
    TIniFile ini(folder.File("utf8.ini"));
    EXPECT_EQ(ini.ReadString(u"S", u"k", u""), u"ñ");
    // The UTF-8 mark keeps the file UTF-8, and the new line ends in CRLF even though the old ones
    // end in LF.
    ini.WriteString(u"S", u"k2", u"中");
    EXPECT_EQ(folder.Read("utf8.ini"), "\xEF\xBB\xBF[S]\nk=\xC3\xB1\nk2=\xE4\xB8\xAD\r\n");
}

TEST_F(IniFileTest, AValueComesBackWithRoomFor2047Characters) {
    TIniFile ini(folder.File("long.ini"));
    for (std::size_t length : {0u, 1u, 2046u, 2047u, 2048u, 5000u, 100000u}) {
        UnicodeString value(length, u'a');
        if (length > 0) {
            value.back() = u'z';  // shows where the cut falls
        }
        ini.WriteString(u"S", u"k", value);
        // Reads give at most 2047 characters, so from 2048 on the z is cut off.
        EXPECT_EQ(ini.ReadString(u"S", u"k", u""), value.substr(0, 2047)) << length;
    }
    // A default is cut the same way, and loses its trailing spaces as the system's does.
    EXPECT_EQ(ini.ReadString(u"S", u"missing", UnicodeString(3000, u'd')),
              UnicodeString(2047, u'd'));
    // Trailing spaces of a default are dropped, but leading ones are kept.
    EXPECT_EQ(ini.ReadString(u"S", u"missing", u" x  "), u" x");
}

TEST_F(IniFileTest, WritingNeverErasesSectionsOrKeys) {
    // Five History sections and Custom, then three rewrites: six sections remain and the untouched
    // values survive.
    TIniFile ini(folder.File("keep.ini"));
    for (int n = 1; n <= 5; ++n) {
        ini.WriteString(u"History" + IntToStr(n), u"Ifc", u"old" + IntToStr(n));
    }
    ini.WriteString(u"Custom", u"key", u"mine");
    for (int n = 1; n <= 3; ++n) {
        ini.WriteString(u"History" + IntToStr(n), u"Ifc", u"new" + IntToStr(n));
    }
    EXPECT_EQ(ini_quirks::Sections(ini).size(), 6u);
    EXPECT_EQ(ini.ReadString(u"History3", u"Ifc", u""), u"new3");
    EXPECT_EQ(ini.ReadString(u"History4", u"Ifc", u""), u"old4");
    EXPECT_EQ(ini.ReadString(u"History5", u"Ifc", u""), u"old5");
    EXPECT_EQ(ini.ReadString(u"Custom", u"key", u""), u"mine");
}

TEST_F(IniFileTest, AFailedWriteRaisesWithTheFilesPath) {
    // One path has no parent folder, and the other names a folder, so neither can be written as a
    // file.
    std::filesystem::create_directory(folder.Path() / "folder.ini");
    for (const UnicodeString& path :
         {folder.File("missing-folder/settings.ini"), folder.File("folder.ini")}) {
        TIniFile ini(path);
        try {
            ini.WriteString(u"History1", u"Ifc", u"x");
            ADD_FAILURE() << "no exception for " << ToUtf8(path);
        } catch (const EIniFileException& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + ToUtf8(path));
        }
        // After a failed write nothing is held in memory: reads give the default and no sections.
        EXPECT_EQ(ini.ReadString(u"History1", u"Ifc", u"none"), u"none");
        EXPECT_TRUE(ini_quirks::Sections(ini).empty());
    }
}

// Leading spaces are allowed but a tab, trailing characters and non-ASCII digits are not. 0x, 0X
// and $ mark hexadecimal, which wraps at 32 bits ($FFFFFFFF gives -1), while decimal outside the
// int range is rejected. The value starts at 12345 and is checked only for valid texts.
TEST(IniTextToInteger, TakesDecimalAndHexadecimalAsTheRunTimeLibraryDoes) {
    struct Case {
        const char16_t* text;
        bool valid;
        int value;
    };
    for (const Case& c : std::vector<Case>{
             {u"0", true, 0},
             {u"42", true, 42},
             {u"-7", true, -7},
             {u"+7", true, 7},
             {u"  15", true, 15},
             {u"0x1F", true, 31},
             {u"0X1f", true, 31},
             {u"$ff", true, 255},
             {u"-$10", true, -16},
             {u"-0x10", true, -16},
             {u"$FFFFFFFF", true, -1},
             {u"$80000000", true, INT_MIN},
             {u"2147483647", true, INT_MAX},
             {u"-2147483648", true, INT_MIN},
             {u"2147483648", false, 0},
             {u"$100000000", false, 0},
             {u"", false, 0},
             {u"-", false, 0},
             {u"$", false, 0},
             {u"0x", false, 0},
             {u"x1F", false, 0},
             {u"12abc", false, 0},
             {u"12 ", false, 0},
             {u"1.5", false, 0},
             {u"1e3", false, 0},
             {u"\t3", false, 0},
             {u"٣", false, 0},
         }) {
        int value = 12345;
        EXPECT_EQ(IniTextToInteger(c.text, value), c.valid) << ToUtf8(c.text);
        if (c.valid) {
            EXPECT_EQ(value, c.value) << ToUtf8(c.text);
        }
    }
}

// The file's rules, as the system's profile functions read them; the Windows end-to-end test
// reads the same file with the same expectations.
TEST_F(IniFileTest, ReadsAFileByTheSystemsRules) {
    // quirks.ini and the expected sections and cases come from IniQuirks.h, so both builds check
    // the same data.
    TIniFile ini(FromUtf8(kFixtures + "quirks.ini"));
    EXPECT_EQ(ini_quirks::Sections(ini),
              std::vector<UnicodeString>(ini_quirks::ExpectedSections().begin(),
                                         ini_quirks::ExpectedSections().end()));
    for (const ini_quirks::Case& c : ini_quirks::Cases()) {
        EXPECT_EQ(ini.ReadString(c.section, c.key, u"<default>"), c.expected)
            << ToUtf8(c.section) << "/" << ToUtf8(c.key);
    }
    // The hex and dollar forms parse; the other keys fall back to -1.
    EXPECT_EQ(ini.ReadInteger(u"Dup", u"hex", -1), 31);
    EXPECT_EQ(ini.ReadInteger(u"Dup", u"dollar", -1), 255);
    EXPECT_EQ(ini.ReadInteger(u"Dup", u"bad", -1), -1);
    EXPECT_EQ(ini.ReadInteger(u"Dup", u"k", -1), -1);
    EXPECT_EQ(ini.ReadInteger(u"Dup", u"nothing", -1), -1);
}

TEST_F(IniFileTest, ReadsGarbageAndHugeFilesWithoutHarm) {
    // A fixed seed makes the 64 KiB of garbage the same each run. It is tried with no mark, each
    // mark, and the UTF-16 mark plus [; only a written key must read back.
    std::mt19937 random(7);
    std::string garbage(1 << 16, '\0');
    for (char& byte : garbage) {
        byte = static_cast<char>(random());
    }
    for (const std::string& prefix : {std::string(), std::string("\xFF\xFE"),
                                      std::string("\xEF\xBB\xBF"), std::string("\xFF\xFE[")}) {
        folder.Write("garbage.ini", prefix + garbage + "\n[Last]\nk=v\n");
        TIniFile ini(folder.File("garbage.ini"));
        ini_quirks::Sections(ini);
        ini.ReadString(u"Last", u"k", u"");
        ini.WriteString(u"Mine", u"k", u"written");
        EXPECT_EQ(ini.ReadString(u"Mine", u"k", u""), u"written");
    }

    // 20000 sections must all be found, and the last one read.
    std::string big;
    for (int n = 0; n < 20000; ++n) {
        big += "[S" + std::to_string(n) + "]\r\nk=" + std::to_string(n) + "\r\n";
    }
    folder.Write("big.ini", big);
    TIniFile ini(folder.File("big.ini"));
    EXPECT_EQ(ini_quirks::Sections(ini).size(), 20000u);
    EXPECT_EQ(ini.ReadInteger(u"S19999", u"k", -1), 19999);

    // Far beyond any settings file: not read, and not rewritten.
    std::filesystem::resize_file(folder.Path() / "big.ini", (64u << 20) + 1);
    EXPECT_EQ(ini.ReadInteger(u"S0", u"k", -1), -1);
    EXPECT_THROW(ini.WriteString(u"S0", u"k", u"1"), EIniFileException);
}

// The file that tests/e2e/ini wrote with the system's profile functions under Wine.
TEST_F(IniFileTest, ReadsTheFileThatTheWindowsBuildWrote) {
    // Written on Windows: the checks cover characters beyond every ANSI code page, an empty value
    // that reads as empty and not as the default, and the INT_MAX and INT_MIN limits.
    TIniFile ini(FromUtf8(kFixtures + "written-by-windows.ini"));
    EXPECT_EQ(ini_quirks::Sections(ini),
              (std::vector<UnicodeString>{u"History1", u"History2", u"Other"}));
    EXPECT_EQ(ini.ReadString(u"History1", u"Ifc", u""),
              u"C:\\Proyectos\\Edificio Ñandú\\模型 A.ifc");
    EXPECT_EQ(ini.ReadString(u"History1", u"Excel", u""), u"D:\\Документы\\связи €.xlsx");
    EXPECT_EQ(ini.ReadInteger(u"History1", u"Value", -1), 1);
    EXPECT_EQ(ini.ReadInteger(u"History1", u"Doc", -1), 3);
    EXPECT_EQ(ini.ReadInteger(u"History1", u"Type", -1), 12);
    EXPECT_EQ(ini.ReadString(u"History2", u"Ifc", u""), u"\\\\server\\share\\plan \U0001F3D7.ifc");
    EXPECT_EQ(ini.ReadString(u"History2", u"Excel", u"<default>"), u"");
    EXPECT_EQ(ini.ReadInteger(u"History2", u"Value", 0), INT_MAX);
    EXPECT_EQ(ini.ReadInteger(u"History2", u"Doc", 0), INT_MIN);
    EXPECT_EQ(ini.ReadString(u"Other", u"note", u""), u"kept");
}

// The Windows end-to-end test reads the committed file; this shows the portable side still
// writes it byte for byte.
TEST_F(IniFileTest, WritesTheFileThatTheWindowsBuildReads) {
    {
        TIniFile ini(folder.File("portable.ini"));
        // The scope ends the object before its bytes are compared with the committed file.
        WriteRoundTripScript(ini);
    }
    std::ifstream committed(kFixtures + "written-by-portable.ini", std::ios::binary);
    EXPECT_EQ(folder.Read("portable.ini"),
              std::string(std::istreambuf_iterator<char>(committed), {}));
}

TEST(StringList, KeepsTextsInOrderWithDuplicates) {
    TStringList list;
    // Add gives the new index and keeps duplicates; indexing outside 0 to Count() - 1 raises
    // std::out_of_range.
    EXPECT_EQ(list.Add(u"b"), 0);
    EXPECT_EQ(list.Add(u"a"), 1);
    EXPECT_EQ(list.Add(u"b"), 2);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list[1], u"a");
    EXPECT_THROW(list[3], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
