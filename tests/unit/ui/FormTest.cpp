/*
 * Exercises the headless form layer through scripted answers and simulated input. It covers the
 * modal result for each way a dialog closes, EAbort when the application terminates, close actions
 * and queued releases, and timers that fire inside nested modal loops. It also checks recorded
 * file dialogs and message boxes, and layout rules for constraints, anchors, auto-sized labels,
 * fonts, ownership and panel mouse events. A modal show runs only while a handler registered with
 * AnswerModalForm drives it, and that handler must close the form before it returns.
 */
#include <memory>

#include "UiFixture.h"
#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Errors.h"

namespace {

namespace drv = ui::headless;

// A dialog as the column chooser builds it.
struct Dialog : TForm {
    // Enter reaches Ok as the default button and Esc reaches Cancel. Each button's ModalResult
    // becomes the value that ShowModal returns.
    explicit Dialog(TComponent* owner) : TForm(owner) {
        SetBorderStyle(bsDialog);
        SetClientSize(448, 176);
        Position = poDesktopCenter;
        Ok = new TButton(this);
        Ok->SetParent(this);
        Ok->SetDefault(true);
        Ok->ModalResult = mrOk;
        Cancel = new TButton(this);
        Cancel->SetParent(this);
        Cancel->Cancel = true;
        Cancel->ModalResult = mrCancel;
        AfterConstruction();
    }
    TButton* Ok;
    TButton* Cancel;
};

class FormTest : public UiTest {};

TEST_F(FormTest, ShowModalGivesOkOrCancelByEveryRoad) {
    struct Case {
        const char* road;
        std::function<void(Dialog&)> act;
        TModalResult expected;
    };
    // The close box and Close both end with mrCancel, the same as the Cancel button and Esc.
    const std::vector<Case> cases = {
        {"OK button", [](Dialog& d) { drv::Click(*d.Ok); }, mrOk},
        {"Enter", [](Dialog& d) { drv::PressEnter(d); }, mrOk},
        {"Cancel button", [](Dialog& d) { drv::Click(*d.Cancel); }, mrCancel},
        {"Esc", [](Dialog& d) { drv::PressEscape(d); }, mrCancel},
        {"close box", [](Dialog& d) { drv::CloseBox(d); }, mrCancel},
        {"Close", [](Dialog& d) { d.Close(); }, mrCancel},
    };
    for (const Case& c : cases) {
        Dialog dialog(nullptr);
        bool shownInside = false;
        // The answer runs while ShowModal is inside its loop, so the form is already visible and
        // modal when it is checked here.
        drv::AnswerModalForm([&](TForm& form) {
            shownInside = form.Visible() && form.Modal();
            c.act(dialog);
        });
        EXPECT_EQ(dialog.ShowModal(), c.expected) << c.road;
        EXPECT_TRUE(shownInside) << c.road;
        EXPECT_FALSE(dialog.Visible()) << c.road;
    }
}

// The event that waited goes no further; a start after the termination does not change that.
TEST_F(FormTest, ShowModalRaisesEAbortWhenTheApplicationTerminatesBeforeOrDuringTheShow) {
    struct Case {
        const char* when;
        bool before;
        std::function<void()> during;
    };
    // The first case registers no answer, because ShowModal throws before the show starts.
    const std::vector<Case> cases = {
        {"before", true, {}},
        {"during", false, [] { Application->Terminate(); }},
        {"during, then started again", false,
         [] {
             Application->Terminate();
             Application->Restart();
         }},
    };
    for (const Case& c : cases) {
        Dialog dialog(nullptr);
        bool shown = false;
        if (c.before) {
            Application->Terminate();
        } else {
            drv::AnswerModalForm([&](TForm&) {
                shown = true;
                c.during();
            });
        }
        EXPECT_THROW(dialog.ShowModal(), EAbort) << c.when;
        EXPECT_EQ(shown, !c.before) << c.when;
        EXPECT_FALSE(dialog.Visible()) << c.when;
        // Restart brings the application back so that the next case, and later tests, can show
        // forms.
        Application->Restart();
    }
}

TEST_F(FormTest, ADisabledDefaultButtonLeavesTheDialogOpen) {
    Dialog dialog(nullptr);
    dialog.Ok->SetEnabled(false);
    int closes = 0;
    // Only the Esc press closes the dialog, so OnClose runs once and sees the default caHide
    // action.
    dialog.OnClose = [&](TObject*, TCloseAction& action) {
        ++closes;
        EXPECT_EQ(action, caHide);
    };
    drv::AnswerModalForm([&](TForm& form) {
        // Neither Enter nor a click reaches the disabled default button, and both report false.
        EXPECT_FALSE(drv::PressEnter(form));
        EXPECT_FALSE(drv::Click(*dialog.Ok));
        drv::PressEscape(form);
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(closes, 1);
}

TEST_F(FormTest, AModalShowWithoutAScriptedAnswerIsATestError) {
    Dialog dialog(nullptr);
    // Without an answer the show fails with logic_error and leaves the dialog hidden.
    EXPECT_THROW(dialog.ShowModal(), std::logic_error);
    EXPECT_FALSE(dialog.Visible());
    // An answer that returns without closing the form is also an error.
    drv::AnswerModalForm([](TForm&) {});
    EXPECT_THROW(dialog.ShowModal(), std::logic_error) << "still open after its answer";
}

TEST_F(FormTest, CloseWithCaFreeFreesTheFormFromTheMessageLoop) {
    bool destroyed = false;
    struct Main : TForm {
        explicit Main(bool& flag) : TForm(nullptr), destroyed(flag) {}
        ~Main() override { destroyed = true; }
        bool& destroyed;
    };
    auto* main = new Main(destroyed);
    // caFree does not delete the form inside the close. The release waits in the queue until
    // ProcessMessages runs it.
    main->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    main->Show();
    EXPECT_TRUE(drv::CloseBox(*main));
    EXPECT_FALSE(destroyed) << "the release is queued";
    EXPECT_EQ(drv::PendingReleases(), 1);
    drv::ProcessMessages();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(drv::PendingReleases(), 0);
}

TEST_F(FormTest, AFormDeletedBeforeItsQueuedReleaseIsNotFreedTwice) {
    // Deleting the form drops its queued release, so ProcessMessages afterwards has nothing to
    // free.
    auto* form = new TForm(nullptr);
    form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    form->Show();
    form->Close();
    delete form;
    EXPECT_EQ(drv::PendingReleases(), 0);
    drv::ProcessMessages();
}

TEST_F(FormTest, CloseHidesByDefaultAndCaNoneKeepsTheFormOpen) {
    TForm form(nullptr);
    form.Show();
    form.Close();
    EXPECT_FALSE(form.Visible());
    form.Show();
    // caNone cancels the close, so the form stays visible.
    form.OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
    form.Close();
    EXPECT_TRUE(form.Visible());
}

TEST_F(FormTest, TimersTickInsideEveryNestedModalLoop) {
    TForm owner(nullptr);
    auto* timer = new TTimer(&owner);
    timer->SetInterval(100);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) { ++ticks; };

    // Each scripted answer fires the timer once while its loop runs. The message box, the file
    // dialog, the modal form and the box nested inside it give four ticks.
    drv::AnswerMessageBox(IDOK, [] { drv::FireTimers(); });
    Application->MessageBox(u"text", u"caption", MB_OK);
    // A nullopt answer cancels the file dialog, so Execute returns false.
    drv::AnswerFileDialog(std::nullopt, [] { drv::FireTimers(); });
    TOpenDialog dialog(nullptr);
    EXPECT_FALSE(dialog.Execute());
    Dialog modal(nullptr);
    drv::AnswerModalForm([&](TForm& form) {
        drv::FireTimers();
        // A message box inside the modal form is a loop inside a loop.
        drv::AnswerMessageBox(IDOK, [] { drv::FireTimers(); });
        Application->MessageBox(u"nested", u"caption", MB_OK);
        drv::PressEscape(form);
    });
    modal.ShowModal();
    EXPECT_EQ(ticks, 4);

    timer->SetEnabled(false);
    // A disabled timer does not fire on its own, and FireTimers gives zero while the only timer is
    // disabled.
    EXPECT_FALSE(drv::FireTimer(*timer));
    EXPECT_EQ(drv::FireTimers(), 0);
    timer->SetEnabled(true);
    EXPECT_TRUE(drv::FireTimer(*timer));
    delete timer;
    EXPECT_EQ(drv::FireTimers(), 0) << "a deleted timer is gone from the loop";
}

TEST_F(FormTest, TheFileDialogAndMessageBoxesAreRecordedAndAnswered) {
    TOpenDialog dialog(nullptr);
    dialog.Filter = u"Workbooks|*.xls;*.xlsx";
    dialog.DefaultExt = u"xls";
    dialog.InitialDir = u"C:\\models";
    // The scripted name becomes FileName. Each shown dialog is recorded with its InitialDir and
    // the parent handle passed to Execute.
    drv::AnswerFileDialog(UnicodeString(u"C:\\models\\links.xlsx"));
    EXPECT_TRUE(dialog.Execute(reinterpret_cast<WindowHandle>(0x1234)));
    EXPECT_EQ(dialog.FileName, u"C:\\models\\links.xlsx");
    ASSERT_EQ(drv::ShownFileDialogs().size(), 1u);
    EXPECT_EQ(drv::ShownFileDialogs()[0].InitialDir, u"C:\\models");
    EXPECT_EQ(drv::ShownFileDialogs()[0].Parent, reinterpret_cast<WindowHandle>(0x1234));

    drv::AnswerMessageBox(IDCANCEL);
    EXPECT_EQ(Application->MessageBox(u"Sure?", u"LumavarDoc", MB_OK), IDCANCEL);
    // Only the first box had a scripted answer. The unscripted second box returns IDOK, and both
    // boxes are recorded in order.
    EXPECT_EQ(Application->MessageBox(u"Again", u"LumavarDoc", MB_OK), IDOK);
    ASSERT_EQ(drv::ShownMessages().size(), 2u);
    EXPECT_EQ(drv::ShownMessages()[1].Text, u"Again");
    EXPECT_EQ(drv::ShownMessages()[1].Caption, u"LumavarDoc");
}

TEST_F(FormTest, ConstraintsAndPositionPlaceTheForm) {
    TForm form(nullptr);
    form.SetBorderStyle(bsSizeToolWin);
    form.SetClientSize(640, 382);
    // With the client size set, the outer width adds the left and right frame thickness of the
    // border style.
    TRect frame = form.FrameThickness();
    EXPECT_EQ(form.Width(), 640 + frame.Left + frame.Right);
    form.SetConstraints({648, 408});
    // Bounds of 0 by 0 are raised to the 648 by 408 minimum, while the left edge is kept as given.
    form.SetBounds(10, 20, 0, 0);
    EXPECT_EQ(form.Width(), 648);
    EXPECT_EQ(form.Height(), 408);
    EXPECT_EQ(form.Left(), 10);

    Dialog centred(nullptr);
    centred.Show();
    // poDesktopCenter places the dialog at half the leftover screen space on each axis, truncated
    // by integer division.
    EXPECT_EQ(centred.Left(), (Screen->Width() - centred.Width()) / 2);
    EXPECT_EQ(centred.Top(), (Screen->Height() - centred.Height()) / 2);
    drv::SetWorkArea(TRect{0, 0, 1920, 1040});
    EXPECT_EQ(Screen->WorkAreaWidth(), 1920);
    EXPECT_EQ(Screen->WorkAreaHeight(), 1040);
}

TEST_F(FormTest, SetFocusNeedsAVisibleEnabledForm) {
    TForm form(nullptr);
    // A form that was never shown refuses focus with EInvalidOperation.
    EXPECT_THROW(form.SetFocus(), EInvalidOperation);
    form.Show();
    form.SetWindowState(wsNormal);
    EXPECT_NO_THROW(form.SetFocus());
    EXPECT_TRUE(form.Active());
    form.Hide();
    EXPECT_FALSE(form.Active());
}

TEST_F(FormTest, RightAlignedAutoSizedLabelsKeepTheirRightEdge) {
    TForm form(nullptr);
    form.SetClientSize(640, 382);
    auto* value = new TLabel(&form);
    value->SetParent(&form);
    value->SetAlignment(taRightJustify);
    value->Anchors = akTop | akRight;
    value->SetCaption(u"-");
    // The label is placed so that its right edge sits at 632. With taRightJustify and auto size,
    // each new caption resizes it to the measured text width and keeps that edge.
    value->SetLeft(632 - value->Width());
    value->SetTop(62);
    EXPECT_EQ(value->Left() + value->Width(), 632);

    value->SetCaption(u"a much longer model name.ifc");
    EXPECT_EQ(value->Left() + value->Width(), 632);
    EXPECT_EQ(value->Width(), ui::backend::MeasureText(*value->Font, value->Caption()).Width);
    value->SetCaption(u"x");
    EXPECT_EQ(value->Left() + value->Width(), 632);

    auto* left = new TLabel(&form);
    left->SetParent(&form);
    left->SetBounds(8, 62, 10, 13);
    left->SetCaption(u"Model:");
    EXPECT_EQ(left->Left(), 8);

    auto* fixed = new TLabel(&form);
    fixed->SetParent(&form);
    // With AutoSize off, the label keeps its set width of 50 whatever its caption.
    fixed->SetAutoSize(false);
    fixed->SetBounds(582, 118, 50, 19);
    fixed->SetCaption(u"12345678901234567890");
    EXPECT_EQ(fixed->Width(), 50);

    form.SetClientWidth(740);  // anchored to the right: it moves with the edge
    // Widening the client by 100 moves the right-anchored label's edge from 632 to 732, while the
    // label with no anchors set stays at 8.
    EXPECT_EQ(value->Left() + value->Width(), 732);
    EXPECT_EQ(left->Left(), 8);
}

TEST_F(FormTest, BoldLabelsMeasureWiderAndTakeTheFormsFont) {
    TForm form(nullptr);
    form.Font->SetHeight(-11);
    auto* plain = new TLabel(&form);
    plain->SetParent(&form);
    plain->SetCaption(u"LumavarDoc");
    auto* bold = new TLabel(&form);
    bold->SetParent(&form);
    // Setting a style on the label's own font turns ParentFont off. A later change of the form's
    // font name then reaches the plain label but not the bold one.
    bold->Font->SetStyle(fsBold);
    bold->SetCaption(u"LumavarDoc");
    EXPECT_GT(bold->Width(), plain->Width());
    EXPECT_FALSE(bold->ParentFont());
    form.Font->SetName(u"Arial");
    EXPECT_EQ(plain->Font->Name(), u"Arial");
    EXPECT_EQ(bold->Font->Name(), u"Tahoma");
}

TEST_F(FormTest, OwnersDeleteWhatTheyOwnAndATopPanelSpansTheForm) {
    auto form = std::make_unique<TForm>(nullptr);
    form->SetClientSize(640, 382);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    panel->SetHeight(54);
    // alTop stretches the panel across the top of the client area, and it keeps following when the
    // client width changes.
    panel->SetAlign(alTop);
    auto* button = new TBitBtn(form.get());
    button->SetParent(panel);
    button->SetBounds(120, 0, 120, 54);
    new TTimer(form.get());
    EXPECT_EQ(panel->Width(), 640);
    EXPECT_EQ(panel->Top(), 0);
    form->SetClientWidth(700);
    EXPECT_EQ(panel->Width(), 700);
    // The three owned components are the panel, the button and the timer. Deleting the button
    // removes it from both its owner and its parent panel.
    EXPECT_EQ(form->ComponentCount(), 3);
    delete button;
    EXPECT_EQ(form->ComponentCount(), 2);
    EXPECT_EQ(panel->ControlCount(), 0);
    form.reset();  // the panel and the timer go with it (sanitizers check the rest)
}

TEST_F(FormTest, PanelMouseEventsComeWithAClick) {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    form.Show();
    std::vector<std::string> events;
    panel->OnMouseDown = [&](TObject*, TMouseButton b, TShiftState, int, int) {
        events.push_back(b == mbLeft ? "down" : "right down");
        panel->SetBevelOuter(bvLowered);
    };
    panel->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) {
        events.push_back("up");
        panel->SetBevelOuter(bvRaised);
    };
    panel->OnClick = [&](TObject*) { events.push_back("click"); };
    // A left click gives down, up and click in that order. The right press and release give no
    // click.
    drv::Click(*panel);
    drv::MouseDown(*panel, mbRight, 3, 3);
    EXPECT_EQ(panel->BevelOuter(), bvLowered);
    drv::MouseUp(*panel, mbRight, 3, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "click", "right down", "up"}));
    EXPECT_EQ(panel->BevelOuter(), bvRaised);
}

}  // namespace
