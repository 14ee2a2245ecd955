// The conversion of a floor framing into member loads on the beams along
// its sides: the strips between the secondary beams, the loads of each
// strip (nothing, a floor load's area load or a nested framing), the
// secondary beams' end reactions and their self weights.
#include "zuv3/loads/Slab.h"

#include "framework/base/Services.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/loads/FloorDivision.h"
#include "zuv3/loads/SLoad.h"
#include "zuv_common/geometry/PlaneMapping.h"
#include "zuv3/model/Node.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSlabSideTol = 1e-5;

PointD Along(const PointD& from, const PointD& a, const PointD& b, double t)
{
    return {from.x + (b.x - a.x) * t, from.y + (b.y - a.y) * t};
}

int SlabTableCount(ModelContext& model)
{
    return model.GetRecordCount<CSlab>();
}

// Simplifies a load of type 9 on a side of length L to the simplest type
// of the same shape.
void SimplifyMountain(CMLoad& load, double L)
{
    double* P = load.m_dP;
    auto small = [](double v) { return std::fabs(v) < kSlabSideTol; };
    const bool level = std::fabs(P[0] - P[1]) < kSlabSideTol;
    if (level && L - P[2] - P[3] - P[4] - P[5] < kSlabSideTol) {
        load.m_nType = CMLoad::kTriangle2;
        const double rise = P[2], unloadedI = P[4], unloadedJ = P[5];
        P[0] = (P[0] + P[1]) / 2;
        P[1] = rise;
        P[2] = unloadedI;
        P[3] = unloadedJ;
        P[4] = P[5] = 0;
        if (small(P[2]) && small(P[3])) {
            load.m_nType = CMLoad::kTriangle;
            P[2] = P[3] = 0;
        }
    } else if (level && small(P[2]) && small(P[3]) && small(P[4]) && small(P[5])) {
        load.m_nType = CMLoad::kUniform;
        P[0] = (P[0] + P[1]) / 2;
        std::fill(P + 1, P + 6, 0.0);
    } else if (small(P[2]) && small(P[3])) {
        load.m_nType = CMLoad::kPartial;
        P[2] = P[4];
        P[3] = P[5];
        P[4] = P[5] = 0;
    } else if (small(P[4]) && small(P[5])) {
        load.m_nType = CMLoad::kMountain;
        P[4] = P[5] = 0;
    }
}
} // namespace

int CSlab::GetStripRatios(double (*fractions)[2]) const
{
    const int n = std::clamp<int>(m_nBeamCount, 0, kMaxBeams);
    if (n == 0) {
        fractions[0][0] = fractions[0][1] = 1.0;
        return 0;
    }
    bool zero[2] = {false, false};
    for (int side = 0; side < 2; ++side) {
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            fractions[i][side] = m_nRatio[i][side] / 10000.0;
            sum += fractions[i][side];
            zero[side] = zero[side] || m_nRatio[i][side] == 0;
        }
        if (zero[side] || sum >= 1) {
            for (int i = 0; i <= n; ++i)
                fractions[i][side] = 1.0 / (n + 1);
        } else {
            fractions[n][side] = 1 - sum;
        }
    }
    return zero[0] && zero[1] ? 1 : 0;
}

void CSlab::BuildStrips(const PointD q[4], SlabStrip* strips) const
{
    const int n = std::clamp<int>(m_nBeamCount, 0, kMaxBeams);
    double f[kStripSlots][2];
    GetStripRatios(f);
    if (m_byBeamDirection != kBeamsAlongX) {
        // Beams across side 0: strips from side 3 to side 1.
        PointD nearPt = q[0], farPt = q[3];
        for (int i = 0; i <= n; ++i) {
            const PointD newNear = Along(nearPt, q[0], q[1], f[i][0]);
            const PointD newFar = Along(farPt, q[3], q[2], f[i][1]);
            strips[i].corner[0] = nearPt;
            strips[i].corner[1] = newNear;
            strips[i].corner[2] = newFar;
            strips[i].corner[3] = farPt;
            nearPt = newNear;
            farPt = newFar;
        }
    } else {
        // Beams across side 1: strips from side 0 to side 2.
        PointD left = q[0], right = q[1];
        for (int i = 0; i <= n; ++i) {
            const PointD newRight = Along(right, q[1], q[2], f[i][1]);
            const PointD newLeft = Along(left, q[0], q[3], f[i][0]);
            strips[i].corner[0] = left;
            strips[i].corner[1] = right;
            strips[i].corner[2] = newRight;
            strips[i].corner[3] = newLeft;
            left = newLeft;
            right = newRight;
        }
    }
    for (int i = 0; i <= n; ++i)
        for (int k = 0; k < 4; ++k) {
            strips[i].offset[k] = Distance(q[k], strips[i].corner[k]);
            strips[i].side[k] = Distance(strips[i].corner[k], strips[i].corner[(k + 1) % 4]);
        }
}

