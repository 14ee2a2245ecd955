// The results of one basic load case: node displacements, member end forces,
// wall forces and support reactions, with the result maxima of the model.
#include "zuv3/analysis/StressCalcRun.h"
#include "zuv3/analysis/ZUVEngineSupport.h"
#include "zuv3/analysis/ZUVWork.h"

#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv3/model/Wall.h"
#include "zuv3/model/ZUV.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/geometry/PlaneMapping.h"
#include "zuv_common/solver/WorkerTeam.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Keeps the largest absolute value seen, so the sign is dropped; for example, a maximum of 3
// raised with -5 becomes 5.
void Raise(double& maximum, double value)
{
    maximum = std::max(maximum, std::fabs(value));
}

// Divides the node's stored integer coordinates by 100; for example, m_nX 1250 gives x 12.5.
Point3D NodeCm(const CNode& n)
{
    return {n.m_nX / 100.0, n.m_nY / 100.0, n.m_nZ / 100.0};
}

double Dot3(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The axial force at one end of a member as the node there puts it on the
// member: the end force N along the member's x axis, in global axes.
bool MemberEndAxialForce(CZUV3Doc& doc, int member, int node, int k, double* force)
{
    // Fails when the member record is absent or when the node is neither of its two ends.
    const CMemb* m = doc.PeekRecord<CMemb>(member);
    const int E = doc.m_ZUV.m_nStrsPerLoad;
    if (!m || (m->m_nNodeI != node && m->m_nNodeJ != node))
        return false;
    // Result records of load case k sit at k * E + member; for example, with E 40, case 2 and
    // member 5 the record is at 85.
    const CStrs* r = doc.m_StrsArray[k * E + member];
    if (!r)
        return false;
    const double N = m->m_nNodeI == node ? r->m_dValue[0] : r->m_dValue[6];
    Matrix12 T;
    m->GetTransformMatrix(doc, T);
    // Rows 0 to 2 of T's first column give the member's x axis in global components, the same
    // mapping MemberNodalForces uses for g = T f, so the axial force becomes a global vector.
    for (int a = 0; a < 3; ++a)
        force[a] = N * T(a, 0);
    return true;
}

// The axial forces at the two corners of the boundary column between a foot
// corner and a head corner: the member joining them, or else the first and
// last member of the shortest member path when its length differs from the
// straight distance by at most 30 cm.
bool BoundaryColumnForces(CZUV3Doc& doc, int foot, int head, int k, double* footForce, double* headForce)
{
    // A member joining the two corners directly is preferred, and both of its ends must give a
    // force.
    const int direct = doc.FindMembIndex(foot, head);
    if (direct >= 0)
        return MemberEndAxialForce(doc, direct, foot, k, footForce) &&
               MemberEndAxialForce(doc, direct, head, k, headForce);
    std::vector<int> path;
    // A path of fewer than three nodes gives no column here.
    const int count = doc.GetNodePath(foot, head, path);
    if (count < 3)
        return false;
    // Sums the segment lengths along the path; any node record that is missing fails the whole
    // search.
    double length = 0;
    for (int i = 0; i + 1 < count; ++i) {
        const CNode* a = doc.PeekRecord<CNode>(path[size_t(i)]);
        const CNode* b = doc.PeekRecord<CNode>(path[size_t(i + 1)]);
        if (!a || !b)
            return false;
        const Point3D pa = NodeCm(*a), pb = NodeCm(*b);
        length += std::sqrt((pb.x - pa.x) * (pb.x - pa.x) + (pb.y - pa.y) * (pb.y - pa.y) + (pb.z - pa.z) * (pb.z - pa.z));
    }
    const CNode* f = doc.PeekRecord<CNode>(foot);
    const CNode* h = doc.PeekRecord<CNode>(head);
    if (!f || !h)
        return false;
    const Point3D pf = NodeCm(*f), ph = NodeCm(*h);
    const double straight =
        std::sqrt((ph.x - pf.x) * (ph.x - pf.x) + (ph.y - pf.y) * (ph.y - pf.y) + (ph.z - pf.z) * (ph.z - pf.z));
    // For example, segments of 300 and 305 against a straight distance of 600 differ by 5 and are
    // accepted, while a detour of 40 is rejected.
    if (std::fabs(length - straight) > 30.0)
        return false;
    // The foot force comes from the path's first member and the head force from its last; either
    // member missing fails the search.
    const int first = doc.FindMembIndex(path[0], path[1]);
    const int last = doc.FindMembIndex(path[size_t(count - 2)], path[size_t(count - 1)]);
    return first >= 0 && last >= 0 && MemberEndAxialForce(doc, first, foot, k, footForce) &&
           MemberEndAxialForce(doc, last, head, k, headForce);
}

} // namespace

