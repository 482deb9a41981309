/*
 * Checks that the main window, the column chooser and the about window are built scaled at 96, 120
 * and 144 dots per inch. Each test reads its Resolution parameter, which holds the exact client
 * sizes, smallest size, font height and grid sizes for that resolution, and compares the built
 * form against them. Control positions go through ExpectScaled. It scales each place designed at
 * 96 dots per inch with MulDiv, compares only the edges the control's Fit names, and also checks
 * the control's font height. SetUp sets the headless resolution before any form exists, so every
 * form a test builds sees it.
 */
#include <memory>
#include <vector>

#include "links/DlgColumnas.h"
#include "links/HeaderWorkbook.h"
#include "platform/ui/MulDiv.h"
#include "window/MainWindowFixture.h"
#include "window/SobreLumavar.h"

namespace {

namespace drv = ui::headless;

// What the three forms are at one screen resolution: the form's font height, the client areas,
// the main window's smallest size, the grid's row height and column width. At 120 dots per inch
// 382, 150 and 305 scale to halves, at 144 -11 and 305 do: halves round away from zero.
struct Resolution {
    int ppi;
    int font;
    TSize mainClient;
    TSize mainSmallest;
    TSize chooserClient;
    TSize aboutClient;
    int rowHeight;
    int colWidth;
};

// Lets test output name a parameter by its resolution alone, such as "120 dpi", instead of
// printing the whole structure.
void PrintTo(const Resolution& r, std::ostream* out) {
    *out << r.ppi << " dpi";
}

// How a control's place is checked: a label sized to its text keeps the edges that hold it.
enum class Fit { Whole, LeftTop, RightTop };

// One control to check: the name reported on a failure, the control, its rectangle at design size
// and which of its edges are compared.
struct Placed {
    const char* name;
    const TControl* control;
    TRect designed;  // at 96 dots per inch
    Fit fit;
};

class FormScaling : public MainWindowTest, public ::testing::WithParamInterface<Resolution> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The chooser's and the about window's captions are added to the fixture's texts here,
        // each mapped by KeyText to its key in angle brackets.
        for (const char* key :
             {"SelColsDlg", "ChooseCol", "ColTxt", "ColDoc", "ColType", "BtnOk", "BtnCancel",
              "AboutTitle", "LabelAuthor", "LabelContact", "BtnClose"}) {
            host.Texts[key] = KeyText(key);
        }
        // This must come before Open or any form constructor, or the forms would be built at the
        // previous resolution.
        drv::SetPixelsPerInch(GetParam().ppi);
    }

    // Rounds as MulDiv does, halves away from zero: 582 at 120 dots per inch is 727.5 and gives
    // 728, and 118 gives 147.5 and so 148.
    int Scaled(int pixels) const { return ui::MulDiv(pixels, GetParam().ppi, 96); }

    // Each designed rectangle is scaled corner by corner. Labels sized to their text have Left
    // equal to Right in the tables, so only their fit's two edges mean anything. For example,
    // ValIfc {632, 62, 632, 62} at 144 dots per inch checks Right 948 and Top 93.
    void ExpectScaled(const std::vector<Placed>& controls) const {
        for (const Placed& p : controls) {
            const TRect want{Scaled(p.designed.Left), Scaled(p.designed.Top),
                             Scaled(p.designed.Right), Scaled(p.designed.Bottom)};
            const TRect got = p.control->BoundsRect();
            switch (p.fit) {
                case Fit::Whole:
                    EXPECT_EQ(got, want) << p.name;
                    break;
                case Fit::LeftTop:
                    EXPECT_EQ(got.Left, want.Left) << p.name;
                    EXPECT_EQ(got.Top, want.Top) << p.name;
                    break;
                case Fit::RightTop:
                    EXPECT_EQ(got.Right, want.Right) << p.name;
                    EXPECT_EQ(got.Top, want.Top) << p.name;
                    break;
            }
            // This is checked whatever the fit: every listed control must carry the form's scaled
            // font.
            EXPECT_EQ(p.control->Font->Height(), GetParam().font) << p.name;
        }
    }
};

