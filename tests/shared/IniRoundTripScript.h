#pragma once

#include <climits>

#include "platform/rtl/IniFile.h"

// The writes that make tests/fixtures/ini/written-by-*.ini: the same in the native test and in
// the Windows end-to-end test, so that each build's file can be compared with the other's.
inline void WriteRoundTripScript(TIniFile& ini) {
    ini.WriteString(u"History1", u"Ifc", u"C:\\Proyectos\\Edificio Ñandú\\模型 A.ifc");
    ini.WriteString(u"History1", u"Excel", u"D:\\Документы\\связи €.xlsx");
    ini.WriteInteger(u"History1", u"Value", 0);
    ini.WriteInteger(u"History1", u"Doc", 3);
    ini.WriteInteger(u"History1", u"Type", 12);
    ini.WriteString(u"History2", u"Ifc", u"\\\\server\\share\\plan \U0001F3D7.ifc");
    ini.WriteString(u"History2", u"Excel", u"");
    ini.WriteInteger(u"History2", u"Value", INT_MAX);
    ini.WriteInteger(u"History2", u"Doc", INT_MIN);
    ini.WriteString(u"Other", u"note", u"kept");
    ini.WriteInteger(u"History1", u"Value", 1);
}
