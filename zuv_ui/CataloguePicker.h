// The catalogue pickers of both programs: the list of catalogue files beside
// the program (their titles), the list of the entries of the chosen file,
// the chosen file's text in the text viewer on a double click of its title,
// and OK on a double click of an entry. With no first catalogue both lists
// stay empty and OK is disabled; OK stays disabled while no entry is chosen.
//
// CMateDlg2 ("材料選択") reads the chosen material's line into numbers;
// CSectDlg2 ("定型断面選択") the chosen steel shape's, with "軸を90度回転す
// る": a turned H reads "Hy-" in place of "Ｈ-", another turned shape gets
// "-弱軸". The programs number the controls differently and register the
// templates with their numbers.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/design/SteelCatalogue.h"

namespace zuvui {

struct CataloguePickerIds {
    UINT materialTemplate = 0; // "材料選択"
    UINT steelTemplate = 0;    // "定型断面選択"
    UINT files = 0;            // the catalogue titles
    UINT entries = 0;          // the entries of the chosen catalogue
    UINT turned = 0;           // "軸を90度回転する" (steel only)
};

// Registers both templates with the numbers and keeps them for the pickers.
void RegisterCataloguePickers(const CataloguePickerIds& ids);
const CataloguePickerIds& RegisteredCataloguePickerIds();

} // namespace zuvui

// The string id of "弱軸", the weak-axis mark of a turned section's designation.
inline constexpr unsigned kWeakAxisWord = 2576;

class CCataloguePicker : public CDialog {
public:
    // The catalogue file the picker opens on and its entry (from 0).
    int m_nFile = 0;
    int m_nEntry = 0;

protected:
    // The viewer's help context follows from the template's number.
    CCataloguePicker(UINT templateId, const wchar_t* stem, CWnd* parent);

    BOOL OnInitDialog() override;
    void DeclareCommands(CommandMap& map) override;

    // The chosen file and entry with the entry's own line and its name (the
    // text of the entry list); false (after a message) when the entry cannot
    // be read.
    bool ReadChosen(int& file, int& entry, CString& line, CString& name);

private:
    void FillEntries(int file);
    void ShowFile(int file);
    void EnableOK();

    const wchar_t* m_stem;
    UINT m_nViewerHelp;
    CString m_strFolder;
};

class CMateDlg2 : public CCataloguePicker {
public:
    static constexpr int kValueCount = kSteelCatalogueFields;

    explicit CMateDlg2(CWnd* parent = nullptr);

    // The chosen entry: its name and its fields as numbers (the name reads
    // 0; missing fields 0, fields past the last ignored).
    CString m_strName;
    double m_dValues[kValueCount] = {};

    void OnOK() override;
};

class CSectDlg2 : public CCataloguePicker {
public:
    static constexpr int kBlockSize = kSteelCatalogueFields;

    explicit CSectDlg2(CWnd* parent = nullptr);

    int m_bTurned = 0;
    int m_nCatalogue = -1; // in: where the picker opens; out: the chosen entry
    CString m_strDesignation;
    double m_dBlock[kBlockSize] = {}; // fields 0.. of the chosen line

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
