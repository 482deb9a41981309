/*
 * Reads the two structured texts a worksheet writes besides plain numbers: cell references and ISO
 * dates. ParseCellReference reads up to four column letters and then the row digits, with a quick
 * path for the usual all-digit row. ParseIsoDate converts the date through DaysFromCivil into an
 * Excel serial day count and adds an optional time of day.
 */
#include "platform/sheet/OoxmlValues.h"

namespace {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long year, unsigned month, unsigned day) {
    // Years are counted from 1 March, so a leap day falls at the end of the year. For example,
    // DaysFromCivil(1970, 1, 1) gives year 1969, era 4, yearOfEra 369, dayOfYear 306 and dayOfEra
    // 135080, and 4·146097 + 135080 − 719468 = 0.
    year -= month <= 2 ? 1 : 0;
    long long era = (year >= 0 ? year : year - 399) / 400;
    auto yearOfEra = static_cast<unsigned>(year - era * 400);
    unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

// Reads count digits at text[at] and moves at past them.
bool Digits(std::string_view text, std::size_t& at, std::size_t count, int& value) {
    // A text too short for count digits fails before anything is read. A non-digit fails after at
    // has already moved past the digits before it.
    if (text.size() - at < count) {
        return false;
    }
    value = 0;
    for (std::size_t i = 0; i < count; ++i, ++at) {
        if (text[at] < '0' || text[at] > '9') {
            return false;
        }
        value = value * 10 + (text[at] - '0');
    }
    return true;
}
}  // namespace

bool ParseCellReference(std::string_view text, int& row, int& column) {
    std::size_t at = 0;
    int letters = 0;
    column = 0;
    // At most four letters count toward the column. "XFD" gives 24·676 + 6·26 + 4 = 16384, which
    // is the last column allowed.
    for (; at < text.size() && letters < 4; ++at, ++letters) {
        char c = text[at];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c < 'A' || c > 'Z') {
            break;
        }
        column = column * 26 + (c - 'A' + 1);
    }
    // Nearly always digits to the end, and never more than seven of them in a valid reference.
    int number = 0;
    std::size_t digit = at;
    for (; digit < text.size() && digit - at < 8 && text[digit] >= '0' && text[digit] <= '9';
         ++digit) {
        number = number * 10 + (text[digit] - '0');
    }
    // When everything after the letters is digits (eight at most), those digits are the row, and a
    // leading zero is refused, so "B07" fails. Otherwise ParseWhole decides, which allows blanks
    // around the number. Its false on empty text stops the check before text[at] is read.
    if (digit == text.size() && digit > at) {
        row = number;
        return letters > 0 && column <= kMaxColumns && text[at] != '0' && row <= kMaxRows;
    }
    return letters > 0 && column <= kMaxColumns && ParseWhole(text.substr(at), row) &&
           text[at] >= '1' && text[at] <= '9' && row <= kMaxRows;
}

bool ParseIsoDate(std::string_view text, double& serial) {
    std::size_t at = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    if (!Digits(text, at, 4, year) || at >= text.size() || text[at++] != '-' ||
        !Digits(text, at, 2, month) || at >= text.size() || text[at++] != '-' ||
        !Digits(text, at, 2, day) || month < 1 || month > 12 || day < 1 || day > 31) {
        return false;
    }
    long long days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                     DaysFromCivil(1899, 12, 30);
    // Excel counts a 29 February 1900 that never was, so earlier dates are one day less.
    if (days < 61) {
        --days;
    }
    double fraction = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The time and its seconds are both optional. A time that does not read leaves fraction 0, and
    // the date still succeeds. For example, T12:30:00 adds 45000 / 86400 ≈ 0.5208.
    if (at < text.size() && text[at] == 'T' && Digits(text, ++at, 2, hour) && at < text.size() &&
        text[at++] == ':' && Digits(text, at, 2, minute)) {
        if (at < text.size() && text[at] == ':') {
            Digits(text, ++at, 2, second);
        }
        fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    }
    serial = static_cast<double>(days) + fraction;
    return true;
}
