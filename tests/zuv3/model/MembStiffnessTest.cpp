// The member stiffness against an independent reference: the textbook
// frame element (Timoshenko where shear counts) of the clear span, with
// rotational end springs condensed out and the rigid arms applied as a
// kinematic transformation; and the member axes against cross products.
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using Mat = std::vector<double>; // row-major n x n

constexpr double kE = 20500.0, kG = 7900.0;
constexpr double kA = 50.0, kAsy = 30.0, kAsz = 20.0, kIx = 40.0, kIy = 8000.0, kIz = 1500.0;

Mat Zero(int n)
{
    return Mat(static_cast<size_t>(n * n), 0.0);
}

double& At(Mat& m, int n, int r, int c)
{
    return m[static_cast<size_t>(r * n + c)];
}

// B^T K B for K (n x n) and B (n x m).
Mat Congruence(const Mat& K, const Mat& B, int n, int m)
{
    Mat out = Zero(m);
    for (int r = 0; r < m; ++r)
        for (int c = 0; c < m; ++c) {
            double s = 0;
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < n; ++b)
                    s += B[static_cast<size_t>(a * m + r)] * K[static_cast<size_t>(a * n + b)] *
                         B[static_cast<size_t>(b * m + c)];
            out[static_cast<size_t>(r * m + c)] = s;
        }
    return out;
}

// One end of a bending plane in the reference: rigid, pinned or a spring.
struct RefEnd {
    enum Kind { Rigid, Pin, Spring } kind = Rigid;
    double k = 0;
};

// The plane stiffness for (transverse i, rotation i, transverse j, rotation
// j) at the faces of a clear span in the convention of v and the rotation
// about z: the Timoshenko element with Phi = 12EI/(G As L^2), with the end
// rotations behind springs condensed out.
Mat PlaneStiffness(double EI, double L, double Phi, RefEnd ei, RefEnd ej)
{
    const double c = EI / (L * L * L * (1 + Phi));
    const double kb[16] = {12 * c,           6 * L * c,  -12 * c,          6 * L * c,
                           6 * L * c,        (4 + Phi) * L * L * c, -6 * L * c, (2 - Phi) * L * L * c,
                           -12 * c,          -6 * L * c, 12 * c,           -6 * L * c,
                           6 * L * c,        (2 - Phi) * L * L * c, -6 * L * c, (4 + Phi) * L * L * c};
    // DOFs: 0 v_i, 1 face rotation i, 2 v_j, 3 face rotation j, 4 node
    // rotation i, 5 node rotation j. A rigid end ties its face to the node;
    // a spring joins them; a pin leaves the node rotation unconnected.
    Mat K = Zero(6);
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col)
            At(K, 6, r, col) = kb[r * 4 + col];
    const RefEnd ends[2] = {ei, ej};
    Mat B = Zero(6); // full dofs from (v_i, n_i, v_j, n_j, f_i, f_j)
    At(B, 6, 0, 0) = 1;
    At(B, 6, 2, 2) = 1;
    At(B, 6, 4, 1) = 1;
    At(B, 6, 5, 3) = 1;
    std::vector<int> drop;
    for (int e = 0; e < 2; ++e) {
        const int face = 1 + 2 * e, node = 4 + e;
        if (ends[e].kind == RefEnd::Rigid) {
            At(B, 6, face, 1 + 2 * e) = 1;
            continue;
        }
        At(B, 6, face, 4 + e) = 1;
        drop.push_back(4 + e);
        const double k = ends[e].kind == RefEnd::Spring ? ends[e].k : 0.0;
        At(K, 6, face, face) += k;
        At(K, 6, node, node) += k;
        At(K, 6, face, node) -= k;
        At(K, 6, node, face) -= k;
    }
    Mat R = Congruence(K, B, 6, 6); // in (v_i, n_i, v_j, n_j, f_i, f_j)
    // Condense the dropped face rotations one at a time.
    for (int d : drop) {
        const double p = At(R, 6, d, d);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                if (r != d && c != d)
                    At(R, 6, r, c) -= At(R, 6, r, d) * At(R, 6, d, c) / p;
        for (int q = 0; q < 6; ++q)
            At(R, 6, q, d) = At(R, 6, d, q) = 0;
    }
    Mat out = Zero(4);
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col)
            At(out, 4, r, col) = At(R, 6, r, col);
    return out;
}

