/*
 * Plays the scripted steps against the development host, one step per tick of the host's step
 * timer. Start arms a 50 ms timer and a settle deadline. Each Tick closes dialogs when asked,
 * waits for the deadline, runs the next step through Run, and logs its name, cost and outcome. It
 * then sets a new deadline of the settle time plus the step's own wait. running_ blocks re-entry
 * while a step's modal loop keeps delivering ticks, and failed_ counts failed steps for the exit
 * code.
 */
#include "win32/ScriptRunner.h"

#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <exception>

#include "hostkit/win32/PluginWindows.h"
#include "hostkit/win32/WideText.h"
#include "platform/rtl/FileSystem.h"
#include "platform/rtl/UnicodeString.h"
#include "win32/Screenshot.h"
#include "win32/ThreadDialogs.h"

namespace devhost {
namespace {

using hostkit::Wide;

constexpr unsigned kTickMilliseconds = 50;
// Long enough for posted work, paints and the plug-in's 100 ms timer to have run.
constexpr DWORD kSettleMilliseconds = 400;

// Widens each wchar_t to one char16_t unit, then encodes the result as UTF-8.
std::string Utf8(const std::wstring& text) {
    return ToUtf8(std::u16string(text.begin(), text.end()));
}

// A log line per dialog: its line breaks become spaces.
std::string OneLine(const std::wstring& text) {
    std::string line = Utf8(text);
    for (char& c : line) {
        c = c == '\r' || c == '\n' ? ' ' : c;
    }
    return line;
}

// The names that appear in the log for each step kind.
const char* NameOf(Step::Kind kind) {
    switch (kind) {
        case Step::Kind::OpenModel:
            return "model";
        case Step::Kind::ClickButton:
            return "click-button";
        case Step::Kind::Select:
            return "select";
        case Step::Kind::AddToSelection:
            return "add";
        case Step::Kind::ClickControl:
            return "click";
        case Step::Kind::PickGridRow:
            return "pick-row";
        case Step::Kind::Wait:
            return "wait";
        case Step::Kind::DumpGrid:
            return "dump-grid";
        case Step::Kind::DumpSelection:
            return "dump-selection";
        case Step::Kind::Screenshot:
            return "screenshot";
        case Step::Kind::Exit:
            return "exit";
    }
    return "?";
}

// Compares through a signed difference, so the test still holds when GetTickCount wraps around.
// With now at 5 just after the wrap and at at 0xFFFFFFF0, the difference is 21, so the time counts
// as reached.
bool TimeReached(DWORD now, DWORD at) {
    return static_cast<LONG>(now - at) >= 0;
}

// How long the step took and the most memory the host has held so far, for the benchmarks.
std::string StepCost(std::chrono::steady_clock::duration took) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    char line[96];
    std::snprintf(line, sizeof line, "took %.1f ms, peak working set %.1f MiB",
                  std::chrono::duration<double, std::milli>(took).count(),
                  static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0));
    return line;
}

}  // namespace

ScriptRunner::ScriptRunner(DevHostWindow& host, const HostOptions& options)
    : host_(host), steps_(options.Steps), closeDialogs_(options.CloseDialogs) {
    if (options.LogPath) {
        // The file is opened in binary mode, so lines end in a bare newline. If it cannot be
        // opened, Log writes nothing.
        log_.reset(_wfopen(Wide(*options.LogPath).c_str(), L"wb"));
    }
    // These host callbacks capture this, which is why the destructor clears both of them.
    host_.OnLog = [this](const std::string& line) { Log(line); };
}

ScriptRunner::~ScriptRunner() {
    host_.OnLog = nullptr;
    host_.OnStepTimer = nullptr;
}

void ScriptRunner::Start() {
    if (steps_.empty()) {
        return;
    }
    // The first step waits one settle period after Start, like every later step.
    readyAt_ = GetTickCount() + kSettleMilliseconds;
    host_.OnStepTimer = [this] { Tick(); };
    host_.StartStepTimer(kTickMilliseconds);
}

void ScriptRunner::Log(const std::string& line) {
    if (log_) {
        std::fputs((line + "\n").c_str(), log_.get());
        std::fflush(log_.get());
    }
}

