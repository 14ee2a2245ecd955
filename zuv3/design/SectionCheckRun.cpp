/*
 * Prepares the run state the section checks read. RunSectionCheck has the load rows chosen, drops
 * earlier check groups, and gives each member an empty bracing record and zero end marks. It then
 * adds the floor framings' bracing points and lastly marks braced ends and end positions. A
 * refused row choice or a failed framing stops it, leaving the later steps undone. A braced end
 * comes from comparing each member that meets it with the member's local axes.
 */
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
#include "zuv_common/design/ColumnEndMarks.h"
#include "zuv_common/design/SectionCheckRows.h"

#include <algorithm>
#include <cmath>

namespace {

// cos 45 degrees, a hair below, so that a member at exactly 45 degrees counts.
constexpr double kBracingCosine = 0.707106;

} // namespace

void AddFramingLoadPoints(const CMLoad& load, std::vector<CLenbMemb>& bracing)
{
    // A load on no member in the table is skipped, so the index never runs past the bracing
    // records.
    if (load.m_nMember < 0 || load.m_nMember >= static_cast<int>(bracing.size()))
        return;
    if (load.m_nType != CMLoad::kPoint || load.m_bRestraint == 0)
        return;
    CLenbMemb& record = bracing[static_cast<size_t>(load.m_nMember)];
    // Hundredths of a centimetre, cut toward zero.
    record.AddPoint(0, static_cast<uint32_t>(std::trunc(load.m_dP[1] * 100.0)));
    // A second position is added when either of the next two values is set; for example m_dP[3] =
    // 250.5 cm adds the point 25050.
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
        // A framing with any corner index outside the node table is passed over without a message.
        bool corners = true;
        for (int k = 0; k < 4; ++k)
            corners = corners && slab->m_nCorner[k] >= 0 && slab->m_nCorner[k] < nodes;
        if (!corners)
            continue;
        // A failure names the framing by its number from 1 and stops the whole gathering, keeping
        // the points already added.
        if (slab->MakeMemberLoads(doc, 0) < 0) {
            AfxMessageBox(CString::Formatted(LoadResString(strid::kFramingFault), i + 1));
            return false;
        }
        for (int k = 0; k < slab->GetGeneratedCount(); ++k) {
            const CMLoad& load = slab->GetGenerated(k);
            // A load already on one member is used as it is; for any other load, its pieces are
            // used one by one instead.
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
    // A missing end node or a zero length leaves the zero vector, which no axis comparison can
    // mark.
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
        // Only members in a check group get marks; the others keep 0.
        if (!K || K->GetCheckGroup() < 0)
            continue;
        Matrix3 axes;
        K->GetDirectionCosines(doc, axes);
        for (int l = 0; l < count; ++l) {
            const CMemb* L = doc.PeekRecord<CMemb>(l);
            if (!L || l == k)
                continue;
            const bool atI = L->WhichEnd(K->GetNodeIndex(0)) != 0;
            const bool atJ = L->WhichEnd(K->GetNodeIndex(1)) != 0;
            if (!atI && !atJ)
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
    }
    // End-position codes are set for every member, grouped or not, from the positions the design
    // model works out.
    DesignModel model(doc);
    const std::vector<std::array<int, 2>> positions = ColumnEndPositions(model);
    for (int k = 0; k < count; ++k)
        if (CMemb* K = doc.PeekRecord<CMemb>(k))
            for (int end = 0; end < 2; ++end)
                K->SetEndPosition(end, positions[static_cast<size_t>(k)][static_cast<size_t>(end)]);
}

bool RunSectionCheck(CZUV3Doc& doc, DesignWindowRecords& records, const LoadSelectionQuestion& ask)
{
    DesignRunState& run = records.run;
    if (!ChooseDesignRowsOf<CComb, CMemb, CSect>(doc, run.sheet, ask))
        return false;
    run.groups.clear();

    // A fresh bracing record per member, then the framings' points.
    const int members = doc.GetRecordCount<CMemb>();
    // Assigning replaces the records of any earlier run, so bracing points never pile up across
    // runs.
    run.bracing.assign(static_cast<size_t>(members), CLenbMemb());
    records.endBracing.assign(static_cast<size_t>(members), 0);
    if (!AddFloorFramingPoints(doc, run.bracing))
        return false;
    // Reached only after the framing points were added; a framing failure leaves every end mark at
    // zero.
    MarkMemberEnds(doc, records.endBracing);
    return true;
}
