// What the analysis makes of a wall: the equivalent section, the stiffness
// of the equivalent members tied to the four corners and its
// transformations, the orientation helpers of the result drawings, and the
// weight loads found by tracing the wall's boundary along the members.
#include "zuv3/model/Wall.h"

#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/ViewPos.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/geometry/PlaneMapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {
// Row width of every 24 x 24 matrix here: six freedoms per corner, with corner i owning rows and
// columns 6i to 6i+5.
constexpr int kN = 24; // degrees of freedom of the four corners

// The coordinates of a node (hundredths of a cm); zeros without a node.
struct IntPoint {
    int x = 0, y = 0, z = 0;
};

// A missing node yields the origin, so callers that measure lengths or midpoints carry on with
// zeros instead of failing.
IntPoint NodePoint(ModelContext& model, int index)
{
    const CNode* node = model.GetNode(index);
    return node ? IntPoint{node->m_nX, node->m_nY, node->m_nZ} : IntPoint{};
}

// Converts hundredths of a cm to cm: a coordinate of 12345 becomes 123.45.
Point3D ToCm(const IntPoint& p)
{
    return {p.x / 100.0, p.y / 100.0, p.z / 100.0};
}

// The integer half of the sum of two coordinates, truncated towards zero.
int HalfSum(int a, int b)
{
    // Summing in long long keeps two large coordinates from overflowing int before the halving; 3
    // and -6 give -3 / 2 = -1, and 5 and 6 give 5.
    return static_cast<int>((static_cast<long long>(a) + b) / 2);
}

IntPoint Midpoint(const IntPoint& a, const IntPoint& b)
{
    return {HalfSum(a.x, b.x), HalfSum(a.y, b.y), HalfSum(a.z, b.z)};
}

double Distance(const Point3D& a, const Point3D& b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

// The 3 x 3 rotation (columns: member axes in global axes) of the 12 x 12
// transformation T.
Matrix3 RotationOf(const Matrix12& T)
{
    Matrix3 R;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            R(r, c) = T(r, c);
    return R;
}

// Copies R onto both 3 x 3 diagonal blocks of the corner's six rows, at 6c and 6c+3; corner 2 gets
// blocks at 12 and 15. Entries outside those blocks are left as they are.
void PutRotation(Matrix24& B, int corner, const Matrix3& R)
{
    for (int half = 0; half < 2; ++half) {
        const int base = corner * 6 + half * 3;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                B(base + r, base + c) = R(r, c);
    }
}
} // namespace

// ---- section and validity ----

void CWall::GetEquivalentSection(ModelContext& model, CSect& section)
{
    // E and G stay zero when the material index has no record.
    double E = 0, G = 0;
    if (const CMate* mate = model.GetMate(m_nMaterial)) {
        E = mate->m_dYoungModulus;
        G = mate->m_dShearModulus;
    }
    // An absent or unknown method gives a default section without reading any corner.
    if (m_byMethod == kNone || m_byMethod > kElementDirect) {
        section = CSect();
        return;
    }
    const Point3D P0 = ToCm(NodePoint(model, m_nCorner[0])), P1 = ToCm(NodePoint(model, m_nCorner[1]));
    const Point3D P2 = ToCm(NodePoint(model, m_nCorner[2])), P3 = ToCm(NodePoint(model, m_nCorner[3]));
    // L averages edges 0-1 and 2-3, and H averages edges 0-2 and 1-3. Corners at (0,0,0),
    // (400,0,0), (0,0,300) and (400,0,300) cm give L = 400 and H = 300.
    const double L = (Distance(P0, P1) + Distance(P2, P3)) / 2;
    const double H = (Distance(P0, P2) + Distance(P1, P3)) / 2;
    const EquivalentSection e = ComputeEquivalentSection(L, H, E, G);
    section = CSect(m_strName, 0, e.A, 0, e.As, 0, e.I, 0);
}