void ScriptRunner::Tick() {
    if (closeDialogs_) {
        // Dialogs are closed on every tick, even while a step runs; a step blocked in a modal box
        // is freed this way.
        CloseDialogs();
    }
    // A step that runs a modal loop (a message box) brings its ticks here: they only close.
    if (running_) {
        return;
    }
    // After the last step the timer stops. A script with no Exit step leaves the host running.
    if (next_ >= steps_.size()) {
        host_.StopStepTimer();
        return;
    }
    if (!TimeReached(GetTickCount(), readyAt_)) {
        return;
    }
    // next_ is advanced before the step runs, so the log numbers steps from 1 and a failed step is
    // never retried.
    const Step& step = steps_[next_++];
    Log("step " + std::to_string(next_) + ": " + NameOf(step.What) +
        (step.Text.empty() ? std::string() : " " + ToUtf8(step.Text)) +
        (step.Row > 0 ? " " + std::to_string(step.Row) : std::string()));
    running_ = true;
    bool done = false;
    const auto started = std::chrono::steady_clock::now();
    // An exception counts as a failure, because done stays false.
    try {
        done = Run(step);
    } catch (const std::exception& error) {
        Log(std::string("error: ") + error.what());
    }
    Log(StepCost(std::chrono::steady_clock::now() - started));
    running_ = false;
    if (!done) {
        ++failed_;
        Log("failed");
    }
    // The next step waits the settle time plus this step's milliseconds: 400 + 1000 ms after a
    // step given 1000.
    DWORD pause = kSettleMilliseconds + static_cast<DWORD>(step.Milliseconds);
    readyAt_ = GetTickCount() + pause;
}

bool ScriptRunner::Run(const Step& step) {
    switch (step.What) {
        case Step::Kind::OpenModel: {
            std::optional<RememberedWorkbook> workbook;
            if (step.Workbook) {
                // Columns 0 to 2 fill the three column fields, and the first field is left empty.
                workbook = RememberedWorkbook{u"", *step.Workbook, step.Columns[0], step.Columns[1],
                                              step.Columns[2]};
            }
            return host_.OpenModel(Wide(step.Text), workbook);
        }
        case Step::Kind::ClickButton:
            // Always clicks the plug-in's first button, index 0.
            return host_.ClickPluginButton(0);
        case Step::Kind::Select:
        case Step::Kind::AddToSelection:
            return host_.SelectByName(Wide(step.Text), step.What == Step::Kind::AddToSelection);
        case Step::Kind::ClickControl: {
            HWND button = hostkit::FindButton(Wide(step.Text));
            if (button == nullptr) {
                Log("no button shows that caption");
                return false;
            }
            SendMessageW(button, BM_CLICK, 0, 0);
            return true;
        }
        case Step::Kind::PickGridRow: {
            HWND grid = hostkit::FindGrid();
            // Clicks column 1 of the step's row, and fails when no grid is found.
            return grid != nullptr && hostkit::ClickGridCell(grid, 1, step.Row);
        }
        case Step::Kind::Wait:
            return true;
        case Step::Kind::DumpGrid:
            return DumpGrid(Wide(step.Text));
        case Step::Kind::DumpSelection:
            return DumpSelection(Wide(step.Text));
        case Step::Kind::Screenshot:
            return SaveScreenshot(Wide(step.Text));
        case Step::Kind::Exit:
            // Logs the overall result and quits with 0 when no step failed, else 1.
            Log(failed_ == 0 ? "done" : std::to_string(failed_) + " step(s) failed");
            host_.Exit(failed_ == 0 ? 0 : 1);
            return true;
    }
    return false;
}

bool ScriptRunner::DumpGrid(const std::wstring& path) {
    HWND grid = hostkit::FindGrid();
    if (grid == nullptr) {
        Log("no grid is shown");
        return false;
    }
    std::string text;
    // Cells are joined by tabs and each row ends in a newline, all as UTF-8. The step reports
    // success once the grid is found.
    for (const std::vector<std::wstring>& row : hostkit::GridCells(grid)) {
        for (std::size_t col = 0; col < row.size(); ++col) {
            text += (col > 0 ? "\t" : "") + Utf8(row[col]);
        }
        text += "\n";
    }
    WriteFileBytes(std::u16string(path.begin(), path.end()), text.data(), text.size());
    return true;
}

bool ScriptRunner::DumpSelection(const std::wstring& path) {
    std::string text;
    for (const std::u16string& name : host_.SelectedNames()) {
        text += ToUtf8(name) + "\n";
    }
    WriteFileBytes(std::u16string(path.begin(), path.end()), text.data(), text.size());
    return true;
}

void ScriptRunner::CloseDialogs() {
    // Nothing is closed once the script has finished, so dialogs after the last step stay open for
    // a person to handle.
    if (next_ >= steps_.size() && !running_) {
        return;
    }
    for (const ClosedDialog& dialog : CloseThreadDialogs()) {
        // Each closed dialog becomes one log line: its caption, then its texts, separated by " |
        // ".
        std::string line = "dialog: " + OneLine(dialog.Caption);
        for (const std::wstring& text : dialog.Texts) {
            line += " | " + OneLine(text);
        }
        Log(line);
    }
}

}  // namespace devhost