struct RefPlane {
    double EI = 0, L = 0, Phi = 0;
    RefEnd i, j;
    double armI = 0, armJ = 0;
    bool bothPinned() const { return i.kind == RefEnd::Pin && j.kind == RefEnd::Pin; }
};

// The reference 12 x 12 in member axes of a span between two nodes.
Mat ReferenceMatrix(double EA, double GJ, double Lx, const RefPlane& y, const RefPlane& z)
{
    Mat K = Zero(12);
    At(K, 12, 0, 0) = At(K, 12, 6, 6) = EA / Lx;
    At(K, 12, 0, 6) = At(K, 12, 6, 0) = -EA / Lx;
    At(K, 12, 3, 3) = At(K, 12, 9, 9) = GJ / Lx;
    At(K, 12, 3, 9) = At(K, 12, 9, 3) = -GJ / Lx;
    // Plane about z: v, rz; face v_i = v_i + a_i rz_i, v_j = v_j - a_j rz_j.
    // Plane about y: w, ry, with w = v and ry = -rz of the z convention.
    for (int p = 0; p < 2; ++p) {
        const RefPlane& pl = p == 0 ? z : y;
        if (pl.bothPinned())
            continue;
        const Mat kp = PlaneStiffness(pl.EI, pl.L, pl.Phi, pl.i, pl.j);
        const int t = p == 0 ? 1 : 2, r = p == 0 ? 5 : 4;
        const double s = p == 0 ? 1.0 : -1.0;
        // B: (v_i, rz_i, v_j, rz_j) of the z convention from the 12 dofs.
        Mat B(static_cast<size_t>(4 * 12), 0.0);
        B[0 * 12 + t] = 1;
        B[0 * 12 + r] = s * pl.armI;
        B[1 * 12 + r] = s;
        B[2 * 12 + 6 + t] = 1;
        B[2 * 12 + 6 + r] = -s * pl.armJ;
        B[3 * 12 + 6 + r] = s;
        const Mat part = Congruence(kp, B, 4, 12);
        for (size_t q = 0; q < part.size(); ++q)
            K[q] += part[q];
    }
    return K;
}

class MembStiffness : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.OnNewDocument();
        UnitSystem::Select(1);
        CMate mate;
        mate.m_dYoungModulus = kE;
        mate.m_dShearModulus = kG;
        doc.AddMate(mate);
        doc.AddSect(CSect(L"S", 0, kA, kAsy, kAsz, kIx, kIy, kIz));
        doc.ShearDeformationMode() = 2;
    }
    // A member from (0,0,0) to the point, coordinates in cm.
    CMemb MemberTo(double x, double y, double z)
    {
        CNode a, b;
        b.m_nX = static_cast<int>(x * 100);
        b.m_nY = static_cast<int>(y * 100);
        b.m_nZ = static_cast<int>(z * 100);
        doc.AddNode(a);
        doc.AddNode(b);
        return CMemb(doc.m_ZUV.m_nNode - 2, doc.m_ZUV.m_nNode - 1, 0, 0.0);
    }
    Mat Stiffness(CMemb& m)
    {
        Matrix12 K;
        m.GetStiffnessMatrix(doc, *doc.GetSect(0), *doc.GetMate(0), K);
        return Mat(K.data(), K.data() + K.size());
    }
    static void ExpectNear(const Mat& got, const Mat& want, double rel)
    {
        double scale = 0;
        for (double v : want)
            scale = std::max(scale, std::fabs(v));
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 12; ++c)
                EXPECT_NEAR(got[static_cast<size_t>(r * 12 + c)], want[static_cast<size_t>(r * 12 + c)], rel * scale)
                    << "K[" << r << "][" << c << "]";
    }
    CZUV3Doc doc;
};

RefPlane Plane(double EI, double L, RefEnd i = {}, RefEnd j = {})
{
    RefPlane p;
    p.EI = EI;
    p.L = L;
    p.i = i;
    p.j = j;
    return p;
}

} // namespace

