#pragma once

#include <functional>

#include "platform/rtl/UnicodeString.h"
#include "platform/ui/Types.h"

// A font description. Its owner hears of every change through OnChange.
class TFont {
public:
    TFont() = default;
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    const UnicodeString& Name() const { return name_; }
    int Height() const { return height_; }
    TFontStyles Style() const { return style_; }
    TColor Color() const { return color_; }

    void SetName(const UnicodeString& name);
    void SetHeight(int height);
    void SetStyle(TFontStyles style);
    void SetColor(TColor color);
    // Takes every attribute of the other font; raises one change.
    void Assign(const TFont& other);

    // The system's font object for this description; it lives until the program ends.
    FontHandle Handle() const;

    std::function<void()> OnChange;

private:
    void Changed();

    UnicodeString name_ = u"Tahoma";
    int height_ = -11;
    TFontStyles style_ = 0;
    TColor color_ = clWindowText;
};
