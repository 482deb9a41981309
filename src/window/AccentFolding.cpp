#include "window/AccentFolding.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

constexpr char16_t kTableFirst = 0x00C0;
constexpr char16_t kTableLast = 0x017F;

struct OneLetterRow {
    char letter;
    const char16_t* characters;
};

// The base letter of each accented letter; upper-case characters give upper-case letters.
constexpr OneLetterRow kOneLetter[] = {
    {'A', u"\u00C0\u00C1\u00C2\u00C3\u00C4\u00C5\u0100\u0102\u0104"},
    {'a', u"\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u0101\u0103\u0105"},
    {'C', u"\u00C7\u0106\u0108\u010A\u010C"},
    {'c', u"\u00E7\u0107\u0109\u010B\u010D"},
    {'D', u"\u00D0\u010E\u0110"},
    {'d', u"\u00F0\u010F\u0111"},
    {'E', u"\u00C8\u00C9\u00CA\u00CB\u0112\u0114\u0116\u0118\u011A"},
    {'e', u"\u00E8\u00E9\u00EA\u00EB\u0113\u0115\u0117\u0119\u011B"},
    {'G', u"\u011C\u011E\u0120\u0122"},
    {'g', u"\u011D\u011F\u0121\u0123"},
    {'H', u"\u0124\u0126"},
    {'h', u"\u0125\u0127"},
    {'I', u"\u00CC\u00CD\u00CE\u00CF\u0128\u012A\u012C\u012E\u0130"},
    {'i', u"\u00EC\u00ED\u00EE\u00EF\u0129\u012B\u012D\u012F\u0131"},
    {'J', u"\u0134"},
    {'j', u"\u0135"},
    {'K', u"\u0136"},
    {'k', u"\u0137\u0138"},
    {'L', u"\u0139\u013B\u013D\u013F\u0141"},
    {'l', u"\u013A\u013C\u013E\u0140\u0142"},
    {'N', u"\u00D1\u0143\u0145\u0147\u014A"},
    {'n', u"\u00F1\u0144\u0146\u0148\u0149\u014B"},
    {'O', u"\u00D2\u00D3\u00D4\u00D5\u00D6\u00D8\u014C\u014E\u0150"},
    {'o', u"\u00F2\u00F3\u00F4\u00F5\u00F6\u00F8\u014D\u014F\u0151"},
    {'R', u"\u0154\u0156\u0158"},
    {'r', u"\u0155\u0157\u0159"},
    {'S', u"\u015A\u015C\u015E\u0160"},
    {'s', u"\u015B\u015D\u015F\u0161"},
    {'T', u"\u0162\u0164\u0166"},
    {'t', u"\u0163\u0165\u0167"},
    {'U', u"\u00D9\u00DA\u00DB\u00DC\u0168\u016A\u016C\u016E\u0170\u0172"},
    {'u', u"\u00F9\u00FA\u00FB\u00FC\u0169\u016B\u016D\u016F\u0171\u0173"},
    {'W', u"\u0174"},
    {'w', u"\u0175"},
    {'Y', u"\u00DD\u0176\u0178"},
    {'y', u"\u00FD\u00FF\u0177"},
    {'Z', u"\u0179\u017B\u017D"},
    {'z', u"\u017A\u017C\u017E"},
};

struct TwoLetterRow {
    char16_t character;
    char first;
    char second;
};

constexpr TwoLetterRow kTwoLetter[] = {
    {0x00C6, 'A', 'E'}, {0x00E6, 'a', 'e'}, {0x0152, 'O', 'E'}, {0x0153, 'o', 'e'},
    {0x0132, 'I', 'J'}, {0x0133, 'i', 'j'}, {0x00DF, 's', 's'},
};

// For each unit of U+00C0..U+017F: its letter, the index of its two-letter row + 1 in the high
// byte, or 0 when folding leaves it.
constexpr std::array<std::uint16_t, kTableLast - kTableFirst + 1> BuildTable() {
    std::array<std::uint16_t, kTableLast - kTableFirst + 1> table{};
    for (const OneLetterRow& row : kOneLetter) {
        for (const char16_t* c = row.characters; *c != 0; ++c) {
            table[*c - kTableFirst] = static_cast<std::uint16_t>(row.letter);
        }
    }
    for (std::size_t i = 0; i < std::size(kTwoLetter); ++i) {
        table[kTwoLetter[i].character - kTableFirst] = static_cast<std::uint16_t>((i + 1) << 8);
    }
    return table;
}

constexpr auto kFolding = BuildTable();

std::size_t Length(const char16_t* text) {
    std::size_t n = 0;
    while (text[n] != 0) {
        ++n;
    }
    return n;
}

unsigned ComparisonValue(char16_t unit) {
    // Code units above U+00FF compare by their code value: a consistent order for the sort.
    return unit >= u'a' && unit <= u'z' ? unit - (u'a' - u'A') : unit;
}

// The units of a text as folding writes them, one at a time: a comparison stops at the first
// difference and never copies or folds the rest of either text.
class FoldedUnits {
public:
    explicit FoldedUnits(const char16_t* text) : next_(text) {}

    // The comparison value of the next unit; 0 at the end.
    unsigned Next() {
        if (pending_ != 0) {
            return ComparisonValue(std::exchange(pending_, u'\0'));
        }
        char16_t unit = *next_;
        if (unit == 0) {
            return 0;
        }
        ++next_;
        if (unit >= kTableFirst && unit <= kTableLast) {
            std::uint16_t entry = kFolding[unit - kTableFirst];
            if (entry >= 0x100) {
                const TwoLetterRow& row = kTwoLetter[(entry >> 8) - 1];
                pending_ = static_cast<char16_t>(row.second);
                unit = static_cast<char16_t>(row.first);
            } else if (entry != 0) {
                unit = static_cast<char16_t>(entry);
            }
        }
        return ComparisonValue(unit);
    }

private:
    const char16_t* next_;
    char16_t pending_ = 0;
};

}  // namespace

void FoldAccents(char16_t* text) {
    std::size_t n = Length(text);
    for (std::size_t i = 0; i < n; ++i) {
        char16_t unit = text[i];
        if (unit < kTableFirst || unit > kTableLast) {
            continue;
        }
        std::uint16_t entry = kFolding[unit - kTableFirst];
        if (entry == 0) {
            continue;
        }
        if (entry < 0x100) {
            text[i] = static_cast<char16_t>(entry);
            continue;
        }
        const TwoLetterRow& row = kTwoLetter[(entry >> 8) - 1];
        std::memmove(text + i + 2, text + i + 1, (n - i) * sizeof(char16_t));
        text[i] = static_cast<char16_t>(row.first);
        text[i + 1] = static_cast<char16_t>(row.second);
        ++n;
        ++i;  // the second letter is not examined again
    }
}

int FoldedCompare(const char16_t* first, const char16_t* second) {
    FoldedUnits a(first);
    FoldedUnits b(second);
    while (true) {
        unsigned x = a.Next();
        unsigned y = b.Next();
        if (x != y) {
            return x < y ? -1 : 1;
        }
        if (x == 0) {
            return 0;
        }
    }
}

std::string FoldedSortKey(const char16_t* text) {
    // Two bytes a unit, the high one first, so that bytes order as the values do; folding at
    // most doubles the units.
    std::string key(4 * Length(text), '\0');
    std::size_t size = 0;
    FoldedUnits units(text);
    for (unsigned value = units.Next(); value != 0; value = units.Next()) {
        key[size++] = static_cast<char>(value >> 8);
        key[size++] = static_cast<char>(value & 0xFF);
    }
    key.resize(size);
    return key;
}
