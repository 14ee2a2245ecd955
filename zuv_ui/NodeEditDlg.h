// CNodeEditDlgBase: the dialog of a group of nodes that move alike
// ("同一変位グループの変更"): its name, the directions tied and its nodes,
// chosen in a list of every node of the model ("1" .. the node count).
// "選択中の節点に変更" selects the nodes selected in the model (disabled
// when there are none), "元に戻す" the group's nodes as they were at opening;
// either does nothing when its list is empty. OK gives the chosen nodes in
// list order. The programs differ in the directions (six or three), in what
// else the dialog holds and in the numbering; each derives its CNodeEditDlg
// with its numbers and registers its own template.
#pragma once

#include "framework/ui/Dialog.h"
#include "zuv_common/document/GroupNodeEdit.h"
#include "zuv_common/document/RecordEdit.h"

#include <algorithm>
#include <vector>

namespace zuvui {

struct NodeEditDlgIds {
    static constexpr int kMaxTies = 6;
    UINT templateId = 0;
    UINT name = 0;
    UINT nodes = 0;         // the list of the nodes (several chosen)
    UINT takeSelection = 0; // "選択中の節点に変更"
    UINT restore = 0;       // "元に戻す"
    int tieCount = 0;
    UINT ties[kMaxTies] = {};
    int nameLength = 10;
};

} // namespace zuvui

class CNodeEditDlgBase : public CDialog {
public:
    CNodeEditDlgBase(const zuvui::NodeEditDlgIds& ids, CWnd* parent);

    CString m_strName;
    int m_bTie[zuvui::NodeEditDlgIds::kMaxTies] = {};
    int m_nNodeCount = 0;             // the list holds 1 .. count
    std::vector<int> m_groupNodes;    // node indexes selected at opening and by "元に戻す"
    std::vector<int> m_selectedNodes; // node indexes selected in the model
    std::vector<int> m_nodes;         // after OK: the chosen node indexes in list order

    // The node count, the group's nodes (only when every one is a node of
    // the model; ascending) and the nodes selected in the model, from a
    // program's model and group record; the chosen nodes start as the
    // group's.
    template <class Node, class Model, class Group>
    void FromGroupNodes(Model& model, const Group& group)
    {
        m_nNodeCount = model.template GetRecordCount<Node>();
        m_groupNodes.clear();
        if (group.CheckNodes(model) == group.m_Nodes.GetSize())
            for (unsigned n : group.m_Nodes)
                m_groupNodes.push_back(static_cast<int>(n));
        std::sort(m_groupNodes.begin(), m_groupNodes.end());
        m_selectedNodes.clear();
        for (int i = 0; i < m_nNodeCount; ++i)
            if (const Node* node = model.template PeekRecord<Node>(i); node && node->IsSelected())
                m_selectedNodes.push_back(i);
        m_nodes = m_groupNodes;
    }

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void SelectNodes(const std::vector<int>& nodes);
    zuvui::NodeEditDlgIds m_ids;
};

// The group's dialog edit of either program (Dlg: its CNodeEditDlg with
// FromGroup and ToGroup): on OK one undo level that discards the results;
// the old nodes leave the list (only those the dialog showed, with
// shownOnly: a list naming a node the model lacks keeps its nodes), the
// chosen ones are appended, the dialog's other values stored; the group
// table (gridKind) current. TRUE on OK.
template <class Dlg, class Group, class Doc>
BOOL EditGroupRecord(Doc& doc, int index, int gridKind, bool shownOnly, CWnd* parent)
{
    const Group* group = doc.template PeekRecord<Group>(index);
    if (!group)
        return FALSE;
    Dlg dlg(parent);
    dlg.FromGroup(doc, *group);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    Group* g = ReplaceGroupNodes<Group>(edit, doc, index, !shownOnly || !dlg.m_groupNodes.empty(), dlg.m_nodes);
    dlg.ToGroup(*g);
    return CommitRecordEdit(doc, edit, gridKind, 0);
}

// A group that is not in the document yet (an add command's template) in
// its dialog, either program's: on OK the group's list is the chosen nodes
// and the dialog's other values go into it, with no undo step. TRUE on OK.
template <class Dlg, class Group, class Doc>
BOOL EditNewGroupRecord(Doc& doc, Group& group, CWnd* parent)
{
    Dlg dlg(parent);
    dlg.FromGroup(doc, group);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    group.m_Nodes.RemoveAll();
    for (int n : dlg.m_nodes)
        group.AddNode(n);
    dlg.ToGroup(group);
    return TRUE;
}
