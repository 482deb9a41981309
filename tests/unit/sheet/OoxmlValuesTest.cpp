/*
 * Checks the two text parsers of the OOXML value helpers against tables of inputs.
 * ParseCellReference turns an A1-style reference into a 1-based row and column, and ParseIsoDate
 * turns an ISO date or date-time into a spreadsheet serial number; each case puts its text into
 * the failure message.
 */
#include <gtest/gtest.h>

#include "platform/sheet/OoxmlValues.h"

namespace {

TEST(OoxmlValues, CellReferencesWithinTheFormatsLimits) {
    struct Case {
        const char* text;
        bool valid;
        int row, column;
    };
    // Letters are case-insensitive and count in base 26 from A=1, so AA is 26 + 1 = 27, and
    // XFD1048576 is the last place; one past it in either direction, a zero row, a leading zero, a
    // sign, digits first or a missing part all fail.
    for (const Case& c : std::vector<Case>{{"A1", true, 1, 1},
                                           {"aa10", true, 10, 27},
                                           {"XFD1048576", true, 1048576, 16384},
                                           {"XFE1", false, 0, 0},
                                           {"A1048577", false, 0, 0},
                                           {"A0", false, 0, 0},
                                           {"A01", false, 0, 0},
                                           {"A-1", false, 0, 0},
                                           {"1A", false, 0, 0},
                                           {"A", false, 0, 0},
                                           {"", false, 0, 0}}) {
        int row = 0;
        int column = 0;
        EXPECT_EQ(ParseCellReference(c.text, row, column), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(row, c.row) << c.text;
            EXPECT_EQ(column, c.column) << c.text;
        }
    }
}

TEST(OoxmlValues, IsoDatesAsExcelSerialNumbersWithItsLeapYear1900) {
    struct Case {
        const char* text;
        double serial;
    };
    // 1900-02-28 is 59 but 1900-03-01 is 61, because the serial count keeps a 29 February 1900;
    // the time of day adds a fraction of a day, so 12:00 gives .5 and 06:00 gives .25.
    for (const Case& c : std::vector<Case>{{"1900-01-01", 1},
                                           {"1900-02-28", 59},
                                           {"1900-03-01", 61},
                                           {"2024-03-01T12:00:00", 45352.5},
                                           {"2024-03-01T06:00", 45352.25}}) {
        double serial = 0;
        EXPECT_TRUE(ParseIsoDate(c.text, serial)) << c.text;
        EXPECT_DOUBLE_EQ(serial, c.serial) << c.text;
    }
    double serial = 0;
    EXPECT_FALSE(ParseIsoDate("01/03/2024", serial));
    EXPECT_FALSE(ParseIsoDate("2024-13-01", serial));
}

}  // namespace
