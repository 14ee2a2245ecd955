// The dialogs of the nodal spring ("節点バネ"), the wall ("壁の設定"), the
// support state of the selected nodes ("支点状態") and the output load cases
// of the eccentricity calculation ("荷重選択"), with the record edits and
// the document commands that open them.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_ui/DialogPicture.h"

#include <functional>
#include <vector>

class CZUV3Doc;
class CSprg;
class CWall;
template <class Doc>
class BasicDocumentEdit;
using DocumentEdit = BasicDocumentEdit<CZUV3Doc>;

class CSprgDlg : public CDialog {
public:
    explicit CSprgDlg(CWnd* parent = nullptr);
    double m_dSpring[6] = {}; // KX, KY, KZ (force unit/cm), KRX, KRY, KRZ (moment unit/rad)
    CString m_strForceUnit, m_strMomentUnit;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    CPictureArea m_picture;
};

class CWallDlg : public CDialog {
public:
    explicit CWallDlg(CWnd* parent = nullptr);
    CString m_strName;
    double m_dThickness = 0;             // cm
    std::vector<CString> m_materials;    // the list of the material field
    int m_nMaterial = 0;
    double m_dOpening = 0;               // opening reduction factor
    int m_nMethod = 0;                   // 0..4
    int m_nLoadRule = 0;                 // 0..4
    double m_dWeight = 0;                // force per area
    CString m_strWeightUnit;
    double m_dHead = 0, m_dFoot = 0;     // rigid zones, cm
    double m_dA = 0, m_dAs = 0, m_dI = 0; // cm2, cm2, cm4

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableByMethod();
};

class CSprtDlg : public CDialog {
public:
    explicit CSprtDlg(CWnd* parent = nullptr);
    CString m_strNodes;
    int m_nPattern = 0;  // 0 free, 1 fixed, 2 pinned, 3 roller in Z; -1 none
    int m_bFix[6] = {};  // X, Y, Z, X rotation, Y rotation, Z rotation

    void DoDataExchange(CDataExchange* pDX) override;

    // The pattern of six boxes (-1 for none of the four), and the boxes of a
    // pattern.
    static int PatternOf(const int fix[6]);
    static void BoxesOf(int pattern, int fix[6]);

protected:
    void DeclareCommands(CommandMap& map) override;
};

class CSelectCombDlg : public CDialog {
public:
    explicit CSelectCombDlg(CWnd* parent = nullptr);
    std::vector<CString> m_names; // every output load case
    // [0] vertical, [1] X, [2] Y, [3] negative X, [4] negative Y (index, -1 none)
    int m_nCase[5] = {0, 1, 2, -1, -1};
    int m_bNegative = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableNegative();
};

// The dialogs on a spring or wall that is not in the document: true on OK
// with the values in the record. A material the wall dialog adds goes
// through the edit editAfterOK gives, asked for only after OK.
bool EditSprgValues(CZUV3Doc& doc, CSprg& spring, CWnd* parent = nullptr);
bool EditWallValues(CZUV3Doc& doc, CWall& wall, const std::function<DocumentEdit&()>& editAfterOK,
                    CWnd* parent = nullptr);

// The record edits; TRUE when the user pressed OK.
BOOL EditSprg(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
// The wall's weight loads are rebuilt after OK.
BOOL EditWall(CZUV3Doc& doc, int index, CWnd* parent = nullptr);

// Command 32837: the six restraints of every selected node from the support
// dialog, in one undo level; TRUE when the user pressed OK.
BOOL ChangeRestraintOfSelectedNodes(CZUV3Doc& doc, CWnd* parent = nullptr);
// Command 32796: the output load cases chosen in the load selection dialog
// go to the stiffness ratio and eccentricity calculation; nothing on Cancel.
void ChooseEccentricityCases(CZUV3Doc& doc, CWnd* parent = nullptr);
