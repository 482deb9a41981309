#pragma once

// Menu and toolbar commands of the development host's main window.
namespace devhost::command {

inline constexpr int kOpenModel = 100;
inline constexpr int kExit = 101;
inline constexpr int kLanguageEnglish = 110;
inline constexpr int kLanguageSpanish = 111;
// The plug-in's buttons, in the order that it created them.
inline constexpr int kFirstPluginButton = 200;
inline constexpr int kLastPluginButton = 299;

}  // namespace devhost::command
