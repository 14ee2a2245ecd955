// What the plane analysis makes of a wall: the equivalent section, the
// stiffness of the substitute on the four corners and its transformations,
// the boundary along the members and the weight loads.
#include "zuv2/model/Wall.h"

#include "zuv2/loads/MLoad.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Node.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/geometry/ScreenShapes.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace zuv2 {

namespace {
// Twelve: three freedoms at each of the four corners.
constexpr int kN = CWall::kDofs;

struct IntPoint {
    int x = 0, z = 0;
};

// The coordinates (hundredths of a cm) of a node through the model's getter;
// zeros when the model has no nodes.
IntPoint NodePoint(ModelContext& model, int index)
{
    const CNode* node = model.GetNode(index);
    return node ? IntPoint{node->x, node->z} : IntPoint{};
}

// Coordinates are hundredths of a cm: from (0, 0) to (30000, 40000) is 500 cm.
double DistanceCm(const IntPoint& a, const IntPoint& b)
{
    return std::hypot((static_cast<double>(b.x) - a.x) / 100.0, (static_cast<double>(b.z) - a.z) / 100.0);
}

// The sum is formed in 64 bits so that two large coordinates cannot overflow. Division truncates
// toward zero: (3, 4) gives 3 and (-3, -4) gives -3.
int HalfSum(int a, int b)
{
    return static_cast<int>((static_cast<long long>(a) + b) / 2);
}

IntPoint Midpoint(const IntPoint& a, const IntPoint& b)
{
    return {HalfSum(a.x, b.x), HalfSum(a.z, b.z)};
}

std::array<IntPoint, 4> Corners(ModelContext& model, const int32_t* corner)
{
    std::array<IntPoint, 4> p;
    for (size_t i = 0; i < 4; ++i)
        p[i] = NodePoint(model, corner[i]);
    return p;
}

// G = P * D: the 3 x 3 block R[i] of stored corner i in the row block of its
// analysis slot.
void PlaceCornerBlocks(const std::array<int, 4>& slot, const std::array<Matrix3, 4>& R, Matrix12& G)
{
    // G is cleared first, so every entry outside the four 3 x 3 blocks is zero.
    G = Matrix12{};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k)
            for (int m = 0; m < 3; ++m)
                G(3 * slot[static_cast<size_t>(i)] + k, 3 * i + m) = R[static_cast<size_t>(i)](k, m);
}
} // namespace

CRect CWall::GetScreenRect(ModelContext& model) const
{
    return NodeScreenPoints<4>(model, m_nCorner).Rect();
}

CPoint CWall::GetScreenCenter(ModelContext& model) const
{
    return NodeScreenPoints<4>(model, m_nCorner).Center();
}

bool CWall::HasDistinctCorners(ModelContext& model) const
{
    IntPoint p[4];
    for (int i = 0; i < 4; ++i) {
        // PeekRecord, unlike GetNode, fails for an index outside the nodes, so a corner that is no
        // node makes the test false.
        const CNode* node = model.PeekRecord<CNode>(m_nCorner[i]);
        if (!node)
            return false;
        p[i] = {node->x, node->z};
    }
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (p[i].x == p[j].x && p[i].z == p[j].z)
                return false;
    return true;
}

void CWall::GetMeanLengths(ModelContext& model, double& L, double& H) const
{
    // L averages the foot and head edges and H the two sides. Corners at (0, 0), (400, 0), (0,
    // 300) and (400, 300) cm give L = 400 and H = 300.
    const auto P = Corners(model, m_nCorner);
    L = (DistanceCm(P[0], P[1]) + DistanceCm(P[2], P[3])) / 2;
    H = (DistanceCm(P[0], P[2]) + DistanceCm(P[1], P[3])) / 2;
}

SectionStiffness CWall::GetEquivalentSection(ModelContext& model)
{
    SectionStiffness s;
    if (const CMate* mate = model.PeekRecord<CMate>(m_nMaterial)) {
        s.E = mate->m_dYoungModulus;
        s.G = mate->m_dShearModulus;
    }
    if (m_byMethod == kNone || m_byMethod > kElementDirect)
        return s;
    double L = 0, H = 0;
    GetMeanLengths(model, L, H);
    const EquivalentSection e = ComputeEquivalentSection(L, H, s.E, s.G);
    s.A = e.A;
    s.As = e.As;
    s.I = e.I;
    return s;
}

double CWall::GetLocalAngle(ModelContext& model) const
{
    const auto P = Corners(model, m_nCorner);
    const IntPoint foot = Midpoint(P[0], P[1]), head = Midpoint(P[2], P[3]);
    // For a wall whose head lies straight above its foot in +Z the angle is pi/2.
    return std::atan2(static_cast<double>(head.z) - foot.z, static_cast<double>(head.x) - foot.x);
}

