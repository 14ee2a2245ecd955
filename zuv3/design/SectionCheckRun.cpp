#include "zuv3/design/SectionCheckRun.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/design/DesignModel.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/resources/strings/DesignCheckIds.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv3/resources/strings/FrameIds.h"
#include "zuv3/resources/strings/CheckIds.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSelectionRows = DesignSheetState::kRows;
// cos 45 degrees, a hair below, so that a member at exactly 45 degrees counts.
constexpr double kBracingCosine = 0.707106;

bool HasTensionOnlySection(CZUV3Doc& doc)
{
    bool found = false;
    doc.ForEachRecord<CMemb>([&](const CMemb& m, int) {
        const CSect* s = doc.PeekRecord<CSect>(m.GetSectionIndex());
        found = found || (s && s->m_nTensionOnly == 1);
    });
    return found;
}

// The member's usage (column, beam, brace, other); -1 without a section.
int SectionUsage(CZUV3Doc& doc, const CMemb& m)
{
    const CSect* s = doc.PeekRecord<CSect>(m.GetSectionIndex());
    return s ? s->m_byMemberKind : -1;
}

} // namespace

void AddFramingLoadPoints(const CMLoad& load, std::vector<CLenbMemb>& bracing)
{
    if (load.m_nMember < 0 || load.m_nMember >= static_cast<int>(bracing.size()))
        return;
    if (load.m_nType != CMLoad::kPoint || load.m_bRestraint == 0)
        return;
    CLenbMemb& record = bracing[static_cast<size_t>(load.m_nMember)];
    // Hundredths of a centimetre, cut toward zero.
    record.AddPoint(0, static_cast<uint32_t>(std::trunc(load.m_dP[1] * 100.0)));
    if (load.m_dP[2] != 0.0 || load.m_dP[3] != 0.0)
        record.AddPoint(0, static_cast<uint32_t>(std::trunc(load.m_dP[3] * 100.0)));
}

namespace {

// The bracing points of every floor framing whose corners are nodes; false
// (after message 3130) when a framing cannot build its loads.
bool AddFloorFramingPoints(CZUV3Doc& doc, std::vector<CLenbMemb>& bracing)
{
    const int nodes = doc.GetRecordCount<CNode>();
    for (int i = 0; i < doc.GetRecordCount<CSlab>(); ++i) {
        CSlab* slab = doc.PeekRecord<CSlab>(i);
        if (!slab)
            continue;
        bool corners = true;
        for (int k = 0; k < 4; ++k)
            corners = corners && slab->m_nCorner[k] >= 0 && slab->m_nCorner[k] < nodes;
        if (!corners)
            continue;
        if (slab->MakeMemberLoads(doc, 0) < 0) {
            AfxMessageBox(CString::Formatted(LoadResString(strid::kFramingFault), i + 1));
            return false;
        }
        for (int k = 0; k < slab->GetGeneratedCount(); ++k) {
            const CMLoad& load = slab->GetGenerated(k);
            if (load.m_nMember >= 0) {
                AddFramingLoadPoints(load, bracing);
                continue;
            }
            for (int p = 0; p < load.GetPieceCount(); ++p)
                AddFramingLoadPoints(*load.GetPiece(p), bracing);
        }
    }
    return true;
}

// The unit vector from the member's end i to its end j.
void MemberDirection(CZUV3Doc& doc, const CMemb& m, double (&x)[3])
{
    const CNode* a = doc.PeekRecord<CNode>(m.GetNodeIndex(0));
    const CNode* b = doc.PeekRecord<CNode>(m.GetNodeIndex(1));
    x[0] = x[1] = x[2] = 0.0;
    if (!a || !b)
        return;
    const double d[3] = {static_cast<double>(b->m_nX) - a->m_nX, static_cast<double>(b->m_nY) - a->m_nY,
                         static_cast<double>(b->m_nZ) - a->m_nZ};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length > 0.0)
        for (int k = 0; k < 3; ++k)
            x[k] = d[k] / length;
}

} // namespace

