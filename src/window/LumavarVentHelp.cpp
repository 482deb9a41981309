#include <exception>
#include <memory>

#include "hostapi/HostApi.h"
#include "hostapi/PluginState.h"
#include "hostapi/WindowWork.h"
#include "platform/rtl/WideFormat.h"
#include "window/LumavarVent.h"
#include "window/SobreLumavar.h"

// The help of the host's language, else the English one; the message names the English file.
void TVentLumavar::BtAyudaClick(TObject*) {
    const WindowWork work(*this);
    const UnicodeString language = TextOrEmpty(hostapi::get_language(PluginHandle));
    if (OpenWithShell(DataFolderPath + u"help_" + language + u".pdf")) {
        return;
    }
    const UnicodeString english = DataFolderPath + u"help_en.pdf";
    if (OpenWithShell(english)) {
        return;
    }
    const UnicodeString message =
        FormatWithPath(hostapi::get_text(PluginHandle, "CannotOpen"), english);
    Application->MessageBox(message.c_str(), Caption().c_str(), MB_OK);
}

// The about window stands alone while it is open: the main window is hidden and does not follow
// the host's window. Whatever happens to the about window, the main window and its timer come
// back, and a failure is then reported as any other.
void TVentLumavar::BtSobreClick(TObject*) {
    const WindowWork work(*this);
    const std::weak_ptr<void> alive = Lifetime();
    RljMinimiza->SetEnabled(false);
    std::exception_ptr failure;
    try {
        VentInfo = new TVentInfo(this);
        Hide();
        VentInfo->ShowModal();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive.expired()) {
        Show();
        delete VentInfo;
        RljMinimiza->SetEnabled(true);
    }
    // Else the plug-in was unloaded during the modal show, and the about window went with its
    // owner.
    VentInfo = nullptr;
    if (failure) {
        std::rethrow_exception(failure);
    }
}
