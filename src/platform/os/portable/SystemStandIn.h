#pragma once

#include <string>

#include "platform/rtl/UnicodeString.h"

// What the native build answers in place of Windows. Tests set here what the system would say.
namespace os::standin {

// The host functions that the test executable exports can be hidden one by one, as if the host
// lacked them.
void HideMainModuleExport(const std::string& name);
void ShowAllMainModuleExports();
int MainModuleExportLookups();

// The full file name that GetModuleFileNameW gives for the plug-in's module.
void SetModuleFileName(const UnicodeString& path);

}  // namespace os::standin
