#include <memory>

#include "platform/os/portable/SystemStandIn.h"
#include "support/HostFixture.h"
#include "window/SobreLumavar.h"

namespace {

namespace drv = ui::headless;

class AboutWindow : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // HostFixture is not a UiTest, so the headless driver is reset here by hand; otherwise
        // state from an earlier test could leak in.
        drv::Reset();
        os::standin::ResetServices();
        BindHostApi();
        // The first test checks that every host call made while building the window carries this
        // handle.
        PluginHandle = 3;
        host.Texts = {{"AboutTitle", u"Documents linked to the model"},
                      {"LabelAuthor", u"Author"},
                      {"LabelContact", u"Contact"},
                      {"BtnClose", u"Close"}};
    }
    void TearDown() override {
        drv::ProcessMessages();
        // An answer left over means a file dialog or modal show that the test scripted never
        // happened.
        EXPECT_EQ(drv::PendingAnswers(), 0);
        os::standin::ResetServices();
    }
};

TEST_F(AboutWindow, TakesItsTextsFromTheHostAndItsVersionFromTheResource) {
    // The first word packs 2 over 1 and the second packs 8055 over 25957. The expected caption
    // 2.1.8055 shows that the label takes the first three 16-bit parts and leaves out the fourth.
    os::standin::SetFileVersion(
        os::FixedFileVersion{0x00020001, (8055u << 16) | 25957u, 0x00090009, 0});
    auto about = std::make_unique<TVentInfo>(nullptr);

    EXPECT_EQ(about->LbVer->Caption(), u"2.1.8055");
    EXPECT_EQ(about->LbExplica->Caption(), u"Documents linked to the model");
    EXPECT_EQ(about->LbAutor->Caption(), u"Author");
    EXPECT_EQ(about->LbContacto->Caption(), u"Contact");
    EXPECT_EQ(about->PnlCerrar->Caption(), u"Close");
    EXPECT_EQ(about->LbNombre->Caption(), u"LumavarDoc");
    EXPECT_FALSE(about->LbKep->Caption().empty());
    EXPECT_FALSE(about->LbTelefPart->Caption().empty());
    EXPECT_FALSE(about->LbTelefMur->Caption().empty());
    EXPECT_NE(about->LbCorreo->Caption().find(u'@'), UnicodeString::npos);

    // Building the window asks for each of the four keys once, in this order, and always with the
    // plug-in's handle.
    std::vector<std::string> keys;
    for (const hostkit::HostCall& call : host.Calls) {
        EXPECT_EQ(call.Handle, 3);
        keys.push_back(call.Key);
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"AboutTitle", "LabelAuthor", "LabelContact", "BtnClose"}));
}

TEST_F(AboutWindow, WithoutTextsOrVersionTheCaptionsAreEmptyAndTheVersionKeepsItsFormText) {
    // The binding is redone after get_text is withdrawn, so the window finds the function missing
    // instead of calling it.
    host.Lack("get_text");
    UnbindHostApiForTesting();
    BindHostApi();
    os::standin::SetFileVersion(std::nullopt);
    TVentInfo about(nullptr);
    // With no version resource, the label keeps the text the form gave it rather than being
    // cleared.
    EXPECT_EQ(about.LbVer->Caption(), u"Ver");
    EXPECT_EQ(about.LbExplica->Caption(), u"");
    EXPECT_EQ(about.LbAutor->Caption(), u"");
    EXPECT_EQ(about.LbContacto->Caption(), u"");
    EXPECT_EQ(about.PnlCerrar->Caption(), u"");
}