TEST_F(MembStiffness, RigidEndsWithoutShearIsTheTextbookElement)
{
    CMemb m = MemberTo(300, 400, 0); // L = 500
    const Mat K = Stiffness(m);
    const double L = 500;
    // A few entries written out by hand.
    EXPECT_NEAR(K.data()[0 * 12 + 0], kE * kA / L, 1e-9);
    EXPECT_NEAR(K.data()[3 * 12 + 9], -kG * kIx / L, 1e-9);
    EXPECT_NEAR(K.data()[1 * 12 + 1], 12 * kE * kIz / (L * L * L), 1e-9);
    EXPECT_NEAR(K.data()[1 * 12 + 5], 6 * kE * kIz / (L * L), 1e-9);
    EXPECT_NEAR(K.data()[2 * 12 + 4], -6 * kE * kIy / (L * L), 1e-9);
    EXPECT_NEAR(K.data()[4 * 12 + 10], 2 * kE * kIy / L, 1e-9);
    EXPECT_NEAR(K.data()[5 * 12 + 11], 2 * kE * kIz / L, 1e-9);
    EXPECT_NEAR(K.data()[8 * 12 + 10], 6 * kE * kIy / (L * L), 1e-9);
    ExpectNear(K, ReferenceMatrix(kE * kA, kG * kIx, L, Plane(kE * kIy, L), Plane(kE * kIz, L)), 1e-12);
}

TEST_F(MembStiffness, GlobalMatrixInAGeneralOrientation)
{
    CMemb m = MemberTo(300, -200, 450);
    m.m_nAxisAngle = 3000; // 30 degrees
    Mat K = Stiffness(m);
    Matrix12 T;
    m.GetTransformMatrix(doc, T);
    TransformMatrix(K.data(), T.data(), 12);

    // The reference: local axes from cross products, turned by the angle.
    const double d[3] = {300, -200, 450};
    const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double x[3] = {d[0] / L, d[1] / L, d[2] / L};
    double y0[3] = {-x[1], x[0], 0}; // Z x x, normalised
    const double ny = std::hypot(y0[0], y0[1]);
    y0[0] /= ny;
    y0[1] /= ny;
    const double z0[3] = {x[1] * y0[2] - x[2] * y0[1], x[2] * y0[0] - x[0] * y0[2], x[0] * y0[1] - x[1] * y0[0]};
    const double a = 30 * 3.14159265358979 / 180;
    Matrix3 R;
    for (int r = 0; r < 3; ++r) {
        R.data()[r * 3 + 0] = x[r];
        R.data()[r * 3 + 1] = std::cos(a) * y0[r] + std::sin(a) * z0[r];
        R.data()[r * 3 + 2] = std::cos(a) * z0[r] - std::sin(a) * y0[r];
    }
    Mat Tr = Zero(12); // global = Tr * local; K_global = Tr K Tr^T = Congruence(K, Tr^T)
    for (int b = 0; b < 4; ++b)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                At(Tr, 12, b * 3 + r, b * 3 + c) = R.data()[r * 3 + c];
    Mat TrT = Zero(12);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            At(TrT, 12, r, c) = At(Tr, 12, c, r);
    const Mat ref = Congruence(ReferenceMatrix(kE * kA, kG * kIx, L, Plane(kE * kIy, L), Plane(kE * kIz, L)), TrT, 12,
                               12);
    ExpectNear(K, ref, 1e-10);

    // Symmetric, and rigid-body motions cost no force: three translations
    // and three small rotations about the origin (node i).
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < r; ++c)
            EXPECT_NEAR(K.data()[static_cast<size_t>(r * 12 + c)], K[static_cast<size_t>(c * 12 + r)], 1e-9);
    for (int mode = 0; mode < 6; ++mode) {
        double u[12] = {};
        if (mode < 3) {
            u[mode] = u[6 + mode] = 1;
        } else {
            // u = w x r at node j, rotation w about axis mode-3.
            double w[3] = {0, 0, 0};
            w[mode - 3] = 1e-3;
            u[3 + mode - 3] = u[9 + mode - 3] = 1e-3;
            u[6] = w[1] * d[2] - w[2] * d[1];
            u[7] = w[2] * d[0] - w[0] * d[2];
            u[8] = w[0] * d[1] - w[1] * d[0];
        }
        double f[12];
        MultiplyMatrix12(K.data(), u, f);
        for (double v : f)
            EXPECT_NEAR(v, 0.0, 1e-6) << "mode " << mode;
    }
}

