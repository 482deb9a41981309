#pragma once

#include "common/HostAbi.h"
#include "platform/rtl/UnicodeString.h"

// State of the plug-in's main unit that lives as long as the DLL stays loaded.

// This DLL's module handle, set when the DLL is attached to the process.
extern void* DllInstance;
// The DLL's folder followed by "\LumavarDocData\"; rebuilt by every get_plugin_info.
extern UnicodeString DataFolderPath;
// The plug-in's copy of the host's record, taken by get_plugin_info.
extern PluginInfo PluginInfoCopy;
// The host's main window, given to on_plugin_load.
extern WindowHandle HostWindow;

// The folder of the module's file, without a trailing backslash.
UnicodeString ModuleFolder(void* module);

// The settings folder: the common application data folder and the plug-in's name, made (one
// level) when missing; no trailing backslash. Empty when the system cannot give the common
// folder, so that nothing is ever made at the root of the current drive.
UnicodeString SettingsFolder();

// Puts the plug-in's state back as it is when the DLL is loaded, for tests that load it anew.
void ResetPluginStateForTesting();
