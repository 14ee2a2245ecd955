/*
 * The group keeps a named list of nodes and three tie flags, held in bits 0–2 of m_nFlags and
 * edited as table columns 2–4. Adding, removing, sorting and validating nodes go to the shared
 * group node helpers, checked against the model's node count. The text and HTML report rows list
 * the flags and the 1-based node numbers.
 */
#include "zuv2/model/Group.h"

#include "framework/base/Util.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv_common/records/GroupNodes.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv2/resources/strings/ModelIds.h"

namespace zuv2 {

IMPLEMENT_SERIAL(CGroup, CObject, VERSIONABLE_SCHEMA | 1)

CGroup::CGroup() { SetName(LoadResItem(strid::kGroupKindNames, 0)); }

CGroup& CGroup::operator=(const CGroup& other)
{
    // Assignment copies the name, flags and spares but leaves m_Nodes as it was.
    m_strName = other.m_strName;
    m_nFlags = other.m_nFlags;
    m_nSpare[0] = other.m_nSpare[0];
    m_nSpare[1] = other.m_nSpare[1];
    return *this;
}

void CGroup::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Storing writes the name, flags and nodes. Loading reads the name into a local and
        // applies it through SetName.
        WritePlaneGroup(ar, m_strName, m_nFlags, m_Nodes);
        return;
    }
    ReadSchema(ar, 1, 1);
    CString name;
    ReadPlaneGroup(ar, name, m_nFlags, m_Nodes);
    SetName(name);
}

int CGroup::CheckNodes(ModelContext& model) const
{
    return CheckGroupNodes(m_Nodes, model.GetRecordCountOf(ModelTable::Node));
}

bool CGroup::HasNode(ModelContext& model, int node) const
{
    // No node is reported as present when CheckNodes gives 0.
    if (CheckNodes(model) == 0)
        return false;
    for (int i = 0; i < m_Nodes.GetSize(); ++i)
        if (static_cast<int>(m_Nodes[i]) == node)
            return true;
    return false;
}

bool CGroup::RemoveNode(ModelContext& model, int node)
{
    return RemoveGroupNode(m_Nodes, model.GetRecordCountOf(ModelTable::Node), node);
}

void CGroup::AddNode(int node)
{
    AddGroupNode(m_Nodes, node);
}

bool CGroup::SortNodes()
{
    return SortGroupNodes(m_Nodes);
}

CString CGroup::GetCellText(int column) const
{
    CString s;
    if (column == 1)
        s = m_strName;
    else if (column >= 2 && column <= 4)
        s = LoadResItem(strid::kGroupDependenceNames, IsTied(column - 2) ? 1 : 0);
    FinishCellText(s);
    return s;
}

CellChange CGroup::SetCellText(int column, const CString& text)
{
    if (column == 1) {
        // The name is cut to kNameLength, and nothing changes when either the full text or the cut
        // name equals the current one.
        const CString name = text.Left(kNameLength);
        if (text == m_strName || name == m_strName)
            return CellChange::Unchanged;
        m_strName = name;
        return CellChange::ResultsKept;
    }
    if (column < 2 || column > 4)
        return CellChange::Unchanged;
    // Columns 2–4 map to bits 0–2, and any non-zero integer ties. A flag change discards results,
    // while a rename keeps them.
    const int bit = column - 2;
    const bool tie = ToInt(text) != 0;
    if (IsTied(bit) == tie)
        return CellChange::Unchanged;
    SetBitFlag(m_nFlags, bit, tie);
    return CellChange::ResultsDiscarded;
}

int CGroup::GetColumnChoices(int column, ChoiceList& choices) const
{
    choices.items.clear();
    if (column < 2 || column > 4)
        return -1;
    LoadResStringList(strid::kGroupDependenceNames, choices);
    // The selected choice is 1 when tied and 0 otherwise. Columns without choices return -1.
    return IsTied(column - 2) ? 1 : 0;
}

CString CGroup::GetReportText(ModelContext& model, int index) const
{
    CString s = CString::Formatted(L"%5i %s %i - %i - %i ", index + 1, CenterToWidth(m_strName, 11), IsTied(0) ? 1 : 0,
                                   IsTied(1) ? 1 : 0, IsTied(2) ? 1 : 0);
    const int count = m_Nodes.GetSize();
    if (count > 0) {
        // Node numbers are printed 1-based. Only the first node prints unless CheckNodes is
        // positive, and the 11th node (i = 10) starts a new line indented 26 spaces.
        s.AppendFormat(L"%5u", m_Nodes[0] + 1);
        if (CheckNodes(model) > 0)
            for (int i = 1; i < count; ++i) {
                if (i % 10 == 0)
                    s += L"\n" + CString(L' ', 26);
                s.AppendFormat(L",%5u", m_Nodes[i] + 1);
            }
    }
    s += L"\n";
    return s;
}

CString CGroup::GetReportHtml(ModelContext& model, int index, int* lines) const
{
    CString s = CString::Formatted(L"<tr><td>%i</td><td>%s</td><td>%i</td><td>%i</td><td>%i</td><td class = \"textl\">",
                                   index + 1, HtmlEscape(m_strName), IsTied(0) ? 1 : 0, IsTied(1) ? 1 : 0,
                                   IsTied(2) ? 1 : 0);
    const int breaks = AppendGroupNodesHtml(s, m_Nodes, model.GetRecordCountOf(ModelTable::Node), L" %u");
    s += L"</td></tr>\n";
    // Lines count as the one row plus the breaks AppendGroupNodesHtml inserted.
    if (lines)
        *lines = 1 + breaks;
    return s;
}

} // namespace zuv2
