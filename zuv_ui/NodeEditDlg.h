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

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void DeclareCommands(CommandMap& map) override;

private:
    void SelectNodes(const std::vector<int>& nodes);
    zuvui::NodeEditDlgIds m_ids;
};