// Returns false as soon as a corner has no node record; otherwise the six corner pairs are
// compared for exactly equal integer coordinates.
bool CWall::HasDistinctCorners(const ModelContext& model) const
{
    IntPoint p[4];
    for (int i = 0; i < 4; ++i) {
        const CNode* node = model.PeekRecord<CNode>(m_nCorner[i]);
        if (!node)
            return false;
        p[i] = {node->m_nX, node->m_nY, node->m_nZ};
    }
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (p[i].x == p[j].x && p[i].y == p[j].y && p[i].z == p[j].z)
                return false;
    return true;
}

// ---- stiffness ----

void CWall::GetElementStiffness(ModelContext& model, const CSect& section, const CMate& material, Matrix24& K) const
{
    // Cleared first so that the brace method, which sets only a few entries, leaves every other
    // entry zero.
    K.Fill(0.0);
    // The member matrix takes the shear modulus of its section's material:
    // the wall's own.
    CSect sect(section);
    sect.m_nMaterial = m_nMaterial;
    CMemb work;
    IntPoint P[4];
    for (int i = 0; i < 4; ++i)
        P[i] = NodePoint(model, m_nCorner[i]);

    // Brace method: two diagonal members, 0-3 and 1-2, each adding only its axial terms k(0,0),
    // k(0,6), k(6,0) and k(6,6) at the first freedom of its two corners. These stay in each
    // diagonal's own member axes; BuildCornerTransform rotates corners 0 and 3 by the 0-3 diagonal
    // and corners 1 and 2 by the 1-2 diagonal.
    if (IsBraceMethod()) {
        Matrix12 k;
        auto place = [&](int a, int b, double length) {
            work.GetStiffnessMatrix(model, sect, material, k, length);
            K(6 * a, 6 * a) = k(0, 0);
            K(6 * a, 6 * b) = k(0, 6);
            K(6 * b, 6 * a) = k(6, 0);
            K(6 * b, 6 * b) = k(6, 6);
        };
        place(0, 3, Distance(ToCm(P[0]), ToCm(P[3])));
        place(1, 2, Distance(ToCm(P[1]), ToCm(P[2])));
        return;
    }

    work.m_nRigidZone[1] = work.m_nRigidZone[2] = m_nRigidZoneFoot;
    work.m_nRigidZone[4] = work.m_nRigidZone[5] = m_nRigidZoneHead;
    const Point3D C0 = ToCm(P[0]), C1 = ToCm(P[1]), C2 = ToCm(P[2]), C3 = ToCm(P[3]);
    // The single member runs over the mean height of edges 0-2 and 1-3.
    const double H = (Distance(C0, C2) + Distance(C1, C3)) / 2;
    Matrix12 k;
    work.GetStiffnessMatrix(model, sect, material, k, H);
    // Member end I (rows and columns 0-5) lands on corner 0's freedoms, and end J (6-11) lands on
    // corner 2's, at 12-17; member row 7 becomes row 13. The tie matrix below then spreads each
    // end over the two corners of its edge.
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            K(r < 6 ? r : r + 6, c < 6 ? c : c + 6) = k(r, c);

    // The wall's own plane: x from the foot midpoint to the head midpoint
    // (member x), y across the wall (member z).
    Point3D pts[6] = {{(C0.x + C1.x) / 2, (C0.y + C1.y) / 2, (C0.z + C1.z) / 2},
                      {(C2.x + C3.x) / 2, (C2.y + C3.y) / 2, (C2.z + C3.z) / 2},
                      C2, C3, C1, C0};
    PointD plane[6];
    double angles[3];
    MapPolygonToPlane(pts, 6, plane, angles, false);
    // The turned points themselves, so that a wall slightly off its plane
    // still has all six.
    const double x0 = pts[5].x, y0 = pts[5].y, x1 = pts[4].x, y1 = pts[4].y;
    const double x2 = pts[2].x, y2 = pts[2].y, x3 = pts[3].x, y3 = pts[3].y;
    // The foot edge C0 to C1 and the head edge C2 to C3, in the turned coordinates, with their
    // squared lengths.
    const double dxF = x1 - x0, dyF = y1 - y0, LF2 = dxF * dxF + dyF * dyF;
    const double dxH = x3 - x2, dyH = y3 - y2, LH2 = dxH * dxH + dyH * dyH;

    // Tie matrix: rows the corner freedoms, columns the member freedoms. The
    // member's end translations are the means of the edge's two corners, its
    // in-plane end rotation follows from their relative movement, its other
    // end rotations are held.
    Matrix24 C;
    auto at = [&C](int r, int c) -> double& { return C(r, c); };
    for (int d = 0; d < 3; ++d) {
        at(d, d) = at(6 + d, d) = 0.5;
        at(12 + d, 12 + d) = at(18 + d, 12 + d) = 0.5;
    }
    // Skipped when the foot corners coincide, to avoid dividing by zero. For a foot from (0,0) to
    // (400,0), end I's in-plane rotation (column 4) gets +1/400 from corner 0's freedom 2 and
    // -1/400 from corner 1's. A 1 cm difference between them therefore gives 1/400.
    if (LF2 != 0) {
        at(0, 4) = -dyF / LF2;
        at(2, 4) = dxF / LF2;
        at(6, 4) = dyF / LF2;
        at(8, 4) = -dxF / LF2;
    }
    // The same is done for the head edge into end J's rotation at column 16, skipped when corners
    // 2 and 3 coincide.
    if (LH2 != 0) {
        at(12, 16) = -dyH / LH2;
        at(14, 16) = dxH / LH2;
        at(18, 16) = dyH / LH2;
        at(20, 16) = -dxH / LH2;
    }
    TransformMatrix(K, C);
}

