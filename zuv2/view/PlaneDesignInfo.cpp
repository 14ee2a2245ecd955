/*
 * Finds the member groups of the plane model by running the shared route search over an adapter on
 * the document, and then draws each group's marks on the screen or into the DXF file. Both
 * drawings build the same inputs: the marks derived from the group's reference member (its
 * section, material, lateral restraint record and buckling text), whether that member is a beam,
 * the projected points of the route's nodes, and the model angle of each segment member. The
 * screen form culls groups by the rectangle of their end nodes and by the visibility of their
 * first and last members, and it negates the angles. The DXF form draws every group.
 */
#include "zuv2/view/PlaneDesignInfo.h"

#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/view/PlaneDrawContext.h"
#include "zuv2/view/PlaneDxf.h"
#include "zuv2/view/PlaneFrameBits.h"
#include "zuv_common/records/Mate.h"

#include <cmath>
#include <cstdlib>

namespace zuv2 {

namespace {

// The route search's view of the plane model.
struct PlaneGroupRouteModel {
    // Holds the document by reference, so the model lives only as long as the document;
    // FindPlaneMemberGroups builds a fresh one on each call.
    CZUV2Doc& doc;
    int MemberCount() const { return doc.GetRecordCount<CMemb>(); }
    int NodeCount() const { return doc.GetRecordCount<CNode>(); }
    const CMemb* Member(int i) const { return doc.PeekRecord<CMemb>(i); }
    double NodeDistance(int a, int b) const
    {
        const CNode* na = doc.PeekRecord<CNode>(a);
        const CNode* nb = doc.PeekRecord<CNode>(b);
        // The distance in the x-z plane divided by 100, or 0 when either node is missing; for
        // example, nodes at (0, 0) and (300, 400) give 500 / 100 = 5.0.
        return na && nb ? std::hypot(static_cast<double>(nb->x) - na->x, static_cast<double>(nb->z) - na->z) / 100.0 : 0.0;
    }
    void NodePath(int a, int b, std::vector<int>& nodes) const { doc.GetNodePath(a, b, nodes); }
    int FindMember(int a, int b) const
    {
        const CMemb* m = doc.FindMembByNodes(a, b);
        return m ? m->m_nIndex : -1;
    }
    // i must name an existing member, because the record is dereferenced directly.
    double MemberLength(int i) const { return doc.PeekRecord<CMemb>(i)->GetLength(doc); }
};

// Whether the group's reference member has a beam section.
bool PlaneGroupIsBeam(CZUV2Doc& doc, const MemberGroupRoute& r)
{
    const CMemb* m = doc.PeekRecord<CMemb>(r.member);
    const CSect* sect = m ? m->GetSection(doc) : nullptr;
    // False when the member or its section is missing.
    return sect && sect->m_byMemberKind == CSect::kBeam;
}

// The model angle of each segment's member (from its i end to its j end).
std::vector<double> PlaneSegmentAngles(CZUV2Doc& doc, const MemberGroupRoute& r)
{
    std::vector<double> angles;
    for (int s : r.segmentMembers) {
        const CMemb* m = doc.PeekRecord<CMemb>(s);
        // A missing member still yields an angle of 0.0, so the angles stay aligned one to one
        // with segmentMembers.
        angles.push_back(m ? m->GetAngle(doc) : 0.0);
    }
    return angles;
}

} // namespace

std::vector<MemberGroupRoute> FindPlaneMemberGroups(CZUV2Doc& doc)
{
    PlaneGroupRouteModel model{doc};
    return FindMemberGroupRoutes(model);
}

std::vector<MemberGroupMark> PlaneMemberGroupMarks(CZUV2Doc& doc, const MemberGroupRoute& r, int design)
{
    const CMemb* m = doc.PeekRecord<CMemb>(r.member);
    // No reference member means no marks.
    if (!m)
        return {};
    const int ref = m->lateralRestraint;
    // A nonzero restraint number picks the length record at |ref| - 1 whatever its sign, and the
    // signed number itself is also passed on; for example, ref = -3 reads record 2. A zero passes
    // no record.
    const MemberGroupData data = MemberGroupDataOf(m->GetSection(doc), m->GetMaterial(doc),
                                                   ref != 0 ? doc.PeekRecord<CDLenb>(std::abs(ref) - 1) : nullptr,
                                                   ref, PlaneBucklingText(doc, *m, design),
                                                   CDLenb::SecondListEnd::MayReachEnd);
    return MemberGroupMarks(r, data, design);
}

void DrawPlaneDesignInfo(PlaneDrawContext& ctx)
{
    CZUV2Doc& doc = ctx.Doc();
    const int design = ctx.Word(CViewPos::DesignGroup);
    for (const MemberGroupRoute& r : FindPlaneMemberGroups(doc)) {
        CPoint s, t;
        const CMemb* first = doc.PeekRecord<CMemb>(r.firstMember);
        const CMemb* last = doc.PeekRecord<CMemb>(r.lastMember);
        // Skips groups whose end members are missing or whose end nodes have no device point.
        if (!first || !last || !ctx.NodePoint(r.ends[0], s) || !ctx.NodePoint(r.ends[1], t))
            continue;
        CRect span(s, t), common;
        span.NormalizeRect();
        // The inflation by 2 gives a chain that lies along one device row or column an area that
        // can still meet the visible rectangle.
        span.InflateRect(2, 2);
        if (!common.IntersectRect(span, ctx.Visible()) || !first->IsVisible(doc) || !last->IsVisible(doc))
            continue;
        std::vector<CPoint> points;
        // One point for the start and one per segment end, capped by the route's node count: 3
        // segment ends and a 5-node route give 4 points, while the same ends on a 2-node route
        // give 2.
        for (size_t k = 0; k <= r.segmentEnds.size() && k < r.route.size(); ++k) {
            CPoint p;
            ctx.NodePoint(r.route[k], p);
            points.push_back(p);
        }
        // The shared bow-tie turns clockwise as seen; the model angle
        // counter-clockwise.
        std::vector<double> turns = PlaneSegmentAngles(doc, r);
        for (double& a : turns)
            a = -a;
        DrawMemberGroupMarks(ctx, doc.m_Font[planeslot::kMembFont], r, PlaneMemberGroupMarks(doc, r, design),
                             PlaneGroupIsBeam(doc, r), points, turns);
    }
}

void DrawPlaneDesignInfoDxf(PlaneDxfDrawing& d)
{
    CZUV2Doc& doc = d.Doc();
    const int design = d.View().m_nGroup[CViewPos::DesignGroup];
    for (const MemberGroupRoute& r : FindPlaneMemberGroups(doc)) {
        std::vector<DxfPoint> points;
        for (size_t k = 0; k <= r.segmentEnds.size() && k < r.route.size(); ++k) {
            DxfPoint p;
            // Unlike the screen form, the list stops at the first node without a drawing point, so
            // it may hold fewer points than the screen form would.
            if (!d.NodePoint(r.route[k], p))
                break;
            points.push_back(p);
        }
        // The angles are passed in the model's sense, without the screen form's negation.
        DrawMemberGroupMarksDxf(d.Dxf(), r, PlaneMemberGroupMarks(doc, r, design), PlaneGroupIsBeam(doc, r), points,
                                PlaneSegmentAngles(doc, r));
    }
}

} // namespace zuv2