void CWall::GetCornerOrder(int order[4]) const
{
    WallCornerOrder(IsBraceMethod(), m_nCorner, order);
}

void CWall::GetCornerEquationOrder(int order[4], const int* renumbering) const
{
    int v[4];
    // Every corner index must be inside the renumbering table.
    for (int i = 0; i < 4; ++i)
        v[i] = renumbering[m_nCorner[i]];
    WallCornerOrder(IsBraceMethod(), v, order);
}

int CWall::GetNodeSpan(const int* renumbering) const
{
    int v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = renumbering[m_nCorner[i]];
    return WallNodeSpan(IsBraceMethod(), v);
}

void CWall::GetElementStiffness(ModelContext& model, const SectionStiffness& section, Matrix12& K) const
{
    K = Matrix12{};
    // A section without stiffness, or a material without modulus, adds
    // nothing (and divides by nothing).
    if ((section.A == 0 && section.As == 0 && section.I == 0) || section.E == 0)
        return;
    const auto P = Corners(model, m_nCorner);
    CMemb work;
    Matrix6 k;

    // Brace method: two pin-ended diagonals, 0-3 and 1-2. Only the axial terms of the member
    // matrix are used, placed on each end corner's first freedom, which lies along the brace in
    // its own frame.
    if (IsBraceMethod()) {
        auto place = [&](int a, int b) {
            const double length = DistanceCm(P[static_cast<size_t>(a)], P[static_cast<size_t>(b)]);
            if (length == 0 || section.A == 0)
                return;
            work.GetStiffnessMatrix(model, section, section.E, k, length);
            const int ia = 3 * a, ib = 3 * b;
            K(ia, ia) = k(0, 0);
            K(ia, ib) = k(0, 3);
            K(ib, ia) = k(3, 0);
            K(ib, ib) = k(3, 3);
        };
        place(0, 3);
        place(1, 2);
        return;
    }

    double L = 0, H = 0;
    GetMeanLengths(model, L, H);
    work.rigidZone[0] = m_nRigidZoneFoot;
    work.rigidZone[1] = m_nRigidZoneHead;
    // Rigid zones are in hundredths of a cm: H = 300 with zones of 5000 and 5000 leaves 200 cm of
    // clear height.
    if (H - (m_nRigidZoneFoot + m_nRigidZoneHead) / 100.0 <= 0)
        return; // no clear height between the rigid zones
    // The beam-column spans the mean height. Its ends go to the slots of corners 0 and 2, and the
    // tie below spreads them over all four corners.
    work.GetStiffnessMatrix(model, section, section.E, k, H);
    // The element's ends at positions 0-2 and 6-8.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            K(r < 3 ? r : r + 3, c < 3 ? c : c + 3) = k(r, c);

    // Each end follows its edge as a rigid bar: the mean of the two
    // corners' translations and the edge's turn, in the element's frame (x
    // along the axis).
    const double angle = GetLocalAngle(model), c = std::cos(angle), s = std::sin(angle);
    Matrix12 T;
    auto tie = [&](int row, int ca, int cb) {
        const IntPoint& a = P[static_cast<size_t>(ca)];
        const IntPoint& b = P[static_cast<size_t>(cb)];
        const double dX = (static_cast<double>(b.x) - a.x) / 100.0, dZ = (static_cast<double>(b.z) - a.z) / 100.0;
        // The edge vector is turned into the element's frame.
        const double dx = c * dX + s * dZ, dz = -s * dX + c * dZ;
        const double l2 = dx * dx + dz * dz;
        const int ua = 3 * ca, ub = 3 * cb;
        // Each end's translations are the mean of its two corners' translations.
        T(row, ua) = T(row, ub) = 0.5;
        T(row + 1, ua + 1) = T(row + 1, ub + 1) = 0.5;
        if (l2 == 0)
            return;
        // theta = (dx (w_b - w_a) - dz (u_b - u_a)) / l², counter-clockwise
        // as the member's end rotations.
        T(row + 2, ua) = dz / l2;
        T(row + 2, ub) = -dz / l2;
        T(row + 2, ua + 1) = -dx / l2;
        T(row + 2, ub + 1) = dx / l2;
    };
    // The foot end takes rows 0 to 2 from corners 0 and 1; the head end takes rows 6 to 8 from
    // corners 2 and 3.
    tie(0, 0, 1);
    tie(6, 2, 3);
    // K := T^T K T, as the congruence A := M A M^T with M = T^T.
    Matrix12 Tt;
    for (int r = 0; r < kN; ++r)
        for (int col = 0; col < kN; ++col)
            Tt(col, r) = T(r, col);
    TransformMatrix(K, Tt);
}