TEST_F(MembStiffness, ShearDeformationDividesByOnePlusTwoBeta)
{
    CMemb m = MemberTo(0, 0, 400); // vertical, L = 400
    doc.ShearDeformationMode() = 0;
    const Mat K = Stiffness(m);
    const double L = 400;
    const double betaY = 6 * kE * kIy / (kG * kAsz * L * L);
    const double betaZ = 6 * kE * kIz / (kG * kAsy * L * L);
    EXPECT_NEAR(K.data()[2 * 12 + 2], 12 * kE * kIy / (L * L * L) / (1 + 2 * betaY), 1e-9);
    EXPECT_NEAR(K.data()[4 * 12 + 4], 4 * kE * kIy / L * (1 + betaY / 2) / (1 + 2 * betaY), 1e-6);
    EXPECT_NEAR(K.data()[1 * 12 + 1], 12 * kE * kIz / (L * L * L) / (1 + 2 * betaZ), 1e-9);
    RefPlane y = Plane(kE * kIy, L), z = Plane(kE * kIz, L);
    y.Phi = 2 * betaY;
    z.Phi = 2 * betaZ;
    ExpectNear(K, ReferenceMatrix(kE * kA, kG * kIx, L, y, z), 1e-9);

    // Option 1 counts shear as well; option 2 ignores it.
    doc.ShearDeformationMode() = 1;
    EXPECT_NEAR(Stiffness(m)[2 * 12 + 2], K[2 * 12 + 2], 1e-12);
}

TEST_F(MembStiffness, RigidZonesPerBendingPlane)
{
    CMemb m = MemberTo(600, 0, 0);
    ASSERT_TRUE(m.SetRigidZones(doc, 30, 50, 20, 10)); // i about y, i about z, j about y, j about z
    doc.ShearDeformationMode() = 0;
    const Mat K = Stiffness(m);
    EXPECT_EQ(m.m_nRigidZone[0], 4000);
    EXPECT_EQ(m.m_nRigidZone[3], 1500);
    RefPlane y = Plane(kE * kIy, 600 - 50), z = Plane(kE * kIz, 600 - 60);
    y.armI = 30;
    y.armJ = 20;
    z.armI = 50;
    z.armJ = 10;
    y.Phi = 12 * kE * kIy / (kG * kAsz * y.L * y.L);
    z.Phi = 12 * kE * kIz / (kG * kAsy * z.L * z.L);
    ExpectNear(K, ReferenceMatrix(kE * kA, kG * kIx, 600 - 55, y, z), 1e-9);
}

TEST_F(MembStiffness, PinsSpringsAndRestraintChanges)
{
    struct Case {
        const char* codeI;
        const char* codeJ;
        double springIy, springJy, springIz, springJz;
        float release[7];
        RefEnd yi, yj, zi, zj;
        bool torsion;
        double axial;
    };
    const double k1 = 2.0e6, k2 = 5.0e5;
    const RefEnd rigid{}, pin{RefEnd::Pin, 0};
    const Case cases[] = {
        // Pins about y at i and about z at j; torsion released at j.
        {"010", "101", 0, 0, 0, 0, {1, 1, 1, 1, 1, 1, 1}, pin, rigid, rigid, pin, false, 1},
        // Semi-rigid ends in both planes.
        {"022", "022", k1, k2, k2, k1, {1, 1, 1, 1, 1, 1, 1},
         {RefEnd::Spring, k1}, {RefEnd::Spring, k2}, {RefEnd::Spring, k2}, {RefEnd::Spring, k1}, true, 1},
        // One spring against a rigid end, the other end pinned in the other plane.
        {"020", "012", k1, 0, 0, k2, {1, 1, 1, 1, 1, 1, 1},
         {RefEnd::Spring, k1}, pin, rigid, {RefEnd::Spring, k2}, true, 1},
        // A semi-rigid torsion code keeps the torsion term.
        {"200", "000", 0, 0, 0, 0, {1, 1, 1, 1, 1, 1, 1}, rigid, rigid, rigid, rigid, true, 1},
        // Factors below 1: a rigid end becomes a pin, a spring is scaled,
        // the axial stiffness is multiplied.
        {"020", "000", k1, 0, 0, 0, {0.25f, 1, 1, 0.5f, 0.5f, 1, 1},
         {RefEnd::Spring, 0.5 * k1}, rigid, pin, rigid, true, 0.25},
        // Both ends pinned about z: no bending about z at all.
        {"001", "001", 0, 0, 0, 0, {1, 1, 1, 1, 1, 1, 1}, rigid, rigid, pin, pin, true, 1},
    };
    for (const Case& c : cases) {
        CMemb m = MemberTo(0, 500, 0);
        std::copy(c.codeI, c.codeI + 4, m.m_szEndCodeI);
        std::copy(c.codeJ, c.codeJ + 4, m.m_szEndCodeJ);
        m.m_dEndSpring[1] = c.springIy;
        m.m_dEndSpring[4] = c.springJy;
        m.m_dEndSpring[2] = c.springIz;
        m.m_dEndSpring[5] = c.springJz;
        std::copy(c.release, c.release + 7, m.m_fReleaseFactor);
        const Mat K = Stiffness(m);
        RefPlane y = Plane(kE * kIy, 500, c.yi, c.yj), z = Plane(kE * kIz, 500, c.zi, c.zj);
        SCOPED_TRACE(std::string(c.codeI) + "/" + c.codeJ);
        ExpectNear(K, ReferenceMatrix(kE * kA * c.axial, c.torsion ? kG * kIx : 0.0, 500, y, z), 1e-9);
    }
}

