/*
 * Keeps up to kSlots history entries packed from slot 0 and maps them to and from an ini file,
 * slot i being section History(i + 1). Entries come in as unique_ptr and are released into a slot
 * only once placed. From then on the slots own them, and Insert deletes the entry pushed off the
 * end.
 */
#include "history/WorkbookHistory.h"

#include <utility>

namespace history {
namespace {

// History1 for index 0, the most recent entry.
UnicodeString SectionName(int index) {
    // Index 0 gives History1.
    return u"History" + IntToStr(index + 1);
}

}  // namespace

int Find(const Slots& slots, const UnicodeString& ifc) {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slots[slot] != nullptr && slots[slot]->Ifc == ifc) {
            return slot;
        }
    }
    return -1;
}

void MoveToFront(Slots& slots, int slot) {
    // With A, B, C and slot 2 the result is C, A, B; the slot must lie within 0 to kSlots - 1.
    DatosDoc* entry = slots[slot];
    for (; slot > 0; --slot) {
        slots[slot] = slots[slot - 1];
    }
    slots[0] = entry;
}

void Insert(Slots& slots, int slot, std::unique_ptr<DatosDoc> entry) {
    // Finds the first empty slot, or stops at the last slot when all are full; only then does the
    // delete below drop a real entry, since deleting null does nothing.
    int last = 0;
    while (last < kSlots - 1 && slots[last] != nullptr) {
        ++last;
    }
    delete slots[last];
    // With A, B, empty and slot 0, X gives X, A, B; a slot past last skips the loop, so the entry
    // takes the first empty slot.
    for (; last > slot; --last) {
        slots[last] = slots[last - 1];
    }
    slots[last] = entry.release();
}

void Push(Slots& slots, std::unique_ptr<DatosDoc> entry) {
    Insert(slots, 0, std::move(entry));
}

void Clear(Slots& slots) {
    for (DatosDoc*& entry : slots) {
        delete entry;
        entry = nullptr;
    }
}

void Load(Slots& slots, TIniFile& ini) {
    TStringList sections;
    ini.ReadSections(sections);
    if (sections.Count() == 0) {
        return;
    }
    // Counted apart from index, so a dropped entry leaves no gap; the slots are not cleared first.
    int slot = 0;
    for (int index = 0; index < kSlots; ++index) {
        const UnicodeString section = SectionName(index);
        UnicodeString ifc = ini.ReadString(section, u"Ifc", u"");
        if (ifc.empty()) {
            break;
        }
        auto entry = std::make_unique<DatosDoc>();
        entry->Ifc = std::move(ifc);
        entry->Excel = ini.ReadString(section, u"Excel", u"");
        // The default of -1 marks a missing key, and that entry is dropped.
        entry->Value = ini.ReadInteger(section, u"Value", -1);
        if (entry->Value >= 0) {
            entry->Doc = ini.ReadInteger(section, u"Doc", -1);
            if (entry->Doc >= 0) {
                entry->Type = ini.ReadInteger(section, u"Type", -1);
                if (entry->Type >= 0) {
                    slots[slot++] = entry.release();
                }
            }
        }
    }
}

void Save(const Slots& slots, TIniFile& ini) {
    // Stops at the first empty slot, so later sections stay untouched.
    for (int slot = 0; slot < kSlots && slots[slot] != nullptr; ++slot) {
        const DatosDoc& entry = *slots[slot];
        const UnicodeString section = SectionName(slot);
        ini.WriteString(section, u"Ifc", entry.Ifc);
        ini.WriteString(section, u"Excel", entry.Excel);
        ini.WriteInteger(section, u"Value", entry.Value);
        ini.WriteInteger(section, u"Doc", entry.Doc);
        ini.WriteInteger(section, u"Type", entry.Type);
    }
}

UnicodeString SettingsFile(const UnicodeString& settingsFolder, const UnicodeString& pluginName) {
    return settingsFolder + u"\\" + pluginName + u".ini";
}

}  // namespace history