namespace engine {

// Stiffness and transformation come from the member's own section and material, and the end
// displacements are read from the solution at the equation offset 6 * nodeMap of each end.
bool MemberEndResponse(CZUV3Doc& doc, CMemb& m, const ZUVWork& w, Vector12& dl, Vector12& f)
{
    const CSect* section = m.GetSectionOf(doc);
    const CMate* material = m.GetMaterialOf(doc);
    if (!section || !material || !HasValidNodes(m, w.nodeCount))
        return false;
    Matrix12 K, T;
    double D[12];
    m.GetStiffnessMatrix(doc, *section, *material, K, 0.0);
    m.GetTransformMatrix(doc, T);
    const double* di = w.solution.data() + 6 * w.nodeMap[size_t(m.m_nNodeI)];
    const double* dj = w.solution.data() + 6 * w.nodeMap[size_t(m.m_nNodeJ)];
    for (int i = 0; i < 6; ++i) {
        D[i] = di[i];
        D[6 + i] = dj[i];
    }
    // Forms dl = T^T D without building the transpose, as dl[i] = sum over j of T(j, i) D[j].
    for (int i = 0; i < 12; ++i) {
        double s = 0;
        for (int j = 0; j < 12; ++j)
            s += T(j, i) * D[j];
        dl[size_t(i)] = s;
    }
    MultiplyMatrix12(K, dl, f);
    return true;
}

// MultiplyMatrix12 applies T to the 12 end forces, node I's six values first.
void MemberNodalForces(CZUV3Doc& doc, const CMemb& m, const double* f, double* g)
{
    Matrix12 T;
    m.GetTransformMatrix(doc, T);
    MultiplyMatrix12(T.data(), f, g);
}

// Adds rather than assigns, so the caller zeroes Kd first. The values g[0..5] go to node I's
// equations and g[6..11] to node J's.
void AddAtMemberNodes(const CMemb& m, const ZUVWork& w, const double* g, double* Kd)
{
    const int ei = 6 * w.nodeMap[size_t(m.m_nNodeI)], ej = 6 * w.nodeMap[size_t(m.m_nNodeJ)];
    for (int d = 0; d < 6; ++d) {
        Kd[ei + d] += g[d];
        Kd[ej + d] += g[6 + d];
    }
}

void AddMemberNodalForces(CZUV3Doc& doc, const CMemb& m, const ZUVWork& w, const double* f, double* Kd)
{
    double g[12];
    MemberNodalForces(doc, m, f, g);
    AddAtMemberNodes(m, w, g, Kd);
}

// When the wall's material record is missing, record 0 is used instead. A corner outside the node
// range fails before the material is checked.
bool WallCornerForces(CZUV3Doc& doc, CWall& wall, const ZUVWork& w, double* F, double* Kd)
{
    const CMate* material = doc.PeekRecord<CMate>(wall.m_nMaterial);
    if (!material)
        material = doc.PeekRecord<CMate>(0);
    for (int c : wall.m_nCorner)
        if (c < 0 || c >= w.nodeCount)
            return false;
    if (!material)
        return false;
    CSect section;
    wall.GetEquivalentSection(doc, section);
    Matrix24 K, T;
    wall.GetElementStiffness(doc, section, *material, K);
    wall.GetForceTransform(doc, T);
    // The displacements are gathered in the wall's corner order, so F follows that order too.
    int order[4];
    wall.GetCornerOrder(order);
    double D[24], Dl[24];
    for (int s = 0; s < 4; ++s)
        for (int i = 0; i < 6; ++i)
            D[6 * s + i] = w.solution[size_t(6 * w.nodeMap[size_t(order[s])] + i)];
    for (int i = 0; i < 24; ++i) {
        double s = 0;
        for (int j = 0; j < 24; ++j)
            s += T(j, i) * D[j];
        Dl[i] = s;
    }
    for (int i = 0; i < 24; ++i) {
        double s = 0;
        for (int j = 0; j < 24; ++j)
            s += K(i, j) * Dl[j];
        F[i] = s;
    }
    // Each corner's six equations receive rows 6s to 6s+5 of T times all 24 values of F, that is T
    // F split by corner.
    if (Kd) {
        for (int s = 0; s < 4; ++s) {
            const int e0 = 6 * w.nodeMap[size_t(order[s])];
            for (int i = 0; i < 6; ++i) {
                double g = 0;
                for (int j = 0; j < 24; ++j)
                    g += T(6 * s + i, j) * F[j];
                Kd[e0 + i] += g;
            }
        }
    }
    return true;
}

// Released members, members without section or material, and walls that are not effective add
// nothing. A wall whose forces fail is skipped silently.
void ElementNodalForces(CZUV3Doc& doc, const ZUVWork& w, double* Kd)
{
    std::fill(Kd, Kd + w.FullSize(), 0.0);
    doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
        Vector12 dl, f;
        if (!m.m_byReleased && MemberEndResponse(doc, m, w, dl, f))
            AddMemberNodalForces(doc, m, w, f.data(), Kd);
    });
    doc.ForEachRecord<CWall>([&](CWall& wall, int) {
        double F[24];
        if (wall.IsEffective())
            WallCornerForces(doc, wall, w, F, Kd);
    });
}

} // namespace engine

