#include "zuv3/ui/GroupDlg.h"

#include "framework/base/Util.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/UndoInfo.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/model/Node.h"
#include "zuv_common/document/RecordEdit.h"

void FillGroupDlg(CNodeEditDlg& dlg, const ModelContext& model, const CGroup& group)
{
    const int nodeCount = model.GetRecordCount<CNode>();
    std::vector<int> selected;
    for (int i = 0; i < nodeCount; ++i)
        if (const CNode* node = model.PeekRecord<CNode>(i); node && node->IsSelected())
            selected.push_back(i);
    dlg.SetGroup(group.GetName(), group.m_nFlags, group.m_Nodes, nodeCount, std::move(selected));
    dlg.m_dGX = group.m_nCentre[0] / 100.0;
    dlg.m_dGY = group.m_nCentre[1] / 100.0;
}

void StoreGroupDlg(const CNodeEditDlg& dlg, CGroup& group)
{
    group.SetName(dlg.m_strName);
    group.m_nFlags = (group.m_nFlags & ~CNodeEditDlg::FlagMask()) | dlg.GetFlags();
    group.m_nCentre[0] = RoundToInt(dlg.m_dGX * 100);
    group.m_nCentre[1] = RoundToInt(dlg.m_dGY * 100);
}

BOOL EditGroup(CZUV3Doc& doc, int index, CWnd* parent)
{
    const CGroup* group = doc.PeekRecord<CGroup>(index);
    if (!group)
        return FALSE;
    CNodeEditDlg dlg(parent);
    FillGroupDlg(dlg, doc, *group);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    DocumentEdit edit(doc, EditResults::Discarded);
    // Only the nodes handed to the dialog leave the list.
    CGroup* g = ReplaceGroupNodes<CGroup>(edit, doc, index, !dlg.m_groupNodes.empty(), dlg.m_nodes);
    StoreGroupDlg(dlg, *g);
    return CommitRecordEdit(doc, edit, CZUV3Doc::kGridGroups, 0);
}

BOOL EditNewGroup(CZUV3Doc& doc, CGroup& group, CWnd* parent)
{
    CNodeEditDlg dlg(parent);
    FillGroupDlg(dlg, doc, group);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // The group holds the nodes chosen in the dialog.
    group.m_Nodes.RemoveAll();
    for (int n : dlg.m_nodes)
        group.AddNode(n);
    StoreGroupDlg(dlg, group);
    return TRUE;
}
