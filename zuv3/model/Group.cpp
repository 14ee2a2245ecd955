#include "zuv3/model/Group.h"

#include "framework/base/File.h"
#include "framework/base/Util.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/model/Node.h"
#include "zuv_common/records/GroupNodes.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/text/CellText.h"
#include "zuv3/resources/strings/MembersIds.h"

#include <algorithm>

IMPLEMENT_SERIAL(CGroup, CElement, VERSIONABLE_SCHEMA | 2)

CGroup::CGroup() : m_strName(LoadResItem(strid::kGroupKindNames, 0)) { m_strName.Truncate(kNameLength); }

CGroup::CGroup(const CString& name, uint32_t flags) : m_nFlags(flags)
{
    SetName(name);
}

CGroup& CGroup::operator=(const CGroup& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_nStoreyNumber = other.m_nStoreyNumber;
    m_nFlags = other.m_nFlags;
    m_nWeightSource = other.m_nWeightSource;
    m_dWeight = other.m_dWeight;
    m_nGroupValue1 = other.m_nGroupValue1;
    m_dAddedWeight = other.m_dAddedWeight;
    m_nGroupValue2 = other.m_nGroupValue2;
    std::copy(std::begin(other.m_nCentre), std::end(other.m_nCentre), m_nCentre);
    std::copy(std::begin(other.m_dCentreValue), std::end(other.m_dCentreValue), m_dCentreValue);
    return *this;
}

void CGroup::SetName(const CString& name)
{
    m_strName = name;
    m_strName.Truncate(kNameLength);
}

// ---- file layouts ----

void CGroup::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_nFlags << m_nStoreyNumber << m_nWeightSource << m_dWeight << m_nGroupValue1;
        ar << m_dAddedWeight << m_nGroupValue2;
        for (int k = 0; k < 3; ++k)
            ar << m_nCentre[k] << m_dCentreValue[k];
        WriteGroupNodes(ar, m_Nodes);
        return;
    }
    const unsigned schema = ar.GetObjectSchema();
    if (IsPlaneFrameArchive(ar)) {
        ReadPlaneRecord(ar);
        return;
    }
    CString name;
    ar >> name >> m_nFlags;
    if (schema != 1)
        ar >> m_nStoreyNumber;
    ar >> m_nWeightSource;
    if (schema != 1)
        ar >> m_dWeight >> m_nGroupValue1 >> m_dAddedWeight >> m_nGroupValue2;
    for (int k = 0; k < 3; ++k)
        ar >> m_nCentre[k] >> m_dCentreValue[k];
    SetName(name);
    ReadGroupNodes(ar, m_Nodes);
}

void CGroup::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    CString name;
    int32_t tied = 0;
    ReadPlaneGroup(ar, name, tied, m_Nodes);
    SetName(name);
    SetBitFlag(m_nFlags, 0, tied & 1);
    SetBitFlag(m_nFlags, 2, tied & 2);
    SetBitFlag(m_nFlags, 4, tied & 4);
}

void CGroup::AddNode(int node)
{
    AddGroupNode(m_Nodes, node);
}

int CGroup::CheckNodes(const ModelContext& model) const
{
    return CheckGroupNodes(m_Nodes, model.GetRecordCount<CNode>());
}

bool CGroup::SortNodes()
{
    return SortGroupNodes(m_Nodes);
}

bool CGroup::RemoveNode(const ModelContext& model, int node)
{
    return RemoveGroupNode(m_Nodes, model.GetRecordCount<CNode>(), node);
}

bool CGroup::IsAllVisible(const ModelContext& model) const
{
    if (m_Nodes.IsEmpty())
        return true;
    if (CheckNodes(model) == 0)
        return false;
    for (unsigned n : m_Nodes) {
        const CNode* node = model.PeekRecord<CNode>(static_cast<int>(n));
        if (!node || !node->IsDisplayed())
            return false;
    }
    return true;
}

// ---- grid ----

int CGroup::GetColumnChoiceCount(int column)
{
    if (column == kColKind)
        return 3;
    if ((column >= kColTieX && column <= kColTieRz) || column == kColWeightSource)
        return 2;
    return 0;
}

