#pragma once

#include <string>
#include <string_view>

#include "ifc/IfcModel.h"

namespace ifctest {

// A STEP file around `data`: five lines of header, so the data's first line is line 6.
inline std::string IfcFile(std::string_view data, std::string_view schema = "IFC4") {
    return "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('" + std::string(schema) +
           "'));\nENDSEC;\nDATA;\n" + std::string(data) + "\nENDSEC;\nEND-ISO-10303-21;\n";
}

// An instance of a shown type with a name and nothing else.
inline std::string Shown(int id, std::string_view type, std::string_view name) {
    return "#" + std::to_string(id) + "=" + std::string(type) + "('g" + std::to_string(id) +
           "',$,'" + std::string(name) + "',$,$,$,$,$);\n";
}

inline std::string Fixture(std::string_view name) {
    return std::string(LUMAVAR_FIXTURE_DIR) + "/ifc/" + std::string(name);
}

inline std::u16string Wide(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace ifctest
