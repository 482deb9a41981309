/*
 * Builds the about window in code: a borderless, always-on-top dialog centred on the screen, with
 * labels at fixed positions, a picture from the DLL's resources and a raised panel that serves as
 * its close button. The constructor places every control with its form text and scales the layout
 * to the screen. It then replaces the version and the captions with texts in the host's language.
 * The panel's mouse handlers lower its bevel while it is pressed and raise it on release, so it
 * looks like a button; a click on it closes the window.
 */
#include "window/SobreLumavar.h"

#include "hostapi/HostApi.h"
#include "hostapi/PluginState.h"
#include "links/FormLayout.h"
#include "platform/os/FileVersion.h"

// Set and cleared by the main window's about handler around the modal show.
TVentInfo* VentInfo = nullptr;

namespace {

// Bold is added to the form's own font styles, so any other style the form has stays.
TLabel* NewLabel(TForm* form, int left, int top, const char16_t* caption, bool bold) {
    TLabel* label = layout::PlaceLabel(form, caption, left, top);
    if (bold) {
        label->Font->SetStyle(form->Font->Style() | fsBold);
    }
    return label;
}

}  // namespace

TVentInfo::TVentInfo(TComponent* Owner) : TForm(Owner) {
    layout::DialogFrame(*this, bsNone, 564, 305, clSilver);
    FormStyle = fsStayOnTop;
    Position = poScreenCenter;

    LbNombre = NewLabel(this, 24, 24, u"LumavarDoc", true);
    LbVer = NewLabel(this, 130, 24, u"Ver", true);
    LbExplica = NewLabel(this, 24, 76, u"LbExplica", true);
    LbAutor = NewLabel(this, 24, 138, u"Author", false);
    LbKep = NewLabel(this, 123, 138, u"LumavarDoc developers", false);
    LbContacto = NewLabel(this, 24, 188, u"Contact", false);
    LbTelefPart = NewLabel(this, 123, 188, u"+00 000 000 000", false);
    LbTelefMur = NewLabel(this, 123, 206, u"+00 000 000 001", false);
    LbCorreo = NewLabel(this, 123, 224, u"help@lumavardoc.example", false);

    ImgIcono = layout::Place<TImage>(this, this, 284, 24, 256, 256);
    // The picture keeps its pixels on a screen of another resolution, in the middle of its room.
    ImgIcono->Center = true;
    TPngImage picture;
    picture.LoadFromResourceName(DllInstance, u"ICONO");
    ImgIcono->SetPicture(picture);

    PnlCerrar = layout::Place<TPanel>(this, this, 24, 256, 76, 24);
    PnlCerrar->Color = clSilver;
    PnlCerrar->ParentBackground = false;
    PnlCerrar->BevelWidth = 2;
    PnlCerrar->SetBevelOuter(bvRaised);
    PnlCerrar->TabOrder = 0;
    PnlCerrar->OnClick = [this](TObject* sender) { PnlCerrarClick(sender); };
    PnlCerrar->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                    int y) { PnlCerrarMouseDown(sender, button, shift, x, y); };
    PnlCerrar->OnMouseUp = [this](TObject* sender, TMouseButton button, TShiftState shift, int x,
                                  int y) { PnlCerrarMouseUp(sender, button, shift, x, y); };
    // Runs once every control is placed, so that all of them are scaled together.
    ScaleToScreen();

    // Without a readable version resource the label keeps its form text rather than a number
    // that the DLL does not carry.
    UnicodeString version = VersionText();
    if (!version.empty()) {
        LbVer->SetCaption(version);
    }
    LbExplica->SetCaption(LanguageText("AboutTitle"));
    LbAutor->SetCaption(LanguageText("LabelAuthor"));
    LbContacto->SetCaption(LanguageText("LabelContact"));
    PnlCerrar->SetCaption(LanguageText("BtnClose"));
    AfterConstruction();
}

TVentInfo::~TVentInfo() = default;

// Closing a modally shown form ends its ShowModal, which hands control back to the main window's
// about handler.
void TVentInfo::PnlCerrarClick(TObject*) {
    Close();
}

void TVentInfo::PnlCerrarMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    PnlCerrar->SetBevelOuter(bvLowered);
}

void TVentInfo::PnlCerrarMouseUp(TObject*, TMouseButton, TShiftState, int, int) {
    PnlCerrar->SetBevelOuter(bvRaised);
}

// Empty when the DLL's version resource cannot be read.
UnicodeString TVentInfo::VersionText() {
    std::optional<os::FixedFileVersion> version = os::FileVersion(DllInstance);
    if (!version) {
        return UnicodeString();
    }
    // "%d.%d.%d": major, minor and third part; the build number is not shown.
    return IntToStr(version->dwFileVersionMS >> 16) + u"." +
           IntToStr(version->dwFileVersionMS & 0xFFFF) + u"." +
           IntToStr(version->dwFileVersionLS >> 16);
}
