#pragma once

#include <string>

// What the development host keeps between runs (in the current user's registry).
namespace devhost {

// The language code chosen in the Language menu, or empty when none was chosen.
std::wstring SavedLanguage();
void SaveLanguage(const std::wstring& code);

}  // namespace devhost
