#include "zuv3/loads/MLoad.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "framework/base/Services.h"
#include "framework/base/Util.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/units/Units.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/loads/MemberEndReleases.h"
#include "zuv_common/loads/EndForceFormulas.h"
#include "zuv3/loads/LoadCells.h"
#include "zuv3/loads/LoadLookups.h"
#include "zuv_common/graph/LoadPlacing.h"
#include "zuv_common/loads/LoadParameters.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/model/Lookups.h"
#include "zuv3/resources/strings/LoadsIds.h"
#include "zuv3/resources/strings/ModelIds.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

IMPLEMENT_SERIAL(CMLoad, CObject, VERSIONABLE_SCHEMA | 4)

namespace {
double Factor(int quantity)
{
    return UnitSystem::Factor(quantity);
}

CMemb* MemberOf(ModelContext& model, int index)
{
    return GetRecordWarnOnce<CMemb>(model, index);
}

} // namespace

CMLoad::CMLoad(ModelContext& model, int member, int loadCase, int type)
{
    m_nMember = member;
    if (const CMemb* m = model.GetMemb(member)) {
        m_nNodeI = m->m_nNodeI;
        m_nNodeJ = m->m_nNodeJ;
    }
    m_nLoadCase = loadCase;
    m_nType = type;
    m_nDirection = kGlobalZ;
}

CMLoad& CMLoad::operator=(const CMLoad& other)
{
    if (this == &other)
        return *this;
    m_nMember = other.m_nMember;
    m_nNodeI = other.m_nNodeI;
    m_nNodeJ = other.m_nNodeJ;
    m_nLoadCase = other.m_nLoadCase;
    m_nDirection = other.m_nDirection;
    m_nType = other.m_nType;
    m_dFactor = other.m_dFactor;
    std::copy(std::begin(other.m_dP), std::end(other.m_dP), m_dP);
    m_Cmq = other.m_Cmq;
    std::copy(std::begin(other.m_dVector), std::end(other.m_dVector), m_dVector);
    m_bRestraint = other.m_bRestraint;
    m_strName = other.m_strName;
    return *this;
}

void CMLoad::Reset()
{
    const CString name = m_strName;
    *this = CMLoad();
    DeletePieces();
    m_nPiecesFlag = kDefaultPiecesFlag;
    m_strName = name;
}

// ---- file layouts ----

void CMLoad::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nNodeI << m_nNodeJ << m_nLoadCase << m_nDirection << m_nType;
        for (double p : m_dP)
            ar << p;
        ar << m_dFactor << m_nPiecesFlag;
        for (double v : m_Cmq)
            ar << v;
        ar << m_strName;
        return;
    }
    const unsigned schema = ar.GetObjectSchema();
    if (IsPlaneFrameArchive(ar)) {
        ReadPlaneRecord(ar);
        return;
    }
    SerializeLoad(ar, schema);
}

void CMLoad::SerializeLoad(CArchive& ar, unsigned schema)
{
    if (schema < 1 || schema > 4)
        ar.ThrowException(CArchiveException::badSchema, CString::Formatted(L"CMLoad schema %u", schema));
    int32_t member = -1;
    if (schema == 1) {
        ar >> member >> m_nLoadCase >> m_nDirection >> m_nType;
        for (int k = 0; k < 4; ++k)
            ar >> m_dP[k];
        ar >> m_dFactor;
    } else {
        ar >> m_nNodeI >> m_nNodeJ >> m_nLoadCase >> m_nDirection >> m_nType;
        for (double& p : m_dP)
            ar >> p;
        ar >> m_dFactor;
        if (schema >= 3)
            ar >> m_nPiecesFlag;
    }
    for (double& v : m_Cmq)
        ar >> v;
    if (schema == 4)
        ar >> m_strName;
    m_strName = m_strName.Left(kNameLength);

    ModelContext* model = ArchiveModel(ar);
    CMemb* memb = nullptr;
    if (schema == 1 && model) {
        memb = model->GetMemb(member);
        if (memb && (m_nNodeI < 0 || m_nNodeJ < 0)) {
            m_nNodeI = memb->m_nNodeI;
            m_nNodeJ = memb->m_nNodeJ;
        }
    }
    // Documents up to data version 366 stored an entered CMQ without the
    // correction for the member's end releases.
    if (LoadedDataVersion(ar) <= 366 && m_nType == kDirect && model) {
        if (!memb)
            memb = model->FindMembByNodes(m_nNodeI, m_nNodeJ);
        if (memb)
            AdjustEndForcesForPins(*model, *memb, model->GetSect(memb->m_nSection), m_Cmq);
    }
    m_nMember = 0;
}

