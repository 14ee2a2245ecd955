/*
 * Holds the stored side of a plane member load: its archive layout, its grid cells, reversal of
 * its ends, and its report rows. Reading clears the load first, so fields that an older schema
 * lacks keep their defaults. Cell edits return a CellChange that tells the caller whether results
 * survive; edits to nodes, type, direction or parameters also need PlaceAfterEdit. Reports turn
 * forces into display units through the unit factors. A chain load reports through its pieces.
 */
#include "zuv2/loads/MLoad.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "framework/base/Util.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/resources/strings/LoadsIds.h"
#include "zuv2/resources/strings/ModelIds.h"
#include "zuv_common/graph/LoadPlacing.h"
#include "zuv_common/loads/LoadParameters.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace zuv2 {

// Schema 5 is the layout Serialize writes; reading accepts schemas 1 to 5.
IMPLEMENT_SERIAL(CMLoad, CObject, VERSIONABLE_SCHEMA | 5)

using namespace memberload;

namespace {

double NodeDistanceCm(ModelContext& model, int a, int b)
{
    const CNode* p = model.PeekRecord<CNode>(a);
    const CNode* q = model.PeekRecord<CNode>(b);
    if (!p || !q)
        return 0;
    // Node coordinates are divided by 100 to give cm: nodes at (0,0) and (300,400) are 500/100 = 5
    // cm apart. A missing node gives 0, so its leg adds nothing to the path sum in ReverseEnds.
    return std::hypot(static_cast<double>(q->x) - p->x, static_cast<double>(q->z) - p->z) / 100.0;
}

} // namespace

CMLoad::CMLoad(ModelContext& model, int member, int loadNo)
{
    m_nMember = member;
    // When the member does not exist, both nodes stay -1.
    if (const CMemb* m = model.PeekRecord<CMemb>(member)) {
        m_nNodeI = m->nodeI;
        m_nNodeJ = m->nodeJ;
    }
    m_nLoadNo = loadNo;
    m_nDirection = kGlobalZ;
    m_nType = kUniform;
}

CMLoad& CMLoad::operator=(const CMLoad& other)
{
    // Without this guard, DeletePieces would drop the load's own pieces when it is assigned to
    // itself.
    if (this == &other)
        return *this;
    m_nMember = other.m_nMember;
    m_nNodeI = other.m_nNodeI;
    m_nNodeJ = other.m_nNodeJ;
    m_nLoadNo = other.m_nLoadNo;
    m_nDirection = other.m_nDirection;
    m_nType = other.m_nType;
    m_dFactor = other.m_dFactor;
    std::copy(std::begin(other.m_dP), std::end(other.m_dP), m_dP);
    m_Cmq = other.m_Cmq;
    m_strName = other.m_strName;
    // The pieces are deleted last, so a copy never keeps pieces; the chain must be placed again
    // for it.
    DeletePieces();
    return *this;
}

void CMLoad::Reset()
{
    const CString name = m_strName;
    *this = CMLoad();
    // Assigning a default load does not copy the pieces flag, so the flag is reset here by hand.
    m_nPiecesFlag = kDefaultPiecesFlag;
    m_strName = name;
}

// ---- file layout ----

