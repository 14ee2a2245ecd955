// CNodeEditDlg: the plane program's dialog of an equal-displacement group
// ("同一変位グループの変更"): its name, the directions dX, dZ and the
// rotation tied, and its nodes chosen in the list of every node; the shared
// dialog with this program's numbers. The group's edit fills it from the
// group and stores what OK gives.
#pragma once

#include "zuv_ui/NodeEditDlg.h"

namespace zuv2 {

class CGroup;
class ModelContext;

namespace nodeeditdlg {
enum : UINT {
    IDD_NODEEDIT = 371,
    IDC_GROUP_NAME = 1352,
    IDC_GROUP_TIE_X = 1594,
    IDC_GROUP_TIE_Z = 1600,
    IDC_GROUP_TIE_THETA = 1468,
    IDC_GROUP_NODES = 1298,
    IDC_GROUP_TAKE_SELECTION = 1518, // 選択中の節点に変更
    IDC_GROUP_RESTORE = 1371,        // 元に戻す
};
} // namespace nodeeditdlg

class CNodeEditDlg : public CNodeEditDlgBase {
public:
    explicit CNodeEditDlg(CWnd* parent = nullptr);

    // The values of a group as shown: the node list only when every index
    // is a node of the model, ascending; the candidates are the nodes
    // selected in the model.
    void FromGroup(ModelContext& model, const CGroup& group);
    // The name and the three tied directions back into the group (its other
    // flag bits kept; the node list is the caller's).
    void ToGroup(CGroup& group) const;
};

// Registers the dialog's template.
void RegisterNodeEditDlgTemplate();

} // namespace zuv2
