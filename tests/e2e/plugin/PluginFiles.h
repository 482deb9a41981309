#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The files that the whole-plug-in test puts in place and reads back: workbooks, markers, the
// plug-in's pictures and its version.
namespace e2e {

bool FileExists(const std::wstring& path);
// The first bytes of a file, at most count.
std::string FileStart(const std::wstring& path, std::size_t count);

// An .xlsx workbook whose first sheet holds the rows, row 1 the headers, as inline strings.
bool WriteWorkbook(const std::wstring& path, const std::vector<std::vector<std::wstring>>& rows);

// "major.minor.release" of a module's numeric file version.
std::wstring FileVersionText(const std::wstring& path);

}  // namespace e2e
