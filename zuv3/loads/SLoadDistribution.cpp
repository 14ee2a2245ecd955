// The distribution of a floor load onto member loads of its edges.
#include "zuv3/loads/SLoad.h"

#include "zuv3/model/ModelContext.h"
#include "zuv_common/units/Units.h"
#include "zuv3/loads/FloorDivision.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/model/Node.h"

#include <algorithm>
#include <cmath>

namespace {
// Loads and load positions with a magnitude below kSLoadTol are treated as zero; kPositionTol is
// the tolerance for comparing positions along an edge (a, b, L) when the load type is chosen.
constexpr double kSLoadTol = 1e-5;
constexpr double kPositionTol = 0.01;
} // namespace

// Drops each corner whose angle between its two sides lies within 0.01 of units::kPi14. The kept
// corners, and their node numbers from m_nNode when nodes is given, are compacted in place, and
// count is set to how many were kept. Returns 0 when two neighbouring corners coincide; returns 1
// otherwise, including for an empty list.
int CSLoad::RemoveStraightCorners(ModelContext& model, int& count, Point3D* corners, int* nodes) const
{
    const int n = count;
    if (n <= 0)
        return 1;
    std::vector<Point3D> in(corners, corners + n);
    // The first corner is appended so that the last corner's next neighbour is corner 0.
    in.push_back(in.front());
    // prev starts at the last corner, so corner 0 is measured between its true neighbours.
    Point3D prev = in[static_cast<size_t>(n - 1)];
    int kept = 0;
    for (int k = 0; k < n; ++k) {
        const Point3D& c = in[static_cast<size_t>(k)];
        const Point3D& next = in[static_cast<size_t>(k + 1)];
        const double ax = prev.x - c.x, ay = prev.y - c.y, az = prev.z - c.z;
        const double bx = next.x - c.x, by = next.y - c.y, bz = next.z - c.z;
        const double la = ax * ax + ay * ay + az * az, lb = bx * bx + by * by + bz * bz;
        if (la == 0 || lb == 0)
            return 0;
        // Clamping keeps acos defined when rounding pushes the cosine slightly past ±1.
        const double cosine = std::clamp((ax * bx + ay * by + az * bz) / std::sqrt(la * lb), -1.0, 1.0);
        if (std::fabs(std::fabs(std::acos(cosine)) - units::kPi14) < 0.01)
            continue;
        corners[kept] = c;
        if (nodes)
            nodes[kept] = m_nNode[k];
        ++kept;
        // prev advances only for kept corners, so after a dropped corner the next angle is taken
        // from the last corner that was kept.
        prev = c;
    }
    count = kept;
    return 1;
}

// Returns the unit normal of the cross product of the sides from the first kept corner to the next
// two. Its sense follows the corner order, e.g. (0,0,0), (1,0,0), (0,1,0) gives (0,0,1). Returns 0
// with fewer than three kept corners, or when those three are collinear.
int CSLoad::GetNormal(ModelContext& model, double normal[3]) const
{
    std::vector<Point3D> pts;
    if (!ReadCorners(model, pts))
        return 0;
    int n = static_cast<int>(pts.size());
    RemoveStraightCorners(model, n, pts.data(), nullptr);
    if (n < 3)
        return 0;
    const Point3D& p0 = pts[0];
    const Point3D& p1 = pts[1];
    const Point3D& p2 = pts[2];
    const double ax = p1.x - p0.x, ay = p1.y - p0.y, az = p1.z - p0.z;
    const double bx = p2.x - p0.x, by = p2.y - p0.y, bz = p2.z - p0.z;
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    const double len = std::sqrt(cx * cx + cy * cy + cz * cz);
    if (len == 0)
        return 0;
    normal[0] = cx / len;
    normal[1] = cy / len;
    normal[2] = cz / len;
    return 1;
}