void CGroup::GetColumnChoices(int column, ChoiceList& choices)
{
    choices.items.clear();
    int first = 0, count = 0;
    if (column == kColKind) {
        first = 0;
        count = 3;
    } else if (column >= kColTieX && column <= kColTieRz) {
        first = 3;
        count = 2;
    } else if (column == kColWeightSource) {
        first = 5;
        count = 2;
    }
    ChoiceList all;
    LoadResStringList(strid::kGroupChoices, all);
    for (int i = first; i < first + count && i < all.GetCount(); ++i) {
        CString item = all[i];
        item.Truncate(kCellTextLength);
        choices.items.push_back(item);
    }
}

int CGroup::GetCellText(int column, CString& text) const
{
    switch (column) {
    case kColName: text = m_strName; break;
    case kColStorey: text.Format(L"%i", m_nStoreyNumber); break;
    case kColKind:
        if (IsInvalid())
            text.Format(L"%i;%s", 2, LoadResItem(strid::kGroupKindNames, 2));
        else if (IsRigidFloor())
            text.Format(L"%i:%s", 1, LoadResItem(strid::kGroupKindNames, 1));
        else
            text.Format(L"%i:%s", 0, LoadResItem(strid::kGroupKindNames, 0));
        break;
    case kColTieX: case kColTieY: case kColTieZ: case kColTieRx: case kColTieRy: case kColTieRz: {
        const int b = TestBit(m_nFlags, column - kColTieX) ? 1 : 0;
        text.Format(L"%i:%s", b, LoadResItem(strid::kGroupDependenceNames, b));
        break;
    }
    case kColWeightSource:
        if (m_nWeightSource == 0 || m_nWeightSource == 1)
            text.Format(L"%i:%s", m_nWeightSource, LoadResItem(strid::kGroupWeightSources, m_nWeightSource));
        else if (m_nWeightSource == 2)
            text = L"2:???";
        else
            text = L"???";
        break;
    case kColCentreX: case kColCentreY: text.Format(L"%.2f", m_nCentre[column - kColCentreX] / 100.0); break;
    default: text.Empty(); break;
    }
    return FinishCellText(text);
}

CellChange CGroup::SetCellText(int column, const CString& text)
{
    const int n = AbsCellInt(text);
    switch (column) {
    case kColName: {
        CString name = text;
        name.Truncate(kNameLength);
        if (name == m_strName)
            return CellChange::Unchanged;
        m_strName = name;
        return CellChange::ResultsKept;
    }
    case kColStorey:
        if (n == m_nStoreyNumber)
            return CellChange::Unchanged;
        m_nStoreyNumber = n;
        return CellChange::ResultsKept;
    case kColKind:
        if (n >= 2) {
            if (IsInvalid())
                return CellChange::Unchanged;
            m_nFlags |= kInvalidBit;
            return CellChange::ResultsDiscarded;
        }
        if (!IsInvalid() && TestBit(m_nFlags, 6) == (n != 0))
            return CellChange::Unchanged;
        m_nFlags &= ~kInvalidBit;
        SetBitFlag(m_nFlags, 6, n);
        return CellChange::ResultsDiscarded;
    case kColTieX: case kColTieY: case kColTieZ: case kColTieRx: case kColTieRy: case kColTieRz:
        if (TestBit(m_nFlags, column - kColTieX) == (n != 0))
            return CellChange::Unchanged;
        SetBitFlag(m_nFlags, column - kColTieX, n);
        return CellChange::ResultsDiscarded;
    case kColWeightSource:
        if (n == m_nWeightSource)
            return CellChange::Unchanged;
        m_nWeightSource = n;
        return CellChange::ResultsDiscarded;
    case kColCentreX: case kColCentreY: {
        const int32_t c = RoundToInt(ToDouble(text) * 100.0);
        if (c == m_nCentre[column - kColCentreX])
            return CellChange::Unchanged;
        m_nCentre[column - kColCentreX] = c;
        return CellChange::ResultsDiscarded;
    }
    default:
        return CellChange::Unchanged;
    }
}

// ---- reports ----

