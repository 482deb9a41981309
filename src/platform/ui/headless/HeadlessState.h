#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/ui/headless/HeadlessDriver.h"

class TForm;
class TTimer;

// What the headless backend keeps between calls; shared by its files.
namespace ui::headless::detail {

struct MessageBoxAnswer {
    int Result = 1;
    std::function<void()> During;
};

struct FileDialogAnswer {
    std::optional<UnicodeString> FileName;
    std::function<void()> During;
};

struct PendingRelease {
    TForm* Form = nullptr;
    std::weak_ptr<void> Lifetime;
};

// A canvas handle of the headless build points at one of these.
struct Recorder {
    std::vector<CanvasRecord> Records;
    FontHandle Selected = nullptr;
};

struct State {
    std::vector<ShownMessage> Messages;
    std::vector<ShownFileDialog> FileDialogs;
    std::deque<MessageBoxAnswer> MessageBoxAnswers;
    std::deque<FileDialogAnswer> FileDialogAnswers;
    std::deque<std::function<void(TForm&)>> ModalAnswers;
    std::vector<PendingRelease> Releases;
    std::set<TTimer*> Timers;
    TForm* ActiveForm = nullptr;
    TSize Screen{1280, 1024};
    TRect WorkArea{0, 0, 1280, 984};
    int PixelsPerInch = 96;
    TPoint Cursor{0, 0};
    std::map<UnicodeString, std::vector<std::uint8_t>> Resources;
};

State& Get();

}  // namespace ui::headless::detail
