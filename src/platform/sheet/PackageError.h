#pragma once

#include <stdexcept>

// Raised by the layers under a workbook reader (zip, inflate, XML) for content they cannot
// read; the reader adds the file and raises EXlsError.
class EPackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A sound package that holds no workbook (a document of another kind); the message says what
// it is.
class EForeignPackage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