TEST_F(MembStiffness, SpringsWithShearMatchTheCondensedTimoshenkoElement)
{
    CMemb m = MemberTo(0, 0, 300);
    doc.ShearDeformationMode() = 0;
    std::copy("220", "220" + 4, m.m_szEndCodeI);
    std::copy("021", "021" + 4, m.m_szEndCodeJ);
    m.m_dEndSpring[1] = 3.0e6;
    m.m_dEndSpring[4] = 8.0e5;
    m.m_dStiffnessFactor[4] = 2.0; // phiIy
    m.m_dStiffnessFactor[2] = 0.5; // phiAsz
    const Mat K = Stiffness(m);
    RefPlane y = Plane(2.0 * kE * kIy, 300, {RefEnd::Spring, 3.0e6}, {RefEnd::Spring, 8.0e5});
    y.Phi = 12 * kE * kIy * 2.0 / (kG * kAsz * 0.5 * 300 * 300);
    RefPlane z = Plane(kE * kIz, 300, {}, {RefEnd::Pin, 0});
    z.Phi = 12 * kE * kIz / (kG * kAsy * 300 * 300);
    ExpectNear(K, ReferenceMatrix(kE * kA, kG * kIx, 300, y, z), 1e-9);
}

TEST_F(MembStiffness, ReleasedShearLeavesOnlyTheMomentCoupling)
{
    CMemb m = MemberTo(400, 0, 0);
    m.m_fReleaseFactor[2] = 0; // shear along z: bending about y
    const Mat K = Stiffness(m);
    const double L = 400, EI = kE * kIy;
    // No shear passes: the transverse terms vanish and a constant moment
    // with the relative rotation remains.
    EXPECT_NEAR(K.data()[2 * 12 + 2], 0.0, 1e-9);
    EXPECT_NEAR(K.data()[2 * 12 + 4], 0.0, 1e-6);
    EXPECT_NEAR(K.data()[4 * 12 + 4], EI / L, 1e-6 * EI / L);
    EXPECT_NEAR(K.data()[4 * 12 + 10], -EI / L, 1e-6 * EI / L);
    // Bending about z is untouched.
    EXPECT_NEAR(K.data()[1 * 12 + 1], 12 * kE * kIz / (L * L * L), 1e-9);
}

TEST_F(MembStiffness, ZeroShearModulusOfTheMaterialArgumentKeepsTorsionFinite)
{
    CMemb m = MemberTo(100, 0, 0);
    CMate soft = *doc.GetMate(0);
    soft.m_dShearModulus = 0;
    Matrix12 K;
    m.GetStiffnessMatrix(doc, *doc.GetSect(0), soft, K, 0.0);
    EXPECT_NEAR(K.data()[3 * 12 + 3], 1e-5 * kIx / 100, 1e-15);
    // An explicit length replaces the member's.
    m.GetStiffnessMatrix(doc, *doc.GetSect(0), *doc.GetMate(0), K, 200.0);
    EXPECT_NEAR(K.data()[0], kE * kA / 200, 1e-9);
}