namespace {
void BuildCornerTransform(ModelContext& model, const CWall& wall, const int* v, Matrix12& G)
{
    const auto P = Corners(model, wall.m_nCorner);
    std::array<Matrix3, 4> R{};
    // Each brace's rotation serves both of its corners, with the rotation entry zeroed: corners 0
    // and 3 share one, corners 1 and 2 the other.
    if (wall.IsBraceMethod()) {
        auto brace = [&](int a, int b) {
            Matrix3 T;
            BuildTransformMatrix(T, P[static_cast<size_t>(a)].x, P[static_cast<size_t>(a)].z,
                                 P[static_cast<size_t>(b)].x, P[static_cast<size_t>(b)].z);
            T(2, 2) = 0; // a brace takes no rotation
            R[static_cast<size_t>(a)] = R[static_cast<size_t>(b)] = T;
        };
        brace(0, 3);
        brace(1, 2);
    } else {
        // The element method turns all four corners by the one axis from the foot midpoint to the
        // head midpoint, matching GetLocalAngle.
        const IntPoint foot = Midpoint(P[0], P[1]), head = Midpoint(P[2], P[3]);
        Matrix3 T;
        BuildTransformMatrix(T, foot.x, foot.z, head.x, head.z);
        R.fill(T);
    }
    // The slots come from v, so the block order follows whatever numbers the caller passes.
    PlaceCornerBlocks(WallCornerSlots(wall.IsBraceMethod(), v), R, G);
}
} // namespace

void CWall::GetCornerTransform(ModelContext& model, Matrix12& G, int order[4],
                               const int* renumbering) const
{
    // order and the block slots both come from the same renumbered equation numbers, so they
    // agree.
    GetCornerEquationOrder(order, renumbering);
    int v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = renumbering[m_nCorner[i]];
    BuildCornerTransform(model, *this, v, G);
}

void CWall::GetForceTransform(ModelContext& model, Matrix12& G) const
{
    // Without renumbering, the corner blocks follow the node indices themselves.
    BuildCornerTransform(model, *this, m_nCorner, G);
}

// ---- boundary and weight loads ----

int CWall::TraceBoundary(ModelContext& model, std::vector<int>& nodes, int bounds[4]) const
{
    return TraceWallBoundary(
        m_nCorner, model.GetRecordCount<CNode>(),
        [&model](int from, int to, std::vector<int>& path) { return model.GetNodePath(from, to, path); },
        [&model](int a, int b) { return DistanceCm(NodePoint(model, a), NodePoint(model, b)); }, nodes, bounds);
}

bool CWall::GetWeightOutline(ModelContext& model, double& area, double side[4]) const
{
    std::vector<int> nodes;
    int bounds[4] = {};
    const int steps = TraceBoundary(model, nodes, bounds);
    if (steps == 0)
        return false;
    double S = 0;
    // bounds[s] is the cumulative step index where side s ends, so k carries on from one side to
    // the next.
    for (int s = 0, k = 0; s < 4; ++s) {
        side[s] = 0;
        for (; k < bounds[s]; ++k) {
            const CNode* a = model.GetNode(nodes[static_cast<size_t>(k)]);
            const CNode* b = model.GetNode(nodes[static_cast<size_t>(k + 1)]);
            if (!a || !b)
                return false;
            side[s] += DistanceCm({a->x, a->z}, {b->x, b->z});
            const double za = (a->z + a->floorHeight) / 100.0, zb = (b->z + b->floorHeight) / 100.0;
            // One shoelace term, with z raised by the floor height. Tracing (0,0), (400,0),
            // (400,300), (0,300) cm as 0, 1, 3, 2 with zero floor heights gives S = 240000 and an
            // area of 120000 cm².
            S += (zb + za) * (a->x / 100.0 - b->x / 100.0);
        }
    }
    // The outline runs counter-clockwise for corners in their order; a wall
    // entered the other way round weighs the same.
    area = std::fabs(S / 2);
    return true;
}