bool CSlab::IsConvexQuad(ModelContext& model) const
{
    if (!HasValidCorners(model))
        return false;
    Point3D p[4];
    for (int k = 0; k < 4; ++k) {
        const CNode* node = model.PeekRecord<CNode>(m_nCorner[k]);
        p[k] = {units::FromHundredths(node->m_nX), units::FromHundredths(node->m_nY),
                units::FromHundredths(node->m_nZ)};
    }
    double sum = 0;
    for (int k = 0; k < 4; ++k) {
        const Point3D& c = p[k];
        const Point3D& a = p[(k + 3) % 4];
        const Point3D& b = p[(k + 1) % 4];
        const double ax = a.x - c.x, ay = a.y - c.y, az = a.z - c.z;
        const double bx = b.x - c.x, by = b.y - c.y, bz = b.z - c.z;
        const double la = std::sqrt(ax * ax + ay * ay + az * az), lb = std::sqrt(bx * bx + by * by + bz * bz);
        if (la == 0 || lb == 0)
            return false;
        sum += std::acos(std::clamp((ax * bx + ay * by + az * bz) / (la * lb), -1.0, 1.0));
    }
    return sum >= 6.28317530717958 && sum <= 6.46637;
}

bool CSlab::GetPlaneNormal(ModelContext& model, double normal[3]) const
{
    CSLoad polygon;
    polygon.ClearNodes();
    std::copy(std::begin(m_nCorner), std::end(m_nCorner), polygon.m_nNode);
    return polygon.GetNormal(model, normal) != 0;
}

int CSlab::CountGeneratedLoads(ModelContext& model) const
{
    return CountGeneratedLoads(model, 0);
}

int CSlab::CountGeneratedLoads(ModelContext& model, int depth) const
{
    const int n = std::clamp<int>(m_nBeamCount, 0, kMaxBeams);
    int count = 2 + n + n % 2;
    if (depth > SlabTableCount(model))
        return count;
    for (int k = 0; k <= n; ++k) {
        const int32_t r = m_nPanel[k];
        if (r > 0)
            count += 4;
        else if (r < 0)
            if (const CSlab* nested = model.GetSlab(-r - 1))
                count += nested->CountGeneratedLoads(model, depth + 1);
    }
    return count;
}

int CSlab::DistributeOnQuad(ModelContext& model, std::vector<CMLoad>& out, const PointD q[4], int valueIndex) const
{
    return DistributeOnQuad(model, out, q, valueIndex, 0);
}