void CMLoad::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Writing always uses the schema-5 layout: nodes rather than a member, all six parameters,
        // every slot of the fixed-end forces, and the name.
        ar << m_nNodeI << m_nNodeJ << m_nLoadNo << m_nDirection << m_nType;
        for (double p : m_dP)
            ar << p;
        ar << m_dFactor << m_nPiecesFlag;
        for (double v : m_Cmq)
            ar << v;
        ar << m_strName;
        return;
    }
    const unsigned schema = ReadSchema(ar, 1, 5);
    *this = CMLoad();
    m_nPiecesFlag = kDefaultPiecesFlag;
    int32_t member = -1;
    // Schema 1 stores a member index instead of nodes. The nodes are resolved at the end through
    // the archive's model; if either is missing they stay -1.
    if (schema == 1)
        ar >> member;
    else
        ar >> m_nNodeI >> m_nNodeJ;
    ar >> m_nLoadNo >> m_nDirection >> m_nType;
    // Schema 1 holds four parameters, so P5 and P6 stay 0.
    for (int k = 0; k < (schema == 1 ? 4 : 6); ++k)
        ar >> m_dP[k];
    ar >> m_dFactor;
    if (schema >= 3)
        ar >> m_nPiecesFlag;
    if (schema >= 4) {
        for (double& v : m_Cmq)
            ar >> v;
    } else {
        // Before schema 4 only these seven slots are stored, in this order; kExtra1 and kExtra2
        // keep 0 from the cleared load.
        for (int slot : {kNi, kQi, kCi, kNj, kQj, kCj, kMo})
            ar >> m_Cmq[static_cast<size_t>(slot)];
    }
    if (schema >= 5) {
        ar >> m_strName;
        // A stored name longer than kNameLength (10) characters is cut to its first 10.
        m_strName = m_strName.Left(kNameLength);
    }
    if (schema == 1 && member >= 0) {
        ModelContext* model = ArchiveModel(ar);
        if (const CMemb* m = model ? model->PeekRecord<CMemb>(member) : nullptr) {
            m_nNodeI = m->nodeI;
            m_nNodeJ = m->nodeJ;
        }
    }
}

// ---- grid ----

int CMLoad::GetColumnChoiceCount(int column)
{
    switch (column) {
    case kColType: return kTypeCount;
    case kColDirection: return 4;
    case kColPieces: return 2;
    default: return 0;
    }
}

int CMLoad::GetColumnChoices(int column, ChoiceList& choices)
{
    switch (column) {
    case kColType: return GetChoiceItems(strid::kMemberLoadTypes, kTypeCount, choices);
    case kColDirection: return GetChoiceItems(strid::kMemberLoadDirections, 4, choices);
    case kColPieces: return GetChoiceItems(strid::kNoYesChoices, 2, choices);
    default: choices.items.clear(); return 0;
    }
}

CString CMLoad::GetTypeName() const { return memberload::GetTypeName(m_nType); }

CString CMLoad::GetDirectionName() const
{
    return memberload::GetDirectionName(m_nType, m_nDirection, strid::kMemberLoadDirections, 4);
}

CString CMLoad::GetCellText(int column)
{
    CString text;
    switch (column) {
    // Node numbers are shown through ShownNumber, while the load number is shown as stored.
    case kColNodeI: text.Format(L"%i", ShownNumber(m_nNodeI)); break;
    case kColNodeJ: text.Format(L"%i", ShownNumber(m_nNodeJ)); break;
    case kColLoadNo: text.Format(L"%i", m_nLoadNo); break;
    case kColType: text = GetTypeName(); break;
    case kColDirection: text = GetDirectionName(); break;
    case kColP1:
    case kColP2:
    case kColP3:
    case kColP4:
    case kColP5:
    case kColP6: text = GetParameterCellText(m_nType, m_dP, column - kColP1); break;
    case kColPieces:
        // Only bit 0 picks the item: the default INT_MAX becomes 1, the second item of the no/yes
        // choices.
        m_nPiecesFlag &= 1;
        text = LoadResItem(strid::kNoYesChoices, m_nPiecesFlag);
        break;
    case kColName: text = m_strName; break;
    default: break;
    }
    FinishCellText(text);
    return text;
}

