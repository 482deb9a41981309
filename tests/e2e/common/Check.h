#pragma once

#include <string>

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

}  // namespace e2e