int CSlab::DistributeOnQuad(ModelContext& model, std::vector<CMLoad>& out, const PointD q[4], int valueIndex, int depth) const
{
    out.clear();
    // Framings nested deeper than their number contain themselves.
    if (depth > SlabTableCount(model))
        return -1;
    const int n = std::clamp<int>(m_nBeamCount, 0, kMaxBeams);
    const bool alongY = m_byBeamDirection != kBeamsAlongX;
    // Sides of q (and of a strip): the two that receive the beam ends, the
    // beam of the strip and the beam before it.
    const int sideA = alongY ? 0 : 1, sideB = alongY ? 2 : 3;
    const int beamHere = alongY ? 1 : 2, beamPrev = alongY ? 3 : 0;
    SlabStrip strips[kStripSlots];
    BuildStrips(q, strips);
    double reactA[kMaxBeams] = {}, reactB[kMaxBeams] = {}, posA[kMaxBeams] = {}, posB[kMaxBeams] = {};
    bool error = false;

    for (int i = 0; i <= n; ++i) {
        const SlabStrip& s = strips[i];
        std::vector<CMLoad> loads;
        const int32_t r = m_nPanel[i];
        if (r == 0) {
            loads.resize(2);
            loads[0].m_nMember = alongY ? 1 : 0;
            loads[1].m_nMember = alongY ? 3 : 2;
        } else if (r > 0) {
            const CSLoad* floor = model.GetSLoad(r - 1);
            if (!floor || valueIndex < 0 || valueIndex > 3)
                return -1;
            loads.resize(4);
            if (DistributeAreaLoadToEdges(loads.data(), s.corner, floor->m_nDistribution,
                                          floor->m_dLoad[valueIndex]) < 0)
                return -1;
        } else {
            const CSlab* nested = model.GetSlab(-r - 1);
            if (!nested || nested->DistributeOnQuad(model, loads, s.corner, valueIndex, depth + 1) < 0)
                return -1;
        }
        if (error)
            return -1;
        if (n == 0) {
            out = std::move(loads);
            return static_cast<int>(out.size());
        }
        if (i < n) {
            const double half = m_dBeamWeight[i] * s.side[beamHere] / 2;
            reactA[i] -= half;
            reactB[i] -= half;
            posA[i] = s.offset[sideA] + s.side[sideA];
            posB[i] = s.offset[sideB];
        }
        for (CMLoad& load : loads) {
            const int side = load.m_nMember;
            if (side == sideA || side == sideB) {
                // Along a side of q: moved into the side's coordinates.
                const double start = s.offset[side], end = s.offset[(side + 1) % 4];
                if (load.m_nType == CMLoad::kPoint) {
                    load.m_dP[1] += start;
                    load.m_dP[3] += start;
                } else if (load.m_nType == CMLoad::kMountain2) {
                    load.m_dP[4] += start;
                    load.m_dP[5] += end;
                } else {
                    continue;
                }
                out.push_back(load);
            } else if (side == beamHere || side == beamPrev) {
                const bool onBeamHere = side == beamHere;
                if ((onBeamHere && i == n) || (!onBeamHere && i == 0)) {
                    out.push_back(load);
                    continue;
                }
                double qi = 0, qj = 0;
                if (!load.ComputeEndShears(s.side[side], qi, qj)) {
                    error = true;
                    continue;
                }
                // Beam i runs from end A to end B along the strip's side;
                // beam i - 1 from end B to end A.
                if (onBeamHere) {
                    reactA[i] += qi;
                    reactB[i] += qj;
                } else {
                    reactA[i - 1] += qj;
                    reactB[i - 1] += qi;
                }
            }
        }
    }
    if (error)
        return -1;
    for (int j = 0; j < n; j += 2) {
        const bool pair = j + 1 < n;
        CMLoad a, b;
        a.m_nType = b.m_nType = CMLoad::kPoint;
        a.m_nMember = sideA;
        b.m_nMember = sideB;
        a.m_dP[0] = reactA[j];
        a.m_dP[1] = posA[j];
        a.m_dP[2] = pair ? reactA[j + 1] : 0;
        a.m_dP[3] = pair ? posA[j + 1] : 0;
        b.m_dP[0] = reactB[j];
        b.m_dP[1] = posB[j];
        b.m_dP[2] = pair ? reactB[j + 1] : 0;
        b.m_dP[3] = pair ? posB[j + 1] : 0;
        a.m_bRestraint = b.m_bRestraint = m_byRestraint;
        out.push_back(a);
        out.push_back(b);
    }
    return static_cast<int>(out.size());
}

int CSlab::MakeMemberLoads(ModelContext& model, int valueIndex)
{
    m_Generated.clear();
    if (m_nCorner[0] < 0)
        return 0;
    if (!HasValidCorners(model))
        return -1;
    Point3D pts[4];
    for (int k = 0; k < 4; ++k) {
        const CNode* node = model.PeekRecord<CNode>(m_nCorner[k]);
        pts[k] = {units::FromHundredths(node->m_nX), units::FromHundredths(node->m_nY),
                  units::FromHundredths(node->m_nZ)};
    }
    PointD q[4];
    double angles[3];
    if (!IsConvexQuad(model) || !MapPolygonToPlane(pts, 4, q, angles, true))
        return -1;
    std::vector<CMLoad> loads;
    const int count = DistributeOnQuad(model, loads, q, valueIndex);
    if (count < 1)
        return count;

    double normal[3] = {0, 0, 0};
    if (m_nDirection == 3 && !GetPlaneNormal(model, normal))
        return -1;
    for (CMLoad& load : loads) {
        const int side = load.m_nMember;
        const double L = Distance(q[side], q[(side + 1) % 4]);
        load.m_nNodeI = m_nCorner[side];
        load.m_nNodeJ = m_nCorner[(side + 1) % 4];
        load.m_nMember = -1;
        // Every generated load runs from the lower to the higher node number.
        if (load.m_nNodeJ < load.m_nNodeI)
            load.ReverseEnds(model, L);
        if (load.m_nType == CMLoad::kMountain2)
            SimplifyMountain(load, L);
    }
    std::vector<std::unique_ptr<CMLoad>> generated;
    for (const CMLoad& load : loads) {
        auto g = std::make_unique<CMLoad>(load);
        g->m_nLoadCase = m_nLoadCase;
        if (m_nDirection == 3) {
            g->m_nDirection = CMLoad::kVector;
            g->SetDirectionVector(normal[0], normal[1], normal[2]);
        } else {
            g->m_nDirection = m_nDirection;
        }
        if (!PlaceGeneratedLoad(model, *g))
            return -1;
        generated.push_back(std::move(g));
    }
    m_Generated = std::move(generated);
    return static_cast<int>(m_Generated.size());
}