void MarkMemberEnds(CZUV3Doc& doc, std::vector<int32_t>& endBracing)
{
    const int count = doc.GetRecordCount<CMemb>();
    endBracing.assign(static_cast<size_t>(std::max(count, 0)), 0);
    for (int k = 0; k < count; ++k) {
        CMemb* K = doc.PeekRecord<CMemb>(k);
        if (!K)
            continue;
        const bool grouped = K->GetCheckGroup() >= 0;
        Matrix3 axes;
        if (grouped)
            K->GetDirectionCosines(doc, axes);
        const int usage = SectionUsage(doc, *K);
        int sameUsage[2] = {0, 0};
        for (int l = 0; l < count; ++l) {
            const CMemb* L = doc.PeekRecord<CMemb>(l);
            if (!L || l == k)
                continue;
            const bool atI = L->WhichEnd(K->GetNodeIndex(0)) != 0;
            const bool atJ = L->WhichEnd(K->GetNodeIndex(1)) != 0;
            if (!atI && !atJ)
                continue;
            const bool sameKind = SectionUsage(doc, *L) == usage;
            if (atI && sameKind)
                ++sameUsage[0];
            if (atJ && sameKind)
                ++sameUsage[1];
            if (!grouped)
                continue;
            double x[3];
            MemberDirection(doc, *L, x);
            // The local axes are the columns of the direction cosines.
            const double dy = std::fabs(axes(0, 1) * x[0] + axes(1, 1) * x[1] + axes(2, 1) * x[2]);
            const double dz = std::fabs(axes(0, 2) * x[0] + axes(1, 2) * x[1] + axes(2, 2) * x[2]);
            // A member at end i marks end i only, else end j.
            int32_t& marks = endBracing[static_cast<size_t>(k)];
            if (dy > kBracingCosine)
                marks |= atI ? kBracedYi : kBracedYj;
            if (dz > kBracingCosine)
                marks |= atI ? kBracedZi : kBracedZj;
        }
        const CNode* ni = doc.PeekRecord<CNode>(K->GetNodeIndex(0));
        const CNode* nj = doc.PeekRecord<CNode>(K->GetNodeIndex(1));
        const int zi = ni ? ni->m_nZ : 0, zj = nj ? nj->m_nZ : 0;
        const int free[2] = {sameUsage[0] == 0, sameUsage[1] == 0};
        if (zi == zj) {
            K->SetEndPosition(0, kEndPositionOther);
            K->SetEndPosition(1, kEndPositionOther);
        } else {
            const int lower = zi < zj ? 0 : 1;
            K->SetEndPosition(lower, free[lower] ? kEndPositionColumnBase : kEndPositionOther);
            K->SetEndPosition(1 - lower, free[1 - lower] ? kEndPositionColumnTop : kEndPositionOther);
        }
    }
}

bool RunSectionCheck(CZUV3Doc& doc, DesignWindowRecords& records, const LoadSelectionQuestion& ask)
{
    DesignRunState& run = records.run;
    const int invalid = doc.FindInvalidCheckGroup();
    if (invalid >= 0) {
        AfxMessageBox(CString::Formatted(LoadResString(strid::kInvalidCheckGroup), invalid + 1));
        return false;
    }

    DesignLoadSelection& stored = doc.m_DesignLoads;
    const int cases = doc.GetRecordCount<CComb>();
    LoadSelectionRequest request;
    doc.ForEachRecord<CComb>([&](const CComb& c, int) { request.names.push_back(c.GetName()); });
    int used = 0;
    for (int r = 0; r < kSelectionRows; ++r) {
        request.index[r] = stored.index[r];
        request.kind[r] = stored.kind[r] - 1;
        used += stored.index[r] >= 0;
    }
    request.rows = std::max(used, 1);
    if (!ask(request))
        return false;

    const int n = request.rows;
    if (n <= 0 || n > kSelectionRows) {
        AfxMessageBox(strid::kBadSetting);
        return false;
    }
    const bool tension = HasTensionOnlySection(doc);
    const int withResults = doc.m_bResults ? doc.GetStoredLoadCount() : 0;
    for (int r = 0; r < n; ++r) {
        // An index the dialog cannot give (no such case) counts as an empty row.
        const int c = request.index[r];
        if (c < 0 || c >= cases)
            continue;
        const CComb& comb = *doc.GetComb(c);
        if (doc.m_bResults) {
            for (int k = 0; k < CComb::kPairCount; ++k) {
                if (comb.m_nLoad[k] >= withResults) {
                    AfxMessageBox(
                        CString::Formatted(LoadResString(strid::kMsgDesignLoadNumber), r + 1, comb.GetName()));
                    return false;
                }
            }
        }
        if (comb.m_nLoad[0] >= 0 && comb.m_dFactor[0] < 0.0 && tension) {
            const CString question =
                CString::Formatted(LoadResString(strid::kMsgNegativeWithTension), r + 1, comb.GetName());
            if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
                return false;
        }
    }

    // The selection: rows beyond n empty, every row's kind as chosen.
    int storedUsed = 0;
    bool changed = false;
    for (int r = 0; r < kSelectionRows; ++r) {
        storedUsed += stored.index[r] >= 0;
        changed = changed || stored.index[r] != request.index[r] || stored.kind[r] != request.kind[r] + 1;
    }
    if (changed || storedUsed != n)
        doc.SetModifiedFlag(TRUE);
    for (int r = 0; r < kSelectionRows; ++r) {
        // Row 1 is the long-term row: its kind is not chosen and stays.
        if (r > 0)
            stored.kind[r] = request.kind[r] + 1;
        stored.index[r] = r < n ? request.index[r] : -1;
    }

    DesignSheetState sheet;
    sheet.lineHeight = run.sheet.lineHeight;
    for (int r = 0; r < n; ++r) {
        const int c = stored.index[r];
        if (c < 0 || c >= cases) {
            AfxMessageBox(strid::kBadSetting);
            return false;
        }
        sheet.rowName[r] = doc.GetComb(c)->GetName();
        sheet.rowKind[r] = stored.kind[r];
    }
    sheet.rowCount = n;
    run.sheet = sheet;
    run.groups.clear();

    // A fresh bracing record per member, then the framings' points.
    const int members = doc.GetRecordCount<CMemb>();
    run.bracing.assign(static_cast<size_t>(members), CLenbMemb());
    records.endBracing.assign(static_cast<size_t>(members), 0);
    if (!AddFloorFramingPoints(doc, run.bracing))
        return false;
    MarkMemberEnds(doc, records.endBracing);
    return true;
}
