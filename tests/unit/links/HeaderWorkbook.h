#pragma once

#include <optional>
#include <string>
#include <vector>

// Writes an xlsx workbook whose first sheet holds only a header row, one cell per column from A;
// nullopt is a blank cell that the sheet still holds. Gives the file's path.
std::string WriteHeaderWorkbook(const std::string& path,
                                const std::vector<std::optional<std::string>>& headers);
