// CMateDlg: the dialog of one material ("材料の設定"): name, kind, standard
// strength and the elastic and physical constants. E, G and the unit weight
// show in the force unit of the current unit system. A kind click applies
// the kind's defaults and recomputes the constants; "E,G 再計算" (reinforced
// and composite concrete only) recomputes them for the strength shown;
// "材料の読み込み" fills the dialog from a catalogue entry (CMateDlg2).
//
// CMateDlg2: the material catalogue picker ("材料選択"): the catalogue files
// beside the program and the entries of the chosen one; OK reads the chosen
// entry's own line.
//
// EditMate is the material's dialog edit: OK stores the converted values
// through one DocumentEdit (results discarded); the material
// table becomes the current table.
#pragma once

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/CataloguePicker.h"

#include <vector>

class CMate;

class CMateDlg2 : public CCataloguePicker {
public:
    static constexpr int kValueCount = 29;

    explicit CMateDlg2(CWnd* parent = nullptr);

    // The chosen entry: its name and its fields as numbers (the name reads
    // 0; missing fields 0, fields past the last ignored).
    CString m_strName;
    double m_dValues[kValueCount] = {};

    void OnOK() override;
};

class CMateDlg : public CDialog {
public:
    explicit CMateDlg(CWnd* parent = nullptr);

    CString m_strName;
    int m_nKind = 0; // 0 S, 1 RC, 2 SRC, 3 WOOD, 4 other
    double m_dStrength = 0;
    double m_dYoung = 0, m_dShear = 0, m_dWeight = 0; // in the force unit
    double m_dThermal = 0;
    CString m_strYoungUnit, m_strShearUnit, m_strWeightUnit;
    int m_nSiFlag = 1; // 1 the kN system, 0 the tf system

    // The values of a material as shown (the current unit system).
    void FromMate(const CMate& mate, int siFlag);
    // Back into the material: the name's first 10 characters, the
    // constants multiplied back into kN.
    void ToMate(CMate& mate) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void OnKind();
    void Recompute();
    void OnCatalogue();
    void EnableRecompute();
};

// Edits the material at the index in its dialog; TRUE when the user pressed OK.
BOOL EditMate(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
// Fills a material not yet in the document in its dialog (no undo step);
// true when the user pressed OK.
bool EditNewMate(CZUV3Doc& doc, CMate& mate, CWnd* parent = nullptr);
// A new material with the defaults of a new table row filled in its dialog
// and added through the edit; its index, or -1 when the user cancelled
// (nothing added).
int AddNewMate(CZUV3Doc& doc, DocumentEdit& edit, CWnd* parent = nullptr);

// The material list of a record's dialog: "n:name" per material of the
// document, then "新規材料".
std::vector<CString> MaterialChoices(CZUV3Doc& doc);
// The item of that list that shows the material; -1 (no item) for one the
// document does not have.
int MaterialChoiceOf(CZUV3Doc& doc, int material);
// The material the chosen item stands for once the record's dialog is
// confirmed: "新規材料" adds one through its dialog in the same edit. With no
// item chosen, or the new material cancelled, the record keeps the material
// it held.
int ChosenMaterial(CZUV3Doc& doc, DocumentEdit& edit, int choice, int held, CWnd* parent = nullptr);
