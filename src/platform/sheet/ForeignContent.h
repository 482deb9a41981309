#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What a file that is neither a zip package nor a compound file holds, as the reason of an
// error: "it is empty", "it is an HTML file", "it is an XML file", "it is a text file" (CSV
// and other exports among them), or "its format is not known".
std::string DescribeForeignContent(const std::uint8_t* data, std::size_t size);
