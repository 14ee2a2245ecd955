#include "zuv3/model/Sprg.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "framework/base/Util.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/model/Node.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_common/records/PlaneLayouts.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(CSprg, CObject, VERSIONABLE_SCHEMA | 1)

CSprg& CSprg::operator=(const CSprg& other)
{
    if (this == &other)
        return *this;
    m_nNode = other.m_nNode;
    std::copy(std::begin(other.m_dSpringConstant), std::end(other.m_dSpringConstant), m_dSpringConstant);
    m_nReserved = other.m_nReserved;
    return *this;
}

void CSprg::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nNode;
        for (double k : m_dSpringConstant)
            ar << k;
        ar << m_nReserved;
        return;
    }
    ar.GetObjectSchema();
    if (IsPlaneFrameArchive(ar)) {
        ReadPlaneRecord(ar);
        return;
    }
    ar >> m_nNode;
    for (double& k : m_dSpringConstant)
        ar >> k;
    ar >> m_nReserved;
    // The supported directions of the node: only a node that exists is
    // marked (an index outside the table must not mark another node).
    ModelContext* model = ArchiveModel(ar);
    CNode* node = model ? model->PeekRecord<CNode>(m_nNode) : nullptr;
    if (!node)
        return;
    const bool skew = node->IsSkewSupport();
    for (int i = 0; i < 6; ++i)
        if (m_dSpringConstant[i] != 0.0 || (i < 3 && skew))
            SetBitFlag(node->m_nState, 16 + i, 1);
}

void CSprg::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    PlaneSprgFields f;
    f.Read(ar);
    m_nNode = f.node;
    m_dSpringConstant[0] = f.k[0];
    m_dSpringConstant[2] = f.k[1];
    m_dSpringConstant[4] = f.k[2];
    m_nReserved = f.reserved;
}

double CSprg::Shown(int k) const
{
    return m_dSpringConstant[k] / UnitSystem::Factor(k < 3 ? UnitSystem::Force : UnitSystem::Moment);
}

int CSprg::GetCellText(int column, CString& text) const
{
    if (column == kColNode)
        text.Format(L"%i", ShownNumber(m_nNode));
    else if (column >= kColKx && column <= kColKrz)
        text.Format(L"%g", Shown(column - kColKx));
    else
        text.Empty();
    return FinishCellText(text);
}

CellChange CSprg::SetCellText(const ModelContext& model, int column, const CString& text)
{
    if (column == kColNode) {
        const int n = AbsCellInt(text);
        const int count = model.GetRecordCount<CNode>();
        if (n <= 0 || n > count || n == ShownNumber(m_nNode))
            return CellChange::Unchanged;
        m_nNode = n - 1;
        return CellChange::ResultsDiscarded;
    }
    if (column < kColKx || column > kColKrz)
        return CellChange::Unchanged;
    const int k = column - kColKx;
    const double v = std::fabs(ToDouble(text)) * UnitSystem::Factor(k < 3 ? UnitSystem::Force : UnitSystem::Moment);
    if (v == m_dSpringConstant[k])
        return CellChange::Unchanged;
    m_dSpringConstant[k] = v;
    return CellChange::ResultsDiscarded;
}

CString CSprg::GetReportText() const
{
    return CString::Formatted(L"%5i %11.3f %11.3f %11.3f %14.3f %14.3f %14.3f\n", ShownNumber(m_nNode), Shown(0), Shown(1),
                              Shown(2), Shown(3), Shown(4), Shown(5));
}

CString CSprg::GetReportHtml() const
{
    return CString::Formatted(
        L"<tr><td>%i</td><td>%g</td><td>%g</td><td>%g</td><td>%g</td><td>%g</td><td>%g</td></tr>\n", ShownNumber(m_nNode),
        Shown(0), Shown(1), Shown(2), Shown(3), Shown(4), Shown(5));
}

void CSprg::WriteReportText(CStdioFile& file) const
{
    file.WriteString(GetReportText());
}

void CSprg::WriteReportHtml(CStdioFile& file) const
{
    file.WriteString(GetReportHtml());
}

int CSprg::NonFiniteColumn(double& value) const
{
    return FirstNonFiniteRun(kColKx, m_dSpringConstant, 6, value);
}
