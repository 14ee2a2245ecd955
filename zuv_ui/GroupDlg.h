// CNodeEditDlg: the dialog of one node group ("同一変位グループの変更"): its
// name, the tied directions and the group's nodes, chosen in a list of every
// node of the model. "選択中の節点に変更" takes the nodes selected in the
// model (disabled when there are none), "元に戻す" the group's nodes as they
// were at opening; OK gives the chosen nodes in list order.
//
// The programs differ in data only: the three-dimensional program ties six
// directions and adds the rigid-floor and invalid flags and the centre of
// gravity of a rigid floor in cm (while the rigid-floor box is ticked the
// directions are disabled and the centre enabled, otherwise the opposite);
// the plane program ties three. Each registers the template with its
// numbers; a control numbered 0 is one the program does not have.
//
// ReplaceGroupNodes is the node-list half of a group's dialog edit for
// either document.
#pragma once

#include "framework/base/Collections.h"
#include "framework/base/String.h"
#include "framework/ui/Dialog.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/records/GroupNodes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zuvui {

struct GroupDlgIds {
    static constexpr int kMaxTies = 6;
    UINT templateId = 0;
    UINT name = 0;
    int tieCount = 0;               // the tied directions the program has
    UINT ties[kMaxTies] = {};       // their check boxes, flag bits 0 ..
    const wchar_t* tieTitles[kMaxTies] = {};
    UINT rigidFloor = 0, invalid = 0; // flag bits 6 and 7
    UINT centre[2] = {};              // GX, GY in cm
    UINT nodes = 0;                   // the list of the model's nodes
    UINT takeSelection = 0;           // "選択中の節点に変更"
    UINT restore = 0;                 // "元に戻す"
};

// Registers the template with the numbers and keeps them for the dialog.
void RegisterGroupDlg(const GroupDlgIds& ids);

} // namespace zuvui

class CNodeEditDlg : public CDialog {
public:
    static constexpr int kNameLength = 10;
    static constexpr uint32_t kRigidFloorBit = 1u << 6;
    static constexpr uint32_t kInvalidBit = 1u << 7;

    explicit CNodeEditDlg(CWnd* parent = nullptr);

    CString m_strName;
    int m_bTie[zuvui::GroupDlgIds::kMaxTies] = {}; // dX, (dY,) dZ, ... in flag-bit order
    int m_bRigidFloor = 0;
    int m_bInvalid = 0;
    double m_dGX = 0, m_dGY = 0;      // cm
    int m_nNodeCount = 0;             // the list holds 1 .. count
    std::vector<int> m_groupNodes;    // node indexes selected at opening and by "元に戻す"
    std::vector<int> m_selectedNodes; // node indexes selected in the model
    std::vector<int> m_nodes;         // after OK: the chosen node indexes in list order

    // The values of a group as shown: the name, the flags (ties, rigid
    // floor, invalid) and the node list only when every index is a node of
    // the model (below nodeCount), ascending; selected: the nodes the
    // selection button takes.
    void SetGroup(const CString& name, uint32_t flags, const CUIntArray& nodes, int nodeCount,
                  std::vector<int> selected);
    // The flag bits the dialog shows (ties, rigid floor, invalid) as chosen.
    uint32_t GetFlags() const;
    // The flag bits the dialog sets: the other bits of a group's flags stay.
    static uint32_t FlagMask();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void EnableByKind();
    void SelectNodes(const std::vector<int>& nodes);
};

// Replaces the node list of the group at the index by the dialog's nodes in
// the open edit: the old nodes leave the list last first when removeOld,
// each recorded with its place so that undo puts it back there; then the
// group's other fields are recorded as one snapshot; then each chosen node
// not yet listed is appended, recorded with its place (undo takes it out
// even from a list that holds a node the model no longer has). Returns the
// group for the rest of the dialog's values; null when there is none.
template <class Group, class Doc>
Group* ReplaceGroupNodes(BasicDocumentEdit<Doc>& edit, Doc& doc, int index, bool removeOld,
                         const std::vector<int>& nodes)
{
    Group* g = doc.template PeekRecord<Group>(index);
    if (!g)
        return nullptr;
    if (removeOld)
        for (int i = g->m_Nodes.GetSize() - 1; i >= 0; --i) {
            edit.Record(kUndoGroupNodeRemoved, GroupNodeStep{static_cast<int32_t>(g->m_Nodes[i]), i}, index);
            g->m_Nodes.RemoveAt(i);
        }
    g = edit.template Modify<Group>(index);
    for (int n : nodes) {
        const unsigned node = static_cast<unsigned>(n);
        if (std::find(g->m_Nodes.begin(), g->m_Nodes.end(), node) != g->m_Nodes.end())
            continue;
        edit.Record(kUndoGroupNodeAdded, GroupNodeStep{n, static_cast<int32_t>(g->m_Nodes.GetSize())}, index);
        g->m_Nodes.Add(node);
    }
    return g;
}