void CWall::GetCornerOrder(int* order) const
{
    // The order comes from the corner node indexes themselves; GetCornerEquationOrder feeds the
    // same helper with the corners mapped through nodeOrder.
    WallCornerOrder(IsBraceMethod(), m_nCorner, order);
}

void CWall::GetCornerEquationOrder(int* order, const int* nodeOrder) const
{
    int v[4];
    // nodeOrder is indexed by node index and must cover each of the four corners.
    for (int i = 0; i < 4; ++i)
        v[i] = nodeOrder[m_nCorner[i]];
    WallCornerOrder(IsBraceMethod(), v, order);
}

int CWall::GetNodeSpan(const int* nodeOrder) const
{
    // Uses the same mapping as GetCornerEquationOrder, so span and order rest on the same numbers.
    int k[4];
    for (int i = 0; i < 4; ++i)
        k[i] = nodeOrder[m_nCorner[i]];
    return WallNodeSpan(IsBraceMethod(), k);
}

namespace {
// G = P * B for the corner values v (equation numbers or node indexes).
void BuildCornerTransform(ModelContext& model, const CWall& wall, const int* v, Matrix24& G)
{
    Matrix24 B;
    IntPoint P[4];
    for (int i = 0; i < 4; ++i)
        P[i] = NodePoint(model, wall.m_nCorner[i]);
    Matrix12 T;
    // slot[i] is the position corner i takes in the order given by v.
    const std::array<int, 4> slot = WallCornerSlots(wall.IsBraceMethod(), v);
    // Braced walls give each diagonal its own rotation: the member from P0 to P3 at angle 0 for
    // corners 0 and 3, and from P1 to P2 for corners 1 and 2. This matches the two diagonal
    // members of GetElementStiffness; otherwise all four corners share the wall member's rotation.
    if (wall.IsBraceMethod()) {
        BuildTransformMatrix(T, 0.0, P[0].x, P[0].y, P[0].z, P[3].x, P[3].y, P[3].z);
        Matrix3 R = RotationOf(T);
        PutRotation(B, 0, R);
        PutRotation(B, 3, R);
        BuildTransformMatrix(T, 0.0, P[1].x, P[1].y, P[1].z, P[2].x, P[2].y, P[2].z);
        R = RotationOf(T);
        PutRotation(B, 1, R);
        PutRotation(B, 2, R);
    } else {
        wall.GetTransformMatrix(model, T);
        const Matrix3 R = RotationOf(T);
        for (int c = 0; c < 4; ++c)
            PutRotation(B, c, R);
    }
    // G = P * B: the block row of corner i moves to its slot.
    G.Fill(0.0);
    // Rows move whole, all kN columns, and the columns keep corner order; with slot[0] = 2, B's
    // rows 0-5 become G's rows 12-17.
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 6; ++k)
            std::copy(B.Row(6 * i + k), B.Row(6 * i + k) + kN, G.Row(6 * slot[static_cast<size_t>(i)] + k));
}
} // namespace

