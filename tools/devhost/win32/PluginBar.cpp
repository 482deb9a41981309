/*
 * Keeps a toolbar and a menu in step with the plug-in's buttons. Create adds the fixed Open button
 * and a separator, and records how many images come before the plug-in's. ShowButtons then removes
 * the buttons it added last time from both the toolbar and the menu, and adds each new button to
 * each, with command ids counting up from kFirstPluginButton. labels_ and tooltips_ hold the
 * strings shown, and Tooltip looks a command's text up by its offset from kFirstPluginButton.
 */
#include "win32/PluginBar.h"

#include <commctrl.h>
#include <shellapi.h>

#include "hostkit/win32/WideText.h"
#include "win32/Commands.h"
#include "win32/PngBitmap.h"

namespace devhost {
namespace {

constexpr int kLargeImage = 32;
constexpr int kSmallImage = 16;

// The button refers to text through a pointer, so the caller keeps text alive at least until the
// button is added.
TBBUTTON TextButton(int command, const std::wstring& text, int image) {
    TBBUTTON button{};
    button.iBitmap = image;
    button.idCommand = command;
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = BTNS_BUTTON | BTNS_AUTOSIZE;
    button.iString = reinterpret_cast<INT_PTR>(text.c_str());
    return button;
}

// The system's open-folder picture, or none where the system has no stock icons.
int AddOpenIcon(HIMAGELIST images) {
    SHSTOCKICONINFO stock{};
    stock.cbSize = sizeof stock;
    if (FAILED(SHGetStockIconInfo(SIID_FOLDEROPEN, SHGSI_ICON | SHGSI_LARGEICON, &stock)) ||
        stock.hIcon == nullptr) {
        return I_IMAGENONE;
    }
    // The image list keeps its own copy of the icon, so the stock icon is destroyed straight away.
    int image = ImageList_AddIcon(images, stock.hIcon);
    DestroyIcon(stock.hIcon);
    return image < 0 ? I_IMAGENONE : image;
}

}  // namespace

void PluginBar::Create(HWND parent, int id, HMENU pluginMenu) {
    menu_ = pluginMenu;
    toolbar_ = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"",
                               WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_TOP, 0,
                               0, 0, 0, parent, reinterpret_cast<HMENU>(INT_PTR{id}),
                               GetModuleHandleW(nullptr), nullptr);
    // This must come before any buttons are added, so that the toolbar knows the TBBUTTON layout.
    SendMessageW(toolbar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // The images are 32 pixels square; the list starts with room for 2 and grows by 4.
    images_.reset(ImageList_Create(kLargeImage, kLargeImage, ILC_COLOR32 | ILC_MASK, 2, 4));
    SendMessageW(toolbar_, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images_.get()));
    static const std::wstring open = L"Open IFC model\u2026";
    TBBUTTON buttons[2] = {TextButton(command::kOpenModel, open, AddOpenIcon(images_.get())),
                           TBBUTTON{}};
    // The second entry becomes the separator between Open and the plug-in's buttons, so plug-in
    // buttons start at toolbar index 2.
    buttons[1].fsStyle = BTNS_SEP;
    SendMessageW(toolbar_, TB_ADDBUTTONSW, 2, reinterpret_cast<LPARAM>(buttons));
    SendMessageW(toolbar_, TB_AUTOSIZE, 0, 0);
    // This is 0 or 1, depending on whether the Open icon could be added; the plug-in's images
    // start here.
    firstPluginImage_ = ImageList_GetImageCount(images_.get());
}

void PluginBar::ShowButtons(const std::vector<hostkit::Button>& buttons) {
    // Deletes from the last-added button backwards so that each index stays valid. With three
    // shown, toolbar indices 4, 3 and 2 and menu positions 2, 1 and 0 are removed.
    for (; shownButtons_ > 0; --shownButtons_) {
        SendMessageW(toolbar_, TB_DELETEBUTTON, 2 + shownButtons_ - 1, 0);
        DeleteMenu(menu_, static_cast<UINT>(shownButtons_ - 1), MF_BYPOSITION);
    }
    // Image 0 may be the Open button's; the plug-in's pictures follow it.
    while (ImageList_GetImageCount(images_.get()) > firstPluginImage_) {
        ImageList_Remove(images_.get(), firstPluginImage_);
    }
    // Clearing menuImages_ releases the old menu bitmaps only after the menu items using them were
    // deleted above.
    menuImages_.clear();
    labels_.clear();
    tooltips_.clear();
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    COLORREF menuColor = GetSysColor(COLOR_MENU);
    // Buttons beyond the reserved range of command ids are dropped.
    int limit = command::kLastPluginButton - command::kFirstPluginButton + 1;
    for (std::size_t i = 0; i < buttons.size() && static_cast<int>(i) < limit; ++i) {
        const hostkit::Button& button = buttons[i];
        int image = I_IMAGENONE;
        // A picture that cannot be loaded leaves the toolbar button with text only.
        if (UniqueBitmap large =
                LoadPngBitmap(hostkit::Wide(button.ImagePath), kLargeImage, face)) {
            image = ImageList_Add(images_.get(), large.get(), nullptr);
        }
        labels_.push_back(hostkit::Wide(button.FirstText));
        tooltips_.push_back(hostkit::Wide(button.SecondText));
        int command = command::kFirstPluginButton + static_cast<int>(i);
        TBBUTTON item = TextButton(command, labels_.back(), image);
        SendMessageW(toolbar_, TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&item));

        // The menu entry shows the label, then a dash and the tooltip when there is one: label
        // "Export" with tooltip "Save as CSV" gives "Export – Save as CSV".
        std::wstring menuText = labels_.back();
        if (!tooltips_.back().empty()) {
            menuText += L" \u2013 " + tooltips_.back();
        }
        MENUITEMINFOW entry{};
        entry.cbSize = sizeof entry;
        entry.fMask = MIIM_ID | MIIM_STRING;
        entry.wID = static_cast<UINT>(command);
        entry.dwTypeData = menuText.data();
        // The menu item refers to its bitmap without owning it, so the bitmap is held in
        // menuImages_ for as long as the item exists.
        menuImages_.push_back(
            LoadPngBitmap(hostkit::Wide(button.SmallImagePath), kSmallImage, menuColor));
        if (menuImages_.back()) {
            entry.fMask |= MIIM_BITMAP;
            entry.hbmpItem = menuImages_.back().get();
        }
        // Inserted at position i, so the plug-in's items lead the menu in button order.
        InsertMenuItemW(menu_, static_cast<UINT>(i), TRUE, &entry);
        ++shownButtons_;
    }
    SendMessageW(toolbar_, TB_AUTOSIZE, 0, 0);
}

bool PluginBar::Tooltip(int command, std::wstring& text) const {
    std::size_t index = static_cast<std::size_t>(command - command::kFirstPluginButton);
    // Commands below the range make the subtraction negative and the cast wrap around; the first
    // test rejects them before index is used.
    if (command < command::kFirstPluginButton || index >= tooltips_.size()) {
        return false;
    }
    text = tooltips_[index];
    return true;
}

}  // namespace devhost
