/*
 * Declares the window peers for labels, buttons, combo boxes, panels and images. Each is a
 * WindowPeer bound to one framework control and receives that control's changes through Update.
 * Label, button and combo peers take messages through Reflected, which returns a bool and writes
 * an LRESULT into its out-parameter. Panel and image peers handle their own window messages
 * through Message.
 */
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/win32/GdiHandles.h"
#include "platform/ui/win32/WindowPeer.h"

namespace ui::win32 {

class LabelWindow final : public WindowPeer {
public:
    explicit LabelWindow(TLabel& label);
    bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    void Update(ui::backend::Change what) override;

private:
    // Owned by the peer and deleted with DeleteObject when the peer is destroyed.
    win::UniqueGdiObject brush_;
};

class ButtonWindow final : public WindowPeer {
public:
    // CreatePeer passes true for a TBitBtn and false for a plain TButton.
    ButtonWindow(TButton& button, bool ownerDrawn);
    bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    void Update(ui::backend::Change what) override;

private:
    DWORD Style() const;
    void Draw(const DRAWITEMSTRUCT& item);
    bool ownerDrawn_;
};

class ComboWindow final : public WindowPeer {
public:
    explicit ComboWindow(TComboBox& combo);
    bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    void Update(ui::backend::Change what) override;
};

// A panel of class "LumavarPanel": its colour, a bevel and a centred caption.
class PanelWindow final : public WindowPeer {
public:
    explicit PanelWindow(TPanel& panel);

protected:
    void Update(ui::backend::Change what) override;
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();
    // Starts false for every new panel.
    bool pressed_ = false;
};

// A picture of class "LumavarImage".
class ImageWindow final : public WindowPeer {
public:
    explicit ImageWindow(TImage& image);

protected:
    void Update(ui::backend::Change what) override;
    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace ui::win32