void CWall::GetCornerTransform(ModelContext& model, Matrix24& G, int* order, const int* nodeOrder) const
{
    // The order and G come from the same nodeOrder values, so G's row slots agree with the
    // returned order.
    GetCornerEquationOrder(order, nodeOrder);
    int v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = nodeOrder[m_nCorner[i]];
    BuildCornerTransform(model, *this, v, G);
}

void CWall::GetForceTransform(ModelContext& model, Matrix24& G) const
{
    // Here the raw node indexes serve as v, so the slots follow node indexes rather than equation
    // numbers.
    BuildCornerTransform(model, *this, m_nCorner, G);
}

// ---- geometry ----

double CWall::GetLocalAngle(ModelContext& model) const
{
    const IntPoint P0 = NodePoint(model, m_nCorner[0]), P1 = NodePoint(model, m_nCorner[1]);
    const IntPoint P2 = NodePoint(model, m_nCorner[2]), P3 = NodePoint(model, m_nCorner[3]);
    // The axis runs from foot midpoint M01 to head midpoint M23 (truncated integer halves); alpha
    // is its plan angle and beta its elevation. The result places the vector e from M01 to corner
    // 1 around that axis: a is e's horizontal part normal to the plan direction, c a part in the
    // axis's vertical plane. For P0 (0,0,0), P1 (400,0,0) and a head 300 above: alpha 0, beta
    // pi/2, e = (200,0,0), a = 0, c = 200, angle 0.
    const IntPoint M01 = Midpoint(P0, P1), M23 = Midpoint(P2, P3);
    const double dx = static_cast<double>(M23.x) - M01.x, dy = static_cast<double>(M23.y) - M01.y;
    const double dz = static_cast<double>(M23.z) - M01.z;
    const double alpha = std::atan2(dy, dx), beta = std::atan2(dz, std::hypot(dx, dy));
    const double ex = static_cast<double>(P1.x) - M01.x, ey = static_cast<double>(P1.y) - M01.y;
    const double ez = static_cast<double>(P1.z) - M01.z;
    const double a = ey * std::cos(alpha) - ex * std::sin(alpha);
    const double c = std::sin(beta) * (ex * std::cos(alpha) + ey * std::sin(alpha)) - std::cos(beta) * ez;
    return std::atan2(a, c);
}

void CWall::GetTransformMatrix(ModelContext& model, Matrix12& T) const
{
    const IntPoint M01 = Midpoint(NodePoint(model, m_nCorner[0]), NodePoint(model, m_nCorner[1]));
    const IntPoint M23 = Midpoint(NodePoint(model, m_nCorner[2]), NodePoint(model, m_nCorner[3]));
    // The endpoints stay in hundredths of a cm, as the integer midpoints, unlike the cm used by
    // the stiffness code.
    BuildTransformMatrix(T, GetLocalAngle(model), M01.x, M01.y, M01.z, M23.x, M23.y, M23.z);
}

bool CWall::GetScreenAxisAngle(ModelContext& model, double& angle) const
{
    Matrix12 T;
    GetTransformMatrix(model, T);
    // Column 2 of T is the member z axis in global axes, and scaled by 10000 it is a point 100 cm
    // from the origin along that axis. Equal projections mean the axis is seen end-on, and no
    // angle is given.
    const CPoint S0 = model.ProjectToScreen(0, 0, 0);
    const CPoint S1 = model.ProjectToScreen(static_cast<int>(10000 * T(0, 2)), static_cast<int>(10000 * T(1, 2)),
                                            static_cast<int>(10000 * T(2, 2)));
    if (S1 == S0)
        return false;
    // The y difference is taken as S0 minus S1, opposite to x, so an axis point with a smaller
    // screen y gives a positive angle.
    angle = std::atan2(static_cast<double>(S0.y - S1.y), static_cast<double>(S1.x - S0.x));
    return true;
}

