/*
 * Covers the help button and the about window. Help cases write chosen help files into a temporary
 * data folder and set the host's language. They then compare the files the shell is asked to open,
 * in order, and the one message shown. About tests script the modal about window's answer. They
 * check that the main window hides and its timer stops while that window is open, and that both
 * come back afterwards, also when building or showing it throws.
 */
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/os/WindowsConstants.h"
#include "window/MainWindowFixture.h"
#include "window/SobreLumavar.h"

namespace {

namespace drv = ui::headless;

// --- Help ---------------------------------------------------------------------------------

struct HelpCase {
    const char* name;
    std::optional<std::u16string> language;
    std::vector<std::string> present;  // help files in the data folder
    std::vector<std::string> tried;    // files the shell is asked to open, in order
    bool message;                      // the one "CannotOpen" message, naming the English file
};

// Lets test output name a help case by its name alone.
void PrintTo(const HelpCase& c, std::ostream* out) {
    *out << c.name;
}

class Help : public MainWindowTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(Help, OpensTheHostsLanguageThenEnglishThenSaysWhichFileItCouldNotOpen) {
    TempFolder data;
    // The trailing backslash lets file names be appended directly.
    DataFolderPath = WinPath(data.Path().string()) + u"\\";
    for (const std::string& file : GetParam().present) {
        // Only whether the file exists matters here; its content is just a PDF header.
        data.Write(file, "%PDF-1.4\n");
    }
    host.Language = GetParam().language;
    TVentLumavar& w = Open();

    ASSERT_TRUE(drv::Click(*w.BtAyuda));

    std::vector<UnicodeString> tried;
    for (const os::standin::ShellCall& call : os::standin::ShellCalls()) {
        EXPECT_EQ(call.owner, w.Handle());
        tried.push_back(call.file);
    }
    std::vector<UnicodeString> expected;
    for (const std::string& file : GetParam().tried) {
        // Expected tries are full paths: the data folder followed by the file name.
        expected.push_back(DataFolderPath + FromUtf8(file));
    }
    EXPECT_EQ(tried, expected);
    const auto& shown = drv::ShownMessages();
    ASSERT_EQ(shown.size(), GetParam().message ? 1u : 0u);
    if (GetParam().message) {
        // The language text is a format for the path alone; its other "%" signs are left as
        // they are.
        EXPECT_EQ(shown[0].Text, u"Cannot open " + DataFolderPath + u"help_en.pdf (100% sure, %d)");
        EXPECT_EQ(shown[0].Caption, u"Document manager");
        EXPECT_EQ(shown[0].Flags, static_cast<unsigned>(MB_OK));
    }
}

// The language code fills "help_" + code + ".pdf", so "es" gives help_es.pdf and no language gives
// help_.pdf. English is always the second try, even when it was also the first.
INSTANTIATE_TEST_SUITE_P(
    Roads, Help,
    ::testing::Values(
        HelpCase{"TheLanguagesFile", u"es", {"help_es.pdf", "help_en.pdf"}, {"help_es.pdf"}, false},
        HelpCase{
            "OnlyTheEnglishFile", u"es", {"help_en.pdf"}, {"help_es.pdf", "help_en.pdf"}, false},
        HelpCase{"NeitherFile", u"es", {}, {"help_es.pdf", "help_en.pdf"}, true},
        HelpCase{"EnglishWithoutItsFileIsTriedTwice",
                 u"en",
                 {"help_es.pdf"},
                 {"help_en.pdf", "help_en.pdf"},
                 true},
        HelpCase{"AHostWithoutALanguage",
                 std::nullopt,
                 {"help_en.pdf"},
                 {"help_.pdf", "help_en.pdf"},
                 false}),
    [](const auto& param) { return std::string(param.param.name); });

// --- About --------------------------------------------------------------------------------

class About : public MainWindowTest {};

TEST_F(About, TheMainWindowHidesAndStopsFollowingTheHostWhileTheAboutWindowIsOpen) {
    TVentLumavar& w = Open();
    // Watches each about window's lifetime across the two clicks.
    std::weak_ptr<void> firstAbout;
    for (int click = 0; click < 2; ++click) {
        // The handler runs while the about window is shown modally, before the click returns.
        drv::AnswerModalForm([&](TForm& about) {
            EXPECT_EQ(&about, VentInfo);
            EXPECT_EQ(about.Owner(), &w);
            EXPECT_FALSE(w.Visible());
            EXPECT_FALSE(w.RljMinimiza->Enabled());
            // The host's window shows: a timer that ticked would bring the main window back.
            EXPECT_FALSE(drv::FireTimer(*w.RljMinimiza));
            EXPECT_EQ(drv::FireTimers(), 0);
            if (click == 1) {
                EXPECT_TRUE(firstAbout.expired()) << "the first about window is gone";
            }
            firstAbout = about.Lifetime();
            // Closing through PnlCerrar ends the modal loop, and the about window is then
            // destroyed.
            EXPECT_TRUE(drv::Click(*static_cast<TVentInfo&>(about).PnlCerrar));
        });
        ASSERT_TRUE(drv::Click(*w.BtSobre));
        EXPECT_TRUE(w.Visible());
        EXPECT_TRUE(w.RljMinimiza->Enabled());
        // The global pointer is cleared once the window is gone.
        EXPECT_EQ(VentInfo, nullptr);
        EXPECT_TRUE(firstAbout.expired());
    }
}

struct AboutFailure {
    const char* name;
    bool whileBuilding;  // else while it is shown
};

void PrintTo(const AboutFailure& c, std::ostream* out) {
    *out << c.name;
}

class AboutRaises : public MainWindowTest, public ::testing::WithParamInterface<AboutFailure> {};

TEST_P(AboutRaises, TheMainWindowAndItsTimerComeBackAndTheErrorGoesOn) {
    TVentLumavar& w = Open();
    if (GetParam().whileBuilding) {
        // The ICONO resource is replaced by bytes the window cannot load as its picture, so
        // building the about window throws.
        drv::AddResource(u"ICONO", {'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G'});
    } else {
        drv::AnswerModalForm([](TForm&) { throw std::runtime_error("the about window failed"); });
    }

    // The error passes out of the click, and the main window must still be restored.
    EXPECT_THROW(drv::Click(*w.BtSobre), std::runtime_error);

    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(w.RljMinimiza->Enabled());
    EXPECT_EQ(VentInfo, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, AboutRaises,
                         ::testing::Values(AboutFailure{"WhileBuilding", true},
                                           AboutFailure{"WhileShown", false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