void CMLoad::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    int32_t planeDirection = 0;
    ar >> m_nNodeI >> m_nNodeJ >> m_nLoadCase >> planeDirection >> m_nType;
    for (double& p : m_dP)
        ar >> p;
    ar >> m_dFactor >> m_nPiecesFlag;
    m_Cmq.fill(0);
    for (int k = 0; k < 9; ++k)
        ar >> m_Cmq[static_cast<size_t>(2 * k)];
    ar >> m_strName;
    m_strName = m_strName.Left(kNameLength);
    m_nMember = 0;

    // The plane frame lies in the X-Z plane; its directions and its turning
    // sense about Y map onto the three-dimensional ones.
    static const int32_t kDirection[4] = {kGlobalX, kGlobalZ, kMemberX, kMemberZ};
    m_nDirection = planeDirection >= 0 && planeDirection < 4 ? kDirection[planeDirection] : kGlobalZ;
    auto negate = [this](std::initializer_list<int> slots) {
        for (int s : slots)
            m_Cmq[static_cast<size_t>(s)] = -m_Cmq[static_cast<size_t>(s)];
    };
    if (m_nType == kDirect) {
        negate({4, 10, 16});
    } else if (m_nType == kMoment) {
        m_nDirection = kGlobalY;
        m_dP[0] = -m_dP[0];
        m_dP[2] = -m_dP[2];
    }
    const ModelContext* model = ArchiveModel(ar);
    const CNode* ni = model ? model->PeekRecord<CNode>(m_nNodeI) : nullptr;
    const CNode* nj = model ? model->PeekRecord<CNode>(m_nNodeJ) : nullptr;
    if (!ni || !nj)
        return;
    const double dx = static_cast<double>(nj->m_nX) - ni->m_nX;
    const double dz = static_cast<double>(nj->m_nZ) - ni->m_nZ;
    const double angle = std::atan2(dz, dx);
    if (dx == 0 || (angle <= units::kPi / 2 && angle >= -units::kPi / 2))
        return;
    if (m_nType == kDirect) {
        negate({2, 4, 8, 10, 14, 16});
    } else if (m_nDirection == kMemberZ) {
        switch (m_nType) {
        case kPoint: m_dP[0] = -m_dP[0]; m_dP[2] = -m_dP[2]; break;
        case kUniform: case kTriangle: case kTriangle2: m_dP[0] = -m_dP[0]; break;
        case kPartial: case kMountain: case kMountain2: m_dP[0] = -m_dP[0]; m_dP[1] = -m_dP[1]; break;
        case kSlab: m_dP[2] = -m_dP[2]; m_dP[3] = -m_dP[3]; break;
        default: break;
        }
    }
}

// ---- grid ----

int CMLoad::GetColumnChoiceCount(int column)
{
    switch (column) {
    case kColType: return 10;
    case kColDirection: return 6;
    case kColPieces: return 2;
    default: return 0;
    }
}

int CMLoad::GetColumnChoices(int column, ChoiceList& choices)
{
    switch (column) {
    case kColType: return memberload::GetChoiceItems(strid::kMemberLoadTypes, GetColumnChoiceCount(column), choices);
    case kColDirection:
        return memberload::GetChoiceItems(strid::kMemberLoadDirections, GetColumnChoiceCount(column), choices);
    case kColPieces: return memberload::GetChoiceItems(strid::kNoYesChoices, GetColumnChoiceCount(column), choices);
    default: choices.items.clear(); return 0;
    }
}

CString CMLoad::GetTypeName() const { return memberload::GetTypeName(m_nType); }

CString CMLoad::GetDirectionName() const
{
    return memberload::GetDirectionName(m_nType, m_nDirection, strid::kMemberLoadDirections, 6);
}

void CMLoad::GetParameters(double display[6]) const { memberload::GetDisplayParameters(m_nType, m_dP, display); }

void CMLoad::SetParameters(const double display[6]) { memberload::SetDisplayParameters(m_nType, m_dP, display); }

void CMLoad::SetDefaultParameters() { memberload::SetDefaultParameters(m_nType, m_dP); }

