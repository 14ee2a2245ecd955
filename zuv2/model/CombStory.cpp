// Storey shears of an output load case split into the frame and the walls
// and braces, the per-floor stress factors from them, and the storey drift
// of the columns.
#include "zuv2/model/Comb.h"

#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/loads/WallEdgeMembers.h"
#include "zuv_common/units/UnitSystem.h"

#include <algorithm>
#include <cmath>

namespace zuv2 {

namespace {

int FloorOf(ModelContext& model, int node)
{
    const CNode* n = model.PeekRecord<CNode>(node);
    // A missing node counts as floor 0, which the shear filters treat as having no floor.
    return n ? n->frameZ : 0;
}

// Distance between two nodes, cm; 0 when either is missing.
double Distance(ModelContext& model, int a, int b)
{
    const CNode* p = model.PeekRecord<CNode>(a);
    const CNode* q = model.PeekRecord<CNode>(b);
    if (!p || !q)
        return 0;
    // Coordinates are divided by 100, so dx = 300 and dz = 400 give hypot(3, 4) = 5.
    return std::hypot((static_cast<double>(q->x) - p->x) / 100.0, (static_cast<double>(q->z) - p->z) / 100.0);
}

void Mark(std::vector<char>& marks, int member)
{
    // Indices outside the mark table are ignored.
    if (member >= 0 && member < static_cast<int>(marks.size()))
        marks[static_cast<size_t>(member)] = 1;
}

// Adds v to storeys first .. last (numbers from 1) that exist.
void AddToStories(std::vector<double>& sums, int first, int last, double v)
{
    // The range is clamped to the storeys that exist. With three storeys, first 0 and last 5 add v
    // to storeys 1 to 3.
    for (int s = std::max(first, 1); s <= last && s <= static_cast<int>(sums.size()); ++s)
        sums[static_cast<size_t>(s - 1)] += v;
}

} // namespace

int CComb::GetFloorCount(ModelContext& model)
{
    int floors = 0;
    // The floor count is the largest frameZ of any node, and 0 when there are no nodes.
    model.ForEachRecord<CNode>([&](const CNode& n, int) { floors = std::max(floors, static_cast<int>(n.frameZ)); });
    return floors;
}

void CComb::CalcStoryShears(ModelContext& model, std::vector<double>& frame, std::vector<double>& wall) const
{
    // Storeys lie between floor levels, so four floors give three storeys.
    const int stories = std::max(GetFloorCount(model) - 1, 0);
    frame.assign(static_cast<size_t>(stories), 0.0);
    wall.assign(static_cast<size_t>(stories), 0.0);
    std::vector<char> marks(static_cast<size_t>(model.GetRecordCount<CMemb>()), 0);

    // Walls: every effective wall advances the position of its forces, so
    // that each wall reads its own even when it adds nothing.
    int position = 0;
    model.ForEachRecord<CWall>([&](const CWall& w, int) {
        if (!w.IsEffective())
            return;
        // The position is taken before the floor checks, so a skipped wall still consumes its slot
        // in the wall force table.
        const int p = position++;
        const int head = FloorOf(model, w.m_nCorner[2]), foot = FloorOf(model, w.m_nCorner[0]);
        // Walls whose top lies on floor 1 or lower, whose foot has no floor, or that stay within
        // one floor add nothing.
        if (head <= 1 || foot == 0 || foot == head)
            return;
        double f[kStrsCount];
        GetWallStrs(model, p, f);
        const double angle = w.GetLocalAngle(model);
        // The top storey takes f[3]cos − f[4]sin at the local angle, and the storeys below take
        // f[1]. With foot 1 and head 4, storey 3 gets the rotated value and storeys 1 and 2 get
        // f[1].
        AddToStories(wall, head - 1, head - 1, f[3] * std::cos(angle) - f[4] * std::sin(angle));
        AddToStories(wall, foot, head - 2, f[1]);
        auto distance = [&model](int a, int b) { return Distance(model, a, b); };
        auto mark = [&marks](int m) { Mark(marks, m); };
        // The members along both vertical edges are marked, so their shear below goes to the wall
        // column rather than the frame.
        ForEachWallEdgeMember(model, w.m_nCorner[0], w.m_nCorner[2], distance, mark);
        ForEachWallEdgeMember(model, w.m_nCorner[1], w.m_nCorner[3], distance, mark);
    });

    // Members: the horizontal force at the upper end.
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    model.ForEachRecord<CMemb>([&](const CMemb& m, int index) {
        const int fi = FloorOf(model, m.nodeI), fj = FloorOf(model, m.nodeJ);
        const int upper = std::max(fi, fj), lower = std::min(fi, fj);
        if (upper <= 1 || lower == 0 || upper == lower)
            return;
        const CNode* ni = model.PeekRecord<CNode>(m.nodeI);
        const CNode* nj = model.PeekRecord<CNode>(m.nodeJ);
        // Members whose ends share the same z, i.e. horizontal ones, add no storey shear.
        if (!ni || !nj || ni->z == nj->z)
            return;
        double f[kStrsCount];
        GetMembStrs(model, index, f);
        const double phi = std::atan2(static_cast<double>(nj->z) - ni->z, static_cast<double>(nj->x) - ni->x);
        // The end with the larger z is taken as the upper end, and its N and Q are used.
        const bool upperIsI = nj->z < ni->z;
        const double n = (upperIsI ? f[0] : f[3]) / ff, q = (upperIsI ? f[1] : f[4]) / ff;
        const double h = n * std::cos(phi) - q * std::sin(phi);
        const CSect* sect = m.GetSection(model);
        // Members on a wall edge and braces count toward the wall share.
        const bool toWall = marks[static_cast<size_t>(index)] != 0 || (sect && sect->m_byMemberKind == CSect::kBrace);
        // The shear goes to every storey the member crosses. A column from floor 1 to floor 3 adds
        // it to storeys 1 and 2.
        AddToStories(toWall ? wall : frame, lower, upper - 1, h);
    });
}

int CComb::CalcShareFactors(ModelContext& model)
{
    const int floors = GetFloorCount(model);
    if (floors == 0)
        return 0;
    std::vector<double> frame, wall;
    CalcStoryShears(model, frame, wall);
    // The callback gives StoreStoryFactors the factor of storey s, computed from that storey's
    // frame and wall shears.
    StoreStoryFactors(floors, [&](int s) {
        return StoryShare::Of(frame[static_cast<size_t>(s - 1)], wall[static_cast<size_t>(s - 1)]).factor;
    });
    return 1;
}

double CComb::CalcStoryDrift(ModelContext& model, double startRatio, std::vector<ColumnDrift>& columns) const
{
    columns.clear();
    // Starting from startRatio means that a model without columns returns startRatio unchanged.
    double smallest = startRatio;
    model.ForEachRecord<CMemb>([&](const CMemb& m, int index) {
        const CSect* sect = m.GetSection(model);
        const CNode* ni = model.PeekRecord<CNode>(m.nodeI);
        const CNode* nj = model.PeekRecord<CNode>(m.nodeJ);
        if (!sect || sect->m_byMemberKind != CSect::kColumn || !ni || !nj)
            return;
        ColumnDrift c;
        c.member = index;
        c.nodeI = m.nodeI;
        c.nodeJ = m.nodeJ;
        double d[kDispCount];
        GetNodeDisp(model, m.nodeI, d);
        c.ui = d[0];
        GetNodeDisp(model, m.nodeJ, d);
        c.uj = d[0];
        // The height is the floor height difference plus the z difference, both divided by 100,
        // taken as an absolute value.
        c.height = std::fabs((static_cast<double>(nj->floorHeight) - ni->floorHeight) / 100.0 +
                             (static_cast<double>(nj->z) - ni->z) / 100.0);
        // Ends that move equally have no drift: the start value stands.
        c.ratio = c.ui == c.uj ? startRatio : std::fabs(c.height / (c.ui - c.uj));
        smallest = std::min(smallest, c.ratio);
        columns.push_back(c);
    });
    return smallest;
}

} // namespace zuv2
