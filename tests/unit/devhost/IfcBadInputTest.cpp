#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "devhost/IfcText.h"
#include "ifc/IfcModel.h"
#include "ifc/ReadError.h"

namespace {

using ifctest::IfcFile;

// One bad input: a label for failure output, the text, the line the error must report (0 for the
// empty file) and a part of the expected message.
struct BadCase {
    const char* what;
    std::string text;
    std::size_t line;
    const char* message;
};

// The prefix "#1=IFCCARTESIANPOINTLIST3D(" is 3 + 23 + 1 = 27 characters, which is why the
// kept-attribute case strips it with substr(27) to set only the parentheses inside a wall.
// Nested(65) is expected to pass the 64-level limit.
std::string Nested(int depth) {
    return "#1=IFCCARTESIANPOINTLIST3D(" + std::string(static_cast<std::size_t>(depth), '(') +
           std::string(static_cast<std::size_t>(depth), ')') + ");";
}

// A wall instance around the given attribute text, used for the cases that check the four
// attributes GlobalId, OwnerHistory, Name and Description.
std::string Wall(const std::string& attributes) {
    return "#1=IFCWALL(" + attributes + ");";
}

TEST(IfcBadInput, EachFaultIsReportedWithItsLineAndWhatWasExpected) {
    const std::string header = "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC4'));\nENDSEC;\n";
    // The end of the file counts on the line where the text runs out. So a last instance followed
    // by a newline reports 7, as in "truncated before ENDSEC", and one cut without a newline
    // reports 6. A fault found only at the next token, such as the missing ';', is reported where
    // that token is.
    for (const BadCase& c : std::vector<BadCase>{
             {"empty file", "", 0, "the file is empty"},
             {"text", "Hello, world.\n", 1, "not a STEP file: expected ISO-10303-21;"},
             {"binary", std::string("\x00\x01\xFF\xFEgarbage", 11), 1, "not a STEP file"},
             {"zip", "PK\x03\x04\x14\x00", 1, "not a STEP file"},
             {"other header word", "ISO-10303-21;\nHEADING;\n", 2, "expected HEADER;"},
             {"no schema", "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n",
              3, "the header names no schema"},
             {"not IFC", IfcFile("", "AUTOMOTIVE_DESIGN"), 3, "AUTOMOTIVE_DESIGN is not an IFC"},
             {"header never closed", "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC4'));\n", 4,
              "the file ends inside the HEADER section that begins on line 2"},
             {"truncated in an instance", header + "DATA;\n#1=IFCCARTESIANPOINT((0.,0.", 6,
              "the file ends inside an instance"},
             {"truncated before ENDSEC", header + "DATA;\n#1=IFCDIRECTION((1.,0.,0.));\n", 7,
              "the file ends before ENDSEC; closes the DATA section that begins on line 5"},
             {"truncated before the end word", header + "DATA;\nENDSEC;\n", 7,
              "expected DATA; or END-ISO-10303-21; found the end of the file"},
             {"missing ';'", IfcFile("#1=IFCDIRECTION((1.,0.,0.))\n#2=IFCDIRECTION((0.,1.,0.));"),
              7, "expected ';' after the instance #1, found #2"},
             {"';' inside the list", IfcFile("#1=IFCDIRECTION((1.,0.;\n#2=IFCDIRECTION((0.));"), 6,
              "expected ')' before ';' (in #1=IFCDIRECTION)"},
             {"string never closed", IfcFile("#1=IFCLABEL('open\n#2=IFCDIRECTION((0.));"), 6,
              "the string that begins here is never closed"},
             {"string never closed in a kept entity",
              IfcFile("\n#1=IFCWALL('g',$,'Name,$);\n#2=IFCDIRECTION((0.));"), 7,
              "the string that begins here is never closed"},
             {"comment never closed", IfcFile("/* note\n#1=IFCDIRECTION((0.));"), 6,
              "never closed with */"},
             {"missing '='", IfcFile("#1 IFCDIRECTION((0.));"), 6, "expected '=' after #1"},
             {"missing type", IfcFile("#1=;"), 6, "expected a type name after #1=, found ';'"},
             {"no instance number", IfcFile("IFCDIRECTION((0.));"), 6,
              "expected an instance #n=... or ENDSEC; found the name IFCDIRECTION"},
             {"'#' alone", IfcFile("#=IFCDIRECTION((0.));"), 6, "expected digits after '#'"},
             {"huge instance number", IfcFile("#99999999999999999999=IFCDIRECTION((0.));"), 6,
              "an instance number larger than"},
             {"huge reference", IfcFile("#1=IFCRELNESTS('g',$,$,$,#1,(#123456789012345678901));"),
              6, "an instance number larger than"},
             {"number too long", IfcFile(Wall("'g',$,$," + std::string(300, '9'))), 6,
              "a number longer than 256 characters"},
             {"name too long", IfcFile("#1=IFC" + std::string(300, 'X') + "(0.);"), 6,
              "a name longer than 256 characters"},
             {"binary garbage in the data", IfcFile("#1=IFCDIRECTION((1.,\x01));"), 6,
              "unexpected byte 0x01 outside a string"},
             {"deep nesting", IfcFile(Nested(65)), 6, "lists nest deeper than 64 levels"},
             {"deep nesting in a kept attribute", IfcFile(Wall("'g'," + Nested(70).substr(27))), 6,
              "lists nest deeper than 64 levels"},
             {"defined twice",
              IfcFile("#5=IFCDIRECTION((0.));\n#6=IFCDIRECTION((0.));\n"
                      "#5=IFCDIRECTION((1.));"),
              8, "#5 is defined a second time"},
             {"missing instance",
              IfcFile(ifctest::Shown(1, "IFCSITE", "S") +
                      "#2=IFCRELAGGREGATES('g',$,$,$,#1,(#999));"),
              7, "#2 refers to #999, which the file does not define"},
             {"missing parent",
              IfcFile(ifctest::Shown(1, "IFCWALL", "W") +
                      "#2=IFCRELCONTAINEDINSPATIALSTRUCTURE('g',$,$,$,(#1),#404);"),
              7, "#2 refers to #404, which the file does not define"},
             {"too few attributes", IfcFile(Wall("'g',$")), 6,
              "expected 4 attributes (GlobalId, OwnerHistory, Name, Description), found 2"},
             {"name of the wrong kind", IfcFile(Wall("'g',$,42,$")), 6,
              "expected a string or $ as Name (attribute 3), found the number 42"},
             {"relating object not a reference", IfcFile("#1=IFCRELAGGREGATES('g',$,$,$,(#2),#3);"),
              6, "expected a reference #n as RelatingObject (attribute 5), found '('"},
             {"related elements not a list",
              IfcFile("#1=IFCRELCONTAINEDINSPATIALSTRUCTURE('g',$,$,$,#2,#3);"), 6,
              "expected a list of references (#n,...) as RelatedElements (attribute 5)"},
             {"relationship cut short", IfcFile("#1=IFCRELNESTS('g',$,$,$,#2);"), 6,
              "expected 6 attributes"},
             {"bad escape in a name", IfcFile(Wall("'g',$,'\\X2\\00E\\X0\\',$")), 6,
              "four hexadecimal digits"},
             {"missing comma", IfcFile(Wall("'g' $,'W',$")), 6,
              "expected ',' or ')' after attribute 1, found '$'"},
             {"bad enumeration", IfcFile(Wall("'g',$,'W',.5")), 6, "expected an enumeration"},
             {"a lone slash", IfcFile("#1=IFCDIRECTION((1.)) / 2;"), 6,
              "expected '*' after '/' to begin a comment"},
         }) {
        // ReadModelText must throw. Returning at all adds a failure without stopping the loop, so
        // one bad case does not hide the others.
        try {
            ifc::ReadModelText(c.text);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ifc::ReadError& error) {
            // Line() is compared exactly and the message only by find, so wording around the
            // quoted part may change.
            EXPECT_EQ(error.Line(), c.line) << c.what << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.what << ": " << error.what();
        }
    }
}

// Every prefix shorter than the text up to the last END-ISO-10303-21; must throw ReadError,
// starting from length 0, which takes the empty-file path.
TEST(IfcBadInput, EveryTruncationOfTheFixtureIsAnErrorNotACrash) {
    std::ifstream file(ifctest::Fixture("escapes-and-tree.ifc"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // end is the offset just past the end word, so anything after it, such as a final newline, is
    // never part of a cut.
    std::size_t end = text.rfind("END-ISO-10303-21;") + std::string("END-ISO-10303-21;").size();
    for (std::size_t length = 0; length < end; ++length) {
        EXPECT_THROW(ifc::ReadModelText(text.substr(0, length)), ifc::ReadError) << length;
    }
    // The cut that stops right after the end word must read without error, so failures in the loop
    // come from the truncation and not from the fixture.
    EXPECT_NO_THROW(ifc::ReadModelText(text.substr(0, end)));
}

}  // namespace