TEST_F(AboutWindow, FollowsItsFormTable) {
    TVentInfo about(nullptr);
    EXPECT_EQ(about.BorderStyle(), bsNone);
    EXPECT_EQ(about.ClientWidth(), 564);
    EXPECT_EQ(about.ClientHeight(), 305);
    EXPECT_EQ(about.Color, clSilver);
    EXPECT_EQ(about.Font->Name(), u"Tahoma");
    EXPECT_EQ(about.Font->Height(), -11);
    EXPECT_EQ(about.FormStyle, fsStayOnTop);
    EXPECT_EQ(about.Position, poScreenCenter);

    // Each entry gives a label's expected position and whether it is bold; every label must also
    // sit directly on the form with the form's font.
    struct Place {
        TControl* control;
        int left, top;
        bool bold;
    };
    for (const Place& p : std::vector<Place>{{about.LbNombre, 24, 24, true},
                                             {about.LbVer, 130, 24, true},
                                             {about.LbExplica, 24, 76, true},
                                             {about.LbAutor, 24, 138, false},
                                             {about.LbKep, 123, 138, false},
                                             {about.LbContacto, 24, 188, false},
                                             {about.LbTelefPart, 123, 188, false},
                                             {about.LbTelefMur, 123, 206, false},
                                             {about.LbCorreo, 123, 224, false}}) {
        // Names the failing label by its caption, because the loop body is shared by all nine.
        SCOPED_TRACE(ToUtf8(p.control->Caption()));
        EXPECT_EQ(p.control->Parent(), &about);
        EXPECT_EQ(p.control->Left(), p.left);
        EXPECT_EQ(p.control->Top(), p.top);
        EXPECT_EQ((p.control->Font->Style() & fsBold) != 0, p.bold);
        EXPECT_EQ(p.control->Font->Name(), u"Tahoma");
        EXPECT_EQ(p.control->Font->Height(), -11);
    }

    // The image's bounds are 256 by 256, the same size as its picture, so it is shown unscaled.
    EXPECT_EQ(about.ImgIcono->BoundsRect(), Rect(284, 24, 540, 280));
    EXPECT_EQ(about.ImgIcono->Picture().Width(), 256);
    EXPECT_EQ(about.ImgIcono->Picture().Height(), 256);

    EXPECT_EQ(about.PnlCerrar->BoundsRect(), Rect(24, 256, 100, 280));
    EXPECT_EQ(about.PnlCerrar->Color, clSilver);
    EXPECT_FALSE(about.PnlCerrar->ParentBackground);
    EXPECT_EQ(about.PnlCerrar->BevelWidth, 2);
    EXPECT_EQ(about.PnlCerrar->BevelOuter(), bvRaised);
    EXPECT_EQ(about.PnlCerrar->TabOrder, 0);
}

TEST_F(AboutWindow, ThePanelPressesWithEitherMouseButton) {
    TVentInfo about(nullptr);
    about.Show();
    for (TMouseButton button : {mbLeft, mbRight}) {
        // Mouse down lowers the bevel and mouse up raises it again, for the right button just as
        // for the left.
        ASSERT_TRUE(drv::MouseDown(*about.PnlCerrar, button, 5, 5));
        EXPECT_EQ(about.PnlCerrar->BevelOuter(), bvLowered);
        ASSERT_TRUE(drv::MouseUp(*about.PnlCerrar, button, 5, 5));
        EXPECT_EQ(about.PnlCerrar->BevelOuter(), bvRaised);
    }
    EXPECT_TRUE(about.Visible()) << "pressing alone does not close";
}

TEST_F(AboutWindow, AClickOnThePanelEndsTheModalShow) {
    auto owner = std::make_unique<TForm>(nullptr);
    // The owner, not the test, frees the window, so a raw new is used here.
    auto* about = new TVentInfo(owner.get());
    // The weak pointer expires once the window is freed, which lets the test see it was destroyed
    // without touching it.
    std::weak_ptr<void> life = about->Lifetime();
    // The scripted answer runs once the form is shown modally and clicks the close panel. That
    // click must end ShowModal, hide the window and leave the bevel raised.
    drv::AnswerModalForm(
        [](TForm& form) { EXPECT_TRUE(drv::Click(*static_cast<TVentInfo&>(form).PnlCerrar)); });
    about->ShowModal();
    EXPECT_FALSE(about->Visible());
    EXPECT_EQ(about->PnlCerrar->BevelOuter(), bvRaised);

    // The owner frees it, with every control.
    owner.reset();
    // Freeing the owner must free the about window as well.
    EXPECT_TRUE(life.expired());
}

}  // namespace
