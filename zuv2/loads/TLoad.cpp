/*
 * Holds one member temperature load, edits it in the grid, reports it and turns it into fixed-end
 * forces. ComputeCmq takes the axial force from the mean face temperature above T0 and the end
 * moments from the face difference over the depth. It then applies MemberEndForces' release
 * correction and moment shift. The result lives in m_Cmq, which neither operator= nor Serialize
 * carries. ComputeCmq must therefore run again after a copy or a load before GetCmq means
 * anything.
 */
#include "zuv2/loads/TLoad.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "framework/base/TextUtil.h"
#include "zuv2/loads/MemberEndForces.h"
#include "zuv2/loads/SectionLoadValues.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/resources/strings/LoadsIds.h"

#include <cmath>

namespace zuv2 {

IMPLEMENT_SERIAL(CTLoad, CObject, VERSIONABLE_SCHEMA | 1)

CTLoad& CTLoad::operator=(const CTLoad& other)
{
    m_nMember = other.m_nMember;
    m_nLoadNo = other.m_nLoadNo;
    m_dDepth = other.m_dDepth;
    m_dT0 = other.m_dT0;
    m_dTU = other.m_dTU;
    m_dTB = other.m_dTB;
    return *this;
}

void CTLoad::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nMember << m_nLoadNo << m_dDepth << m_dT0 << m_dTU << m_dTB;
        return;
    }
    // Only schema 1 is accepted. m_Cmq is not read and keeps its previous contents.
    ReadSchema(ar, 1, 1);
    ar >> m_nMember >> m_nLoadNo >> m_dDepth >> m_dT0 >> m_dTU >> m_dTB;
}

CString CTLoad::GetCellText(ModelContext& model, int column) const
{
    CString s;
    switch (column) {
    case kColMember:
        // The member is shown by its node pair; a missing member record leaves the cell empty.
        if (const CMemb* m = model.GetRecordWarnOnce<CMemb>(m_nMember))
            s.Format(L"%i-%i", ShownNumber(m->nodeI), ShownNumber(m->nodeJ));
        break;
    case kColLoadNo: s.Format(L"%i", m_nLoadNo); break;
    case kColDepth:
        // A depth of 0 shows the automatic-depth text instead of a number.
        if (m_dDepth == 0)
            s = LoadResString(strid::kAutomaticDepth);
        else
            s.Format(L"%g", m_dDepth);
        break;
    case kColT0: s.Format(L"%g", m_dT0); break;
    case kColTU: s.Format(L"%g", m_dTU); break;
    case kColTB: s.Format(L"%g", m_dTB); break;
    default: break;
    }
    FinishCellText(s);
    return s;
}

CellChange CTLoad::SetCellText(ModelContext& model, int column, const CString& text)
{
    const double v = ToDouble(text);
    auto changed = [](bool c) { return c ? CellChange::ResultsDiscarded : CellChange::Unchanged; };
    switch (column) {
    case kColMember: {
        int member = -1;
        int a = 0, b = 0;
        // Text with a dash is read as a node pair. For example, "3-7" looks up the member joining
        // nodes 2 and 6 (0-based). Other text is read as a 1-based member number. Either failure
        // leaves the load unchanged.
        if (text.Find(L'-') >= 0) {
            if (ParseNodePairText(text, a, b))
                member = model.FindMembIndex(a - 1, b - 1);
        } else {
            const int n = AbsCellInt(text);
            if (n >= 1 && n <= model.GetRecordCountOf(ModelTable::Memb))
                member = n - 1;
        }
        if (member < 0)
            return CellChange::Unchanged;
        return changed(AssignIfChanged(m_nMember, static_cast<int32_t>(member)));
    }
    case kColLoadNo:
        if (!AssignIfChanged(m_nLoadNo, static_cast<int32_t>(AbsCellInt(text))))
            return CellChange::Unchanged;
        model.RaiseBasicLoadCount(m_nLoadNo);
        return CellChange::ResultsDiscarded;
    // The absolute value is stored, so an entry of -40 gives 40. An entry of 0 selects the
    // section's depth.
    case kColDepth: return changed(AssignIfChanged(m_dDepth, std::fabs(v)));
    case kColT0: return changed(AssignIfChanged(m_dT0, v));
    case kColTU: return changed(AssignIfChanged(m_dTU, v));
    case kColTB: return changed(AssignIfChanged(m_dTB, v));
    default: return CellChange::Unchanged;
    }
}

