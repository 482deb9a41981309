#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The Excel format of a file that is a bare BIFF2, BIFF3 or BIFF4 stream, as Excel 2.x, 3.0
// and 4.0 saved their files, named as "Excel 4.0"; empty for any other file.
std::string BareBiffFormat(const std::uint8_t* data, std::size_t size);
