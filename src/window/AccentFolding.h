#pragma once

#include <string>

// Folds, in place, the accented Latin letters of U+00C0 to U+017E to their base letters and
// writes out the seven two-letter characters (Æ, æ, Œ, œ, Ĳ, ĳ, ß) as two letters. The buffer must
// have room for 2 × n + 1 units, n being the text's length.
void FoldAccents(char16_t* text);

// Compares two texts after folding, ASCII letters without regard to case: -1, 0 or 1.
int FoldedCompare(const char16_t* first, const char16_t* second);

// Bytes that compare, byte by byte and shorter first, as FoldedCompare compares the texts: a
// sort of many rows folds each text once instead of at every comparison.
std::string FoldedSortKey(const char16_t* text);
