#pragma once

// What the native build takes for the system's ANSI code page. Tests set it here; the system
// stand-in's ResetServices puts it back to 1252.
namespace rtl::standin {

// 1252 (Western European) or 65001 (UTF-8); any other raises std::invalid_argument.
void SetAnsiCodePage(unsigned codePage);

}  // namespace rtl::standin
