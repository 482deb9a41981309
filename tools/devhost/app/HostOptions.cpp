/*
 * Turns the host's command-line arguments into HostOptions, which hold global settings and an
 * ordered list of Steps run once the plug-in is loaded. ParseHostOptions walks the list through an
 * Arguments cursor that hands out each option and then its value. Number and ReadColumns check
 * numeric values, and LastModel attaches --workbook and --columns to the --model step just before
 * them. An unknown option, a missing value or a bad number throws UsageError with a message naming
 * the option; HostUsage returns the matching help text.
 */
#include "app/HostOptions.h"

#include <charconv>

namespace devhost {
namespace {

// Holds a reference to the list, so the list must outlive the cursor; next_ is the index of the
// next unread argument.
class Arguments {
public:
    explicit Arguments(const std::vector<UnicodeString>& list) : list_(list) {}

    bool More() const { return next_ < list_.size(); }
    // Does not check bounds; callers test More first.
    std::string Take() { return ToUtf8(list_[next_++]); }
    // Takes the next argument as the value even if it looks like an option, so "--log --maximized"
    // sets the log path to "--maximized".
    UnicodeString Value(const std::string& option) {
        if (!More()) {
            throw UsageError(option + " needs a value");
        }
        return list_[next_++];
    }

private:
    const std::vector<UnicodeString>& list_;
    std::size_t next_ = 0;
};

// from_chars must use up the whole text. An empty text, a leading '+' or space, trailing
// characters ("12x" stops at x) or a value outside int all throw, as does a value outside [low,
// high].
int Number(const std::string& option, const std::string& text, int low, int high) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        throw UsageError(option + " takes a number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + text + "\"");
    }
    return value;
}

// Splits "T,D,Y" into step.Columns[0..2], each from 0 to 255.
void ReadColumns(const std::string& text, Step& step) {
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        std::size_t comma = text.find(',', start);
        // The first two parts must end at a comma and the third must not. For "0,1" the second
        // search finds no comma at i = 1 and throws; for "0,1,2,3" the third search finds one and
        // throws.
        if ((i < 2) == (comma == std::string::npos)) {
            throw UsageError("--columns takes three column numbers such as 0,1,2, not \"" + text +
                             "\"");
        }
        // For the third part comma is npos, so substr takes the rest of the text. An empty part,
        // as in "0,,2", fails inside Number.
        std::string part = text.substr(start, comma == std::string::npos ? comma : comma - start);
        step.Columns[i] = Number("--columns", part, 0, 255);
        start = comma + 1;
    }
}

// Only the step directly before counts, so a --wait between --model and --workbook throws.
// --workbook and --columns may follow a model in either order.
Step& LastModel(HostOptions& options, const std::string& option) {
    if (options.Steps.empty() || options.Steps.back().What != Step::Kind::OpenModel) {
        throw UsageError(option + " must follow the --model that it belongs to");
    }
    return options.Steps.back();
}

// Steps without an argument keep an empty Text.
Step Make(Step::Kind what, UnicodeString text = UnicodeString()) {
    Step step;
    step.What = what;
    step.Text = std::move(text);
    return step;
}

}  // namespace