void CMLoad::SetDirectionVector(double x, double y, double z)
{
    m_dVector[0] = x;
    m_dVector[1] = y;
    m_dVector[2] = z;
}

int CMLoad::GetCellText(int column, CString& text)
{
    auto param = [&](int k) { text = memberload::GetParameterCellText(m_nType, m_dP, k); };
    switch (column) {
    case kColNodeI: text.Format(L"%i", ShownNumber(m_nNodeI)); break;
    case kColNodeJ: text.Format(L"%i", ShownNumber(m_nNodeJ)); break;
    case kColLoadCase: text.Format(L"%i", m_nLoadCase); break;
    case kColType: text = GetTypeName(); break;
    case kColDirection: text = GetDirectionName(); break;
    case kColP1: case kColP2: case kColP3: case kColP4: case kColP5: case kColP6: param(column - kColP1); break;
    case kColFactor: text.Format(L"%g", m_dFactor); break;
    case kColPieces:
        m_nPiecesFlag &= 1;
        text = LoadResItem(strid::kNoYesChoices, m_nPiecesFlag);
        break;
    case kColName: text = m_strName; break;
    default: text = L"??"; break;
    }
    text.Truncate(kCellTextLength);
    return text.GetLength();
}

CellChange CMLoad::SetCellText(ModelContext& model, int column, const CString& text)
{
    const int n = AbsCellInt(text);
    const double v = ToDouble(text);
    const int nodeCount = model.GetRecordCount<CNode>();
    const int t = m_nType;
    switch (column) {
    case kColNodeI:
    case kColNodeJ:
        if (!SetNodeCell(column == kColNodeI ? m_nNodeI : m_nNodeJ, n, nodeCount))
            return CellChange::Unchanged;
        break;
    case kColLoadCase:
        if (StoreLoadCaseCell(model, m_nLoadCase, n) == CellChange::Unchanged)
            return CellChange::Unchanged;
        break;
    case kColType:
        if (n > 9 || n == m_nType)
            return CellChange::Unchanged;
        m_nType = n;
        SetDefaultParameters();
        break;
    case kColDirection:
        if (n > 5 || n == m_nDirection)
            return CellChange::Unchanged;
        m_nDirection = n;
        break;
    case kColP1:
    case kColP2:
    case kColP3:
    case kColP4:
    case kColP5:
    case kColP6:
        if (!memberload::SetParameterCell(t, m_dP, column - kColP1, text))
            return CellChange::Unchanged;
        break;
    case kColFactor:
        return StoreCellValue(m_dFactor, std::fabs(v), CellChange::ResultsKept);
    case kColPieces:
        SetBitFlag(m_nPiecesFlag, 0, n);
        return CellChange::ResultsKept;
    case kColName:
        return StoreNameCell(m_strName, text, kNameLength);
    default:
        return CellChange::Unchanged;
    }
    return CellChange::ResultsDiscarded;
}

bool CMLoad::PlaceAfterEdit(ModelContext& model) { return PlaceLoadAfterEdit(model, *this); }

// ---- ends ----

void CMLoad::ReverseEnds(ModelContext& model, double span)
{
    std::swap(m_nNodeI, m_nNodeJ);
    CMemb* memb = m_nMember >= 0 ? MemberOf(model, m_nMember) : nullptr;
    double L = span;
    if (L == 0) {
        if (m_nMember < 0) {
            std::vector<int> path;
            const int count = model.GetNodePath(m_nNodeI, m_nNodeJ, path);
            for (int k = 0; k + 1 < count; ++k)
                L += NodeDistanceCm(model, path[k], path[k + 1]);
        } else if (memb) {
            L = memb->GetLength(model);
        }
    }
    bool vertical;
    if (m_nMember < 0) {
        const CNode* a = model.PeekRecord<CNode>(m_nNodeI);
        const CNode* b = model.PeekRecord<CNode>(m_nNodeJ);
        vertical = a && b && a->m_nX == b->m_nX && a->m_nY == b->m_nY;
    } else {
        vertical = memb && memb->GetPlanCos(model) == 0 && memb->GetPlanSin(model) == 0;
    }
    const bool flip = m_nDirection == kMemberX || (m_nDirection == kMemberY && !vertical) ||
                      (m_nDirection == kMemberZ && vertical);
    if (m_nType == kDirect) {
        for (int k = 0; k < 6; ++k)
            std::swap(m_Cmq[static_cast<size_t>(k)], m_Cmq[static_cast<size_t>(k + 6)]);
        for (int s : {0, 1, 3, 4, 6, 7, 9, 10, 12, 13, 14, 15, 17})
            m_Cmq[static_cast<size_t>(s)] = -m_Cmq[static_cast<size_t>(s)];
        return;
    }
    memberload::ReverseParameters(m_nType, m_dP, L, flip);
}

