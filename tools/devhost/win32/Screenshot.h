#pragma once

#include <string>

namespace devhost {

// Saves what the primary screen shows as a PNG file; gives whether it could.
bool SaveScreenshot(const std::wstring& path);

}  // namespace devhost
