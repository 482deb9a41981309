#pragma once

#include <vector>

#include "platform/rtl/IniFile.h"

// What tests/fixtures/ini/quirks.ini reads as by the system's profile rules: one table for the
// native ini and for the system's own functions under Wine.
namespace ini_quirks {

// The file's section names, in file order.
inline std::vector<UnicodeString> Sections(const TIniFile& ini) {
    TStringList list;
    ini.ReadSections(list);
    std::vector<UnicodeString> names;
    for (int i = 0; i < list.Count(); ++i) {
        names.push_back(list[i]);
    }
    return names;
}

struct Case {
    const char16_t* section;
    const char16_t* key;
    const char16_t* expected;  // "<default>" when the default comes back
};

inline const std::vector<const char16_t*>& ExpectedSections() {
    static const std::vector<const char16_t*> sections{u"Dup",  u"dup", u"Padded",
                                                       u"Tail", u"K",   u"Latin1"};
    return sections;
}

inline const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {u"Dup", u"k", u"first"},
        {u"DUP", u"K", u"first"},
        {u"dup", u"k2", u"<default>"},
        {u" Dup ", u"  k ", u"first"},
        {u"Dup", u"Spaced Key", u"spaced value"},
        {u"Dup", u";comment", u"not special"},
        {u"Dup", u"noequals", u"<default>"},
        {u"Dup", u"quoted", u"  q  "},
        {u"Dup", u"single", u"x"},
        {u"Dup", u"half", u"\"abc"},
        {u"Dup", u"empty", u""},
        {u"Dup", u"missing", u"<default>"},
        {u"Padded", u"p", u"1"},
        {u"Tail", u"t", u"1"},
        {u"Open", u"o", u"<default>"},
        {u"", u"e", u"<default>"},
        {u"", u"orphan", u"before"},
        {u"K", u"k", u"upper"},
        {u"Latin1", u"name", u"Caf\u00E9 \u20AC \u0081"},
    };
    return cases;
}

}  // namespace ini_quirks
