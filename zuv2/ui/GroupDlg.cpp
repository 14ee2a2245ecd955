/*
 * Connects the plane program's node-group dialog to its groups. RegisterPlaneGroupDlg gives the
 * shared dialog this program's control numbers and three tied directions. FillPlaneGroupDlg loads
 * one group and the current node selection into a dialog. EditGroup runs that dialog and writes
 * its answer back through one document edit.
 */
#include "zuv2/ui/GroupDlg.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Node.h"
#include "zuv_common/document/RecordEdit.h"

#include <vector>

namespace zuv2 {

void RegisterPlaneGroupDlg()
{
    using namespace groupdlg;
    zuvui::GroupDlgIds group;
    group.templateId = IDD_NODEEDIT;
    group.name = IDC_GROUP_NAME;
    group.tieCount = 3;
    static const wchar_t* const ties[3] = {L"δＸ方向", L"δZ方向", L"θY回転"};
    // Each tie pairs a control number with the title at the same position, so the two arrays must
    // stay in one order.
    for (int i = 0; i < 3; ++i) {
        group.ties[i] = kGroupTieControls[i];
        group.tieTitles[i] = ties[i];
    }
    group.nodes = IDC_GROUP_NODES;
    group.takeSelection = IDC_GROUP_TAKE_SELECTION;
    group.restore = IDC_GROUP_RESTORE;
    zuvui::RegisterGroupDlg(group);
}

void FillPlaneGroupDlg(CNodeEditDlg& dlg, CZUV2Doc& doc, const CGroup& group)
{
    // Node indices in table order; for example, nodes 1 and 3 selected out of five gives {1, 3}.
    std::vector<int> selected;
    doc.ForEachRecord<CNode>([&](const CNode& node, int i) {
        if (node.IsSelected())
            selected.push_back(i);
    });
    dlg.SetGroup(group.GetName(), static_cast<uint32_t>(group.m_nFlags), group.m_Nodes, doc.GetRecordCount<CNode>(),
                 std::move(selected));
}

BOOL EditGroup(CZUV2Doc& doc, int index, CWnd* parent)
{
    const CGroup* group = doc.PeekRecord<CGroup>(index);
    if (!group)
        return FALSE;
    CNodeEditDlg dlg(parent);
    FillPlaneGroupDlg(dlg, doc, *group);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    DocumentEdit edit(doc, EditResults::Discarded);
    // The list is replaced as a whole, also one holding a node the model no
    // longer has (the dialog showed it empty).
    CGroup* g = ReplaceGroupNodes<CGroup>(edit, doc, index, true, dlg.m_nodes);
    g->SetName(dlg.m_strName);
    // Bits outside CNodeEditDlg::FlagMask are kept as stored, and the bits inside it come from the
    // dialog.
    g->m_nFlags = static_cast<int32_t>((static_cast<uint32_t>(g->m_nFlags) & ~CNodeEditDlg::FlagMask()) |
                                       dlg.GetFlags());
    return CommitRecordEdit(doc, edit, CZUV2Doc::kGridGroups, 0);
}

} // namespace zuv2
