#include "host/Boundary.h"
#include "host/Exports.h"
#include "host/HostCallbacks.h"
#include "hostapi/HostApi.h"
#include "hostapi/PluginState.h"
#include "platform/ui/Application.h"
#include "platform/ui/PngImage.h"

namespace {

// The host's language first; English only when the host could not load that file.
void LoadLanguageTexts() {
    UnicodeString path =
        DataFolderPath + u"lang." + TextOrEmpty(hostapi::get_language(PluginHandle));
    if (!hostapi::load_texts(PluginHandle, path.c_str())) {
        UnicodeString english = DataFolderPath + u"lang.en";
        hostapi::load_texts(PluginHandle, english.c_str());
    }
}

// Written anew at every load, so that a new version of the DLL brings its own pictures.
UnicodeString WriteButtonImage(const UnicodeString& folder, const char16_t* resource,
                               const char16_t* fileName) {
    UnicodeString path = folder + fileName;
    TPngImage image;
    image.LoadFromResourceName(DllInstance, resource);
    image.SaveToFile(path);
    return path;
}

// An error that the platform raises ends the load at its step; the boundary reports it.
void LoadPlugin(std::int32_t handle, WindowHandle hostWindow) {
    // An unload before, without the DLL being freed, ended every modal wait for good.
    Application->Restart();
    PluginHandle = handle;
    HostWindow = hostWindow;
    LoadLanguageTexts();
    // The host keeps its language texts alive until the unload, so the pointer is kept as is.
    PluginInfoCopy.Description = hostapi::get_text(PluginHandle, "DLLDescript");
    ButtonId button = hostapi::create_button(PluginHandle, 0, ShowMainWindow);
    hostapi::set_button_text(PluginHandle, button, PluginInfoCopy.Name, PluginInfoCopy.Description);

    // Without a common application data folder nothing is written rather than a folder put at
    // the root of whatever drive is current; the button then has no pictures.
    UnicodeString folder = SettingsFolder();
    if (!folder.empty()) {
        folder += u"\\";
        UnicodeString large = WriteButtonImage(folder, u"LOGOTIPO", u"LumavarDoc.png");
        hostapi::set_button_image(PluginHandle, button, large.c_str());
        UnicodeString little = WriteButtonImage(folder, u"MINILOGO", u"LumavarDocSmall.png");
        hostapi::set_button_small_image(PluginHandle, button, little.c_str());
    }

    hostapi::on_model_load(PluginHandle, OnModelLoaded);
    hostapi::on_selection_change(PluginHandle, OnSelectionChanged);
}

}  // namespace

extern "C" {

void LUMAVAR_CALL on_plugin_load(std::int32_t handle, void*, WindowHandle hostWindow) {
    AtHostBoundary([&] { LoadPlugin(handle, hostWindow); });
}

}  // extern "C"
