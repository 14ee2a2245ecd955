// CNodeEditDlg: the dialog of one node group ("同一変位グループの変更"): its
// name, the six tied directions, the rigid-floor and invalid flags, the
// centre of gravity of a rigid floor in cm and the group's nodes, chosen in a
// list of every node of the model. While the rigid-floor box is ticked the
// directions are disabled and the centre enabled; otherwise the opposite.
// "選択中の節点に変更" takes the nodes selected in the model (disabled when
// there are none), "元に戻す" the group's nodes as they were at opening.
//
// EditGroup is the group's dialog edit: on OK the nodes, flags, name and
// centre are stored through one DocumentEdit that undo restores exactly.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_ui/NodeEditDlg.h"

#include <cstdint>
#include <vector>

class CGroup;
class CZUV3Doc;
class ModelContext;

class CNodeEditDlg : public CNodeEditDlgBase {
public:
    explicit CNodeEditDlg(CWnd* parent = nullptr);

    // The name, the six tied directions (dX, dY, dZ, rX, rY, rZ) and the
    // nodes are the shared dialog's.
    int m_bRigidFloor = 0;
    int m_bInvalid = 0;
    double m_dGX = 0, m_dGY = 0; // cm

    // The values of a group as shown: the node list only when every index is
    // a node of the model, ascending; the candidates are the nodes shown and
    // selected in the view.
    void FromGroup(const ModelContext& model, const CGroup& group);
    // Name, flag bits 0..7 and centre back into the group (the node list is
    // the caller's).
    void ToGroup(CGroup& group) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableByKind();
};

// Edits the group at the index in its dialog; TRUE when the user pressed OK.
BOOL EditGroup(CZUV3Doc& doc, int index, CWnd* parent = nullptr);
// Edits a group that is not in the document yet: on OK the dialog's values
// and nodes go into the record, with no undo step; TRUE on OK.
BOOL EditNewGroup(CZUV3Doc& doc, CGroup& group, CWnd* parent = nullptr);
