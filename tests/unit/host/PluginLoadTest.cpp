/*
 * Drives the plug-in's load export against the recording host of HostFixture. Each test checks the
 * order of host calls, the texts and button ids passed to the host, and the two PNG images written
 * under the common application data folder. SetUp resets the headless UI driver and the OS
 * services, then sets the module file name and the data folder. It runs the DLL entry point and
 * get_plugin_info before any load, and scripts the host's language and texts. A test then calls
 * Load, which runs on_plugin_load with handle 7. It reads host.Calls, the settings folder and the
 * shown messages; helpers pick out the load_texts paths or the first call of a function.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "host/Exports.h"
#include "host/HostCallbacks.h"
#include "platform/os/portable/SystemStandIn.h"
#include "platform/rtl/FileSystem.h"
#include "platform/ui/PngImage.h"
#include "support/HostFixture.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
namespace drv = ui::headless;

// The language files are looked for in this folder, which sits beside the module path that SetUp
// gives the OS services.
const std::u16string kData = u"C:\\Viewer\\Plugins\\LumavarDocData\\";

class PluginLoad : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        drv::Reset();
        os::standin::ResetServices();
        os::standin::SetModuleFileName(u"C:\\Viewer\\Plugins\\LumavarDoc.dll");
        os::standin::SetCommonAppDataFolder(FromUtf8(appData.Path().string()));
        // The entry point runs before any export, as a loader would run it; 1 is the
        // process-attach reason of a Windows DLL entry point.
        DllEntryPoint(&module_, 1, nullptr);
        PluginInfo info{};
        // The plug-in info is asked for before the load, as a host does. Later tests read
        // PluginInfoCopy and change its fields.
        get_plugin_info(&info);
        host.Texts["DLLDescript"] = u"Document manager";
        // Only the Spanish file loads, so a load with the language "es" stops after its first
        // load_texts call.
        host.LoadTexts = [](const std::u16string& path) { return path == kData + u"lang.es"; };
        host.Language = u"es";
    }
    // The module name and data folder set for this suite must not carry over into other suites.
    void TearDown() override { os::standin::ResetServices(); }

    // Handle 7 is compared with the handle of every recorded host call. Only the address of
    // window_ matters: it is compared with HostWindow.
    void Load() { on_plugin_load(7, nullptr, &window_); }

    // An empty name gives the settings folder itself. The folder is named after the plug-in, under
    // the common application data folder.
    fs::path Settings(const std::string& name = "") const {
        return appData.Path() / "LumavarDoc" / name;
    }
    // The path is built with backslashes, as the plug-in passes it to the host, so that it can be
    // compared with a call's text exactly.
    std::u16string SettingsFile(const std::string& name) const {
        return FromUtf8(appData.Path().string()) + u"\\LumavarDoc\\" + FromUtf8(name);
    }
    // Collects the first text of each load_texts call, in call order.
    std::vector<std::u16string> LoadTextsPaths() const {
        std::vector<std::u16string> paths;
        for (const hostkit::HostCall& call : host.Calls) {
            if (call.Function == "load_texts") {
                paths.push_back(call.Texts.at(0));
            }
        }
        return paths;
    }
    // Returns the first recorded call of that name. It throws when there is none, so gtest reports
    // a failure instead of reading a missing element.
    const hostkit::HostCall& Call(const std::string& function) const {
        for (const hostkit::HostCall& call : host.Calls) {
            if (call.Function == function) {
                return call;
            }
        }
        throw std::logic_error("no call of " + function);
    }

    // This folder is given to the OS services as the common application data folder, so every
    // image is written inside it.
    TempFolder appData;
    int module_ = 0;
    int window_ = 0;
};

// Decoding the written file shows that it is a PNG and gives its size.
TPngImage ReadPng(const fs::path& file) {
    TPngImage png;
    png.LoadFromBytes(ReadFileBytes(FromUtf8(file.string())));
    return png;
}

TEST_F(PluginLoad, CallsTheHostInItsOrderAndWritesBothImages) {
    Load();

    // Texts come first, then the button and its two images, and the model and selection hooks come
    // last.
    std::vector<std::string> expected = {
        "get_language",           "load_texts",      "get_text",
        "create_button",          "set_button_text", "set_button_image",
        "set_button_small_image", "on_model_load",   "on_selection_change"};
    EXPECT_EQ(host.CallNames(), expected);
    for (const hostkit::HostCall& call : host.Calls) {
        EXPECT_EQ(call.Handle, 7) << call.Function;
    }
    // The handle and the host window are kept in globals for the later callbacks.
    EXPECT_EQ(PluginHandle, 7);
    EXPECT_EQ(HostWindow, &window_);

    // Spanish loads, so English is never tried.
    EXPECT_EQ(LoadTextsPaths(), std::vector<std::u16string>{kData + u"lang.es"});
    EXPECT_EQ(Call("get_text").Key, "DLLDescript");
    // The host's own text, not a copy.
    EXPECT_EQ(PluginInfoCopy.Description, host.Texts["DLLDescript"].c_str());

    // create_button is given 0 and ShowMainWindow as the click callback.
    const hostkit::HostCall& create = Call("create_button");
    EXPECT_EQ(create.Numbers, std::vector<std::int64_t>{0});
    EXPECT_EQ(create.Buffer, reinterpret_cast<const void*>(&ShowMainWindow));
    const hostkit::HostCall& text = Call("set_button_text");
    // 42 is the id that create_button gives back in this host kit. Each later button call must
    // pass it on.
    EXPECT_EQ(text.Numbers, std::vector<std::int64_t>{42});
    EXPECT_EQ(text.Texts, (std::vector<std::u16string>{u"LumavarDoc", u"Document manager"}));
    EXPECT_EQ(text.Buffer, host.Texts["DLLDescript"].c_str());
    EXPECT_EQ(Call("set_button_image").Numbers, std::vector<std::int64_t>{42});
    EXPECT_EQ(Call("set_button_image").Texts.at(0), SettingsFile("LumavarDoc.png"));
    EXPECT_EQ(Call("set_button_small_image").Numbers, std::vector<std::int64_t>{42});
    EXPECT_EQ(Call("set_button_small_image").Texts.at(0), SettingsFile("LumavarDocSmall.png"));
    EXPECT_EQ(host.ModelLoadedCallback, &OnModelLoaded);
    EXPECT_EQ(host.SelectionChangedCallback, &OnSelectionChanged);

    // The large image is 32 by 32 and the small one is 16 by 16.
    TPngImage large = ReadPng(Settings("LumavarDoc.png"));
    EXPECT_EQ(large.Width(), 32);
    EXPECT_EQ(large.Height(), 32);
    TPngImage little = ReadPng(Settings("LumavarDocSmall.png"));
    EXPECT_EQ(little.Width(), 16);
    EXPECT_EQ(little.Height(), 16);
    EXPECT_TRUE(drv::ShownMessages().empty());
}

// The host's set_button_text written out by hand, not made from the table of host functions as
// the host kit's is: a swap of the two texts in the table would cancel out against the kit.
struct HandWrittenButtonText {
    static void LUMAVAR_CALL SetButtonText(std::int32_t, ButtonId, const char16_t* first,
                                           const char16_t* second) {
        First = first != nullptr ? first : u"<none>";
        Second = second != nullptr ? second : u"<none>";
    }
    // Static members let a capture-less function that the host calls hand the texts back to the
    // test.
    static inline std::u16string First;
    static inline std::u16string Second;
};

TEST_F(PluginLoad, TheButtonsFirstTextIsTheNameAndItsSecondTheDescription) {
    // Only this entry is replaced after SetUp bound the table; every other host function stays the
    // kit's.
    HostApi.set_button_text = &HandWrittenButtonText::SetButtonText;
    Load();
    EXPECT_EQ(HandWrittenButtonText::First, u"LumavarDoc");
    EXPECT_EQ(HandWrittenButtonText::Second, u"Document manager");
}

TEST_F(PluginLoad, TriesTheHostsLanguageThenEnglishOnlyWhenThatFails) {
    struct Case {
        std::optional<std::u16string> code;
        std::vector<std::u16string> loads;  // the files that the host can load
        std::vector<std::u16string> tried;
    };
    // For example, with "es" and only lang.en loadable, lang.es is tried, fails, and lang.en
    // follows. A missing code and an empty code both give the file name "lang.". When no file
    // loads, both files are still tried, once each.
    std::vector<Case> cases = {
        {u"es", {u"lang.es", u"lang.en"}, {u"lang.es"}},
        {u"es", {u"lang.en"}, {u"lang.es", u"lang.en"}},
        {std::nullopt, {u"lang.en"}, {u"lang.", u"lang.en"}},
        {u"", {u"lang.en"}, {u"lang.", u"lang.en"}},
        {u"pt-BR", {}, {u"lang.pt-BR", u"lang.en"}},
    };
    for (const Case& c : cases) {
        host.ClearCalls();
        host.Language = c.code;
        // The lambda holds c by reference, which is safe because it is used only by this round's
        // Load.
        host.LoadTexts = [&c](const std::u16string& path) {
            for (const std::u16string& name : c.loads) {
                if (path == kData + name) {
                    return true;
                }
            }
            return false;
        };
        Load();
        std::vector<std::u16string> tried;
        for (const std::u16string& name : c.tried) {
            tried.push_back(kData + name);
        }
        EXPECT_EQ(LoadTextsPaths(), tried) << ToUtf8(c.code.value_or(u"<none>"));
        // The calls are cleared each round, so exactly one on_selection_change shows that this
        // round's load reached its end.
        EXPECT_EQ(host.CountOf("on_selection_change"), 1) << "the load goes on";
    }
}

TEST_F(PluginLoad, WithoutTextsTheButtonGetsTheNameAndNoDescription) {
    host.Texts.clear();
    host.LoadTexts = nullptr;
    Load();
    EXPECT_EQ(LoadTextsPaths().size(), 2u);
    EXPECT_EQ(PluginInfoCopy.Description, nullptr);
    EXPECT_EQ(Call("set_button_text").Texts,
              (std::vector<std::u16string>{u"LumavarDoc", u"<none>"}));
    EXPECT_EQ(host.CountOf("on_selection_change"), 1);
}

TEST_F(PluginLoad, KeepsAnExistingFolderAndReplacesOlderImages) {
    fs::create_directories(Settings());
    std::ofstream(Settings("LumavarDoc.ini")) << "[History1]\n";
    std::ofstream(Settings("LumavarDoc.png")) << "an older picture";
    // This file is longer than the new image, so any stale bytes left after the new image would
    // break the decode below.
    std::ofstream(Settings("LumavarDocSmall.png")) << "an older, longer picture than the new one";
    Load();
    EXPECT_TRUE(fs::exists(Settings("LumavarDoc.ini")));
    EXPECT_EQ(ReadPng(Settings("LumavarDoc.png")).Width(), 32);
    EXPECT_EQ(ReadPng(Settings("LumavarDocSmall.png")).Width(), 16);

    // A second load writes them again.
    fs::remove(Settings("LumavarDoc.png"));
    // The removed image is written again by the second load.
    Load();
    EXPECT_TRUE(fs::exists(Settings("LumavarDoc.png")));
}

TEST_F(PluginLoad, TheFolderFollowsThePluginNameWhileTheImageNamesStay) {
    // The folder and the button's first text both follow the name, while the image file names stay
    // fixed.
    PluginInfoCopy.Name = u"Renamed";
    Load();
    fs::path folder = appData.Path() / "Renamed";
    EXPECT_TRUE(fs::exists(folder / "LumavarDoc.png"));
    EXPECT_TRUE(fs::exists(folder / "LumavarDocSmall.png"));
    EXPECT_FALSE(fs::exists(Settings()));
    EXPECT_EQ(Call("set_button_text").Texts.at(0), u"Renamed");
    EXPECT_EQ(Call("set_button_image").Texts.at(0),
              FromUtf8(appData.Path().string()) + u"\\Renamed\\LumavarDoc.png");
}

TEST_F(PluginLoad, AHostThatLacksFunctionsStillGetsALoadedPlugin) {
    host.Lack("create_button");
    host.Lack("get_language");
    host.Lack("load_texts");
    // Unbinding and binding again makes the plug-in see the functions that are now lacking.
    UnbindHostApiForTesting();
    BindHostApi();
    Load();
    // Button id 0 goes to the three button calls.
    EXPECT_EQ(Call("set_button_text").Numbers, std::vector<std::int64_t>{0});
    EXPECT_EQ(Call("set_button_image").Numbers, std::vector<std::int64_t>{0});
    EXPECT_EQ(Call("set_button_small_image").Numbers, std::vector<std::int64_t>{0});
    EXPECT_EQ(host.CountOf("on_selection_change"), 1);

    for (const char* function :
         {"get_text", "set_button_text", "set_button_image", "set_button_small_image",
          "on_model_load", "on_selection_change"}) {
        host.Lack(function);
    }
    UnbindHostApiForTesting();
    BindHostApi();
    host.ClearCalls();
    Load();
    // With every host function lacking, the load makes no host call at all but still writes both
    // images and shows no message.
    EXPECT_TRUE(host.Calls.empty());
    EXPECT_TRUE(fs::exists(Settings("LumavarDocSmall.png")));
    EXPECT_TRUE(drv::ShownMessages().empty());
}

// Each failure ends the load at its step with one message that names the file.
TEST_F(PluginLoad, AnImageThatCannotBeWrittenEndsTheLoadThere) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& root)> arrange;  // root of the settings
        std::string lastCall;
        std::string failingFile;
    };
    // lastCall is the final host call before the failing step. When the small image cannot be
    // written, the large one was already set, so set_button_image is the last call.
    std::vector<Case> cases = {
        {"the settings folder cannot be created",
         [](const fs::path& root) {
             os::standin::SetCommonAppDataFolder(FromUtf8((root / "absent").string()));
         },
         "set_button_text", "LumavarDoc.png"},
        {"a folder in the place of the large image",
         [](const fs::path& root) { fs::create_directories(root / "LumavarDoc/LumavarDoc.png"); },
         "set_button_text", "LumavarDoc.png"},
        {"a folder in the place of the small image",
         [](const fs::path& root) {
             fs::create_directories(root / "LumavarDoc/LumavarDocSmall.png");
         },
         "set_button_image", "LumavarDocSmall.png"},
        {"a large image resource that is no PNG",
         [](const fs::path&) {
             drv::AddResource(u"LOGOTIPO", {'n', 'o', 't'});
         },
         "set_button_text", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts with no settings folder, no shown messages and no calls, so one case's
        // folder or message cannot reach the next.
        fs::remove_all(Settings());
        drv::Reset();
        host.ClearCalls();
        c.arrange(appData.Path());
        Load();
        EXPECT_EQ(host.CallNames().back(), c.lastCall);
        EXPECT_EQ(host.CountOf("on_model_load"), 0);
        EXPECT_EQ(host.CountOf("on_selection_change"), 0);
        // is_regular_file is used because in one case a folder stands at this path.
        EXPECT_FALSE(fs::is_regular_file(Settings("LumavarDocSmall.png")));
        ASSERT_EQ(drv::ShownMessages().size(), 1u);
        EXPECT_NE(ToUtf8(drv::ShownMessages()[0].Text).find(c.failingFile), std::string::npos)
            << ToUtf8(drv::ShownMessages()[0].Text);
        // The first case points the data folder elsewhere, so it is set back before the next
        // round.
        os::standin::SetCommonAppDataFolder(FromUtf8(appData.Path().string()));
    }
}

// Without a common application data folder there is nowhere for the images: the button goes
// without them, and the plug-in still hears of model loads and selections.
TEST_F(PluginLoad, WithoutACommonDataFolderTheImagesAreSkippedAndTheLoadGoesOn) {
    os::standin::SetCommonAppDataFolder(u"");
    Load();
    std::vector<std::string> expected = {"get_language",       "load_texts",      "get_text",
                                         "create_button",      "set_button_text", "on_model_load",
                                         "on_selection_change"};
    EXPECT_EQ(host.CallNames(), expected);
    // No settings folder is made at the filesystem root from the empty folder path.
    EXPECT_FALSE(fs::exists("/LumavarDoc"));
    EXPECT_TRUE(drv::ShownMessages().empty());
}

}  // namespace
