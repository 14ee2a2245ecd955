#include "zuv3/loads/FloorDivision.h"

#include "zuv3/model/ModelContext.h"
#include "zuv_common/units/Units.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/model/Node.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double kFloorTol = 1e-5;
constexpr double kRidgeHeight = 9.9e10;

PointD Mid(const PointD& a, const PointD& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The distance of p from the line through a and b.
double LineDistance(const PointD& p, const PointD& a, const PointD& b)
{
    const double L = Distance(a, b);
    if (L == 0)
        return Distance(p, a);
    return std::fabs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / L;
}

bool Intersect(const PointD& a, const PointD& b, const PointD& c, const PointD& d, PointD& out)
{
    return SegmentIntersection(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, out);
}

// A point on the bisector of every corner; false for a corner over 180
// degrees.
bool BisectorPoints(int n, const PointD* p, std::vector<PointD>& b)
{
    b.assign(static_cast<size_t>(n), PointD{});
    for (int k = 0; k < n; ++k) {
        const PointD& prev = p[(k + n - 1) % n];
        const PointD& next = p[(k + 1) % n];
        if (GetBisectorPoint(prev.x, prev.y, p[k].x, p[k].y, next.x, next.y, b[static_cast<size_t>(k)]) < 0)
            return false;
    }
    return true;
}

// The two edges whose apexes the ridge joins: the lowest apex height first,
// the next lowest second; two neighbouring edges are not taken together.
bool PickRidgeEdges(int n, std::vector<double> h, int& e1, int& e2)
{
    for (int pass = 0; pass <= n; ++pass) {
        e1 = e2 = -1;
        for (int k = 0; k < n; ++k) {
            int smaller = 0;
            for (int j = 0; j < n; ++j)
                if (h[static_cast<size_t>(j)] < h[static_cast<size_t>(k)])
                    ++smaller;
            if (smaller == 0) {
                if (e1 < 0)
                    e1 = k;
                else
                    e2 = k;
            } else if (smaller == 1) {
                e2 = k;
            }
        }
        if (e1 < 0 || e2 < 0)
            return false;
        if (std::abs(e1 - e2) != 1)
            return true;
        h[static_cast<size_t>(e2)] = kRidgeHeight;
    }
    return false;
}

// Both-way division of a polygon that is neither a triangle nor
// equal-sided: each edge's apex is where the bisectors of its two corners
// meet; a ridge joins the apexes of the two lowest edges, and each corner's
// division point is where its bisector meets the ridge.
bool DivideByRidge(int n, const PointD* p, const std::vector<PointD>& b, PointD* q)
{
    std::vector<PointD> apex(static_cast<size_t>(n));
    std::vector<double> h(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const int k1 = (k + 1) % n;
        PointD e;
        if (!Intersect(p[k], b[static_cast<size_t>(k)], p[k1], b[static_cast<size_t>(k1)], e))
            return false;
        if (k >= 1 && Distance(e, apex[static_cast<size_t>(k - 1)]) <= kFloorTol)
            e = apex[static_cast<size_t>(k - 1)];
        apex[static_cast<size_t>(k)] = e;
        h[static_cast<size_t>(k)] = LineDistance(e, p[k], p[k1]);
    }
    int e1, e2;
    if (!PickRidgeEdges(n, h, e1, e2))
        return false;
    const PointD& r1 = apex[static_cast<size_t>(e1)];
    const PointD& r2 = apex[static_cast<size_t>(e2)];
    for (int k = 0; k < n; ++k)
        if (!Intersect(r1, r2, p[k], apex[static_cast<size_t>(k)], q[k]))
            return false;
    return true;
}
} // namespace

EdgeShape MeasureEdge(const PointD& A, const PointD& B, const PointD& qa, const PointD& qb, double load)
{
    EdgeShape e;
    e.L = Distance(A, B);
    if (e.L == 0)
        return e;
    const double ux = (B.x - A.x) / e.L, uy = (B.y - A.y) / e.L;
    e.a = (qa.x - A.x) * ux + (qa.y - A.y) * uy;
    e.wi = (ux * (qa.y - A.y) - uy * (qa.x - A.x)) * load;
    e.b = -((qb.x - B.x) * ux + (qb.y - B.y) * uy);
    e.wj = (ux * (qb.y - B.y) - uy * (qb.x - B.x)) * load;
    return e;
}

