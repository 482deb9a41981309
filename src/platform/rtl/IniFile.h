#pragma once

#include <stdexcept>

#include "platform/rtl/ObjectList.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/UnicodeString.h"

// Raised when a value cannot be written to an ini file: "Unable to write to " and the file's path.
class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A Windows profile file ("[section]" lines, then "key=value" lines), read and written through
// the system's profile functions. Making one does not touch the disk. Every write goes to the
// file at once, and nothing is ever erased from it. Section and key names compare without regard
// to case; of two sections of one name, only the first counts.
class TIniFile : public TObject {
public:
    explicit TIniFile(const UnicodeString& fileName);
    // Flushes the system's cache of the file (UpdateFile).
    ~TIniFile() override;

    const UnicodeString& FileName() const { return fileName_; }

    // Adds the names of all sections, in file order; nothing when the file is missing.
    void ReadSections(TStringList& strings) const;
    // The value without the spaces around it (and without one pair of quotes around it), cut to
    // 2047 characters; the default when the section or key is missing.
    UnicodeString ReadString(const UnicodeString& section, const UnicodeString& ident,
                             const UnicodeString& defaultValue) const;
    // Decimal, or hexadecimal after "0x" or "$", with an optional sign; the default for any
    // other text and for a missing key.
    int ReadInteger(const UnicodeString& section, const UnicodeString& ident,
                    int defaultValue) const;
    // Creates the file, the section or the key as needed and replaces a value that is there;
    // raises EIniFileException when the file cannot be written.
    void WriteString(const UnicodeString& section, const UnicodeString& ident,
                     const UnicodeString& value);
    void WriteInteger(const UnicodeString& section, const UnicodeString& ident, int value);
    // Hands what the system still holds of the file to the disk.
    void UpdateFile();

private:
    [[noreturn]] void RaiseWriteError() const;

    UnicodeString fileName_;
};

// The integer of a value's text as ReadInteger takes it, or false when the text is not one.
bool IniTextToInteger(const UnicodeString& text, int& value);
