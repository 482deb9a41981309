/*
 * Checks ui::MulDiv rounding, and how ScaleToScreen rescales a form built at 96 dots per inch to
 * the resolution set by SetPixelsPerInch. Sample holds the kinds of control found in the plug-in's
 * forms. The tests compare bounds, fonts, constraints and grid sizes with each edge scaled on its
 * own by MulDiv. They then resize the window to check that anchors work from the scaled places.
 */
#include <climits>

#include "UiFixture.h"
#include "platform/ui/MulDiv.h"

namespace {

namespace drv = ui::headless;

struct MulDivCase {
    int number, numerator, denominator, expected;
};

TEST(MulDiv, RoundsToTheNearestWithHalvesAwayFromZeroAndGivesMinusOneWhereItCannot) {
    // Halves round away from zero, with the sign taken from all three operands: 305 * 144 / 96 =
    // 457.5 gives 458, and -11 * 144 / 96 = -16.5 gives -17. A zero denominator or a result beyond
    // int gives -1. INT_MAX * 144 / 144 still gives INT_MAX, so the product is held wider than
    // int.
    const MulDivCase cases[] = {
        {640, 144, 96, 960},
        {305, 144, 96, 458},
        {305, 120, 96, 381},
        {382, 120, 96, 478},
        {-11, 144, 96, -17},
        {-11, 120, 96, -14},
        {150, 120, 96, 188},
        {5, 3, 2, 8},
        {-5, 3, 2, -8},
        {5, -3, 2, -8},
        {5, 3, -2, -8},
        {-5, -3, -2, -8},
        {7, 1, 3, 2},
        {0, 144, 96, 0},
        {13, 96, 144, 9},
        {1, 1, 0, -1},
        {INT_MAX, 2, 1, -1},
        {INT_MAX, 144, 144, INT_MAX},
        {-INT_MAX, 1, 1, -INT_MAX},
    };
    for (const MulDivCase& c : cases) {
        EXPECT_EQ(ui::MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
    }
}

// Each edge scaled on its own, as the framework scales a control's place.
TRect Scaled(const TRect& r, int ppi) {
    return TRect{ui::MulDiv(r.Left, ppi, 96), ui::MulDiv(r.Top, ppi, 96),
                 ui::MulDiv(r.Right, ppi, 96), ui::MulDiv(r.Bottom, ppi, 96)};
}

// A sizable form with the kinds of control that the plug-in's forms hold, at 96 dots per inch.
struct Sample : TForm {
    Sample() : TForm(nullptr) {
        SetBorderStyle(bsSizeToolWin);
        SetClientSize(640, 382);
        SetConstraints({648, 408});
        Bar = new TPanel(this);
        Bar->SetParent(this);
        Bar->SetHeight(54);
        Bar->SetAlign(alTop);
        BarButton = new TBitBtn(this);
        BarButton->SetParent(Bar);
        BarButton->SetBounds(120, 0, 120, 54);
        Value = new TLabel(this);
        Value->SetParent(this);
        Value->SetAlignment(taRightJustify);
        Value->SetCaption(u"value");
        // The label's right edge starts at 632, 8 pixels in from the 640 client width.
        Value->SetBounds(632 - Value->Width(), 62, Value->Width(), Value->Height());
        Value->Anchors = akTop | akRight;
        Bold = new TLabel(this);
        Bold->SetParent(this);
        Bold->SetBounds(24, 90, 0, 13);
        Bold->Font->SetStyle(fsBold);
        Bold->SetCaption(u"Bold");
        Right = new TButton(this);
        Right->SetParent(this);
        Right->SetBounds(456, 87, 84, 24);
        Right->Anchors = akTop | akRight;
        Grid = new TStringGrid(this);
        Grid->SetParent(this);
        Grid->SetBounds(8, 146, 624, 220);
        Grid->Anchors = akLeft | akTop | akRight | akBottom;
        Grid->SetColCount(4);
        Grid->SetDefaultColWidth(150);
        Grid->SetColWidths(3, 101);
    }
    TPanel* Bar;
    TBitBtn* BarButton;
    TLabel* Value;
    TLabel* Bold;
    TButton* Right;
    TStringGrid* Grid;
};

class Scaling : public UiTest {};

TEST_F(Scaling, AFormScalesWhatItWasBuiltWithAndItsAnchorsWorkOnTheScaledPlaces) {
    drv::SetPixelsPerInch(144);
    Sample form;
    form.ScaleToScreen();
    form.Show();

    EXPECT_EQ(form.PixelsPerInch, 144);
    // At 144 every length grows by 1.5: 640 becomes 960, 382 becomes 573, the 648 by 408 minimum
    // becomes 972 by 612, and font height -11 becomes -17.
    EXPECT_EQ(form.ClientWidth(), 960);
    EXPECT_EQ(form.ClientHeight(), 573);
    EXPECT_EQ(form.Constraints().MinWidth, 972);
    EXPECT_EQ(form.Constraints().MinHeight, 612);
    EXPECT_EQ(form.Font->Height(), -17);
    EXPECT_EQ(form.Bold->Font->Height(), -17);
    EXPECT_EQ(form.Bold->Font->Style(), TFontStyles{fsBold});
    EXPECT_EQ(form.Value->Font->Height(), -17) << "a label with the form's font takes the new one";
    // The top bar keeps the full width and its height of 54 becomes 81. The button inside it
    // scales to 180..360 across and 0..81 down.
    EXPECT_EQ(form.Bar->BoundsRect(), (TRect{0, 0, 960, 81}));
    EXPECT_EQ(form.BarButton->BoundsRect(), (TRect{180, 0, 360, 81}));
    EXPECT_EQ(form.Right->BoundsRect(), Scaled({456, 87, 540, 111}, 144));
    EXPECT_EQ(form.Grid->BoundsRect(), Scaled({8, 146, 632, 366}, 144));
    EXPECT_EQ(form.Value->BoundsRect().Right, 948) << "its text still ends 8 scaled pixels short";
    EXPECT_EQ(form.Value->Top(), 93);
    EXPECT_EQ(form.Bold->BoundsRect().Left, 36);
    EXPECT_EQ(form.Grid->DefaultColWidth(), 225);
    EXPECT_EQ(form.Grid->ColWidths(0), 225);
    EXPECT_EQ(form.Grid->ColWidths(3), 152) << "101 * 1.5 = 151.5";
    EXPECT_EQ(form.Grid->DefaultRowHeight(), 36);

    // The user widens and heightens the window: the anchored controls follow from there.
    ASSERT_TRUE(drv::ResizeForm(form, form.Width() + 30, form.Height() + 20));
    const TRect right = Scaled({456, 87, 540, 111}, 144);
    EXPECT_EQ(form.Right->BoundsRect(),
              (TRect{right.Left + 30, right.Top, right.Right + 30, right.Bottom}));
    EXPECT_EQ(form.Value->BoundsRect().Right, 978);
    const TRect grid = Scaled({8, 146, 632, 366}, 144);
    EXPECT_EQ(form.Grid->BoundsRect(),
              (TRect{grid.Left, grid.Top, grid.Right + 30, grid.Bottom + 20}));
    EXPECT_EQ(form.Bar->Width(), 990);
}

TEST_F(Scaling, AtTheFormsOwnResolutionNothingChangesAndAFormScalesOnce) {
    for (int ppi : {96, 120}) {
        drv::SetPixelsPerInch(ppi);
        Sample form;
        const TRect before = form.BoundsRect();
        const TRect button = form.Right->BoundsRect();
        form.ScaleToScreen();
        // The second call must change nothing, so the checks against a single scaling also show
        // that a form scales only once.
        form.ScaleToScreen();
        EXPECT_EQ(form.PixelsPerInch, ppi);
        // At 120, 640 becomes 800, and font height -11 becomes -13.75, rounded to -14.
        EXPECT_EQ(form.ClientWidth(), ui::MulDiv(640, ppi, 96)) << ppi;
        EXPECT_EQ(form.Right->BoundsRect(), Scaled(button, ppi)) << ppi;
        EXPECT_EQ(form.Font->Height(), ui::MulDiv(-11, ppi, 96)) << ppi;
        if (ppi == 96) {
            EXPECT_EQ(form.BoundsRect(), before);
        }
    }
}

TEST_F(Scaling, ConstraintsThatAskForMoreRoomMoveTheAnchoredControlsAsAResizeWould) {
    // At 100 dots per inch the frame of a sizable tool window grows less than the form: its
    // borders stay 8 pixels wide.
    drv::SetPixelsPerInch(100);
    TForm form(nullptr);
    form.SetBorderStyle(bsSizeToolWin);
    // The client width of 632 scales to 658 and the frame stays 16 wide, giving 674. The minimum
    // of 648 scales to 675, so the form is raised to 675 and its client to 659.
    form.SetClientSize(632, 375);
    form.SetConstraints({648, 408});
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->SetBounds(500, 10, 100, 20);
    button->Anchors = akTop | akRight;
    form.ScaleToScreen();
    EXPECT_EQ(form.Width(), 675) << "658 (632 scaled) + 16 is below the scaled minimum";
    EXPECT_EQ(form.ClientWidth(), 659);
    // The button scales edge by edge to 521..625 across and 10..31 down. It then moves 1 to the
    // right with the extra client pixel, as a resize would move it.
    EXPECT_EQ(button->BoundsRect(), (TRect{522, 10, 626, 31}));
}

}  // namespace
