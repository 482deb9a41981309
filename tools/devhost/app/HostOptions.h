#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rtl/UnicodeString.h"

namespace devhost {

// One thing that the host does on its own once the plug-in is loaded, in command-line order.
struct Step {
    enum class Kind {
        OpenModel,
        ClickButton,
        Select,
        AddToSelection,
        ClickControl,
        PickGridRow,
        Wait,
        DumpGrid,
        DumpSelection,
        Screenshot,
        Exit
    };
    Kind What = Kind::Wait;
    UnicodeString Text;  // a path, an element name or a button's caption
    int Milliseconds = 0;
    int Row = 0;  // of the plug-in's grid
    // With OpenModel: the workbook that the plug-in's history remembers for the model, written
    // before the model opens, and its 0-based columns of text, document and type.
    std::optional<UnicodeString> Workbook;
    int Columns[3] = {0, 1, 2};
};

struct HostOptions {
    std::optional<UnicodeString> PluginPath;
    std::optional<UnicodeString> Language;
    std::optional<UnicodeString> LogPath;
    bool Maximized = false;
    bool CloseDialogs = false;
    bool Help = false;
    std::vector<Step> Steps;
};

// A command line that the host cannot follow; the message says which argument and why.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program's name.
HostOptions ParseHostOptions(const std::vector<UnicodeString>& arguments);

// What --help shows.
const char* HostUsage();

}  // namespace devhost
