/*
 * Unit tests for the developer host's command-line parser. ParseHostOptions turns a list of UTF-16
 * arguments into HostOptions, which keeps global flags such as language and dialog closing apart
 * from an ordered list of Steps. The tests check four things: steps keep the order given,
 * --workbook and --columns attach to the --model step before them, an empty list yields no steps,
 * and each malformed line is refused with a UsageError whose exact text is compared. Arguments are
 * written as UTF-8 literals and decoded with FromUtf8, so non-ASCII values are checked after
 * decoding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HostOptions.h"

namespace {

using devhost::HostOptions;
using devhost::ParseHostOptions;
using devhost::Step;
using devhost::UsageError;

// Builds the argument vector the parser takes, decoding each UTF-8 literal through FromUtf8 so a
// test can write multibyte text as escaped bytes.
std::vector<UnicodeString> Args(std::initializer_list<const char*> list) {
    std::vector<UnicodeString> args;
    for (const char* item : list) {
        args.push_back(FromUtf8(item));
    }
    return args;
}

// Twenty-eight arguments become twelve steps. --lang and --close-dialogs set options rather than
// adding steps, and --workbook and --columns fold into the first OpenModel step instead of adding
// their own.
TEST(HostOptions, StepsKeepTheirOrderAndAWorkbookBelongsToItsModel) {
    // clang-format off
    HostOptions options = ParseHostOptions(Args({
        "--lang", "es", "--close-dialogs",
        "--model", "a.ifc", "--workbook", "a.xlsx", "--columns", "2,0,5",
        "--click-button", "--select", "Door D-01", "--add", "Fa\xC3\xA7" "ade",
        "--wait", "250", "--dump-grid", "grid.txt",
        "--model", "b.ifc", "--screenshot", "shot.png",
        "--click", "All documents", "--pick-row", "3", "--dump-selection", "selection.txt",
        "--exit"}));
    // clang-format on
    EXPECT_EQ(options.Language, u"es");
    EXPECT_TRUE(options.CloseDialogs);
    EXPECT_FALSE(options.Maximized);
    EXPECT_FALSE(options.PluginPath.has_value());
    ASSERT_EQ(options.Steps.size(), 12u);

    const Step& first = options.Steps[0];
    EXPECT_EQ(first.What, Step::Kind::OpenModel);
    EXPECT_EQ(first.Text, u"a.ifc");
    EXPECT_EQ(first.Workbook, u"a.xlsx");
    EXPECT_EQ(first.Columns[0], 2);
    EXPECT_EQ(first.Columns[1], 0);
    EXPECT_EQ(first.Columns[2], 5);

    EXPECT_EQ(options.Steps[1].What, Step::Kind::ClickButton);
    EXPECT_EQ(options.Steps[2].What, Step::Kind::Select);
    EXPECT_EQ(options.Steps[2].Text, u"Door D-01");
    EXPECT_EQ(options.Steps[3].What, Step::Kind::AddToSelection);
    // The bytes C3 A7 in the argument decode to the single UTF-16 unit U+00E7.
    EXPECT_EQ(options.Steps[3].Text, u"Fa\u00E7ade");
    EXPECT_EQ(options.Steps[4].What, Step::Kind::Wait);
    EXPECT_EQ(options.Steps[4].Milliseconds, 250);
    EXPECT_EQ(options.Steps[5].What, Step::Kind::DumpGrid);

    const Step& second = options.Steps[6];
    EXPECT_EQ(second.Text, u"b.ifc");
    EXPECT_FALSE(second.Workbook.has_value());
    // With no --columns after it, the second model step carries 0,1,2 and no workbook.
    EXPECT_EQ(second.Columns[0], 0);
    EXPECT_EQ(second.Columns[1], 1);
    EXPECT_EQ(second.Columns[2], 2);
    EXPECT_EQ(options.Steps[7].What, Step::Kind::Screenshot);
    EXPECT_EQ(options.Steps[8].What, Step::Kind::ClickControl);
    EXPECT_EQ(options.Steps[8].Text, u"All documents");
    EXPECT_EQ(options.Steps[9].What, Step::Kind::PickGridRow);
    EXPECT_EQ(options.Steps[9].Row, 3);
    EXPECT_EQ(options.Steps[10].What, Step::Kind::DumpSelection);
    EXPECT_EQ(options.Steps[11].What, Step::Kind::Exit);
}

TEST(HostOptions, NoArgumentsIsAnInteractiveHost) {
    // An empty list parses without error into no steps and no help request, while --help alone
    // sets Help.
    HostOptions options = ParseHostOptions({});
    EXPECT_TRUE(options.Steps.empty());
    EXPECT_FALSE(options.Help);
    EXPECT_TRUE(ParseHostOptions(Args({"--help"})).Help);
}

// One refused command line and the full text its UsageError must carry.
struct BadLine {
    std::vector<const char*> args;
    std::string message;
};

class HostOptionsRefuse : public testing::TestWithParam<BadLine> {};

// The test passes only on a UsageError with exactly this message. A normal return fails as
// accepted, and any other exception type escapes and fails the test.
TEST_P(HostOptionsRefuse, WithAMessageThatNamesTheFault) {
    std::vector<UnicodeString> args;
    for (const char* item : GetParam().args) {
        args.push_back(FromUtf8(item));
    }
    try {
        ParseHostOptions(args);
        FAIL() << "accepted";
    } catch (const UsageError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// For a bad list length the message quotes the whole list, and for a bad entry only that entry. A
// --workbook is refused both with no --model before it and with another step between it and its
// model.
INSTANTIATE_TEST_SUITE_P(
    Lines, HostOptionsRefuse,
    testing::Values(
        BadLine{{"--frobnicate"}, "unknown option \"--frobnicate\""},
        BadLine{{"--model"}, "--model needs a value"},
        BadLine{{"--workbook", "a.xlsx"}, "--workbook must follow the --model that it belongs to"},
        BadLine{{"--model", "a.ifc", "--click-button", "--workbook", "a.xlsx"},
                "--workbook must follow the --model that it belongs to"},
        BadLine{{"--model", "a.ifc", "--columns", "0,1"},
                "--columns takes three column numbers such as 0,1,2, not \"0,1\""},
        BadLine{{"--model", "a.ifc", "--columns", "0,1,2,3"},
                "--columns takes three column numbers such as 0,1,2, not \"0,1,2,3\""},
        BadLine{{"--model", "a.ifc", "--columns", "0,-1,2"},
                "--columns takes a number from 0 to 255, not \"-1\""},
        BadLine{{"--model", "a.ifc", "--columns", "0,x,2"},
                "--columns takes a number from 0 to 255, not \"x\""},
        BadLine{{"--wait", "5s"}, "--wait takes a number from 0 to 600000, not \"5s\""},
        BadLine{{"--pick-row", "0"}, "--pick-row takes a number from 1 to 1000000, not \"0\""}));

}  // namespace
