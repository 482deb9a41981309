#include "app/RememberedWorkbook.h"

#include <memory>

#include "common/DatosDoc.h"
#include "history/WorkbookHistory.h"
#include "platform/rtl/FileSystem.h"
#include "platform/rtl/IniFile.h"

namespace devhost {
namespace {

// The history's entries as read from the file, freed with it.
struct ReadHistory {
    history::Slots slots{};
    ReadHistory() = default;
    ReadHistory(const ReadHistory&) = delete;
    ReadHistory& operator=(const ReadHistory&) = delete;
    ~ReadHistory() { history::Clear(slots); }
};

}  // namespace

UnicodeString PluginSettingsFile(const UnicodeString& commonAppData,
                                 const UnicodeString& pluginName) {
    return history::SettingsFile(commonAppData + u"\\" + pluginName, pluginName);
}

// What the plug-in does in two steps: the model's load moves its entry to the front, and the
// confirmed choice updates that entry or goes in front as a new one.
void RememberWorkbook(const UnicodeString& settingsFile, const RememberedWorkbook& entry) {
    UnicodeString folder = FolderWithSeparator(settingsFile);
    if (!folder.empty() && !FolderExists(folder)) {
        MakeFolder(folder.substr(0, folder.size() - 1));
    }
    TIniFile ini(settingsFile);
    ReadHistory read;
    history::Load(read.slots, ini);
    const int slot = history::Find(read.slots, entry.Ifc);
    if (slot >= 0) {
        history::MoveToFront(read.slots, slot);
    } else {
        history::Push(read.slots, std::make_unique<DatosDoc>());
    }
    DatosDoc& front = *read.slots[0];
    front.Ifc = entry.Ifc;
    front.Excel = entry.Excel;
    front.Value = entry.Value;
    front.Doc = entry.Doc;
    front.Type = entry.Type;
    history::Save(read.slots, ini);
}

}  // namespace devhost
