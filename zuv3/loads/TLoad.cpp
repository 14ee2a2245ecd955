#include "zuv3/loads/TLoad.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "framework/base/TextUtil.h"
#include "zuv3/model/Lookups.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/units/Units.h"
#include "zuv3/loads/MemberEndReleases.h"
#include "zuv_common/loads/EndForceFormulas.h"
#include "zuv3/loads/LoadCells.h"
#include "zuv3/loads/LoadLookups.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/resources/strings/LoadsIds.h"

#include <cmath>

IMPLEMENT_SERIAL(CTLoad, CObject, VERSIONABLE_SCHEMA | 1)

CTLoad& CTLoad::operator=(const CTLoad& other)
{
    if (this == &other)
        return *this;
    m_nMember = other.m_nMember;
    m_nLoadCase = other.m_nLoadCase;
    m_dDepth = other.m_dDepth;
    m_dWidth = other.m_dWidth;
    m_dReference = other.m_dReference;
    m_dUpper = other.m_dUpper;
    m_dLower = other.m_dLower;
    m_dSide = other.m_dSide;
    return *this;
}

void CTLoad::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nMember << m_nLoadCase << m_dDepth << m_dWidth << m_dReference << m_dUpper << m_dLower << m_dSide;
        return;
    }
    ar.GetObjectSchema();
    if (IsPlaneFrameArchive(ar)) {
        ReadPlaneRecord(ar);
        return;
    }
    ar >> m_nMember >> m_nLoadCase >> m_dDepth >> m_dWidth >> m_dReference >> m_dUpper >> m_dLower >> m_dSide;
}

void CTLoad::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    ar >> m_nMember >> m_nLoadCase >> m_dDepth >> m_dReference >> m_dUpper >> m_dLower;
    m_dWidth = 0;
    m_dSide = (m_dUpper + m_dLower) / 2;
    // On a member running towards -X the plane program's upper face is the
    // lower one here.
    ModelContext* model = ArchiveModel(ar);
    CMemb* memb = model ? model->PeekRecord<CMemb>(m_nMember) : nullptr;
    if (!memb)
        return;
    double angles[3];
    memb->GetDirectionAngles(*model, angles);
    const double degrees = units::RadToDeg(angles[1], units::kPi14);
    if (degrees > 90.0 || degrees < -90.0)
        std::swap(m_dUpper, m_dLower);
}

int CTLoad::ComputeCmq(ModelContext& model, MemberForceVector& q) const
{
    CMemb* memb = GetRecordWarnOnce<CMemb>(model, m_nMember);
    CSect* sect = memb ? GetRecordWarnOnce<CSect>(model, memb->m_nSection) : nullptr;
    CMate* mate = sect ? GetRecordWarnOnce<CMate>(model, sect->m_nMaterial) : nullptr;
    if (!mate)
        return 0;
    const double D = m_dDepth > 0 ? m_dDepth : sect->GetDepthY();
    const double B = m_dWidth > 0 ? m_dWidth : sect->GetDepthZ();
    if (!(D > 0) || !(B > 0))
        return 0;
    q.fill(0);
    const double E = mate->m_dYoungModulus, alpha = mate->m_dThermalCoefficient;
    const double* phi = memb->m_dStiffnessFactor;
    const double N = ((m_dUpper + m_dLower) / 2 - m_dReference) * E * alpha * sect->m_dProp[kPropA] * phi[0];
    q[kCmqNi] = -N;
    q[kCmqNj] = N;
    const double t = alpha * E * sect->m_dProp[kPropIy] * phi[4] * (m_dUpper - m_dLower) / D;
    q[kCmqMyi] = -t;
    q[kCmqMyj] = t;
    const double u = alpha * E * sect->m_dProp[kPropIz] * phi[5] * (2 * m_dSide - m_dUpper - m_dLower) / B;
    q[kCmqMzi] = u;
    q[kCmqMzj] = -u;
    if (!HasRigidEnds(*memb))
        AdjustEndForcesForPins(model, *memb, sect, q);
    const int32_t* rz = memb->m_nRigidZone;
    if (rz[1] != 0 || rz[2] != 0 || rz[4] != 0 || rz[5] != 0)
        ShiftEndMomentsToNodes(*memb, q);
    return 1;
}

