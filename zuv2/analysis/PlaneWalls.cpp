// The walls of the plane analysis: their substitutes (two braces or one
// wall element on the four corners) in the band, their forces on the nodes,
// and the wall forces stored per load case.
#include "zuv2/analysis/PlaneStressRun.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Results.h"
#include "zuv2/model/Wall.h"
#include "zuv2/resources/strings/DocumentIds.h"
#include "zuv_common/geometry/GeometryHelpers.h"

#include <algorithm>
#include <cmath>

namespace zuv2 {

namespace {
constexpr int kN = CWall::kDofs;
// Corners in the wall's own order.
constexpr int LL = 0, LR = 1, UL = 2, UR = 3;
// The farthest a chain of side members may run from the straight corner
// distance (cm) and still stand for that side.
constexpr double kSideChainTolerance = 30.0;
} // namespace

StepStatus PlaneStressRun::CollectWalls()
{
    CZUV2Doc& doc = m_doc;
    m_walls.clear();
    const int count = doc.GetRecordCount<CWall>();
    m_walls.reserve(size_t(std::max(count, 0)));
    for (int wi = 0; wi < count; ++wi) {
        CWall* w = doc.PeekRecord<CWall>(wi);
        if (!w || !w->IsEffective())
            continue;
        if (!w->HasDistinctCorners(doc))
            return StepStatus::Failed(strid::kBadMembData);
        Wall e;
        e.index = wi;
        const SectionStiffness section = w->GetEquivalentSection(doc);
        w->GetElementStiffness(doc, section, e.k);
        Matrix12 G;
        w->GetCornerTransform(doc, G, e.eq, m_map.data());
        // kg = G k G^T: the corner blocks in global axes, in the order of eq.
        e.kg = e.k;
        TransformMatrix(e.kg, G);
        for (int s = 0; s < 4; ++s)
            e.node[s] = m_nodeOfEq[size_t(e.eq[s])];
        m_numbering.AddCoupling(e.eq, 4);
        m_walls.push_back(e);
    }
    return StepStatus::Done();
}

void PlaneStressRun::AddWallNodeForces(const std::vector<double>& u, std::vector<double>& out) const
{
    for (const Wall& e : m_walls) {
        double ue[kN];
        for (int s = 0; s < 4; ++s)
            for (int d = 0; d < 3; ++d)
                ue[3 * s + d] = u[size_t(3 * e.node[s] + d)];
        for (int r = 0; r < kN; ++r) {
            double v = 0;
            for (int c = 0; c < kN; ++c)
                v += e.kg(r, c) * ue[c];
            out[size_t(3 * e.node[r / 3] + r % 3)] += v;
        }
    }
}

void PlaneStressRun::CalcWallForces(int wallIndex, int k, double out[9])
{
    std::fill(out, out + 9, 0.0);
    CZUV2Doc& doc = m_doc;
    const auto it = std::find_if(m_walls.begin(), m_walls.end(), [&](const Wall& e) { return e.index == wallIndex; });
    CWall* w = doc.PeekRecord<CWall>(wallIndex);
    if (it == m_walls.end() || !w || m_disp.empty())
        return;
    const Wall& e = *it;

    // The corner displacements in the order of the force transformation
    // (by node index), turned into the substitute's frame; the corner
    // forces follow the wall's own corner order.
    int order[4];
    w->GetCornerOrder(order);
    double d[kN], local[kN], f[kN];
    Matrix12 T;
    for (int s = 0; s < 4; ++s)
        for (int t = 0; t < 3; ++t)
            d[3 * s + t] = m_disp[size_t(3 * order[s] + t)];
    w->GetForceTransform(doc, T);
    for (int c = 0; c < kN; ++c) {
        double v = 0;
        for (int r = 0; r < kN; ++r)
            v += T(r, c) * d[r];
        local[c] = v;
    }
    for (int r = 0; r < kN; ++r) {
        double v = 0;
        for (int c = 0; c < kN; ++c)
            v += e.k(r, c) * local[c];
        f[r] = v;
    }

    // The corners (cm) turned about the foot midpoint so that the wall's
    // axis lies along X'.
    double X[4], Z[4];
    for (int c = 0; c < 4; ++c) {
        const CNode* n = doc.PeekRecord<CNode>(w->m_nCorner[c]);
        X[c] = n->x / 100.0;
        Z[c] = n->z / 100.0;
    }
    const double XB = (X[LL] + X[LR]) / 2, ZB = (Z[LL] + Z[LR]) / 2;
    const double XU = (X[UL] + X[UR]) / 2, ZU = (Z[UL] + Z[UR]) / 2;
    const double phi = std::atan2(ZU - ZB, XU - XB), cp = std::cos(phi), sp = std::sin(phi);
    auto turn = [&](double x, double z, double& tx, double& tz) {
        tx = XB + cp * (x - XB) + sp * (z - ZB);
        tz = ZB - sp * (x - XB) + cp * (z - ZB);
    };
    double Xt[4], Zt[4];
    for (int c = 0; c < 4; ++c)
        turn(X[c], Z[c], Xt[c], Zt[c]);

    // The corner forces along and across the wall's axis. A brace carries
    // only its axial force (first component, along the brace from its
    // lower corner), turned onto the wall's axes.
    double along[4], across[4];
    if (w->IsBraceMethod()) {
        auto brace = [&](int a, int b) {
            const double dX = Xt[b] - Xt[a], dZ = Zt[b] - Zt[a], len = std::hypot(dX, dZ);
            for (int c : {a, b}) {
                along[c] = len > 0 ? dX * f[3 * c] / len : 0.0;
                across[c] = len > 0 ? dZ * f[3 * c] / len : 0.0;
            }
        };
        brace(LL, UR);
        brace(LR, UL);
    } else {
        for (int c = 0; c < 4; ++c) {
            along[c] = f[3 * c];
            across[c] = f[3 * c + 1];
        }
    }
    double Nb = along[LL] + along[LR], Qb = across[LL] + across[LR];
    double Mb = (along[LL] - along[LR]) * (Zt[LR] - Zt[LL]) * 0.5 - (across[LL] - across[LR]) * (Xt[LR] - Xt[LL]) * 0.5;
    double Nt = along[UL] + along[UR], Qt = across[UL] + across[UR];
    double Mt = (along[UL] - along[UR]) * (Zt[UR] - Zt[UL]) * 0.5 - (Xt[UR] - Xt[UL]) * (across[UL] - across[UR]) * 0.5;

    // The side columns: the axial forces of the members along the wall's
    // two sides where they meet the corners add to the end moments.
    if (doc.m_CalcOption[4] == 1) {
        // side member at each corner: LL, LR bottom; UL, UR top.
        int member[4] = {-1, -1, -1, -1};
        auto side = [&](int lower, int upper) {
            const int a = w->m_nCorner[lower], b = w->m_nCorner[upper];
            if (const int m = doc.FindMembIndex(a, b); m >= 0) {
                member[lower] = member[upper] = m;
                return;
            }
            std::vector<int> path;
            if (doc.GetNodePath(a, b, path) < 2 || path.size() < 2)
                return;
            double length = 0;
            for (size_t t = 0; t + 1 < path.size(); ++t) {
                const CNode* p = doc.PeekRecord<CNode>(path[t]);
                const CNode* q = doc.PeekRecord<CNode>(path[t + 1]);
                if (!p || !q)
                    return;
                length += std::hypot((q->x - p->x) / 100.0, (q->z - p->z) / 100.0);
            }
            if (std::fabs(length - std::hypot(X[upper] - X[lower], Z[upper] - Z[lower])) > kSideChainTolerance)
                return;
            member[lower] = doc.FindMembIndex(path[0], path[1]);
            member[upper] = doc.FindMembIndex(path[path.size() - 2], path.back());
        };
        side(LL, UL);
        side(LR, UR);
        const int E = doc.m_ZUV.count[PlaneHeaderFields::kResultStride];
        if (std::all_of(member, member + 4, [](int m) { return m >= 0; })) {
            double u[4], v[4];
            for (int c = 0; c < 4; ++c) {
                const CMemb* m = doc.PeekRecord<CMemb>(member[c]);
                const CStrs* rec = doc.m_StrsArray[k * E + member[c]];
                // The end that meets the corner, found by node: a member of a
                // split side may meet the head or the foot with either end.
                const int corner = w->m_nCorner[c];
                const bool atI = m->nodeI == corner;
                const double F = atI ? rec->m_dValue[CStrs::kNi] : -rec->m_dValue[CStrs::kNj];
                const CNode* other = doc.PeekRecord<CNode>(atI ? m->nodeJ : m->nodeI);
                double ox, oz;
                turn(other->x / 100.0, other->z / 100.0, ox, oz);
                const double len = std::hypot(ox - Xt[c], oz - Zt[c]);
                u[c] = len > 0 ? (ox - Xt[c]) * F / len : 0.0;
                v[c] = len > 0 ? (oz - Zt[c]) * F / len : 0.0;
            }
            // Both ends with the corner pairs in the same order as the
            // wall's own moments (the head's couple thus balances the
            // columns' head moments).
            Mb += (u[LL] - u[LR]) * (Zt[LR] - Zt[LL]) * 0.5 - (v[LL] - v[LR]) * (Xt[LR] - Xt[LL]) * 0.5;
            Mt += (u[UL] - u[UR]) * (Zt[UR] - Zt[UL]) * 0.5 - (v[UL] - v[UR]) * (Xt[UR] - Xt[UL]) * 0.5;
        }
    }
    const double values[9] = {Nb, Qb, Mb, Nt, Qt, Mt, (Nb - Nt) / 2, (Qb - Qt) / 2, -(Mb - Mt) / 2};
    std::copy(values, values + 9, out);
}

void PlaneStressRun::StoreWallForces(int k)
{
    CZUV2Doc& doc = m_doc;
    const int M = int(m_members.size());
    const int E = doc.m_ZUV.count[PlaneHeaderFields::kResultStride];
    for (size_t t = 0; t < m_walls.size(); ++t) {
        CStrs* rec = doc.m_StrsArray[k * E + M + int(t)];
        rec->m_nElement = M + m_walls[t].index;
        rec->m_nLoad = k;
        CalcWallForces(m_walls[t].index, k, rec->m_dValue);
        for (int d = 0; d < 3; ++d)
            doc.m_ZUV.maxForce[d] =
                std::max({doc.m_ZUV.maxForce[d], std::fabs(rec->m_dValue[d]), std::fabs(rec->m_dValue[d + 3])});
    }
}

} // namespace zuv2