// ---- reports ----

CString CMLoad::GetOwnReportText(ModelContext& model) const
{
    CMemb* memb = MemberOf(model, m_nMember);
    if (!memb)
        return CString();
    const double F = Factor(UnitSystem::Force), M = Factor(UnitSystem::Moment);
    CString s = memberload::FormatReportHeadText(memb->m_nNodeI, memb->m_nNodeJ, m_nLoadCase, GetTypeName(),
                                                 GetDirectionName());
    double d[6] = {0, 0, 0, 0, 0, 0};
    GetParameters(d);
    const auto& q = m_Cmq;
    switch (m_nType) {
    case kDirect:
        s.AppendFormat(L"\n%16s Ni=%7.1f,Qyi=%7.1f,Qzi=%7.1f,Ti=%7.1f,Cyi=%7.1f,Czi=%7.1f\n %61s Myo=%7.1f Mzo=%7.1f\n"
                       L" %16sNj=%7.1f,Qyj=%7.1f,Qzj=%7.1f,Tj=%7.1f,Cyj=%7.1f,Czj=%7.1f\n",
                       L"", q[0] / F, q[1] / F, q[2] / F, q[3] / M, q[4] / M, q[5] / M, L"", q[16] / M, q[17] / M,
                       L"", q[6] / F, q[7] / F, q[8] / F, q[9] / M, q[10] / M, q[11] / M);
        break;
    default: s += memberload::FormatParameterReportText(m_nType, d); break;
    }
    return s;
}

CString CMLoad::GetOwnReportHtml(ModelContext& model, int& lines) const
{
    lines = 0;
    CMemb* memb = MemberOf(model, m_nMember);
    if (!memb)
        return CString();
    const double F = Factor(UnitSystem::Force), M = Factor(UnitSystem::Moment);
    CString s = memberload::FormatReportHeadHtml(memb->m_nNodeI, memb->m_nNodeJ, m_nLoadCase, GetTypeName(),
                                                 GetDirectionName());
    double d[6] = {0, 0, 0, 0, 0, 0};
    GetParameters(d);
    const auto& q = m_Cmq;
    lines = 1;
    switch (m_nType) {
    case kDirect:
        s.AppendFormat(L"<td class = \"textl\" colspan=\"6\">Ni=%.2f,Qyi=%.2f,Qzi=%.2f,Ti=%.2f,Myi=%.2f,Mzi=%.2f,"
                       L"Myc=%.2f<br>Nj=%.2f,Qyj=%.2f,Qzj=%.2f,Tj=%.2f,Myj=%.2f,Mzj=%.2f,Mzc=%.2f</td></tr>\n",
                       q[0] / F, q[1] / F, q[2] / F, q[3] / M, q[4] / M, q[5] / M, q[16] / M, q[6] / F, q[7] / F,
                       q[8] / F, q[9] / M, q[10] / M, q[11] / M, q[17] / M);
        lines = 2;
        break;
    default: s += memberload::FormatParameterReportHtml(m_nType, d); break;
    }
    return s;
}

CString CMLoad::GetReportText(ModelContext& model)
{
    return OwnOrPieces([&](const CMLoad& load) { return load.GetOwnReportText(model); });
}

CString CMLoad::GetReportHtml(ModelContext& model, int& lines)
{
    lines = 0;
    return OwnOrPieces([&](const CMLoad& load) {
        int n = 0;
        CString rows = load.GetOwnReportHtml(model, n);
        lines += n;
        return rows;
    });
}

void CMLoad::WriteReportText(ModelContext& model, CStdioFile& file)
{
    file.WriteString(GetReportText(model));
}

int CMLoad::WriteReportHtml(ModelContext& model, CStdioFile& file)
{
    int lines = 0;
    file.WriteString(GetReportHtml(model, lines));
    return lines;
}

int CMLoad::NonFiniteColumn(double& value) const
{
    if (const int column = FirstNonFiniteRun(kColP1, m_dP, 6, value))
        return column;
    return FirstNonFiniteCell({{kColFactor, m_dFactor}}, value);
}