int CTLoad::GetCellText(ModelContext& model, int column, CString& text) const
{
    switch (column) {
    case kColMember: {
        CMemb* memb = GetRecordWarnOnce<CMemb>(model, m_nMember);
        if (memb)
            text.Format(L"%i-%i", ShownNumber(memb->m_nNodeI), ShownNumber(memb->m_nNodeJ));
        else
            text.Empty();
        break;
    }
    case kColLoadCase: text.Format(L"%i", m_nLoadCase); break;
    case kColDepth: case kColWidth: {
        const double v = column == kColDepth ? m_dDepth : m_dWidth;
        if (v == 0)
            text = LoadResString(strid::kAutoComputed);
        else
            text.Format(L"%g", v);
        break;
    }
    case kColReference: text.Format(L"%g", m_dReference); break;
    case kColUpper: text.Format(L"%g", m_dUpper); break;
    case kColLower: text.Format(L"%g", m_dLower); break;
    case kColSide: text.Format(L"%g", m_dSide); break;
    default: text.Empty(); break;
    }
    return FinishCellText(text);
}

CellChange CTLoad::SetCellText(ModelContext& model, int column, const CString& text)
{
    const int n = AbsCellInt(text);
    const double v = ToDouble(text);
    switch (column) {
    case kColMember: {
        int member;
        if (text.Find(L'-') >= 0) {
            member = FindMembByText(model, text);
            if (member < 0)
                return CellChange::Unchanged;
        } else {
            const int count = model.GetRecordCount<CMemb>();
            if (n < 1 || n > count)
                return CellChange::Unchanged;
            member = n - 1;
        }
        return StoreCellValue(m_nMember, static_cast<int32_t>(member));
    }
    case kColLoadCase: return StoreLoadCaseCell(model, m_nLoadCase, n);
    case kColDepth: return StoreCellValue(m_dDepth, std::fabs(v));
    case kColWidth: return StoreCellValue(m_dWidth, std::fabs(v));
    case kColReference: return StoreCellValue(m_dReference, v);
    case kColUpper: return StoreCellValue(m_dUpper, v);
    case kColLower: return StoreCellValue(m_dLower, v);
    case kColSide: return StoreCellValue(m_dSide, v);
    default: return CellChange::Unchanged;
    }
}

CString CTLoad::DepthText(ModelContext& model, double value, bool aboutY, bool html) const
{
    if (value > 0)
        return CString::Formatted(html ? L"%g" : L"%9.2f", value);
    CMemb* memb = GetRecordWarnOnce<CMemb>(model, m_nMember);
    CSect* sect = memb ? GetRecordWarnOnce<CSect>(model, memb->m_nSection) : nullptr;
    const double depth = sect ? (aboutY ? sect->GetDepthY() : sect->GetDepthZ()) : 0.0;
    return CString::Formatted(html ? L"(%g)" : L"(%7.2f)", depth);
}

CString CTLoad::GetReportText(ModelContext& model) const
{
    CMemb* memb = GetRecordWarnOnce<CMemb>(model, m_nMember);
    const long long ni = memb ? ShownNumber(memb->m_nNodeI) : 0, nj = memb ? ShownNumber(memb->m_nNodeJ) : 0;
    return CString::Formatted(L"%5i-%5i %5i  %s %s %11.4f %11.4f %11.4f %11.4f\n", ni, nj, m_nLoadCase,
                              DepthText(model, m_dDepth, true, false), DepthText(model, m_dWidth, false, false), m_dReference,
                              m_dUpper, m_dLower, m_dSide);
}

CString CTLoad::GetReportHtml(ModelContext& model) const
{
    CMemb* memb = GetRecordWarnOnce<CMemb>(model, m_nMember);
    const long long ni = memb ? ShownNumber(memb->m_nNodeI) : 0, nj = memb ? ShownNumber(memb->m_nNodeJ) : 0;
    return CString::Formatted(L"<tr><td>%i</td><td>%i</td><td>%i</td><td>%s</td><td>%s</td><td>%g</td><td>%g</td>"
                              L"<td>%g</td><td>%g</td></tr>\n",
                              ni, nj, m_nLoadCase, DepthText(model, m_dDepth, true, true), DepthText(model, m_dWidth, false, true),
                              m_dReference, m_dUpper, m_dLower, m_dSide);
}

void CTLoad::WriteReportText(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetReportText(model));
}

void CTLoad::WriteReportHtml(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetReportHtml(model));
}

int CTLoad::NonFiniteColumn(double& value) const
{
    return FirstNonFiniteCell({{kColDepth, m_dDepth},
                               {kColWidth, m_dWidth},
                               {kColReference, m_dReference},
                               {kColUpper, m_dUpper},
                               {kColLower, m_dLower},
                               {kColSide, m_dSide}},
                              value);
}
