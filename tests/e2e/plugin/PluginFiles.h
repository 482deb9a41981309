#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The files that the whole-plug-in test puts in place and reads back: workbooks, the settings
// ini, markers and screenshots.
namespace e2e {

std::wstring CommonAppData();
// Where the screenshots are kept: the build's artifacts folder.
std::wstring ArtifactsFolder();
bool FileExists(const std::wstring& path);
// The first bytes of a file, at most count.
std::string FileStart(const std::wstring& path, std::size_t count);

// An .xlsx workbook whose first sheet holds the rows, row 1 the headers, as inline strings.
bool WriteWorkbook(const std::wstring& path, const std::vector<std::vector<std::wstring>>& rows);

// The settings ini as an earlier session left it: the workbook for the model, behind an entry
// of another model.
void RememberWorkbook(const std::wstring& model, const std::wstring& workbook);
std::wstring IniValue(const wchar_t* section, const wchar_t* key);

// "major.minor.release" of a module's numeric file version.
std::wstring FileVersionText(const std::wstring& path);

}  // namespace e2e