bool CWall::GetDxfAxisAngle(ModelContext& model, double& dx, double& dy) const
{
    Matrix12 T;
    GetTransformMatrix(model, T);
    const CViewPos& view = model.GetCurrentView();
    const DxfPoint o = RotateToDxfPlane(view, 0, 0, 0);
    // The same 100 cm point along member z, turned into the current view's drawing plane. Both
    // components under 1e-5 count as end-on and return false, though dx and dy are still set.
    const DxfPoint p = RotateToDxfPlane(view, 10000 * T(0, 2), 10000 * T(1, 2), 10000 * T(2, 2));
    dx = p.x - o.x;
    dy = p.y - o.y;
    return std::fabs(dx) >= 1e-5 || std::fabs(dy) >= 1e-5;
}

double CWall::GetOrientationSign(ModelContext& model) const
{
    const IntPoint a = Midpoint(NodePoint(model, m_nCorner[0]), NodePoint(model, m_nCorner[1]));
    const IntPoint b = Midpoint(NodePoint(model, m_nCorner[2]), NodePoint(model, m_nCorner[3]));
    // Compares the head midpoint with the foot midpoint by x, then y, then z. Foot (0,0,0) and
    // head (0,0,300) tie on x and y with a greater z, giving -1; a head equal to the foot gives
    // +1.
    const bool follows = b.x > a.x || (b.x == a.x && (b.y > a.y || (b.y == a.y && b.z > a.z)));
    return follows ? -1.0 : 1.0;
}

double CWall::GetMeanLength(ModelContext& model) const
{
    const Point3D P0 = ToCm(NodePoint(model, m_nCorner[0])), P1 = ToCm(NodePoint(model, m_nCorner[1]));
    const Point3D P2 = ToCm(NodePoint(model, m_nCorner[2])), P3 = ToCm(NodePoint(model, m_nCorner[3]));
    // Only x and y enter, so these are plan lengths of edges 0-1 and 2-3: an edge rising 300 cm
    // over 400 cm in x counts as 400.
    return (std::hypot(P1.x - P0.x, P1.y - P0.y) + std::hypot(P3.x - P2.x, P3.y - P2.y)) / 2;
}

