/*
 * Records every message box and open dialog the plug-in shows in the shared State, then answers it
 * from that kind's own queue. A queued answer is popped before its During callback runs, so boxes
 * or dialogs opened inside the callback take the following answers. With no queued answer, a
 * message box gives IDOK and a dialog is cancelled.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/MessageFlags.h"
#include "platform/ui/OpenDialog.h"
#include "platform/ui/headless/HeadlessState.h"

namespace ui::headless {

const std::vector<ShownMessage>& ShownMessages() {
    return detail::Get().Messages;
}

void ClearShownMessages() {
    detail::Get().Messages.clear();
}

const std::vector<ShownFileDialog>& ShownFileDialogs() {
    return detail::Get().FileDialogs;
}

void AnswerMessageBox(int result, std::function<void()> during) {
    // Answers are taken in the order they were queued.
    detail::Get().MessageBoxAnswers.push_back({result, std::move(during)});
}

void AnswerFileDialog(std::optional<UnicodeString> fileName, std::function<void()> during) {
    detail::Get().FileDialogAnswers.push_back({std::move(fileName), std::move(during)});
}

}  // namespace ui::headless

namespace ui::backend {

using ui::headless::detail::Get;

int ShowMessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) {
    // Recorded before answering, so a box shows up in ShownMessages even when no answer is queued.
    Get().Messages.push_back({text, caption, flags});
    if (Get().MessageBoxAnswers.empty()) {
        return IDOK;
    }
    auto answer = std::move(Get().MessageBoxAnswers.front());
    Get().MessageBoxAnswers.pop_front();
    if (answer.During) {
        answer.During();
    }
    return answer.Result;
}

std::optional<FileDialogAnswer> ExecuteOpenDialog(const TOpenDialog& dialog, WindowHandle parent) {
    Get().FileDialogs.push_back({dialog.Filter, dialog.DefaultExt, dialog.InitialDir,
                                 dialog.FileName, dialog.Title, dialog.Options, parent});
    if (Get().FileDialogAnswers.empty()) {
        return std::nullopt;
    }
    auto answer = std::move(Get().FileDialogAnswers.front());
    Get().FileDialogAnswers.pop_front();
    // Read before During, which may delete the dialog.
    const int filterIndex = dialog.FilterIndex;  // the dialog may go during the wait
    if (answer.During) {
        answer.During();
    }
    if (!answer.FileName) {
        return std::nullopt;
    }
    // A chosen file comes back with the FilterIndex that was read before the callback.
    return FileDialogAnswer{*answer.FileName, filterIndex};
}

}  // namespace ui::backend
