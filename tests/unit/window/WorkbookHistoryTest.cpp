/*
 * Tests how the plug-in's main window reads up to five history entries from its settings file when
 * it opens, and how SaveHistory writes them back. The WorkbookHistory fixture collects the
 * window's slots through a probe, and reads single keys from the file on disk through TIniFile.
 * The HistoryReading suite writes a file for each case, opens the window and compares the
 * collected entries with that case's list. The single tests cover a missing file, a save over an
 * existing file, a new file, a common folder that is unset or cannot hold the settings folder, and
 * history::Clear on slots.
 */
#include <filesystem>

#include "history/WorkbookHistory.h"
#include "host/Exports.h"
#include "platform/rtl/IniFile.h"
#include "window/MainWindowFixture.h"

namespace {

// The five fields of one slot, with both paths turned into UTF-8 so that gtest can compare and
// print them; the defaulted == compares every field.
struct Entry {
    std::string ifc, excel;
    int value, doc, type;
    bool operator==(const Entry&) const = default;
};

// gtest finds this overload through argument-dependent lookup, so a failed comparison prints the
// fields instead of raw bytes.
void PrintTo(const Entry& e, std::ostream* out) {
    *out << "{" << e.ifc << " | " << e.excel << " | " << e.value << ", " << e.doc << ", " << e.type
         << "}";
}

class WorkbookHistory : public MainWindowTest {
protected:
    // Collects entries from slot 0 up to the first empty slot. It also expects every slot after
    // that one to be empty, so a gap between filled slots fails the test instead of being hidden
    // by the break.
    std::vector<Entry> History() {
        std::vector<Entry> entries;
        TVentLumavarProbe probe = Probe();
        for (int slot = 0; slot < 5; ++slot) {
            if (const DatosDoc* d = probe.History(slot)) {
                entries.push_back({ToUtf8(d->Ifc), ToUtf8(d->Excel), d->Value, d->Doc, d->Type});
            } else {
                for (int later = slot; later < 5; ++later) {
                    EXPECT_EQ(probe.History(later), nullptr) << "entries fill the first slots";
                }
                break;
            }
        }
        return entries;
    }
    std::string Value(const std::string& section, const std::string& key) {
        return ToUtf8(TIniFile(IniFile()).ReadString(FromUtf8(section), FromUtf8(key), u"<none>"));
    }
};

// The name is also the generated test name (see the lambda at the end of the instantiation), so it
// may hold only letters, digits and underscores.
struct ReadCase {
    const char* name;
    std::string ini;
    std::vector<Entry> expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class HistoryReading : public WorkbookHistory, public ::testing::WithParamInterface<ReadCase> {};

// The last check ties the window's settings path to the file that the test wrote.
TEST_P(HistoryReading, ReadsValidSectionsInOrderUpToTheFirstWithoutAModelPath) {
    WriteIni(GetParam().ini);
    Open();
    EXPECT_EQ(History(), GetParam().expected);
    EXPECT_EQ(Probe().IniPath(), IniFile());
}

// Each section constant and the Entry below it carry the same values, so a case's expected list
// shows which of its sections were read.
const std::string S1 = IniSection(1, "C:\\m\\one.ifc", "C:\\w\\one.xlsx", 0, 1, 2);
const std::string S2 = IniSection(2, "C:\\m\\two.ifc", "C:\\w\\two.xlsx", 3, 4, 5);
const std::string S3 = IniSection(3, "C:\\m\\three.ifc", "three.xls", 2, 0, 1);
const Entry E1{"C:\\m\\one.ifc", "C:\\w\\one.xlsx", 0, 1, 2};
const Entry E2{"C:\\m\\two.ifc", "C:\\w\\two.xlsx", 3, 4, 5};
const Entry E3{"C:\\m\\three.ifc", "three.xls", 2, 0, 1};

// Every byte value, NUL and line breaks included, but no section header.
std::string Garbage() {
    std::string bytes;
    for (int round = 0; round < 64; ++round) {
        for (int byte = 0; byte < 256; ++byte) {
            bytes += static_cast<char>(byte == '[' ? '?' : (byte * 7 + round) % 256);
        }
    }
    return bytes;
}

// 100003 characters in all, far past the 2047 that a read keeps.
const std::string kLongPath = "C:\\" + std::string(100000, 'a');

// Each section's three columns equal its number, so an entry that was read shows which section it
// came from; only sections 1 to 5 should be read.
std::string AllSeven() {
    std::string ini;
    for (int n = 1; n <= 7; ++n) {
        ini += IniSection(n, "m" + std::to_string(n), "w", n, n, n);
    }
    return ini;
}

// The last argument makes each case's name its test name.
INSTANTIATE_TEST_SUITE_P(
    Rules, HistoryReading,
    ::testing::Values(
        ReadCase{"ThreeValid", S1 + S2 + S3, {E1, E2, E3}},
        ReadCase{"OnlyAnotherSection", "[Other]\nIfc=C:\\m\\one.ifc\n", {}},
        ReadCase{"ANegativeColumnDropsTheEntryAndTheNextTakesItsSlot",
                 S1 + IniSection(2, "C:\\m\\two.ifc", "x", -1, 1, 2) + S3,
                 {E1, E3}},
        ReadCase{"ASectionWithoutIfcEndsTheReading",
                 S1 + "[History2]\nExcel=C:\\w\\two.xlsx\nValue=0\nDoc=1\nType=2\n" + S3,
                 {E1}},
        ReadCase{"AnEmptyIfcEndsTheReading", S1 + "[History2]\nIfc=\n" + S3, {E1}},
        ReadCase{"AMissingSectionEndsTheReading", S1 + S3, {E1}},
        ReadCase{"AValueWithoutDocIsDropped",
                 "[History1]\nIfc=C:\\m\\one.ifc\nExcel=x\nValue=3\nType=2\n" + S2,
                 {E2}},
        ReadCase{"AColumnThatIsNoNumberIsDropped",
                 "[History1]\nIfc=a\nExcel=x\nValue=0\nDoc=one\nType=2\n" + S2,
                 {E2}},
        ReadCase{"HexadecimalColumnsAreRead",
                 "[History1]\nIfc=a\nExcel=x\nValue=0x2\nDoc=$3\nType=4\n",
                 {{"a", "x", 2, 3, 4}}},
        ReadCase{"AMissingWorkbookPathIsAccepted",
                 "[History1]\nIfc=C:\\m\\one.ifc\nValue=0\nDoc=1\nType=2\n",
                 {{"C:\\m\\one.ifc", "", 0, 1, 2}}},
        ReadCase{"OnlyTheFirstFiveSections",
                 AllSeven(),
                 {{"m1", "w", 1, 1, 1},
                  {"m2", "w", 2, 2, 2},
                  {"m3", "w", 3, 3, 3},
                  {"m4", "w", 4, 4, 4},
                  {"m5", "w", 5, 5, 5}}},
        ReadCase{"TwoEntriesOfOneModelAreBothRead",
                 S1 + IniSection(2, "C:\\m\\one.ifc", "C:\\w\\two.xlsx", 3, 4, 5),
                 {E1, {"C:\\m\\one.ifc", "C:\\w\\two.xlsx", 3, 4, 5}}},
        ReadCase{"SectionsAreFoundByNameNotByPlace", S2 + "[Other]\nx=1\n" + S1, {E1, E2}},
        ReadCase{"BinaryGarbageHoldsNoHistory", Garbage(), {}},
        ReadCase{"GarbageAroundTheSectionsLeavesThemReadable",
                 Garbage() + "\n" + S1 + Garbage() + "\n" + S2,
                 {E1, E2}},
        ReadCase{"AHugeValueIsCutTo2047Characters",
                 IniSection(1, kLongPath, kLongPath),
                 {{kLongPath.substr(0, 2047), kLongPath.substr(0, 2047), 0, 1, 2}}},
        ReadCase{"OfTwoSectionsOfOneNameOnlyTheFirstCounts",
                 S1 + "[HISTORY1]\nIfc=C:\\m\\dup.ifc\n" + S2,
                 {E1, E2}}),
    [](const auto& param) { return std::string(param.param.name); });

// Opening makes the LumavarDoc folder but does not write the settings file; reading alone leaves
// the file absent.
TEST_F(WorkbookHistory, WithoutAnIniFileTheFolderIsMadeAndNothingIsWritten) {
    Open();
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(std::filesystem::is_directory(appData.Path() / "LumavarDoc"));
    EXPECT_FALSE(appData.Exists("LumavarDoc/LumavarDoc.ini"));
    EXPECT_EQ(Probe().IniPath(), IniFile());
}

// Five full sections, then a second [History1] section that holds only a Note key.
TEST_F(WorkbookHistory, ASaveRewritesItsSectionsAndLeavesEverythingElseInTheFile) {
    std::string ini = "[Settings]\nKeep=yes\n";
    for (int n = 1; n <= 5; ++n) {
        ini += IniSection(n, "old" + std::to_string(n), "oldbook", n, n, n);
    }
    WriteIni(ini + "[History1]\nNote=kept\n");
    Open();
    TVentLumavarProbe probe = Probe();
    ASSERT_EQ(History().size(), 5u);
    // Slots 3 and 4 are freed and emptied, so the save has three entries. The checks below show
    // that History4 and History5 stay in the file untouched, and the second Open reads all five
    // again.
    for (int slot = 3; slot < 5; ++slot) {
        delete probe.History(slot);
        probe.History(slot) = nullptr;
    }
    // Only Ifc, Excel and Value change; Doc and Type keep the 1 and 1 from section 1 ("old1", n =
    // 1), hence the expected {new, new, 7, 1, 1}.
    probe.History(0)->Ifc = u"C:\\m\\new.ifc";
    probe.History(0)->Excel = u"C:\\w\\new.xlsx";
    probe.History(0)->Value = 7;
    VentLumavar->SaveHistory();

    EXPECT_EQ(Value("History1", "Ifc"), "C:\\m\\new.ifc");
    EXPECT_EQ(Value("History1", "Excel"), "C:\\w\\new.xlsx");
    EXPECT_EQ(Value("History1", "Value"), "7");
    EXPECT_EQ(Value("History3", "Ifc"), "old3");
    EXPECT_EQ(Value("History4", "Ifc"), "old4");
    EXPECT_EQ(Value("History5", "Type"), "5");
    EXPECT_EQ(Value("Settings", "Keep"), "yes");

    // Unloading between the save and the second Open makes the second read come from the file.
    on_plugin_unload();
    Open();
    EXPECT_EQ(History().size(), 5u) << "the sections left in the file are read again";
    EXPECT_EQ(History()[0], (Entry{"C:\\m\\new.ifc", "C:\\w\\new.xlsx", 7, 1, 1}));
}

// Only filled slots get a section: slot 0 becomes History1 and slot 1 becomes History2, and no
// other section appears.
TEST_F(WorkbookHistory, ANewFileHoldsTheSectionsAndKeysInTheirOrder) {
    Open();
    TVentLumavarProbe probe = Probe();
    for (int slot = 0; slot < 2; ++slot) {
        auto* entry = new DatosDoc;
        entry->Ifc = u"m" + IntToStr(slot);
        entry->Excel = u"w";
        entry->Value = 0;
        entry->Doc = 1;
        entry->Type = 2;
        probe.History(slot) = entry;
    }
    VentLumavar->SaveHistory();
    TStringList sections;
    TIniFile(IniFile()).ReadSections(sections);
    ASSERT_EQ(sections.Count(), 2);
    EXPECT_EQ(sections[0], u"History1");
    EXPECT_EQ(sections[1], u"History2");
    EXPECT_EQ(Value("History2", "Ifc"), "m1");
    EXPECT_EQ(Value("History2", "Type"), "2");
}

// An empty common folder must not be joined with "LumavarDoc" into a path at the root of the
// current drive. The assert first makes sure that path is absent, so the later check means
// something.
TEST_F(WorkbookHistory, AMissingCommonFolderReadsNothingMakesNoFolderAndASaveFails) {
    os::standin::SetCommonAppDataFolder(u"");
    ASSERT_FALSE(std::filesystem::exists("/LumavarDoc"));
    Open();
    EXPECT_TRUE(History().empty());
    EXPECT_TRUE(Probe().IniPath().empty());
    EXPECT_FALSE(std::filesystem::exists("/LumavarDoc"))
        << "no settings folder at the root of the current drive";
    // If SaveHistory returns, ADD_FAILURE fails the test. Any exception of another type is not
    // caught and fails it as well.
    try {
        VentLumavar->SaveHistory();
        ADD_FAILURE() << "the save must fail";
    } catch (const EIniFileException& error) {
        EXPECT_STREQ(error.what(),
                     "Unable to write to the settings file: the common application data folder "
                     "is not available.");
    }
}

// The common folder points to a directory that does not exist, so the settings folder beneath it
// cannot be made.
TEST_F(WorkbookHistory, ASettingsFolderThatCannotBeMadeLeavesTheHistoryEmptyAndASaveFails) {
    os::standin::SetCommonAppDataFolder(FromUtf8((appData.Path() / "missing").string()));
    Open();
    EXPECT_TRUE(History().empty());
    // One entry is placed so that the save has something to write; the message names the window's
    // IniPath.
    auto* entry = new DatosDoc;
    entry->Ifc = u"m";
    Probe().History(0) = entry;
    try {
        VentLumavar->SaveHistory();
        ADD_FAILURE() << "the save must fail";
    } catch (const EIniFileException& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + ToUtf8(Probe().IniPath()));
    }
}

// A window that is freed, or that fails while it is built, clears its slots; an entry left in a
// slot would be freed twice or read after it was freed.
TEST(HistorySlots, ClearDeletesEveryEntryAndLeavesEverySlotEmpty) {
    // Fill counts run from 0 to kSlots inclusive, so both empty and full slots are cleared.
    for (int entries = 0; entries <= history::kSlots; ++entries) {
        history::Slots slots = {};
        for (int i = 0; i < entries; ++i) {
            auto entry = std::make_unique<DatosDoc>();
            // Gives each entry a distinct name: m0, m1 and so on.
            entry->Ifc = u"m" + UnicodeString(1, static_cast<char16_t>(u'0' + i));
            history::Push(slots, std::move(entry));
        }
        history::Clear(slots);
        for (int slot = 0; slot < history::kSlots; ++slot) {
            EXPECT_EQ(slots[slot], nullptr) << entries << " entries, slot " << slot;
        }
        // A second Clear over the emptied slots must free nothing again.
        history::Clear(slots);
    }
}

}  // namespace