bool CWall::SortCorners(ModelContext& model)
{
    IntPoint p[4];
    for (int i = 0; i < 4; ++i)
        p[i] = NodePoint(model, m_nCorner[i]);
    // Four corners on one line (or on one point) make no face.
    bool face = false;
    // Corner 0 is the base, and any pair of vectors from it with a nonzero cross product proves a
    // face and ends the search.
    for (int i = 1; i < 4 && !face; ++i)
        for (int j = i + 1; j < 4 && !face; ++j) {
            const double u[3] = {double(p[i].x) - p[0].x, double(p[i].y) - p[0].y, double(p[i].z) - p[0].z};
            const double v[3] = {double(p[j].x) - p[0].x, double(p[j].y) - p[0].y, double(p[j].z) - p[0].z};
            face = u[1] * v[2] - u[2] * v[1] != 0 || u[2] * v[0] - u[0] * v[2] != 0 || u[0] * v[1] - u[1] * v[0] != 0;
        }
    if (!face)
        return false;
    // Per-axis minima give the low corner of the bounding box, which need not be one of the wall's
    // corners; D measures each corner's distance from it.
    int minX = p[0].x, minY = p[0].y, minZ = p[0].z;
    for (const IntPoint& q : p) {
        minX = std::min(minX, q.x);
        minY = std::min(minY, q.y);
        minZ = std::min(minZ, q.z);
    }
    double D[4];
    for (int i = 0; i < 4; ++i) {
        const double x = static_cast<double>(p[i].x) - minX, y = static_cast<double>(p[i].y) - minY;
        const double z = static_cast<double>(p[i].z) - minZ;
        D[i] = std::sqrt(x * x + y * y + z * z);
    }
    // Corners 0 and 3 seed near and far, then corners 1 and 2 each either displace near or far
    // into the middle or stay there. With D = {5, 1, 9, 3}: near 3, far 0; corner 1 displaces 3
    // and corner 2 displaces 0, giving near 1, middles {3, 0}, far 2. A distance equal to near or
    // far keeps the corner in the middle.
    int nearPos = 0, farPos = 3;
    if (D[0] > D[3])
        std::swap(nearPos, farPos);
    int middle[2];
    for (int k = 1; k <= 2; ++k) {
        if (D[k] < D[nearPos]) {
            middle[k - 1] = nearPos;
            nearPos = k;
        } else if (D[k] > D[farPos]) {
            middle[k - 1] = farPos;
            farPos = k;
        } else {
            middle[k - 1] = k;
        }
    }
    const IntPoint& a = p[middle[0]];
    const IntPoint& b = p[middle[1]];
    // Of the two middle corners, the one with lower z goes to slot 1, with ties broken by smaller
    // or equal y.
    const bool firstLower = a.z < b.z || (a.z == b.z && a.y <= b.y);
    const int lower = firstLower ? middle[0] : middle[1];
    const int upper = firstLower ? middle[1] : middle[0];
    // The old indexes are copied first because the positions found refer to the unsorted array.
    const int32_t old[4] = {m_nCorner[0], m_nCorner[1], m_nCorner[2], m_nCorner[3]};
    m_nCorner[0] = old[nearPos];
    m_nCorner[1] = old[lower];
    m_nCorner[2] = old[upper];
    m_nCorner[3] = old[farPos];
    return true;
}

// ---- boundary and weight loads ----

int CWall::TraceBoundary(ModelContext& model, std::vector<int>& nodes, int bounds[4])
{
    return TraceWallBoundary(
        m_nCorner, model.GetRecordCount<CNode>(),
        [&model](int from, int to, std::vector<int>& path) { return model.GetNodePath(from, to, path); },
        [&model](int a, int b) { return NodeDistanceCm(model, a, b); }, nodes, bounds);
}

namespace {
// The signed area of the closed plane polygon (positive counter-clockwise).
double PlaneArea(const std::vector<PointD>& p)
{
    // Sums (xa - xb)(ya + yb) over the edges, wrapping to the first point. For the unit square
    // (0,0),(1,0),(1,1),(0,1), only edge (1,1)-(0,1) contributes, 1 x 2, so the area is 1. An
    // empty polygon gives 0.
    const size_t n = p.size();
    double sum = 0;
    for (size_t k = 0; k < n; ++k) {
        const PointD& a = p[k];
        const PointD& b = p[(k + 1) % n];
        sum += (a.x - b.x) * (a.y + b.y);
    }
    return sum / 2;
}

// The area of the boundary polygon in its own plane; false when the
// polygon does not lie in a plane.
bool BoundaryArea(ModelContext& model, const std::vector<int>& nodes, int count, bool withFloorHeight, double& area)
{
    // With withFloorHeight, each node's floor height is added to its z before the conversion to
    // cm. A missing node or a failed plane mapping returns false and leaves area unchanged.
    std::vector<Point3D> pts(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        const CNode* node = model.GetNode(nodes[static_cast<size_t>(k)]);
        if (!node)
            return false;
        pts[static_cast<size_t>(k)] = {node->m_nX / 100.0, node->m_nY / 100.0,
                                       (node->m_nZ + (withFloorHeight ? node->m_nFloorHeight : 0)) / 100.0};
    }
    std::vector<PointD> plane(static_cast<size_t>(count));
    double angles[3];
    if (!MapPolygonToPlane(pts.data(), count, plane.data(), angles, false))
        return false;
    area = PlaneArea(plane);
    return true;
}
} // namespace

double CWall::GetArea(ModelContext& model)
{
    std::vector<int> nodes;
    int bounds[4];
    const int count = TraceBoundary(model, nodes, bounds);
    double area = 0;
    // Returns 0 both for no boundary and for one that does not map to a plane; otherwise the
    // signed area in square cm, without floor heights.
    if (count == 0 || !BoundaryArea(model, nodes, count, false, area))
        return 0;
    return area;
}

