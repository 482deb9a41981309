#pragma once

#include <stdexcept>

// A fault found inside an .xls file: its compound file or its BIFF records. The workbook reader
// turns it into an EXlsError that names the file.
class EBiffDamage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