// Record p of case k sits at k * N + p. The solution values are copied as they stand. m_dMaxDisp
// is not reset here, so it keeps the largest magnitude per degree of freedom over every case
// stored.
void StressCalcRun::StoreDisplacements(int k)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    const int N = w.nodeCount;
    for (int p = 0; p < N; ++p) {
        CDisp* r = doc.m_DispArray[k * N + p];
        r->m_nNode = p;
        r->m_nLoad = k;
        const double* d = w.solution.data() + 6 * w.nodeMap[size_t(p)];
        for (int i = 0; i < 6; ++i) {
            r->m_dValue[i] = d[i];
            Raise(m_zuv.m_dMaxDisp[i], d[i]);
        }
    }
}

// On entry each record holds the fixed-end terms gathered for case k, so v = f - v yields K dl
// less those terms.
void StressCalcRun::StoreMemberEndForces(int k)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    const int E = m_zuv.m_nStrsPerLoad;
    const int M = doc.GetRecordCount<CMemb>();
    // Each member's results depend on the solution and the member alone:
    // they are worked out on the threads, every member's forces on its nodes
    // kept apart and summed afterwards in member order, as one thread would.
    std::vector<double> nodal(size_t(M) * 12);
    std::vector<char> loaded(size_t(M), 0);
    // Each call writes only its own member, its own result record and its own slots of nodal and
    // loaded, so the threads never share a write.
    auto member = [&](int index) {
        CMemb* m = doc.PeekRecord<CMemb>(index);
        if (!m)
            return;
        CStrs* R = doc.m_StrsArray[k * E + index];
        double* v = R->m_dValue;
        Vector12 dl{}, f;
        if (!m->m_byReleased && engine::MemberEndResponse(doc, *m, w, dl, f)) {
            engine::MemberNodalForces(doc, *m, f.data(), nodal.data() + size_t(index) * 12);
            loaded[size_t(index)] = 1;
            for (int i = 0; i < 12; ++i)
                v[i] = f[size_t(i)] - v[i];
        } else {
            // A released member carries its loads only.
            dl.fill(0.0);
            for (int i = 0; i < 12; ++i)
                v[i] = -v[i];
        }
        // Release factors and the released flag are reset, so the next case starts with every
        // member in. The summing loop below therefore relies on loaded rather than m_byReleased.
        std::fill(std::begin(m->m_fReleaseFactor), std::end(m->m_fReleaseFactor), 1.0f);
        m->m_byReleased = 0;
        R->m_nElement = index;
        R->m_nLoad = k;
        // Corrects v[16] by half the difference of the end values 4 and 10, and v[17] likewise
        // with 5 and 11; for example, v[4] 10 and v[10] -6 lower v[16] by 8.
        v[16] -= (v[4] - v[10]) / 2;
        v[17] -= (v[5] - v[11]) / 2;
        R->FillFromSolution(doc, dl);
    };
    // Members per task: enough work to outweigh taking it.
    constexpr int kChunk = 64;
    // Rounds up; for example, 130 members give 3 tasks covering 0 to 63, 64 to 127 and 128 to 129.
    const int tasks = (M + kChunk - 1) / kChunk;
    auto chunk = [&](int t) {
        for (int index = t * kChunk, end = std::min(M, index + kChunk); index < end; ++index)
            member(index);
    };
    if (w.threads > 1 && tasks > 1) {
        // No more workers than tasks are started.
        WorkerTeam team(std::min(w.threads, tasks));
        team.Run(tasks, [&chunk](int t) { chunk(t); });
    } else {
        for (int t = 0; t < tasks; ++t)
            chunk(t);
    }

    // The elements' forces on the nodes collect here for the reactions.
    w.elementForces.assign(size_t(w.FullSize()), 0.0);
    // Maxima per kind: m_dMaxStrs[0] is raised from the axial values 0 and 6, [1] from 1, 2, 7 and
    // 8, and [2] from the moments 4, 5, 10, 11, 16 and 17.
    doc.ForEachRecord<CMemb>([&](CMemb& m, int index) {
        if (loaded[size_t(index)])
            engine::AddAtMemberNodes(m, w, nodal.data() + size_t(index) * 12, w.elementForces.data());
        const double* v = doc.m_StrsArray[k * E + index]->m_dValue;
        for (int i = 0; i < 6; ++i) {
            Raise(m_zuv.m_dMaxDisp[i], v[18 + i]);
            Raise(m_zuv.m_dMaxDisp[i], v[24 + i]);
        }
        Raise(m_zuv.m_dMaxStrs[0], v[0]);
        Raise(m_zuv.m_dMaxStrs[0], v[6]);
        for (int i : {1, 2, 7, 8})
            Raise(m_zuv.m_dMaxStrs[1], v[i]);
        for (int i : {4, 5, 10, 11, 16, 17})
            Raise(m_zuv.m_dMaxStrs[2], v[i]);
    });
}

