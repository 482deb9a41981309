#pragma once

#include <stdexcept>
#include <string>

// Raised by the layers under a workbook reader (zip, inflate, XML) for content they cannot
// read; the reader adds the file and raises EXlsError.
class EPackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Damage of one zip entry, said without its subject ("fails its CRC check"): the part that it
// holds is named where that is known.
class EEntryError : public EPackageError {
public:
    using EPackageError::EPackageError;
};

// A package in a form that this reader does not read (ZIP64, an unknown compression).
class EUnsupportedPackage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A sound package that holds no workbook (a document of another kind); the message says what
// it is.
class EForeignPackage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises the EPackageError in hand again with the part named: "the part xl/a.xml fails its CRC
// check", "in the part xl/a.xml, the XML ends inside a tag". Call it only in a catch block.
[[noreturn]] void RethrowInPart(const std::string& part);