CellChange CMLoad::SetCellText(ModelContext& model, int column, const CString& text)
{
    const int n = AbsCellInt(text);
    const int nodeCount = model.GetRecordCountOf(ModelTable::Node);
    switch (column) {
    case kColNodeI:
    case kColNodeJ:
        if (!SetNodeCell(column == kColNodeI ? m_nNodeI : m_nNodeJ, n, nodeCount))
            return CellChange::Unchanged;
        break;
    case kColLoadNo:
        if (!AssignIfChanged(m_nLoadNo, static_cast<int32_t>(n)))
            return CellChange::Unchanged;
        model.RaiseBasicLoadCount(m_nLoadNo);
        break;
    case kColType:
        // Types above 9 and directions above 3 are refused; a new type replaces P1..P6 with that
        // type's defaults.
        if (n > 9 || n == m_nType)
            return CellChange::Unchanged;
        m_nType = n;
        SetDefaultParameters();
        break;
    case kColDirection:
        if (n > 3 || n == m_nDirection)
            return CellChange::Unchanged;
        m_nDirection = n;
        break;
    case kColP1:
    case kColP2:
    case kColP3:
    case kColP4:
    case kColP5:
    case kColP6:
        if (!SetParameterCell(m_nType, m_dP, column - kColP1, text))
            return CellChange::Unchanged;
        break;
    // Only the drawing flag and the name return ResultsKept; every other accepted change falls
    // through to ResultsDiscarded.
    case kColPieces: SetBitFlag(m_nPiecesFlag, 0, n); return CellChange::ResultsKept;
    case kColName: return SetCellName(m_strName, text, kNameLength) ? CellChange::ResultsKept : CellChange::Unchanged;
    default: return CellChange::Unchanged;
    }
    return CellChange::ResultsDiscarded;
}

bool CMLoad::PlaceAfterEdit(ModelContext& model) { return PlaceLoadAfterEdit(model, *this); }

void CMLoad::GetParameters(double display[6]) const { GetDisplayParameters(m_nType, m_dP, display); }

void CMLoad::SetParameters(const double display[6]) { SetDisplayParameters(m_nType, m_dP, display); }

void CMLoad::SetDefaultParameters() { memberload::SetDefaultParameters(m_nType, m_dP); }

// ---- ends ----

void CMLoad::ReverseEnds(ModelContext& model, double span)
{
    std::swap(m_nNodeI, m_nNodeJ);
    double L = span;
    // A span of 0 means the length is found here: from the load's own member when it joins the two
    // nodes in either order, else from a member that FindMembIndex finds, else from the sum of the
    // legs of the node path.
    if (L == 0) {
        // The member that joins the two nodes: the load's own when it does.
        const CMemb* memb = model.PeekRecord<CMemb>(m_nMember);
        if (!memb ||
            !((memb->nodeI == m_nNodeI && memb->nodeJ == m_nNodeJ) ||
              (memb->nodeI == m_nNodeJ && memb->nodeJ == m_nNodeI)))
            memb = model.PeekRecord<CMemb>(model.FindMembIndex(m_nNodeI, m_nNodeJ));
        if (memb) {
            L = memb->GetLength(model);
        } else {
            std::vector<int> path;
            const int count = model.GetNodePath(m_nNodeI, m_nNodeJ, path);
            // A path of n nodes has n - 1 legs; a count of 0 or 1 adds nothing, so L stays 0.
            for (int k = 0; k + 1 < count; ++k)
                L += NodeDistanceCm(model, path[static_cast<size_t>(k)], path[static_cast<size_t>(k + 1)]);
        }
    }
    // Typed end forces swap ends without any need for L. Axial and shear values change sign while
    // end moments keep theirs: Ni=5, Nj=-3 becomes Ni=3, Nj=-5. The extra slots and Mo are
    // negated.
    if (m_nType == kDirect) {
        MemberForceVector& q = m_Cmq;
        const MemberForceVector old = q;
        q[kNi] = -old[kNj];
        q[kQi] = -old[kQj];
        q[kCi] = old[kCj];
        q[kNj] = -old[kNi];
        q[kQj] = -old[kQi];
        q[kCj] = old[kCi];
        for (int s : {kExtra1, kExtra2, kMo})
            q[static_cast<size_t>(s)] = -old[static_cast<size_t>(s)];
        return;
    }
    // Values in member axes change sign; a moment keeps its turning sense.
    const bool memberAxes = m_nDirection == kMemberX || m_nDirection == kMemberZ;
    // Parameter positions are measured again from the other end over L; values change sign only
    // for member-axis directions, and never for a concentrated moment.
    ReverseParameters(m_nType, m_dP, L, memberAxes && m_nType != kMoment);
}

