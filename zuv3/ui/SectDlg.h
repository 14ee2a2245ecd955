// CSectDlg: the dialog of one section ("断面設定"): name, shape, member
// kind, material, tension flag, the shape's dimensions in mm and, for the
// direct shape, the section properties; the properties used only for the
// stress file. The fields a shape uses are enabled. "定形断面の読み込み"
// fills the dimensions and properties from a standard steel shape
// (CSectDlg2); a change of shape leaves the standard shape, except between
// the strong and the weak axis of an H shape.
//
// CSectDlg2: the steel-shape picker ("定型断面選択"): the steel catalogue
// files beside the program, the shapes of the chosen one and "軸を90度回転す
// る". OK reads the chosen shape's own line into a block of 29 numbers; a
// turned H reads "Hy-" in place of "Ｈ-", another turned shape gets "-弱軸".
//
// EditSect is the section's dialog edit: OK stores the values through one
// DocumentEdit (results discarded), recomputes the properties and refreshes
// the design text; the section table becomes the current table. Choosing
// "新規材料" adds a material through its dialog in the same step.
#pragma once

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/ui/CataloguePicker.h"

#include <vector>

class CSect;

// The string id of "弱軸", the weak-axis mark of a turned section's designation.
inline constexpr unsigned kWeakAxisWord = 2576;

class CSectDlg2 : public CCataloguePicker {
public:
    static constexpr int kBlockSize = 29;

    explicit CSectDlg2(CWnd* parent = nullptr);

    int m_bTurned = 0;
    int m_nCatalogue = -1; // in: where the picker opens; out: the chosen entry
    CString m_strDesignation;
    double m_dBlock[kBlockSize] = {}; // fields 0..28 of the chosen line

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

// Draws the picture of a section shape (0..7) into the frame: the outline
// filled grey for a typed section, blue for one taken from the catalogue.
void DrawSectionShape(CDC& dc, const CRect& frame, int shape, bool catalogue);

class CSectDlg;

// The picture of the dialog's shape, over its picture frame.
class CSectShapePicture : public CWnd {
public:
    explicit CSectShapePicture(const CSectDlg& owner) : m_owner(owner) {}
    void OnPaint(CDC* dc) override;

private:
    const CSectDlg& m_owner;
};

class CSectDlg : public CDialog {
public:
    explicit CSectDlg(CWnd* parent = nullptr);

    CString m_strName;
    int m_nShape = 0;
    int m_nKind = 0;     // member kind
    int m_nMaterial = 0; // index into m_materials
    int m_nTension = 0;
    double m_dDim[5] = {};    // P1..P5, mm
    double m_dProp[12] = {};  // A .. eta (SectionProperty order)
    CString m_strDesignation; // the standard shape's, empty for a typed section
    int m_nCatalogue = -1;
    int m_bTurned = 0;
    std::vector<CString> m_materials; // "%i:%s" per material, then "新規材料"

    void FromSect(CZUV3Doc& doc, const CSect& sect);
    // The values into the section (dimensions as absolute hundredths of a
    // millimetre); the properties are not recomputed here.
    void ToSect(CSect& sect) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const CSectShapePicture& Picture() const { return m_picture; }

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    CSectShapePicture m_picture{*this};

    void OnShapeChange();
    void OnCatalogue();
    void EnableFields();
};

// Edits the section at the index in its dialog; TRUE when the user pressed OK.
// Runs the dialog on a section that is not in the document; on OK the
// values are in it with its properties recomputed, and a new material, when
// one was asked for, is added through the edit (cancelled, the material
// stays). The edit is asked for only after OK. False when cancelled.
bool EditSectValues(CZUV3Doc& doc, CSect& sect, const std::function<DocumentEdit&()>& editAfterOK,
                    CWnd* parent = nullptr);
BOOL EditSect(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
// A new section with its defaults filled in its dialog and added through
// the edit (with a new material when one was asked for); its index, or -1
// when the user cancelled (nothing added).
int AddNewSect(CZUV3Doc& doc, DocumentEdit& edit, CWnd* parent = nullptr);
