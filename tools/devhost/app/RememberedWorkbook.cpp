#include "app/RememberedWorkbook.h"

#include <vector>

#include "platform/rtl/FileSystem.h"
#include "platform/rtl/IniFile.h"

namespace devhost {
namespace {

constexpr int kHistorySize = 5;

UnicodeString Section(int number) {
    return u"History" + IntToStr(number);
}

}  // namespace

UnicodeString PluginSettingsFile(const UnicodeString& commonAppData,
                                 const UnicodeString& pluginName) {
    return commonAppData + u"\\" + pluginName + u"\\" + pluginName + u".ini";
}

void RememberWorkbook(const UnicodeString& settingsFile, const RememberedWorkbook& entry) {
    UnicodeString folder = FolderWithSeparator(settingsFile);
    if (!folder.empty() && !FolderExists(folder)) {
        MakeFolder(folder.substr(0, folder.size() - 1));
    }
    TIniFile ini(settingsFile);
    std::vector<RememberedWorkbook> history{entry};
    for (int number = 1; number <= kHistorySize; ++number) {
        RememberedWorkbook old;
        old.Ifc = ini.ReadString(Section(number), u"Ifc", u"");
        if (old.Ifc.empty()) {
            break;
        }
        if (old.Ifc == entry.Ifc) {
            continue;
        }
        old.Excel = ini.ReadString(Section(number), u"Excel", u"");
        old.Value = ini.ReadInteger(Section(number), u"Value", -1);
        old.Doc = ini.ReadInteger(Section(number), u"Doc", -1);
        old.Type = ini.ReadInteger(Section(number), u"Type", -1);
        history.push_back(old);
    }
    for (int number = 1; number <= kHistorySize && number <= static_cast<int>(history.size());
         ++number) {
        const RememberedWorkbook& item = history[static_cast<std::size_t>(number - 1)];
        ini.WriteString(Section(number), u"Ifc", item.Ifc);
        ini.WriteString(Section(number), u"Excel", item.Excel);
        ini.WriteInteger(Section(number), u"Value", item.Value);
        ini.WriteInteger(Section(number), u"Doc", item.Doc);
        ini.WriteInteger(Section(number), u"Type", item.Type);
    }
}

}  // namespace devhost