double CTLoad::GetEffectiveDepth(ModelContext& model) const
{
    // A typed depth wins. Otherwise the section's depth is used, or 0 when the member or its
    // section values are missing.
    if (m_dDepth > 0)
        return m_dDepth;
    const CMemb* m = model.PeekRecord<CMemb>(m_nMember);
    SectionLoadValues values;
    return m && model.GetSectionLoadValues(m->section, values) ? values.depth : 0.0;
}

CString CTLoad::GetReportText(ModelContext& model) const
{
    const CMemb* m = model.GetRecordWarnOnce<CMemb>(m_nMember);
    if (!m)
        return CString();
    if (m_dDepth != 0)
        return CString::Formatted(L"%5i-%5i  %5i     %8.2f  %17.4f %17.4f %17.4f\n", ShownNumber(m->nodeI), ShownNumber(m->nodeJ),
                                  m_nLoadNo, m_dDepth, m_dT0, m_dTU, m_dTB);
    // The depth is printed in parentheses here, and it may be 0 when no section depth is found.
    return CString::Formatted(L"%5i-%5i  %5i    (%8.2f) %17.4f %17.4f %17.4f\n", ShownNumber(m->nodeI), ShownNumber(m->nodeJ), m_nLoadNo,
                              GetEffectiveDepth(model), m_dT0, m_dTU, m_dTB);
}

CString CTLoad::GetReportHtml(ModelContext& model) const
{
    const CMemb* m = model.GetRecordWarnOnce<CMemb>(m_nMember);
    if (!m)
        return CString();
    if (m_dDepth != 0)
        return CString::Formatted(
            L"<tr><td>%i</td><td>%i</td><td>%i</td><td>%g</td><td>%g</td><td>%g</td><td>%g</td></tr>\n", ShownNumber(m->nodeI),
            ShownNumber(m->nodeJ), m_nLoadNo, m_dDepth, m_dT0, m_dTU, m_dTB);
    return CString::Formatted(
        L"<tr><td>%i</td><td>%i</td><td>%i</td><td>(%g)</td><td>%g</td><td>%g</td><td>%g</td></tr>\n", ShownNumber(m->nodeI),
        ShownNumber(m->nodeJ), m_nLoadNo, GetEffectiveDepth(model), m_dT0, m_dTU, m_dTB);
}

void CTLoad::WriteReportText(ModelContext& model, CStdioFile& file) const { file.WriteString(GetReportText(model)); }

void CTLoad::WriteReportHtml(ModelContext& model, CStdioFile& file) const { file.WriteString(GetReportHtml(model)); }

bool CTLoad::ComputeCmq(ModelContext& model)
{
    const CMemb* m = model.PeekRecord<CMemb>(m_nMember);
    SectionLoadValues values;
    if (!m || !model.GetSectionLoadValues(m->section, values))
        return false;
    // The depth is chosen as GetEffectiveDepth chooses it.
    const double d = m_dDepth > 0 ? m_dDepth : values.depth;
    // Written as a negation, this also rejects a NaN depth.
    if (!(d > 0))
        return false;
    const SectionStiffness& s = values.stiffness;
    MemberForceVector q{};
    // The axial force is (mean face temperature - T0) * E * alpha * A * ratio[0]. For example,
    // with TU = 30, TB = 10 and T0 = 10, the rise is 20 - 10 = 10, so F = 10 * E * alpha * A *
    // ratio[0].
    const double F = ((m_dTU + m_dTB) / 2 - m_dT0) * s.E * values.alpha * s.A * m->ratio[0];
    q[kNi] = -F;
    q[kNj] = F;
    // The moment is alpha * E * I * ratio[2] * (TU - TB) / d. For example, with TU = 30, TB = 10
    // and d = 50, the factor is 20 / 50 = 0.4.
    const double bend = values.alpha * s.E * s.I * m->ratio[2] * (m_dTU - m_dTB) / d;
    q[kCi] = bend;
    q[kCj] = -bend;
    // The release correction must come before the shift. Qi and Qj are 0 until the correction sets
    // them, so with both ends rigid the shift adds nothing.
    if (!HasRigidEnds(*m))
        AdjustEndForcesForPins(model, *m, q);
    if (m->rigidZone[0] != 0 || m->rigidZone[1] != 0)
        ShiftEndMomentsToNodes(*m, q);
    // m_Cmq is overwritten only on success; every early return above leaves it as it was.
    m_Cmq = q;
    return true;
}

int CTLoad::NonFiniteColumn(double& value) const
{
    return FirstNonFiniteCell({{kColDepth, m_dDepth}, {kColT0, m_dT0}, {kColTU, m_dTU}, {kColTB, m_dTB}}, value);
}

} // namespace zuv2