// Must run after StoreMemberEndForces, because WallCornerForces adds into elementForces, which
// that step resets and fills for the same case.
void StressCalcRun::StoreWallForces(int k)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    const int E = m_zuv.m_nStrsPerLoad, M = m_zuv.m_nMemb;
    const bool withColumns = doc.m_CalcOption[4] != 0;
    // Wall records follow the member records at M + slot, with slot counting effective walls only,
    // while m_nElement takes M plus the wall's own record index, so the two differ when an
    // ineffective wall comes earlier.
    int slot = 0;
    doc.ForEachRecord<CWall>([&](CWall& wall, int index) {
        if (!wall.IsEffective())
            return;
        CStrs* R = doc.m_StrsArray[k * E + M + slot];
        ++slot;
        double* v = R->m_dValue;
        // The record is cleared before any check, so a wall with a missing corner or missing
        // material keeps a zero record and still uses its slot.
        std::fill(v, v + CStrs::kStoredCount, 0.0);
        R->m_nLoad = k;
        R->m_nElement = M + index;

        const CNode* corner[4];
        for (int c = 0; c < 4; ++c)
            corner[c] = doc.PeekRecord<CNode>(wall.m_nCorner[c]);
        // Element forces at the corners in stored order.
        double F[24];
        if (!corner[0] || !corner[1] || !corner[2] || !corner[3] ||
            !engine::WallCornerForces(doc, wall, w, F, w.elementForces.data()))
            return;
        const double* F0 = F;
        const double* F1 = F + 6;
        const double* F2 = F + 12;
        const double* F3 = F + 18;

        // The corners in the wall's plane.
        const Point3D P0 = NodeCm(*corner[0]), P1 = NodeCm(*corner[1]), P2 = NodeCm(*corner[2]),
                      P3 = NodeCm(*corner[3]);
        // The six points are the midpoints of edges 0-1 and 2-3, followed by corners 2, 3, 1 and
        // 0.
        Point3D pts[6] = {{(P0.x + P1.x) / 2, (P0.y + P1.y) / 2, (P0.z + P1.z) / 2},
                          {(P2.x + P3.x) / 2, (P2.y + P3.y) / 2, (P2.z + P3.z) / 2},
                          P2,
                          P3,
                          P1,
                          P0};
        // Holds the 3D points for the boundary-column couple below.
        const Point3D original[6] = {pts[0], pts[1], pts[2], pts[3], pts[4], pts[5]};
        PointD plane[6];
        double angles[3];
        MapPolygonToPlane(pts, 6, plane, angles, false);
        // In the plane, corner 0 is plane[5], corner 1 is plane[4], corner 2 is plane[2] and
        // corner 3 is plane[3].
        const double x0 = plane[5].x, y0 = plane[5].y, x1 = plane[4].x, y1 = plane[4].y;
        const double x2 = plane[2].x, y2 = plane[2].y, x3 = plane[3].x, y3 = plane[3].y;

        if (wall.IsBraceMethod()) {
            // Brace method: the braces' axial forces resolved in the wall's plane.
            const double L03 = std::hypot(x3 - x0, y3 - y0), L12 = std::hypot(x2 - x1, y2 - y1);
            // Brace 0-3 takes the axial values F0[0] and F3[0], and brace 1-2 takes F1[0] and
            // F2[0]. Each is split along its brace's in-plane direction, and a brace of zero
            // length contributes zero.
            const double a = L03 != 0 ? F0[0] * (x3 - x0) / L03 : 0, b = L12 != 0 ? F1[0] * (x2 - x1) / L12 : 0;
            const double c = L03 != 0 ? F0[0] * (y3 - y0) / L03 : 0, d = L12 != 0 ? F1[0] * (y2 - y1) / L12 : 0;
            const double e = L03 != 0 ? F3[0] * (x3 - x0) / L03 : 0, h = L12 != 0 ? F2[0] * (x2 - x1) / L12 : 0;
            const double g = L03 != 0 ? F3[0] * (y3 - y0) / L03 : 0, i = L12 != 0 ? F2[0] * (y2 - y1) / L12 : 0;
            v[0] = a + b;
            v[1] = 0;
            v[2] = c + d;
            v[4] = (a - b) * (y0 - y1) / 2 - (c - d) * (x0 - x1) / 2;
            v[6] = e + h;
            v[7] = 0;
            v[8] = g + i;
            v[10] = (e - h) * (y3 - y2) / 2 - (g - i) * (x3 - x2) / 2;
        } else {
            // The corner forces summed at the foot and the head.
            v[0] = F0[0] + F1[0];
            v[1] = F0[1] + F1[1];
            v[2] = F0[2] + F1[2];
            // Couple of the two foot corners; for example, equal y, F0[2] - F1[2] = 4 and x0 - x1
            // = -300 give v[4] = 600.
            v[4] = (F0[0] - F1[0]) * (y0 - y1) / 2 - (F0[2] - F1[2]) * (x0 - x1) / 2;
            v[6] = F2[0] + F3[0];
            v[7] = F2[1] + F3[1];
            v[8] = F2[2] + F3[2];
            v[10] = (F2[0] - F3[0]) * (y2 - y3) / 2 - (F2[2] - F3[2]) * (x2 - x3) / 2;
        }
        // No torsion and no moment Mz at either end.
        v[3] = v[5] = v[9] = v[11] = 0;

        // The couple of the boundary columns' axial forces at each edge,
        // resolved into the wall's plane (x from foot to head, y across).
        double c0[3], c1[3], c2[3], c3[3];
        // The couple is added only when the calculation option is set and the columns of both
        // edges are found.
        if (withColumns && BoundaryColumnForces(doc, wall.m_nCorner[0], wall.m_nCorner[2], k, c0, c2) &&
            BoundaryColumnForces(doc, wall.m_nCorner[1], wall.m_nCorner[3], k, c1, c3)) {
            const Point3D& q0 = original[0];
            const Point3D& q1 = original[1];
            double e1[3] = {q1.x - q0.x, q1.y - q0.y, q1.z - q0.z};
            const double l1 = std::sqrt(Dot3(e1, e1));
            // The plane's y axis from an edge whose ends differ in y.
            const bool foot = std::fabs(y1 - y0) >= std::fabs(y3 - y2);
            const Point3D& pa = foot ? original[4] : original[3];
            const Point3D& pb = foot ? original[5] : original[2];
            const double dx = foot ? x1 - x0 : x3 - x2, dy = foot ? y1 - y0 : y3 - y2;
            // With a foot-to-head length of zero or dy zero, no in-plane y axis can be formed and
            // the couple is left out.
            if (l1 != 0 && dy != 0) {
                for (double& c : e1)
                    c /= l1;
                // Solves Pb-to-Pa = dx e1 + dy e2 for e2, giving the plane's y axis in 3D
                // components.
                const double e2[3] = {(pa.x - pb.x - dx * e1[0]) / dy, (pa.y - pb.y - dx * e1[1]) / dy,
                                      (pa.z - pb.z - dx * e1[2]) / dy};
                v[4] += (Dot3(c0, e1) - Dot3(c1, e1)) * (y0 - y1) / 2 - (Dot3(c0, e2) - Dot3(c1, e2)) * (x0 - x1) / 2;
                v[10] += (Dot3(c2, e1) - Dot3(c3, e1)) * (y2 - y3) / 2 - (Dot3(c2, e2) - Dot3(c3, e2)) * (x2 - x3) / 2;
            }
        }

        // Mid-height moment My; the result maxima.
        v[16] = (v[10] - v[4]) / 2;
        v[17] = 0;
        Raise(m_zuv.m_dMaxStrs[0], v[0]);
        Raise(m_zuv.m_dMaxStrs[0], v[6]);
        Raise(m_zuv.m_dMaxStrs[1], v[2]);
        Raise(m_zuv.m_dMaxStrs[1], v[8]);
        for (int i : {4, 10, 16})
            Raise(m_zuv.m_dMaxStrs[2], v[i]);
    });
}