int CWall::GetBoundaryNodes(ModelContext& model, std::vector<int>& xyz)
{
    std::vector<int> nodes;
    int bounds[4];
    const int count = TraceBoundary(model, nodes, bounds);
    for (int k = 0; k < count; ++k) {
        const CNode* node = model.GetNode(nodes[static_cast<size_t>(k)]);
        if (!node)
            return 0;
        // Each node adds the triple x, z, -y in hundredths of a cm. xyz is appended to, not
        // cleared, and a missing node returns 0 with the triples already pushed left in place.
        xyz.push_back(node->m_nX);
        xyz.push_back(node->m_nZ);
        xyz.push_back(-node->m_nY);
    }
    return count;
}

int CWall::UpdateWeightLoads(ModelContext& model)
{
    // Previous chains are released before anything else, on every path.
    ReleaseLoadChains();
    const double w = m_dWeightPerArea;
    // With no weight per area, both loads are reset and the count is 0; a failed trace, area or
    // plan below stores -1 instead.
    if (w == 0) {
        m_WeightLoad[0].Reset();
        m_WeightLoad[1].Reset();
        return m_nWeightLoadCount = 0;
    }
    std::vector<int> nodes;
    int bounds[4];
    const int count = TraceBoundary(model, nodes, bounds);
    if (count == 0)
        return m_nWeightLoadCount = -1;
    double side[4] = {0, 0, 0, 0};
    // bounds[s] is the index in nodes where side s ends, and k runs on across sides, so each
    // segment nodes[k] to nodes[k+1] counts once. With bounds {3, 5, 8, 10}, side 0 takes segments
    // 0-1 to 2-3, and side 1 takes 3-4 and 4-5.
    for (int s = 0, k = 0; s < 4; ++s)
        for (; k < bounds[s]; ++k)
            side[s] += NodeDistanceCm(model, nodes[static_cast<size_t>(k)], nodes[static_cast<size_t>(k + 1)]);
    double A = 0;
    // The area for the loads includes each node's floor height in z, unlike GetArea.
    if (!BoundaryArea(model, nodes, count, true, A))
        return m_nWeightLoadCount = -1;

    WallWeightLoad plan[2];
    const int planned = PlanWallWeightLoads(m_nLoadRule, w, A, side, plan);
    if (planned < 0)
        return m_nWeightLoadCount = -1;
    if (planned == 0) {
        m_WeightLoad[0].Reset();
        m_WeightLoad[1].Reset();
    }
    // A load beyond the planned ones keeps its values but no longer counts.
    const int selfWeightLoad = model.GetCalcOption(ModelContext::kSelfWeightLoad);
    for (int i = 0; i < planned; ++i) {
        CMLoad& load = m_WeightLoad[i];
        const WallWeightLoad& p = plan[i];
        // The loaded edge runs between two of the wall's corners, stored with the smaller node
        // index as I.
        load.m_nNodeI = std::min<int>(m_nCorner[p.cornerA], m_nCorner[p.cornerB]);
        load.m_nNodeJ = std::max<int>(m_nCorner[p.cornerA], m_nCorner[p.cornerB]);
        load.m_nDirection = CMLoad::kGlobalZ;
        load.m_nLoadCase = selfWeightLoad;
        load.m_nType = p.kind == WallWeightLoad::kPoint ? CMLoad::kPoint : CMLoad::kUniform;
        // A point load carries four values; a uniform load carries the first value only.
        std::copy(p.P, p.P + (p.kind == WallWeightLoad::kPoint ? 4 : 1), load.m_dP);
    }
    m_nWeightLoadCount = planned;
    // Paths are resolved only after the count is stored, and only for the loads it counts.
    for (int i = 0; i < m_nWeightLoadCount; ++i)
        model.ResolveLoadPaths(&m_WeightLoad[i]);
    return m_nWeightLoadCount;
}