TEST_P(FormScaling, TheMainWindowScalesItsPlacesSizesConstraintsAndFonts) {
    const Resolution& r = GetParam();
    TVentLumavar& w = Open();
    // Built at its scaled client size, then placed by that size and given the smallest one.
    const TRect frame = w.FrameThickness();
    const int builtWidth = r.mainClient.Width + frame.Left + frame.Right;
    const int builtHeight = r.mainClient.Height + frame.Top + frame.Bottom;
    EXPECT_EQ(w.BoundsRect(),
              (TRect{1280 - builtWidth, 984 - builtHeight, 1280 - builtWidth + r.mainSmallest.Width,
                     984 - builtHeight + r.mainSmallest.Height}));
    EXPECT_EQ(w.Constraints().MinWidth, r.mainSmallest.Width);
    EXPECT_EQ(w.Constraints().MinHeight, r.mainSmallest.Height);
    EXPECT_EQ(w.Font->Height(), r.font);
    // The grid starts as the scaled client width less the scaled margin: at 120 dots per inch 790
    // - 10 = 780, at 144 948 - 12 = 936.
    EXPECT_EQ(Probe().InitialGridWidth(), Scaled(632) - Scaled(8));
    // The slack is that width less four scaled columns: 780 - 4 * 188 = 28 at 120 dots per inch,
    // 624 - 4 * 150 = 24 at 96.
    EXPECT_EQ(Probe().GridSlack(), Scaled(632) - Scaled(8) - 4 * r.colWidth);
    EXPECT_EQ(w.GrdDocs->DefaultRowHeight(), r.rowHeight);
    EXPECT_EQ(w.GrdDocs->DefaultColWidth(), r.colWidth);
    for (int col = 0; col < 4; ++col) {
        EXPECT_EQ(w.GrdDocs->ColWidths(col), r.colWidth) << col;
    }
    for (TBitBtn* button : {w.BtCerrar, w.BtExcel, w.BtTodoParte, w.BtSobre, w.BtAyuda}) {
        EXPECT_EQ(button->Glyph().Width(), 32) << "a glyph keeps its pixels";
    }

    // All-documents mode moves the feature column's scaled width and gives it back.
    w.BtTodoParte->Click();
    // In all-documents mode column 0 is hidden and its width is added to column 2. The second
    // click gives it back exactly.
    EXPECT_EQ(w.GrdDocs->ColWidths(0), 0);
    EXPECT_EQ(w.GrdDocs->ColWidths(2), 2 * r.colWidth);
    w.BtTodoParte->Click();
    EXPECT_EQ(w.GrdDocs->ColWidths(0), r.colWidth);
    EXPECT_EQ(w.GrdDocs->ColWidths(2), r.colWidth);

    // Back at the scaled client size, the anchored controls stand at their scaled places.
    w.SetClientSize(r.mainClient.Width, r.mainClient.Height);
    EXPECT_EQ(w.ClientWidth(), r.mainClient.Width);
    ExpectScaled({
        {"LbIfc", w.LbIfc, {8, 62, 8, 62}, Fit::LeftTop},
        {"ValIfc", w.ValIfc, {632, 62, 632, 62}, Fit::RightTop},
        {"LbExcel", w.LbExcel, {8, 90, 8, 90}, Fit::LeftTop},
        {"ValExcel", w.ValExcel, {632, 90, 632, 90}, Fit::RightTop},
        {"LbEntSelec", w.LbEntSelec, {8, 118, 8, 118}, Fit::LeftTop},
        {"ValEntSelec", w.ValEntSelec, {582, 118, 632, 137}, Fit::Whole},
        {"PnlBotones", w.PnlBotones, {0, 0, 640, 54}, Fit::Whole},
        {"BtCerrar", w.BtCerrar, {0, 0, 120, 54}, Fit::Whole},
        {"BtExcel", w.BtExcel, {120, 0, 240, 54}, Fit::Whole},
        {"BtTodoParte", w.BtTodoParte, {240, 0, 360, 54}, Fit::Whole},
        {"BtSobre", w.BtSobre, {360, 0, 480, 54}, Fit::Whole},
        {"BtAyuda", w.BtAyuda, {480, 0, 600, 54}, Fit::Whole},
        {"GrdDocs", w.GrdDocs, {8, 146, 632, 366}, Fit::Whole},
    });
}

