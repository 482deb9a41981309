#include "history/WorkbookHistory.h"
#include "hostapi/PluginState.h"
#include "platform/rtl/IniFile.h"
#include "window/LumavarVent.h"

void TVentLumavar::LoadHistory() {
    const UnicodeString folder = SettingsFolder();
    if (folder.empty()) {
        // Without the common folder the path would start at the root of the current drive:
        // nothing is read, and a save reports that the settings cannot be written.
        return;
    }
    IniPath = history::SettingsFile(folder, TextOrEmpty(PluginInfoCopy.Name));
    TIniFile ini(IniPath);
    history::Load(History, ini);
}

void TVentLumavar::SaveHistory() {
    if (IniPath.empty()) {
        throw EIniFileException(
            "Unable to write to the settings file: the common application data folder is not "
            "available.");
    }
    TIniFile ini(IniPath);
    history::Save(History, ini);
}
