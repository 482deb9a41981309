#pragma once

#include <string>

// Where the plug-in keeps its settings on the test machine, and where the tests keep their
// screenshots.
namespace e2e {

std::wstring CommonAppData();
// The build's artifacts folder (LUMAVAR_ARTIFACTS), else the current folder.
std::wstring ArtifactsFolder();

// The settings ini as an earlier session left it: the workbook for the model, behind an entry
// of another model, so that a load of the model also moves its entry to the front.
void RememberWorkbook(const std::wstring& model, const std::wstring& workbook);
std::wstring IniValue(const wchar_t* section, const wchar_t* key);

}  // namespace e2e