// Needs elementForces filled by StoreMemberEndForces and StoreWallForces for this same case. Case
// k's raw loads start at offset k * n in the file.
void StressCalcRun::StoreReactions(int k, bool reSolved)
{
    CZUV3Doc& doc = m_doc;
    ZUVWork& w = m_work;
    const size_t n = size_t(w.FullSize());
    const int N = w.nodeCount;
    const double* d = w.solution.data();

    // P - K d: the loads as built less the elements' forces on the
    // nodes (springs not included).
    std::vector<double> P(n);
    engine::ReadDoubles(w.file[ZUVWork::kRawLoads], P.data(), n, size_t(k) * n);
    for (size_t i = 0; i < n && i < w.elementForces.size(); ++i)
        P[i] -= w.elementForces[i];

    // Tied degrees of freedom carry no reaction, only their springs' forces.
    std::vector<double> springs;
    // Spring constants are summed per node and degree of freedom, and only when the model has both
    // springs and groups.
    if (m_zuv.m_nSprg > 0 && m_zuv.m_nGroup > 0) {
        springs.assign(size_t(N) * 6, 0.0);
        doc.ForEachRecord<CSprg>([&](CSprg& spring, int) {
            if (spring.m_nNode >= 0 && spring.m_nNode < N)
                for (int dof = 0; dof < 6; ++dof)
                    springs[size_t(spring.m_nNode) * 6 + size_t(dof)] += spring.m_dSpringConstant[dof];
        });
    }
    doc.ForEachRecord<CGroup>([&](CGroup& g, int) {
        if (g.IsInvalid())
            return;
        for (int s = 0; s < g.m_Nodes.GetSize(); ++s) {
            const int p = int(g.m_Nodes[s]);
            if (p < 0 || p >= N)
                continue;
            const int e0 = 6 * w.nodeMap[size_t(p)];
            for (int dof = 0; dof < 6; ++dof) {
                if ((g.m_nFlags & (1u << dof)) == 0)
                    continue;
                // A tied degree of freedom keeps only its spring force, d times the summed
                // constant; for example, d 0.02 with constant 500 gives 10, stored below as -10.
                P[size_t(e0 + dof)] = 0.0;
                if (!springs.empty())
                    P[size_t(e0 + dof)] += d[e0 + dof] * springs[size_t(p) * 6 + size_t(dof)];
            }
        }
    });

    // Reactions of every node.
    for (int p = 0; p < N; ++p) {
        CSprt* r = doc.m_SprtArray[k * N + p];
        const CNode* node = doc.PeekRecord<CNode>(p);
        r->m_nNode = p;
        r->m_nLoad = k;
        const int e0 = 6 * w.nodeMap[size_t(p)];
        for (int i = 0; i < 6; ++i)
            r->m_dValue[i] = -P[size_t(e0 + i)];
        // A node record that is missing stores not lifted.
        r->m_nLifted = node ? node->m_nLifted : 0;
    }

    // After a re-solved case the next one starts from the assembled band;
    // otherwise the triangulated band of this case stays as it is.
    if (reSolved) {
        engine::ReadDoubles(w.file[ZUVWork::kAssembled], w.band.Data(), w.band.ValueCount());
        // The lifted flags are cleared too, so the next case starts with every support held.
        doc.ForEachRecord<CNode>([](CNode& node, int) { node.m_nLifted = 0; });
    }
}
