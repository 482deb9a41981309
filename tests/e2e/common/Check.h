#pragma once

#include <string>
#include <vector>

// A small record of checks for the end-to-end programs, which print "N passed, N failed".
namespace e2e {

void Check(bool condition, const std::string& what);
template <typename A, typename B>
void CheckEqual(const A& actual, const B& expected, const std::string& what) {
    Check(actual == expected, what);
}
// Prints the summary line and gives the program's exit code.
int Summary();

std::string Utf8(const std::u16string& text);
std::string Utf8(const wchar_t* text);

// A grid row's cells, as the grid gives them.
using Row = std::vector<std::wstring>;
// The rows, one line each, for a check's message.
std::string Describe(const std::vector<Row>& rows);

}  // namespace e2e