TEST_P(FormScaling, TheColumnChooserScalesItsPlacesSizesAndFonts) {
    const Resolution& r = GetParam();
    // A workbook with two header cells, so the chooser has columns to list.
    const std::string book = WriteHeaderWorkbook((files.Path() / "h.xlsx").string(), {"A", "B"});
    // The chooser is built directly with the workbook path rather than through the main window.
    auto d = std::make_unique<TEligeCol>(nullptr, FromUtf8(book).c_str(), nullptr);
    EXPECT_EQ(d->ClientWidth(), r.chooserClient.Width);
    EXPECT_EQ(d->ClientHeight(), r.chooserClient.Height);
    EXPECT_EQ(d->Font->Height(), r.font);
    ExpectScaled({
        {"LbEligeCol", d->LbEligeCol, {8, 8, 440, 27}, Fit::Whole},
        {"LbColTxt", d->LbColTxt, {8, 39, 8, 39}, Fit::LeftTop},
        {"LBColDoc", d->LBColDoc, {8, 75, 8, 75}, Fit::LeftTop},
        {"LBColTip", d->LBColTip, {8, 111, 8, 111}, Fit::LeftTop},
        {"CBColTxt", d->CBColTxt, {158, 36, 440, 57}, Fit::Whole},
        {"CBColDoc", d->CBColDoc, {158, 72, 440, 93}, Fit::Whole},
        {"CBColTip", d->CBColTip, {158, 108, 440, 129}, Fit::Whole},
        {"BtAceptar", d->BtAceptar, {145, 144, 221, 168}, Fit::Whole},
        {"BtCancelar", d->BtCancelar, {227, 144, 303, 168}, Fit::Whole},
    });
}

TEST_P(FormScaling, TheAboutWindowScalesItsPlacesSizesAndFontsAndKeepsItsPicture) {
    const Resolution& r = GetParam();
    auto about = std::make_unique<TVentInfo>(nullptr);
    // The about window has no frame, so its outer bounds must equal the scaled client size.
    EXPECT_EQ(about->BoundsRect().Width(), r.aboutClient.Width) << "no frame";
    EXPECT_EQ(about->BoundsRect().Height(), r.aboutClient.Height);
    EXPECT_EQ(about->Font->Height(), r.font);
    ExpectScaled({
        {"LbNombre", about->LbNombre, {24, 24, 24, 24}, Fit::LeftTop},
        {"LbVer", about->LbVer, {130, 24, 130, 24}, Fit::LeftTop},
        {"LbExplica", about->LbExplica, {24, 76, 24, 76}, Fit::LeftTop},
        {"LbAutor", about->LbAutor, {24, 138, 24, 138}, Fit::LeftTop},
        {"LbKep", about->LbKep, {123, 138, 123, 138}, Fit::LeftTop},
        {"LbContacto", about->LbContacto, {24, 188, 24, 188}, Fit::LeftTop},
        {"LbTelefPart", about->LbTelefPart, {123, 188, 123, 188}, Fit::LeftTop},
        {"LbTelefMur", about->LbTelefMur, {123, 206, 123, 206}, Fit::LeftTop},
        {"LbCorreo", about->LbCorreo, {123, 224, 123, 224}, Fit::LeftTop},
        {"ImgIcono", about->ImgIcono, {284, 24, 540, 280}, Fit::Whole},
        {"PnlCerrar", about->PnlCerrar, {24, 256, 100, 280}, Fit::Whole},
    });
    // The three top labels keep their bold style after scaling.
    for (const TLabel* bold : {about->LbNombre, about->LbVer, about->LbExplica}) {
        EXPECT_EQ(bold->Font->Style(), TFontStyles{fsBold});
    }
    // The picture stays 256 by 256 pixels while ImgIcono's box scales with resolution (384 at 144
    // dots per inch). Center keeps the picture in the middle of the box.
    EXPECT_EQ(about->ImgIcono->Picture().Width(), 256);
    EXPECT_EQ(about->ImgIcono->Picture().Height(), 256);
    EXPECT_TRUE(about->ImgIcono->Center);
}

// The third argument names the instances 96dpi, 120dpi and 144dpi after the resolution.
INSTANTIATE_TEST_SUITE_P(
    Screens, FormScaling,
    ::testing::Values(Resolution{96, -11, {640, 382}, {648, 408}, {448, 176}, {564, 305}, 24, 150},
                      Resolution{120, -14, {800, 478}, {810, 510}, {560, 220}, {705, 381}, 30, 188},
                      Resolution{
                          144, -17, {960, 573}, {972, 612}, {672, 264}, {846, 458}, 36, 225}),
    [](const auto& param) { return std::to_string(param.param.ppi) + "dpi"; });

}  // namespace