// Fills buffer with one member load per edge for load value valueIndex and returns how many there
// are, or -1. Edges whose load is below kSLoadTol at both ends get no load, so the count can be
// lower than the number of corners.
int CSLoad::MakeEdgeLoads(ModelContext& model, std::vector<CMLoad>& buffer, int valueIndex) const
{
    buffer.clear();
    if (m_nNode[0] < 0 || m_nNode[1] < 0 || m_nNode[2] < 0 || valueIndex < 0 || valueIndex > 3)
        return -1;
    std::vector<Point3D> pts;
    if (!ReadCorners(model, pts))
        return -1;
    int n = static_cast<int>(pts.size());
    std::vector<int> nodes(static_cast<size_t>(n));
    if (!RemoveStraightCorners(model, n, pts.data(), nodes.data()) || n < 3)
        return -1;
    std::vector<PointD> P(static_cast<size_t>(n)), Q(static_cast<size_t>(n));
    double angles[3];
    // A horizontal polygon keeps the sense of its corners seen from above.
    if (!MapPolygonToPlane(pts.data(), n, P.data(), angles, true))
        return -1;
    // The division chosen by m_nDistribution fills Q, which MeasureEdge pairs with the edge's ends
    // in P.
    if (DivideSlabByBisectors(m_nDistribution, n, P.data(), Q.data()) < 1)
        return -1;
    double normal[3] = {0, 0, 0};
    // Only the face-normal direction needs the plane normal, and the same vector is then applied
    // to every edge.
    if (m_nDirection == kFaceNormal && !GetNormal(model, normal))
        return -1;

    // e.g. a load of 5 with an opening ratio of 0.2 gives q = 4.
    const double q = m_dLoad[valueIndex] * (1 - m_dOpeningRatio);
    const double f = UnitSystem::Factor(UnitSystem::ForcePerLength);
    // work is reused for every edge: each field is set again per edge, and m_dP is zeroed before
    // the new parameters are written.
    CMLoad work;
    work.m_nType = CMLoad::kMountain;
    work.m_nDirection = CMLoad::kGlobalZ;
    work.m_nLoadCase = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        EdgeShape e = MeasureEdge(P[static_cast<size_t>(i)], P[static_cast<size_t>(j)], Q[static_cast<size_t>(i)],
                                  Q[static_cast<size_t>(j)], q);
        if (std::fabs(e.a) < kSLoadTol)
            e.a = 0;
        if (std::fabs(e.b) < kSLoadTol)
            e.b = 0;
        work.m_nNodeI = nodes[static_cast<size_t>(i)];
        work.m_nNodeJ = nodes[static_cast<size_t>(j)];
        work.m_nMember = -1;
        if (m_nDirection == kFaceNormal) {
            work.m_nDirection = CMLoad::kVector;
            work.SetDirectionVector(normal[0], normal[1], normal[2]);
        } else {
            work.m_nDirection = m_nDirection;
        }
        if (std::fabs(e.wi) < kSLoadTol && std::fabs(e.wj) < kSLoadTol)
            continue;
        // Loads spread both ways are snapped onto the edge; all others are clipped to it with
        // their area kept. A failure in either ends the whole build.
        if (m_nDistribution == kBothWays ? !SnapToEdge(e) : !ClipToEdgeKeepingArea(e))
            return -1;
        const double L = e.L;
        double display[6] = {0, 0, 0, 0, 0, 0};
        // The load is uniform when it starts and ends at the edge ends with equal values;
        // display[0] is the negated mean divided by f.
        if (std::fabs(e.a) < kPositionTol && std::fabs(e.b) < kPositionTol && std::fabs(e.wi - e.wj) < kSLoadTol) {
            work.m_nType = CMLoad::kUniform;
            display[0] = -(e.wi + e.wj) / 2 / f;
        } else if (std::fabs(L - e.a - e.b) < kPositionTol && std::fabs(e.wi - e.wj) < kSLoadTol) {
            work.m_nType = CMLoad::kTriangle;
            display[0] = -((e.wi + e.wj) * L - e.b * e.wi - e.a * e.wj) / L / f;
            display[1] = e.a + (L - e.a - e.b) / 2;
        } else {
            // Any other shape becomes a mountain load with both end values and the offsets a and
            // b.
            work.m_nType = CMLoad::kMountain;
            display[0] = -e.wi / f;
            display[1] = -e.wj / f;
            display[2] = e.a;
            display[3] = e.b;
        }
        std::fill(std::begin(work.m_dP), std::end(work.m_dP), 0.0);
        work.SetParameters(display);
        // Every generated load runs from the lower to the higher node number.
        if (work.m_nNodeI > work.m_nNodeJ)
            work.ReverseEnds(model, L);
        buffer.push_back(work);
    }
    return static_cast<int>(buffer.size());
}

// Replaces the held generated loads with those from MakeEdgeLoads, each given this floor load's
// load case and placed by PlaceGeneratedLoad. Returns their number, or 0 when the first node is
// unset. Returns -1 when a node number is past the node count, fewer than three nodes are set, or
// building or placing fails.
int CSLoad::MakeMemberLoads(ModelContext& model, int valueIndex)
{
    // Clearing first means every failure path returns with no generated loads held.
    m_Generated.clear();
    if (m_nNode[0] < 0)
        return 0;
    const int count = GetNodeCount();
    for (int k = 0; k < count; ++k)
        if (m_nNode[k] >= model.GetRecordCount<CNode>())
            return -1;
    if (count < 3)
        return -1;
    std::vector<CMLoad> edges;
    if (MakeEdgeLoads(model, edges, valueIndex) < 0)
        return -1;
    for (const CMLoad& e : edges) {
        auto load = std::make_unique<CMLoad>(e);
        load->m_nLoadCase = m_nLoadCase;
        if (!PlaceGeneratedLoad(model, *load)) {
            m_Generated.clear();
            return -1;
        }
        m_Generated.push_back(std::move(load));
    }
    // A floor load that puts no load on any edge is an error as well.
    if (m_Generated.empty())
        return -1;
    return static_cast<int>(m_Generated.size());
}
