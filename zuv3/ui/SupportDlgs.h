// The dialogs of the nodal spring ("節点バネ"), the wall ("壁の設定"), the
// support state of the selected nodes ("支点状態") and the output load cases
// of the eccentricity calculation ("荷重選択"), with the record edits and
// the document commands that open them.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_ui/SprgDlg.h"
#include "zuv_ui/SprtDlg.h"
#include "zuv_ui/WallDlg.h"

#include <functional>
#include <vector>

class CZUV3Doc;
class CSprg;
class CWall;
template <class Doc>
class BasicDocumentEdit;
using DocumentEdit = BasicDocumentEdit<CZUV3Doc>;

// The shared dialogs with this program's numbers: six spring constants, the
// wall, six restraint boxes with the free preset chosen at opening.
class CSprgDlg : public CSprgDlgBase {
public:
    explicit CSprgDlg(CWnd* parent = nullptr);
};

// The wall dialog's numbers; its template is the shared one.
zuvui::WallDlgIds Zuv3WallDlgIds();

class CWallDlg : public CWallDlgBase {
public:
    explicit CWallDlg(CWnd* parent = nullptr);
};

class CSprtDlg : public CSprtDlgBase {
public:
    explicit CSprtDlg(CWnd* parent = nullptr);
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