// ---- reports ----

CString CMLoad::GetOwnReportText(ModelContext& model) const
{
    const CMemb* memb = model.GetRecordWarnOnce<CMemb>(m_nMember);
    if (!memb)
        return CString();
    // Forces are divided by the Force factor and moments by the Moment factor, which gives display
    // units.
    const double F = UnitSystem::Factor(UnitSystem::Force), M = UnitSystem::Factor(UnitSystem::Moment);
    CString s = FormatReportHeadText(memb->nodeI, memb->nodeJ, m_nLoadNo, GetTypeName(), GetDirectionName());
    if (m_nType == kDirect) {
        const auto& q = m_Cmq;
        // The first line shows end i; the second line, indented by 23 blanks, shows Mo and then
        // end j.
        s.AppendFormat(L"Ni=%10.2f   Qi=%10.2f   Ci=%10.2f\n%23sMo=%10.2f     Nj=%10.2f   Qj=%10.2f   Cj=%10.2f\n",
                       q[kNi] / F, q[kQi] / F, q[kCi] / M, L"", q[kMo] / M, q[kNj] / F, q[kQj] / F, q[kCj] / M);
        return s;
    }
    // Every other type reports P1..P6 in display units, as GetParameters converts them.
    double d[6] = {0, 0, 0, 0, 0, 0};
    GetParameters(d);
    return s + FormatParameterReportText(m_nType, d);
}

CString CMLoad::GetOwnReportHtml(ModelContext& model) const
{
    const CMemb* memb = model.GetRecordWarnOnce<CMemb>(m_nMember);
    if (!memb)
        return CString();
    const double F = UnitSystem::Factor(UnitSystem::Force), M = UnitSystem::Factor(UnitSystem::Moment);
    CString s = FormatReportHeadHtml(memb->nodeI, memb->nodeJ, m_nLoadNo, GetTypeName(), GetDirectionName());
    if (m_nType == kDirect) {
        const auto& q = m_Cmq;
        s.AppendFormat(L"<td class = \"textl\" colspan=\"6\">Ni=%.2f,Qi=%.2f,Ci=%.2f,Mo=%.2f<br>,Nj=%.2f,Qj=%.2f,"
                       L"Cj=%.2f</td></tr>\n",
                       q[kNi] / F, q[kQi] / F, q[kCi] / M, q[kMo] / M, q[kNj] / F, q[kQj] / F, q[kCj] / M);
        return s;
    }
    double d[6] = {0, 0, 0, 0, 0, 0};
    GetParameters(d);
    return s + FormatParameterReportHtml(m_nType, d);
}

CString CMLoad::GetReportText(ModelContext& model) const
{
    return OwnOrPieces([&](const CMLoad& load) { return load.GetOwnReportText(model); });
}

CString CMLoad::GetReportHtml(ModelContext& model) const
{
    return OwnOrPieces([&](const CMLoad& load) { return load.GetOwnReportHtml(model); });
}

void CMLoad::WriteReportText(ModelContext& model, CStdioFile& file) const { file.WriteString(GetReportText(model)); }

void CMLoad::WriteReportHtml(ModelContext& model, CStdioFile& file) const { file.WriteString(GetReportHtml(model)); }

int CMLoad::NonFiniteColumn(double& value) const
{
    // The factor has no column of its own: it scales the values from P1.
    if (const int column = FirstNonFiniteRun(kColP1, m_dP, 6, value))
        return column;
    // A non-finite factor is reported in column P1.
    return FirstNonFiniteCell({{kColP1, m_dFactor}}, value);
}

} // namespace zuv2
