#pragma once

#include "platform/rtl/UnicodeString.h"

namespace devhost {

// A workbook that the plug-in's history links to a model, with its 0-based columns of the
// identifying text, the document and the document type.
struct RememberedWorkbook {
    UnicodeString Ifc;
    UnicodeString Excel;
    int Value = 0;
    int Doc = 1;
    int Type = 2;
};

// The plug-in's settings file: its folder in the common application data folder, named after
// the plug-in, and in it the plug-in's name with ".ini".
UnicodeString PluginSettingsFile(const UnicodeString& commonAppData,
                                 const UnicodeString& pluginName);

// Puts the entry first in the history of the settings file, as the plug-in does when the model
// is loaded and its user confirms a workbook: the model's entry moves to the front and takes the
// choice, or a new one goes in front and the fifth drops out. Creates the settings folder when it
// is missing; raises EIniFileException when the file cannot be written.
void RememberWorkbook(const UnicodeString& settingsFile, const RememberedWorkbook& entry);

}  // namespace devhost
