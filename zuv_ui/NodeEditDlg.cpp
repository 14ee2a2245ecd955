/*
 * Edits one node group: its name, a number of tie boxes, and a list box showing node numbers 1 to
 * m_nNodeCount, where the selected zero-based indexes are the group's nodes. The control ids come
 * with each instance, and two buttons reselect the list from the caller's current selection or
 * from the group's stored nodes.
 */
#include "zuv_ui/NodeEditDlg.h"

#include "framework/ui/Controls.h"

namespace {
constexpr int kNodeListColumnWidth = 40;
} // namespace

CNodeEditDlgBase::CNodeEditDlgBase(const zuvui::NodeEditDlgIds& ids, CWnd* parent)
    : CDialog(ids.templateId, parent), m_ids(ids)
{
}

void CNodeEditDlgBase::DeclareCommands(CommandMap& map)
{
    CDialog::DeclareCommands(map);
    map.On(m_ids.takeSelection, [this] { SelectNodes(m_selectedNodes); });
    map.On(m_ids.restore, [this] { SelectNodes(m_groupNodes); });
}

void CNodeEditDlgBase::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, m_ids.name, m_strName);
    DDV_MaxChars(pDX, m_strName, m_ids.nameLength);
    for (int i = 0; i < m_ids.tieCount; ++i)
        DDX_Check(pDX, m_ids.ties[i], m_bTie[i]);
    // The list is read only when saving; on display the selection comes from SelectNodes instead.
    if (pDX->m_bSaveAndValidate)
        if (const auto* list = GetDlgItemAs<CListBox>(m_ids.nodes))
            m_nodes = list->GetSelectedIndexes();
}

BOOL CNodeEditDlgBase::OnInitDialog()
{
    if (auto* list = GetDlgItemAs<CListBox>(m_ids.nodes)) {
        list->SetColumnWidth(kNodeListColumnWidth);
        CString item;
        for (int i = 0; i < m_nNodeCount; ++i) {
            // Index i shows node number i + 1, so index 0 reads "1".
            item.Format(L"%i", i + 1);
            list->AddString(item);
        }
    }
    SelectNodes(m_groupNodes);
    const BOOL focus = CDialog::OnInitDialog();
    if (CWnd* take = GetDlgItem(m_ids.takeSelection))
        take->EnableWindow(!m_selectedNodes.empty());
    return focus;
}

void CNodeEditDlgBase::SelectNodes(const std::vector<int>& nodes)
{
    auto* list = GetDlgItemAs<CListBox>(m_ids.nodes);
    // An empty vector leaves the list's selection unchanged rather than clearing it.
    if (!list || nodes.empty())
        return;
    // An index of -1 deselects every item before the given nodes are selected.
    list->SetSel(-1, FALSE);
    for (int n : nodes)
        list->SetSel(n, TRUE);
}
