#pragma once

#include <map>
#include <string>

namespace hostkit {

// Reads a language file: UTF-8 (a BOM is allowed), one "key=text" per line, "#" comments. False,
// and the texts untouched, when the file cannot be read.
bool ReadLanguageFile(const std::u16string& path, std::map<std::string, std::u16string>& texts);

// The host's own answer to load_texts: the file's texts replace those of Host().
bool LoadLanguageFile(const std::u16string& path);

}  // namespace hostkit