bool SnapToEdge(EdgeShape& e)
{
    if (std::fabs(e.a) < 0.01)
        e.a = 0;
    if (std::fabs(e.b) < 0.01)
        e.b = 0;
    const double over = e.a + e.b - e.L;
    if (over > 0 && over < 0.01)
        e.b = e.L - e.a;
    return e.a >= 0 && e.b >= 0;
}

bool ClipToEdgeKeepingArea(EdgeShape& e)
{
    const double L = e.L, a = e.a, b = e.b, wi = e.wi, wj = e.wj;
    const double T = (L - a - b) * (wi + wj) / 2 + (a * wi + b * wj) / 2;
    if (a < 0 && b < 0) {
        const double base = (wi + wj) * L / 2;
        if (base == 0)
            return false;
        e.a = e.b = 0;
        e.wi = T * wi / base;
        e.wj = T * wj / base;
    } else if (a < 0 && b >= 0 && b < L) {
        e.a = 0;
        e.wi = (2 * T - b * wj) / (L - b) - wj;
    } else if (b < 0 && a >= 0 && a < L) {
        e.b = 0;
        e.wj = (2 * T - a * wi) / (L - a) - wi;
    } else if (a < 0 && b >= L) {
        e.a = e.b = 0;
        e.wi = 2 * T / L;
        e.wj = 0;
    } else if (b < 0 && a >= L) {
        e.a = e.b = 0;
        e.wi = 0;
        e.wj = 2 * T / L;
    } else if (a + b > L) {
        return false;
    }
    return true;
}

int DivideSlabByBisectors(int distribution, int n, const PointD* p, PointD* q)
{
    if (n < 1)
        return 0;
    std::vector<PointD> b;
    if (!BisectorPoints(n, p, b))
        return 0;
    bool equal = true;
    for (int k = 1; k < n && equal; ++k) {
        const double prev = Distance(p[(k + n - 1) % n], p[k]);
        const double len = Distance(p[k], p[(k + 1) % n]);
        equal = std::fabs(len - prev) <= kFloorTol;
    }
    if (distribution == 1) {
        if (n == 3) {
            PointD t;
            if (!Intersect(p[2], b[2], p[0], p[1], t))
                return 0;
            q[0] = q[1] = t;
            q[2] = p[2];
        } else if (n == 4) {
            q[0] = q[1] = Mid(p[0], p[1]);
            q[2] = q[3] = Mid(p[2], p[3]);
        } else {
            return 0;
        }
        return 1;
    }
    if (distribution == 2) {
        if (n == 3) {
            PointD t;
            if (!Intersect(p[1], b[1], p[0], p[2], t))
                return 0;
            q[0] = q[2] = t;
            q[1] = p[1];
        } else if (n == 4) {
            q[0] = q[3] = Mid(p[3], p[0]);
            q[1] = q[2] = Mid(p[1], p[2]);
        } else {
            return 0;
        }
        return 1;
    }
    if (n == 3) {
        PointD t;
        for (int k = 0; k < 3; ++k) {
            const int k1 = (k + 1) % 3;
            if (!Intersect(p[k], b[static_cast<size_t>(k)], p[k1], b[static_cast<size_t>(k1)], t))
                return 0;
        }
        q[0] = q[1] = q[2] = t;
        return 1;
    }
    if (equal) {
        PointD c;
        for (int k = 0; k < n; ++k) {
            c.x += p[k].x / n;
            c.y += p[k].y / n;
        }
        for (int k = 0; k < n; ++k)
            q[k] = c;
        return 1;
    }
    return DivideByRidge(n, p, b, q) ? 1 : 0;
}

