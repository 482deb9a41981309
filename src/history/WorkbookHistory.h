#pragma once

#include <memory>

#include "common/DatosDoc.h"
#include "platform/rtl/IniFile.h"

// The workbook history: for each of the last models, the workbook and columns used with it, the
// most recent in slot 0. The entries fill the first slots and the slots after them are none;
// every operation here keeps that order. The main window holds the slots and owns the entries;
// the development host writes the plug-in's history through them too.
namespace history {

inline constexpr int kSlots = 5;
using Slots = DatosDoc* [kSlots];

// The slot of the first entry for the model (paths compare exactly), or -1.
int Find(const Slots& slots, const UnicodeString& ifc);
// Moves the entry of the slot to slot 0; the entries before it move down one slot.
void MoveToFront(Slots& slots, int slot);
// Puts the entry in the slot, the entries from there on one slot further back; when every slot
// was taken, the last entry goes. A slot past the entries is taken as the first empty one.
void Insert(Slots& slots, int slot, std::unique_ptr<DatosDoc> entry);
// Puts the entry in slot 0; when every slot was taken, the last entry goes.
void Push(Slots& slots, std::unique_ptr<DatosDoc> entry);
// Deletes every entry, slot 0 first; every slot is none afterwards.
void Clear(Slots& slots);

// Fills empty slots from the sections History1 to History5, in order, up to the first section
// without a model path. An entry with a missing or negative column is dropped and its slot goes
// to the next valid entry. A file without any section is not read further.
void Load(Slots& slots, TIniFile& ini);
// Writes the entries from History1 on; sections after the last one written keep what they hold.
void Save(const Slots& slots, TIniFile& ini);

// The settings ini in the plug-in's settings folder, named after the plug-in.
UnicodeString SettingsFile(const UnicodeString& settingsFolder, const UnicodeString& pluginName);

}  // namespace history
