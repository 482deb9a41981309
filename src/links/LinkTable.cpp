#include "links/LinkTable.h"

#include <climits>
#include <memory>

#include "hostapi/HostApi.h"
#include "platform/rtl/FileSystem.h"
#include "platform/rtl/WideFormat.h"
#include "platform/sheet/XlsFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageFlags.h"

TMiLista<ColExcel>* LinkTable = nullptr;

namespace {

// The 1-based column of a 0-based one; a column past the limits stays past them.
int SheetColumn(std::int32_t zeroBased) {
    return zeroBased < INT_MAX ? zeroBased + 1 : INT_MAX;
}

}  // namespace

UnicodeString CellText(TCellValue value) {
    return CellText(TCellView{value.Kind, value.Text, value.Number});
}

UnicodeString CellText(const TCellView& value) {
    std::u16string_view text =
        value.Kind == TCellKind::Text ? value.Text : std::u16string_view(UndefinedCellText);
    std::size_t last = text.size();
    while (last > 0 && text[last - 1] <= u' ') {
        --last;
    }
    std::size_t first = 0;
    while (first < last && text[first] <= u' ') {
        ++first;
    }
    return UnicodeString(text.substr(first, last - first));
}

void ClearLinkTable() {
    DeleteList(LinkTable);
}

void LoadLinkTable(const DatosDoc* entry, const char16_t* caption) {
    ClearLinkTable();
    LinkTable = new TMiLista<ColExcel>();
    LinkTable->OwnsObjects = false;

    if (!FileExists(entry->Excel)) {
        UnicodeString message =
            FormatWithPath(hostapi::get_text(PluginHandle, "NoExcel"), entry->Excel);
        Application->MessageBox(message.c_str(), caption, MB_OK);
        return;
    }
    // The stored wide path is opened as it is: a trip through the ANSI code page would lose
    // the characters that the code page lacks, and the workbook could never be opened.
    auto workbook = std::make_unique<TXlsFile>(entry->Excel);
    workbook->SelectSheet(1);
    const int valueColumn = SheetColumn(entry->Value);
    const int docColumn = SheetColumn(entry->Doc);
    const int typeColumn = SheetColumn(entry->Type);
    for (int row = 2; row <= workbook->SheetRowCount(); ++row) {
        auto link = std::make_unique<ColExcel>();
        // Each text is copied once, from the sheet's store into the row.
        link->Text = CellText(workbook->CellViewAt(row, valueColumn));
        link->Doc = CellText(workbook->CellViewAt(row, docColumn));
        link->Type = CellText(workbook->CellViewAt(row, typeColumn));
        LinkTable->Add(link.release());
    }
}
