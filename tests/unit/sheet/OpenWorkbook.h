#pragma once

#include <memory>
#include <string>

#include "platform/sheet/XlsFile.h"
#include "support/TempFolder.h"

// Writes the bytes as a workbook file and opens it, with sheet 1 selected.
inline std::unique_ptr<TXlsFile> OpenFirstSheet(const TempFolder& folder, const std::string& bytes,
                                                const std::string& name = "book.xlsx") {
    auto book = std::make_unique<TXlsFile>(folder.Write(name, bytes));
    book->SelectSheet(1);
    return book;
}