// ---- axes ----

TEST_F(MembStiffness, VerticalMemberAxes)
{
    const struct {
        double z;
        int angle;
        double y[3], zz[3];
    } cases[] = {
        {300, 0, {0, 1, 0}, {-1, 0, 0}},
        {-300, 0, {0, 1, 0}, {1, 0, 0}},
        {300, 9000, {-1, 0, 0}, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        CMemb m = MemberTo(0, 0, c.z);
        m.m_nAxisAngle = c.angle;
        EXPECT_TRUE(m.IsVertical(doc));
        Matrix3 R;
        m.GetDirectionCosines(doc, R);
        for (int r = 0; r < 3; ++r) {
            EXPECT_NEAR(R.data()[r * 3 + 1], c.y[r], 1e-12);
            EXPECT_NEAR(R.data()[r * 3 + 2], c.zz[r], 1e-12);
        }
        EXPECT_NEAR(R.data()[2 * 3 + 0], c.z > 0 ? 1 : -1, 1e-12);
    }
}

TEST_F(MembStiffness, HorizontalMemberAxesAndTheCodeAngle)
{
    CMemb m = MemberTo(0, 500, 0); // along +Y
    Matrix3 R;
    m.GetDirectionCosines(doc, R);
    // y = Z x x = (-1, 0, 0), z = x x y = (0, 0, 1).
    const double want[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(R.data()[k], want[k], 1e-12);
    m.m_nAxisAngle = 9000; // y turns onto z
    m.GetDirectionCosines(doc, R);
    const double turned[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    for (int k = 0; k < 9; ++k)
        EXPECT_NEAR(R.data()[k], turned[k], 1e-12);
}

TEST_F(MembStiffness, DofMapTakesTheLowerEndFirst)
{
    CMemb m = MemberTo(400, 300, 0);
    m.m_nAxisAngle = 2000;
    const int order[2] = {5, 2}; // node j comes first in the analysis
    Matrix12 T, Tf;
    int first = -1, second = -1;
    EXPECT_EQ(m.GetDofMap(doc, T, first, second, order), 1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 5);
    EXPECT_NEAR(T.data()[0], -0.8, 1e-12); // x axis from j to i
    EXPECT_NEAR(T.data()[12], -0.6, 1e-12);
    const int forward[2] = {1, 4};
    EXPECT_EQ(m.GetDofMap(doc, Tf, first, second, forward), 0);
    EXPECT_EQ(first, 1);
    EXPECT_NEAR(Tf.data()[0], 0.8, 1e-12);
    // Reversed with the negated angle: a half turn about z (x and y flip).
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(T.data()[r * 12 + 1], -Tf.data()[r * 12 + 1], 1e-12);
        EXPECT_NEAR(T.data()[r * 12 + 2], Tf.data()[r * 12 + 2], 1e-12);
    }
}

TEST_F(MembStiffness, AMemberTakenFromItsJEndGivesTheSameGlobalStiffness)
{
    CMemb m = MemberTo(250, 400, -300);
    m.m_nAxisAngle = 1234;
    std::copy("012", "012" + 4, m.m_szEndCodeI);
    std::copy("021", "021" + 4, m.m_szEndCodeJ);
    m.m_dEndSpring[5] = 4.0e6;
    ASSERT_TRUE(m.SetRigidZones(doc, 20, 35, 15, 10));
    m.m_fReleaseFactor[3] = 0.5f;
    doc.ShearDeformationMode() = 0;

    const int forward[2] = {0, 1}, backward[2] = {1, 0};
    Matrix12 T;
    int first = 0, second = 0;
    ASSERT_EQ(m.GetDofMap(doc, T, first, second, forward), 0);
    Mat K = Stiffness(m);
    TransformMatrix(K.data(), T.data(), 12);

    CMemb work(m);
    ASSERT_EQ(work.GetDofMap(doc, T, first, second, backward), 1);
    work.SwapEndData();
    Mat R = Stiffness(work);
    TransformMatrix(R.data(), T.data(), 12);
    // R orders node j first: swap the two blocks back.
    Mat swapped = Zero(12);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            At(swapped, 12, r, c) = At(R, 12, (r + 6) % 12, (c + 6) % 12);
    ExpectNear(swapped, K, 1e-10);
}