int CWall::PlanWeightLoads(ModelContext& model, WallMemberLoad out[2]) const
{
    out[0] = out[1] = WallMemberLoad{};
    const double w = m_dWeightPerArea;
    // A wall without weight needs no tracing and has no loads.
    if (w == 0)
        return 0;
    double area = 0, side[4] = {};
    if (!GetWeightOutline(model, area, side))
        return -1;
    WallWeightLoad plan[2];
    // The shared planner splits the weight by the transfer rule; a negative count means the rule
    // is unknown.
    const int count = PlanWallWeightLoads(m_nLoadRule, w, area, side, plan);
    if (count < 0)
        return -1;
    const int loadNo = model.GetSelfWeightLoad();
    for (int i = 0; i < count; ++i) {
        WallMemberLoad& load = out[i];
        const int a = m_nCorner[plan[i].cornerA], b = m_nCorner[plan[i].cornerB];
        // Loads run from the smaller node index to the larger whatever the corner order.
        load.nodeI = std::min(a, b);
        load.nodeJ = std::max(a, b);
        load.loadNo = loadNo;
        load.kind = plan[i].kind;
        std::copy(std::begin(plan[i].P), std::end(plan[i].P), load.P);
    }
    return count;
}

int CWall::UpdateWeightLoads(ModelContext& model)
{
    // The stored count can be -1, and GetWeightLoadCount then reports it as it stands.
    return m_nWeightLoadCount = PlanWeightLoads(model, m_WeightLoad);
}

int CWall::MakeWeightMemberLoads(ModelContext& model, std::vector<std::unique_ptr<CMLoad>>& out) const
{
    out.clear();
    WallMemberLoad plan[2];
    // With a count of 0 or -1 the loop does not run, and the empty vector goes back with that
    // count.
    const int count = PlanWeightLoads(model, plan);
    for (int t = 0; t < count; ++t) {
        auto load = std::make_unique<CMLoad>();
        load->m_nNodeI = plan[t].nodeI;
        load->m_nNodeJ = plan[t].nodeJ;
        load->m_nLoadNo = plan[t].loadNo;
        load->m_nDirection = CMLoad::kGlobalZ;
        load->m_nType = plan[t].kind == WallWeightLoad::kPoint ? memberload::kPoint : memberload::kUniform;
        std::copy(std::begin(plan[t].P), std::end(plan[t].P), load->m_dP);
        // A load that cannot be placed, or that ends on no member and no chain of pieces, empties
        // the whole output: every load or none.
        if (!load->PlaceAfterEdit(model) || (load->m_nMember < 0 && load->GetPieceCount() == 0)) {
            out.clear();
            return -1;
        }
        out.push_back(std::move(load));
    }
    return count;
}

bool CWall::MayCarryWeightOn(ModelContext& model, const CMemb& member) const
{
    const CNode* ends[2] = {model.PeekRecord<CNode>(member.nodeI), model.PeekRecord<CNode>(member.nodeJ)};
    if (!ends[0] || !ends[1])
        return false;
    const auto P = Corners(model, m_nCorner);
    // The sides 0-1, 1-3, 3-2, 2-0 (corner indices of P).
    static const int kSides[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};
    for (const auto& side : kSides) {
        const IntPoint& a = P[static_cast<size_t>(side[0])];
        const IntPoint& b = P[static_cast<size_t>(side[1])];
        // A little room for the rounding of the path's length.
        const double limit = 2 * DistanceCm(a, b) * (1 + 1e-9) + 1e-6;
        bool inside = true;
        for (const CNode* n : ends) {
            const IntPoint p{n->x, n->z};
            // Both ends must lie inside the ellipse with foci at the side's corners and a distance
            // sum of twice the side's length. For a 400 cm side, a point 400 cm beyond one end
            // along the side gives 1200, which is more than 800, so it lies outside.
            inside = inside && DistanceCm(a, p) + DistanceCm(p, b) <= limit;
        }
        if (inside)
            return true;
    }
    return false;
}

bool CWall::SortCorners(ModelContext& model)
{
    const auto P = Corners(model, m_nCorner);
    long long sx = 0, sz = 0;
    for (const IntPoint& p : P) {
        sx += p.x;
        sz += p.z;
    }
    // The centre is the mean of the corners, truncated to an integer.
    const long long cx = sx / 4, cz = sz / 4;
    int placed[4] = {-1, -1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        const IntPoint& p = P[static_cast<size_t>(i)];
        // A point on either centre line, or with larger x and larger z, falls to corner 3.
        int corner = 3;
        if (p.x < cx && p.z < cz)
            corner = 0;
        else if (p.x > cx && p.z < cz)
            corner = 1;
        else if (p.x < cx && p.z > cz)
            corner = 2;
        // Two points in one quadrant overwrite each other and leave another slot at -1.
        placed[corner] = m_nCorner[i];
    }
    if (std::find(std::begin(placed), std::end(placed), -1) != std::end(placed))
        return false;
    // The corners change only when all four quadrants are filled.
    std::copy(std::begin(placed), std::end(placed), m_nCorner);
    return true;
}

} // namespace zuv2