// A repeated option overwrites the earlier value. --help does not stop parsing, so a later bad
// argument still throws.
HostOptions ParseHostOptions(const std::vector<UnicodeString>& arguments) {
    HostOptions options;
    Arguments args(arguments);
    while (args.More()) {
        std::string option = args.Take();
        if (option == "--plugin") {
            options.PluginPath = args.Value(option);
        } else if (option == "--lang") {
            options.Language = args.Value(option);
        } else if (option == "--log") {
            options.LogPath = args.Value(option);
        } else if (option == "--maximized") {
            options.Maximized = true;
        } else if (option == "--close-dialogs") {
            options.CloseDialogs = true;
        } else if (option == "--help" || option == "-h" || option == "/?") {
            options.Help = true;
        } else if (option == "--model") {
            options.Steps.push_back(Make(Step::Kind::OpenModel, args.Value(option)));
        } else if (option == "--workbook") {
            // The value is read before LastModel runs, so a missing value is reported ahead of a
            // misplaced option.
            UnicodeString path = args.Value(option);
            LastModel(options, option).Workbook = path;
        } else if (option == "--columns") {
            // Same order as for --workbook: the value first, then the model check.
            std::string text = ToUtf8(args.Value(option));
            ReadColumns(text, LastModel(options, option));
        } else if (option == "--click-button") {
            options.Steps.push_back(Make(Step::Kind::ClickButton));
        } else if (option == "--select") {
            options.Steps.push_back(Make(Step::Kind::Select, args.Value(option)));
        } else if (option == "--add") {
            options.Steps.push_back(Make(Step::Kind::AddToSelection, args.Value(option)));
        } else if (option == "--click") {
            options.Steps.push_back(Make(Step::Kind::ClickControl, args.Value(option)));
        } else if (option == "--pick-row") {
            Step step = Make(Step::Kind::PickGridRow);
            // Row 0 is refused because 1 is the first row below the header.
            step.Row = Number(option, ToUtf8(args.Value(option)), 1, 1000000);
            options.Steps.push_back(step);
        } else if (option == "--wait") {
            Step step = Make(Step::Kind::Wait);
            // 0 to 600000 ms, that is, at most ten minutes.
            step.Milliseconds = Number(option, ToUtf8(args.Value(option)), 0, 600000);
            options.Steps.push_back(step);
        } else if (option == "--dump-grid") {
            options.Steps.push_back(Make(Step::Kind::DumpGrid, args.Value(option)));
        } else if (option == "--dump-selection") {
            options.Steps.push_back(Make(Step::Kind::DumpSelection, args.Value(option)));
        } else if (option == "--screenshot") {
            options.Steps.push_back(Make(Step::Kind::Screenshot, args.Value(option)));
        } else if (option == "--exit") {
            options.Steps.push_back(Make(Step::Kind::Exit));
        } else {
            throw UsageError("unknown option \"" + option + "\"");
        }
    }
    return options;
}

// Kept by hand in step with the options that ParseHostOptions accepts.
const char* HostUsage() {
    return "devhost.exe [options] [steps]\n"
           "\n"
           "Options:\n"
           "  --plugin PATH       the plug-in (default: LumavarDoc.dll beside devhost.exe)\n"
           "  --lang CODE         the host's language for this run (default: the Language menu's)\n"
           "  --maximized         start with the window maximised\n"
           "  --log PATH          write each step (with its time and the host's peak working\n"
           "                      set), each selection's refresh and each dialog closed to\n"
           "                      PATH (UTF-8)\n"
           "  --close-dialogs     close message boxes and dialogs while steps remain\n"
           "\n"
           "Steps, in order, once the plug-in is loaded:\n"
           "  --model PATH        open an IFC model\n"
           "  --workbook PATH     (after --model) remember this workbook for that model in the\n"
           "                      plug-in's settings first; the plug-in reads them when its\n"
           "                      window is built, so click the button after this\n"
           "  --columns T,D,Y     (after --workbook) its 0-based columns (default 0,1,2)\n"
           "  --click-button      click the plug-in's button\n"
           "  --select NAME       select the elements named NAME\n"
           "  --add NAME          add the elements named NAME to the selection\n"
           "  --click CAPTION     click the button of that caption in the plug-in's windows\n"
           "  --pick-row N        click row N of the plug-in's grid (1 is the first below the\n"
           "                      header)\n"
           "  --wait MS           let the message loop run for MS milliseconds\n"
           "  --dump-grid PATH    write the plug-in's grid to PATH: a line per row, cells\n"
           "                      separated by tabs (UTF-8)\n"
           "  --dump-selection PATH  write the names of the selected elements to PATH, a line\n"
           "                      each in list order (UTF-8)\n"
           "  --screenshot PATH   save the screen as a PNG picture\n"
           "  --exit              unload the plug-in and quit; the exit code is 1 when a step\n"
           "                      failed, else 0\n";
}

}  // namespace devhost
