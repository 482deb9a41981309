#pragma once

#include "platform/ui/Ui.h"

// The about window: the plug-in's name and version, a description, the maker and a picture,
// with a panel that serves as its close button. Shown modally by the main window's about button.
class TVentInfo : public TForm {
public:
    TLabel* LbNombre = nullptr;
    TLabel* LbVer = nullptr;
    TLabel* LbExplica = nullptr;
    TLabel* LbAutor = nullptr;
    TLabel* LbKep = nullptr;
    TLabel* LbContacto = nullptr;
    TLabel* LbTelefPart = nullptr;
    TLabel* LbTelefMur = nullptr;
    TLabel* LbCorreo = nullptr;
    TImage* ImgIcono = nullptr;
    TPanel* PnlCerrar = nullptr;

    explicit TVentInfo(TComponent* Owner);
    ~TVentInfo() override;

    void PnlCerrarClick(TObject* Sender);
    void PnlCerrarMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PnlCerrarMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    // "major.minor.release" of the DLL's own numeric file version.
    UnicodeString VersionText();
};

extern TVentInfo* VentInfo;
