#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "links/LinkTable.h"
#include "platform/os/portable/SystemStandIn.h"
#include "support/HostFixture.h"
#include "support/TempFolder.h"
#include "window/LumavarVent.h"

// Reads and writes the main window's private fields for the tests.
class TVentLumavarProbe {
public:
    explicit TVentLumavarProbe(TVentLumavar& window) : w_(window) {}

    UnicodeString& IfcPath() { return w_.IfcPath; }
    DatosDoc*& History(int slot) { return w_.History[slot]; }
    ObjectId* SelectedIds() { return w_.SelectedIds; }
    ObjectInfo* SelectedInfos() { return w_.SelectedInfos; }
    TMiLista<ValColumnas>* Rows() { return w_.Rows; }
    int InitialGridWidth() const { return w_.InitialGridWidth; }
    int GridSlack() const { return w_.GridSlack; }
    int SortState() const { return w_.SortState; }
    UnicodeString& IniPath() { return w_.IniPath; }
    UnicodeString& WorkbookFolder() { return w_.WorkbookFolder; }
    ObjectId& AllObjectsId() { return w_.AllObjectsId; }

    // The paths of the model of each filled slot, from slot 0.
    std::vector<UnicodeString> HistoryIfcs() {
        std::vector<UnicodeString> ifcs;
        for (int slot = 0; slot < 5 && w_.History[slot] != nullptr; ++slot) {
            ifcs.push_back(w_.History[slot]->Ifc);
        }
        return ifcs;
    }

private:
    TVentLumavar& w_;
};

// One grid row as the test reads it: feature, text, document, type.
using GridRow = std::vector<UnicodeString>;

// A freshly loaded plug-in inside a host whose main window is visible, with a settings folder of
// the test's own and a language text for every key that the window asks for.
class MainWindowTest : public HostFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window as the host's button does, and gives it.
    TVentLumavar& Open();
    TVentLumavarProbe Probe() { return TVentLumavarProbe(*VentLumavar); }

    // The settings ini's wide path and its native content.
    UnicodeString IniFile() const;
    void WriteIni(const std::string& content);
    std::string ReadIni() const;

    // Writes an xlsx workbook whose first sheet holds the rows (row 1 the headers) and gives its
    // path with backslashes.
    UnicodeString Workbook(const std::string& name,
                           const std::vector<std::vector<std::string>>& rows) const;

    // A model whose history entry names a workbook of these link rows (text, document, type,
    // under a header row), loaded when the window is built.
    void RememberWorkbook(const std::u16string& ifc,
                          const std::vector<std::vector<std::string>>& links);

    // The grid's rows below the header, as it shows them.
    std::vector<GridRow> GridRows() const;

    TempFolder appData;
    TempFolder files;
    int hostWindow_ = 0;
    WindowHandle HostWindowHandle() { return &hostWindow_; }
};

// A native path as the plug-in names it: with backslashes, which the native build's file
// functions take as separators too.
UnicodeString WinPath(const std::string& nativePath);

// A History section as the ini file holds it.
std::string IniSection(int number, const std::string& ifc, const std::string& excel, int value = 0,
                       int doc = 1, int type = 2);

// The language texts that the fixture's host gives.
UnicodeString KeyText(const std::string& key);