int DistributeAreaLoadToEdges(CMLoad* loads, const PointD p[4], int kind, double w)
{
    double side[4];
    for (int k = 0; k < 4; ++k)
        side[k] = Distance(p[k], p[(k + 1) % 4]);
    const bool equal = side[0] == side[1] && side[1] == side[2] && side[2] == side[3];
    std::vector<PointD> b;
    if (!BisectorPoints(4, p, b))
        return -1;
    PointD R[4];
    if (kind == 1) {
        R[0] = R[1] = Mid(p[0], p[1]);
        R[2] = R[3] = Mid(p[2], p[3]);
    } else if (kind == 2) {
        R[1] = R[2] = Mid(p[1], p[2]);
        R[0] = R[3] = Mid(p[3], p[0]);
    } else if (equal) {
        PointD c{(p[0].x + p[1].x + p[2].x + p[3].x) / 4, (p[0].y + p[1].y + p[2].y + p[3].y) / 4};
        R[0] = R[1] = R[2] = R[3] = c;
    } else {
        PointD I[4];
        double H[4];
        for (int k = 0; k < 4; ++k) {
            const int k1 = (k + 1) % 4;
            if (!Intersect(b[static_cast<size_t>(k)], p[k], b[static_cast<size_t>(k1)], p[k1], I[k]))
                return -1;
            H[k] = LineDistance(I[k], p[k], p[k1]);
        }
        // The ridge joins the apex of the lowest side and the apex of the
        // last other side that at most one side undercuts.
        int a = 0;
        for (int k = 1; k < 4; ++k)
            if (H[k] < H[a])
                a = k;
        int r = -1;
        for (int k = 0; k < 4; ++k) {
            if (k == a)
                continue;
            int below = 0;
            for (int j = 0; j < 4; ++j)
                if (H[k] > H[j])
                    ++below;
            if (below <= 1)
                r = k;
        }
        if (r < 0)
            return -1;
        for (int k = 0; k < 4; ++k)
            if (!Intersect(I[a], I[r], p[k], I[k], R[k]))
                return -1;
    }
    const double f = UnitSystem::Factor(UnitSystem::ForcePerLength);
    for (int k = 0; k < 4; ++k) {
        const int k1 = (k + 1) % 4;
        CMLoad& load = loads[k];
        load = CMLoad();
        load.m_nMember = k;
        EdgeShape e = MeasureEdge(p[k], p[k1], R[k], R[k1], w);
        if (std::fabs(e.wi) < kFloorTol && std::fabs(e.wj) < kFloorTol) {
            load.m_nType = CMLoad::kUniform;
            load.m_dP[0] = 0;
            continue;
        }
        if (!(kind == 1 || kind == 2 ? ClipToEdgeKeepingArea(e) : SnapToEdge(e)))
            return -1;
        load.m_nType = CMLoad::kMountain2;
        const double display[6] = {-e.wi / f, -e.wj / f, e.a, e.b, 0, 0};
        load.SetParameters(display);
    }
    return 4;
}

void OrderByAngle(const PointD* plane, int n, int* order)
{
    if (n <= 0)
        return;
    double minX = plane[0].x, minY = plane[0].y;
    for (int k = 1; k < n; ++k) {
        minX = std::min(minX, plane[k].x);
        minY = std::min(minY, plane[k].y);
    }
    int start = 0;
    double best = 0;
    PointD centre;
    for (int k = 0; k < n; ++k) {
        const double d = std::hypot(plane[k].x - minX, plane[k].y - minY);
        if (k == 0 || d < best) {
            best = d;
            start = k;
        }
        centre.x += (plane[k].x - minX) / n;
        centre.y += (plane[k].y - minY) / n;
    }
    std::vector<double> angle(static_cast<size_t>(n));
    const double a0 = std::atan2(plane[start].y - minY - centre.y, plane[start].x - minX - centre.x);
    for (int k = 0; k < n; ++k) {
        double a = std::atan2(plane[k].y - minY - centre.y, plane[k].x - minX - centre.x) - a0;
        if (a < 0)
            a += units::kTwoPi14;
        angle[static_cast<size_t>(k)] = k == start ? 0.0 : a;
    }
    for (int k = 0; k < n; ++k)
        order[k] = k;
    std::stable_sort(order, order + n, [&](int p, int q) {
        if (angle[static_cast<size_t>(p)] != angle[static_cast<size_t>(q)])
            return angle[static_cast<size_t>(p)] < angle[static_cast<size_t>(q)];
        return p == start && q != start;
    });
}

bool PlaceGeneratedLoad(ModelContext& model, CMLoad& load)
{
    const int member = model.FindMembIndex(load.m_nNodeI, load.m_nNodeJ);
    if (member >= 0) {
        load.DeletePieces();
        load.m_nMember = member;
        return true;
    }
    load.m_nMember = -1;
    std::vector<int> path;
    const int m = model.GetNodePath(load.m_nNodeI, load.m_nNodeJ, path);
    load.DeletePieces();
    load.m_nPathMembers = m > 0 ? m - 1 : 0;
    const double limit = 1.1 * NodeDistanceCm(model, load.m_nNodeI, load.m_nNodeJ);
    double run = 0;
    for (int k = 0; k + 1 < m; ++k) {
        run += NodeDistanceCm(model, path[static_cast<size_t>(k)], path[static_cast<size_t>(k + 1)]);
        if (run > limit)
            return false;
    }
    if (m - 1 < 2)
        return false;
    if (!load.SplitOverChain(model, path)) {
        load.DeletePieces();
        return false;
    }
    return true;
}