CString CGroup::GetReportText(const ModelContext& model, int index, int* rows) const
{
    const int number = index + 1;
    const CString name = CenterToWidth(m_strName, 11);
    CString s;
    if (IsInvalid()) {
        s.Format(L"%5i %s  %s\n", number, name, LoadResItem(strid::kGroupReportWords, 0));
        if (rows)
            *rows = 1;
        return s;
    }
    int lines = 1;
    if (IsRigidFloor()) {
        s.Format(L"%5i %s  %s %10.02f %10.02f \n", number, name, LoadResItem(strid::kGroupReportWords, 1),
                 m_nCentre[0] / 100.0, m_nCentre[1] / 100.0);
    } else {
        int b[6];
        for (int i = 0; i < 6; ++i)
            b[i] = TestBit(m_nFlags, i) ? 1 : 0;
        s.Format(L"%5i %s  %s   %i - %i - %i   %i - %i - %i \n", number, name, LoadResItem(strid::kGroupReportWords, 2),
                 b[0], b[1], b[2], b[3], b[4], b[5]);
    }
    s.AppendFormat(L"                  %s", LoadResItem(strid::kGroupReportWords, 3));
    if (CheckNodes(model) > 0) {
        const int count = m_Nodes.GetSize();
        for (int i = 0; i < count; ++i) {
            s.AppendFormat(L",%5i", m_Nodes[i] + 1);
            if ((i + 1) % 10 == 0 && i + 1 < count) {
                s += L"\n                          ";
                ++lines;
            }
        }
    }
    s += L"\n";
    ++lines;
    if (rows)
        *rows = lines;
    return s;
}

CString CGroup::GetReportHtml(const ModelContext& model, int index, int* rows) const
{
    const int number = index + 1;
    const CString name = HtmlEscape(m_strName);
    CString s;
    if (IsInvalid()) {
        s.Format(L"<tr><td>%i</td><td>%s</td><td>%s</td><td>-</td><td>-</td><td>-</td><td>-</td><td>-</td>"
                 L"<td>-</td><td>-</td><td>-</td></tr>\n",
                 number, name, HtmlEscape(LoadResItem(strid::kGroupReportWords, 0)));
        if (rows)
            *rows = 1;
        return s;
    }
    if (IsRigidFloor()) {
        s.Format(L"<tr><td rowspan = \"2\">%i</td><td rowspan = \"2\">%s</td><td>%s</td><td>%.2f</td><td>%.2f</td>"
                 L"<td>-</td><td>-</td><td>-</td><td>-</td><td>-</td><td>-</td></tr>",
                 number, name, HtmlEscape(LoadResItem(strid::kGroupReportWords, 1)), m_nCentre[0] / 100.0,
                 m_nCentre[1] / 100.0);
    } else {
        int b[6];
        for (int i = 0; i < 6; ++i)
            b[i] = TestBit(m_nFlags, i) ? 1 : 0;
        s.Format(L"<tr><td>%i</td><td>%s</td><td>%s</td><td>-</td><td>-</td><td>%i</td><td>%i</td><td>%i</td>"
                 L"<td>%i</td><td>%i</td><td>%i</td></tr>",
                 number, name, HtmlEscape(LoadResItem(strid::kGroupReportWords, 2)), b[0], b[1], b[2], b[3], b[4],
                 b[5]);
    }
    s.AppendFormat(L"<tr><td class = \"textr\">%s:</td><td class = \"textl\" colspan = \"8\">",
                   HtmlEscape(LoadResItem(strid::kGroupReportWords, 3)));
    // An empty list has no first node to write.
    const int breaks = AppendGroupNodesHtml(s, m_Nodes, model.GetRecordCount<CNode>(), L"% u");
    s += L"</td></tr>\n";
    if (rows)
        *rows = 2 + breaks;
    return s;
}

int CGroup::WriteReportText(const ModelContext& model, CStdioFile& file, int index) const
{
    int rows = 0;
    file.WriteString(GetReportText(model, index, &rows));
    return rows;
}

int CGroup::WriteReportHtml(const ModelContext& model, CStdioFile& file, int index) const
{
    int rows = 0;
    file.WriteString(GetReportHtml(model, index, &rows));
    return rows;
}
