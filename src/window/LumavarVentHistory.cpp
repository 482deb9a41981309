#include <memory>

#include "hostapi/PluginState.h"
#include "platform/rtl/IniFile.h"
#include "window/LumavarVent.h"

namespace {

UnicodeString HistorySection(int number) {
    return u"History" + IntToStr(number);
}

}  // namespace

// Reads History1 to History5 in order, up to the first section without a model path. An entry
// with a missing or negative column is dropped and its slot goes to the next valid entry.
void TVentLumavar::LoadHistory() {
    const UnicodeString folder = SettingsFolder();
    if (folder.empty()) {
        // Without the common folder the path would start at the root of the current drive:
        // nothing is read, and a save reports that the settings cannot be written.
        return;
    }
    IniPath = folder + u"\\" + TextOrEmpty(PluginInfoCopy.Name) + u".ini";

    TIniFile ini(IniPath);
    TStringList sections;
    ini.ReadSections(sections);
    if (sections.Count() == 0) {
        return;
    }
    int slot = 0;
    for (int number = 1; number <= 5; ++number) {
        const UnicodeString section = HistorySection(number);
        UnicodeString ifc = ini.ReadString(section, u"Ifc", u"");
        if (ifc.empty()) {
            break;
        }
        auto entry = std::make_unique<DatosDoc>();
        entry->Ifc = std::move(ifc);
        entry->Excel = ini.ReadString(section, u"Excel", u"");
        entry->Value = ini.ReadInteger(section, u"Value", -1);
        if (entry->Value >= 0) {
            entry->Doc = ini.ReadInteger(section, u"Doc", -1);
            if (entry->Doc >= 0) {
                entry->Type = ini.ReadInteger(section, u"Type", -1);
                if (entry->Type >= 0) {
                    History[slot++] = entry.release();
                }
            }
        }
    }
}

// Writes the entries from History1 on; sections after the last one written keep what they hold.
void TVentLumavar::SaveHistory() {
    if (IniPath.empty()) {
        throw EIniFileException(
            "Unable to write to the settings file: the common application data folder is not "
            "available.");
    }
    TIniFile ini(IniPath);
    for (int slot = 0; slot < 5 && History[slot] != nullptr; ++slot) {
        const DatosDoc& entry = *History[slot];
        const UnicodeString section = HistorySection(slot + 1);
        ini.WriteString(section, u"Ifc", entry.Ifc);
        ini.WriteString(section, u"Excel", entry.Excel);
        ini.WriteInteger(section, u"Value", entry.Value);
        ini.WriteInteger(section, u"Doc", entry.Doc);
        ini.WriteInteger(section, u"Type", entry.Type);
    }
}
