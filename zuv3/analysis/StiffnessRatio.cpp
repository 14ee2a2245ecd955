// The stiffness ratio and eccentricity list: per storey, and per rigid
// floor, the centre of gravity from the axial forces of a vertical load case,
// the lateral stiffness of the columns, braces, walls and springs from the
// shears and drifts of two seismic load cases, the centre of rigidity, the
// elastic radii, the eccentricity ratios Re and the stiffness ratios Rs with
// their factors.
//
// Forces are those of the output load cases, in the current unit system;
// the springs' stiffness is converted to it as well. A value whose formula
// divides by 0 (no vertical force, no lateral stiffness in a direction, an
// element without drift, a storey without columns) is shown as "--" and an
// element's stiffness that cannot be formed adds nothing to the sums. A drift
// or shear that is 0 but for rounding counts as 0.
#include "framework/base/TextUtil.h"
#include "zuv_common/text/ShownNumber.h"
#include "zuv3/analysis/ReportHelpers.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/messages/WarningOnceScope.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_common/units/Units.h"
#include "zuv3/resources/strings/SeismicIds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

constexpr const wchar_t* kStoreyHeading =
    L"      i-           X         Y          NL       h         Qx       δx        Dx        Qy       δy        Dy  \r\n";
constexpr const wchar_t* kFloorHeading =
    L"      i-           X         Y          NL       h         Qx       δx         Dx       Qy       δy        Dy  \r\n";
constexpr const wchar_t* kLengthUnits = L"                  (cm)      (cm)      (cm)      (cm)                    \r\n";

// A value of the list; not ok when its formula divides by 0.
struct Value {
    double v = 0;
    bool ok = false;
};
Value Of(double v)
{
    return {v, std::isfinite(v)};
}
Value Divide(double a, double b)
{
    return b != 0.0 ? Of(a / b) : Value{};
}
// The value in its format, or "--" at the right of its field.
CString Field(const wchar_t* format, int width, Value x)
{
    if (x.ok)
        return CString::Formatted(format, x.v);
    return CString(L' ', width - 2) + L"--";
}
CString F92(Value x)
{
    return Field(L"%9.2f", 9, x);
}
CString F93(Value x)
{
    return Field(L"%9.3f", 9, x);
}
CString F90(Value x)
{
    return Field(L"%9.0f", 9, x);
}

// A drift or shear of a case smaller than this fraction of the case's largest
// translation or end force counts as 0. Where the exact value is 0 (the Y
// drifts of a symmetric frame loaded along X) the solution leaves rounding
// residues near 1e-15 of its largest values, whose quotients are random;
// the drift of a real load share, even a small one, lies orders above.
constexpr double kRoundingFraction = 1e-9;

double ZeroWithin(double v, double tolerance)
{
    return std::fabs(v) <= tolerance ? 0.0 : v;
}

// Factor of the eccentricity ratio.
double EccentricityFactor(double R)
{
    if (R <= 0.15)
        return 1.0;
    if (R < 0.3)
        return 1.0 + 0.5 * (R - 0.15) / 0.15;
    return 1.5;
}
// Factor of the stiffness ratio.
double StiffnessFactor(double Rs)
{
    return Rs >= 0.6 ? 1.0 : 2.0 - Rs / 0.6;
}

// The sums of one storey or floor.
struct Sums {
    double NL = 0, NLx = 0, NLy = 0;
    double Dx = 0, Dxy = 0, Dxy2 = 0; // sum Dx, sum Dx y, sum Dx y^2
    double Dy = 0, Dyx = 0, Dyx2 = 0;
    int nDx = 0, nDy = 0;             // elements with a stiffness in X, in Y
    double hx = 0, hy = 0;            // sum h / delta of the columns
    int ncx = 0, ncy = 0;             // columns with a drift in X, in Y
    void AddX(double D, double y)
    {
        Dx += D;
        Dxy += D * y;
        Dxy2 += D * y * y;
        ++nDx;
    }
    void AddY(double D, double x)
    {
        Dy += D;
        Dyx += D * x;
        Dyx2 += D * x * x;
        ++nDy;
    }
};

// The results of one storey or floor.
struct Results {
    Sums s;
    Value Gx, Gy, Lx, Ly, ex, ey, rex, rey, Rex, Rey, Fex, Fey, rsx, rsy;
    Value Rsx, Rsy, Fsx, Fsy, rsax, rsay;
};

Results Evaluate(const Sums& s)
{
    Results r;
    r.s = s;
    r.Gx = Divide(s.NLx, s.NL);
    r.Gy = Divide(s.NLy, s.NL);
    r.Lx = Divide(s.Dyx, s.Dy);
    r.Ly = Divide(s.Dxy, s.Dx);
    // KR = sum Dx (y - Ly)^2 + sum Dy (x - Lx)^2; a direction without
    // stiffness adds nothing.
    Value partX = s.nDx == 0 ? Of(0) : r.Ly.ok ? Of(s.Dxy2 - 2 * r.Ly.v * s.Dxy + r.Ly.v * r.Ly.v * s.Dx) : Value{};
    Value partY = s.nDy == 0 ? Of(0) : r.Lx.ok ? Of(s.Dyx2 - 2 * r.Lx.v * s.Dyx + r.Lx.v * r.Lx.v * s.Dy) : Value{};
    if (partX.ok && partY.ok) {
        const double KR = partX.v + partY.v;
        const Value qx = Divide(KR, s.Dx), qy = Divide(KR, s.Dy);
        if (qx.ok && qx.v >= 0)
            r.rex = Of(std::sqrt(qx.v));
        if (qy.ok && qy.v >= 0)
            r.rey = Of(std::sqrt(qy.v));
    }
    if (r.Gy.ok && r.Ly.ok)
        r.ey = Of(std::fabs(r.Gy.v - r.Ly.v));
    if (r.Gx.ok && r.Lx.ok)
        r.ex = Of(std::fabs(r.Gx.v - r.Lx.v));
    if (r.ey.ok && r.rex.ok)
        r.Rex = Divide(r.ey.v, r.rex.v);
    if (r.ex.ok && r.rey.ok)
        r.Rey = Divide(r.ex.v, r.rey.v);
    if (r.Rex.ok)
        r.Fex = Of(EccentricityFactor(r.Rex.v));
    if (r.Rey.ok)
        r.Fey = Of(EccentricityFactor(r.Rey.v));
    if (s.ncx > 0)
        r.rsx = Of(s.hx / s.ncx);
    if (s.ncy > 0)
        r.rsy = Of(s.hy / s.ncy);
    return r;
}

// The stiffness ratios of storeys or floors against their mean.
void EvaluateStiffnessRatios(std::vector<Results>& all)
{
    double tx = 0, ty = 0;
    int nx = 0, ny = 0;
    for (const Results& r : all) {
        if (r.rsx.ok)
            tx += r.rsx.v, ++nx;
        if (r.rsy.ok)
            ty += r.rsy.v, ++ny;
    }
    const Value ax = nx > 0 ? Of(tx / nx) : Value{}, ay = ny > 0 ? Of(ty / ny) : Value{};
    for (Results& r : all) {
        r.rsax = ax;
        r.rsay = ay;
        if (r.rsx.ok && ax.ok)
            r.Rsx = Divide(r.rsx.v, ax.v);
        if (r.rsy.ok && ay.ok)
            r.Rsy = Divide(r.rsy.v, ay.v);
        if (r.Rsx.ok)
            r.Fsx = Of(StiffnessFactor(r.Rsx.v));
        if (r.Rsy.ok)
            r.Fsy = Of(StiffnessFactor(r.Rsy.v));
    }
}

// Which elements belong to a storey or floor: a member or spring whose
// (upper) node is in, a wall whose top corner 2 is in (and corner 3 too for
// a floor).
struct Membership {
    std::function<bool(int node)> in;
    bool bothTopCorners = false;
};

class EccentricityList {
public:
    EccentricityList(CZUV3Doc& doc, CString& text, int V, int X, int Y)
        : m_doc(doc), m_text(text), m_V(doc.GetComb(V)), m_X(doc.GetComb(X)), m_Y(doc.GetComb(Y))
    {
        m_force = GetUnitLabel(UnitSystem::Force);
        if (m_force.IsEmpty())
            m_force = L"kN";
        m_forceFactor = UnitSystem::Factor(UnitSystem::Force);
        if (HasCases()) {
            m_zero[0] = RoundingScale(*m_X);
            m_zero[1] = RoundingScale(*m_Y);
        }
    }

    bool HasCases() const { return m_V && m_X && m_Y; }

    // The unit lines of the element rows and of the centre table.
    CString ElementUnits() const
    {
        return CString::Formatted(L"        j         (cm)      (cm)       (%s)     (cm)      (%s)      (cm)     (%s/cm)    (%s)      "
                                  L"(cm)    (%s/cm)\r\n",
                                  m_force, m_force, m_force, m_force, m_force);
    }
    CString CentreUnits() const
    {
        return CString::Formatted(L"                    (%s･cm)        (%s･cm)       (%s)     (cm)      (cm)\r\n", m_force,
                                  m_force, m_force);
    }

    // The rows of the elements that belong, and their results.
    Results Block(const Membership& member)
    {
        Sums s;
        Members(member, s);
        Walls(member, s);
        Springs(member, s);
        return Evaluate(s);
    }

private:
    struct Drift {
        Value D;
        double Q = 0, delta = 0;
    };
    // The sizes of a case at and below which a drift (cm) and a shear are
    // taken as 0.
    struct Tolerance {
        double drift = 0, force = 0;
    };
    // From the largest node translation and the largest end force (N, Qy,
    // Qz at either end) of any member or effective wall of the case.
    Tolerance RoundingScale(const CComb& c)
    {
        double drift = 0, force = 0;
        m_doc.ForEachRecord<CNode>([&](CNode&, int index) {
            double u[6];
            c.GetNodeDisp(m_doc, index, u);
            for (int k = 0; k < 3; ++k)
                drift = std::max(drift, std::fabs(u[k]));
        });
        auto forces = [&force](const MemberForceVector& f) {
            for (int k : {0, 1, 2, 6, 7, 8})
                force = std::max(force, std::fabs(f[size_t(k)]));
        };
        MemberForceVector f{};
        m_doc.ForEachRecord<CMemb>([&](CMemb&, int index) {
            c.GetMembStrs(m_doc, index, f);
            forces(f);
        });
        int position = 0;
        m_doc.ForEachRecord<CWall>([&](CWall& wall, int) {
            if (!wall.IsEffective())
                return;
            c.GetWallStrs(m_doc, position++, f);
            forces(f);
        });
        return {kRoundingFraction * drift, kRoundingFraction * force};
    }
    CNode* Node(int i) { return m_doc.PeekRecord<CNode>(i); }
    static double Height(const CNode& n) { return units::FromHundredths(n.m_nZ + n.m_nFloorHeight); }
    static int Level(const CNode& n) { return n.m_byFrame[2]; }
    // g = T f: the end forces of a case in global axes.
    static void Global(const Matrix12& T, const MemberForceVector& f, double* g) { MultiplyMatrix12(T.data(), f.data(), g); }

    // Adds the element's stiffness in one direction (0 X, 1 Y) at x, y.
    static void AddStiffness(Sums& s, int dir, const Drift& d, double x, double y)
    {
        if (!d.D.ok)
            return;
        if (dir == 0)
            s.AddX(d.D.v, y);
        else
            s.AddY(d.D.v, x);
    }

    void Row(const CString& name, double x, double y, double NL, double h, const Drift& dx, const Drift& dy)
    {
        m_text.AppendFormat(L"  %s %9.2f %9.2f %9.2f %9.2f %9.2f %9.4f %s %9.2f %9.4f %s\r\n", name, x, y, NL, h, dx.Q,
                            dx.delta, F92(dx.D), dy.Q, dy.delta, F92(dy.D));
    }

    // One vertical element: its axial force under V and its shear, drift and
    // drift stiffness under X and Y, added to the sums, and its row. forces
    // gives the element's end forces of a case (turned to global axes by T,
    // the upper end's at slot up), drift its drift in a direction.
    template <class Forces, class DriftOf>
    void Element(Sums& s, const CString& name, const Matrix12& T, int up, double x, double y, double h, bool column,
                 Forces&& forces, DriftOf&& drift)
    {
        double g[12];
        MemberForceVector f{};
        forces(*m_V, f);
        Global(T, f, g);
        const double NL = -g[up + 2];
        s.NL += NL;
        s.NLx += NL * x;
        s.NLy += NL * y;
        Drift d[2];
        const CComb* cases[2] = {m_X, m_Y};
        for (int dir = 0; dir < 2; ++dir) {
            forces(*cases[dir], f);
            Global(T, f, g);
            d[dir].delta = ZeroWithin(drift(*cases[dir], dir), m_zero[dir].drift);
            d[dir].Q = ZeroWithin(g[up + dir], m_zero[dir].force);
            d[dir].D = Divide(d[dir].Q, d[dir].delta);
            AddStiffness(s, dir, d[dir], x, y);
            const Value r = Divide(h, d[dir].delta);
            if (column && r.ok) {
                (dir == 0 ? s.hx : s.hy) += r.v;
                ++(dir == 0 ? s.ncx : s.ncy);
            }
        }
        Row(name, x, y, NL, h, d[0], d[1]);
    }

    void Members(const Membership& member, Sums& s)
    {
        m_doc.ForEachRecord<CMemb>([&](CMemb& m, int index) {
            const CSect* section = m.GetSectionOf(m_doc);
            CNode* ni = Node(m.m_nNodeI);
            CNode* nj = Node(m.m_nNodeJ);
            if (!section || !ni || !nj || (section->m_byMemberKind != CSect::kColumn &&
                                           section->m_byMemberKind != CSect::kBrace))
                return;
            if (Level(*ni) == Level(*nj) || !member.in(Level(*ni) > Level(*nj) ? m.m_nNodeI : m.m_nNodeJ))
                return;
            const double h = Height(*nj) - Height(*ni);
            if (h == 0.0)
                return;
            const bool iUpper = h < 0;
            const CNode& lower = iUpper ? *nj : *ni;
            Matrix12 T;
            m.GetTransformMatrix(m_doc, T);
            Element(
                s, CString::Formatted(L"%5i-%-5i", ShownNumber(m.m_nNodeI), ShownNumber(m.m_nNodeJ)), T, iUpper ? 0 : 6,
                units::FromHundredths(lower.m_nX), units::FromHundredths(lower.m_nY), std::fabs(h),
                section->m_byMemberKind == CSect::kColumn,
                [&](const CComb& c, MemberForceVector& f) { c.GetMembStrs(m_doc, index, f); },
                [&](const CComb& c, int dir) {
                    double ui[6], uj[6];
                    c.GetNodeDisp(m_doc, m.m_nNodeI, ui);
                    c.GetNodeDisp(m_doc, m.m_nNodeJ, uj);
                    return iUpper ? ui[dir] - uj[dir] : uj[dir] - ui[dir];
                });
        });
    }

    void Walls(const Membership& member, Sums& s)
    {
        int position = -1;
        m_doc.ForEachRecord<CWall>([&](CWall& wall, int) {
            if (!wall.IsEffective())
                return;
            ++position;
            const CNode* c[4];
            for (int k = 0; k < 4; ++k)
                if (!(c[k] = Node(wall.m_nCorner[k])))
                    return;
            if (!member.in(wall.m_nCorner[2]) || (member.bothTopCorners && !member.in(wall.m_nCorner[3])))
                return;
            const double h = ((c[2]->m_nZ - c[0]->m_nZ) + (c[3]->m_nZ - c[1]->m_nZ)) / 200.0 +
                             ((c[2]->m_nFloorHeight + c[3]->m_nFloorHeight) -
                              (c[0]->m_nFloorHeight + c[1]->m_nFloorHeight)) /
                                 200.0;
            Matrix12 T;
            wall.GetTransformMatrix(m_doc, T);
            // End j of the wall's forces is its top.
            Element(
                s, PadToWidth(wall.GetName(), 11), T, 6, (c[2]->m_nX + c[3]->m_nX) / 200.0,
                (c[2]->m_nY + c[3]->m_nY) / 200.0, h, false,
                [&](const CComb& cs, MemberForceVector& f) { cs.GetWallStrs(m_doc, position, f); },
                [&](const CComb& cs, int dir) {
                    double u[4][6];
                    for (int k = 0; k < 4; ++k)
                        cs.GetNodeDisp(m_doc, wall.m_nCorner[k], u[k]);
                    return (u[2][dir] + u[3][dir]) / 2 - (u[0][dir] + u[1][dir]) / 2;
                });
        });
    }

    void Springs(const Membership& member, Sums& s)
    {
        m_doc.ForEachRecord<CSprg>([&](CSprg& spring, int index) {
            const CNode* node = Node(spring.m_nNode);
            if (!node || !member.in(spring.m_nNode))
                return;
            const double x = units::FromHundredths(node->m_nX), y = units::FromHundredths(node->m_nY);
            // Stored in kN/cm; the drift stiffness D is in force of the unit system per cm.
            const double kx = spring.m_dSpringConstant[0] / m_forceFactor;
            const double ky = spring.m_dSpringConstant[1] / m_forceFactor;
            if (kx != 0.0)
                s.AddX(kx, y);
            if (ky != 0.0)
                s.AddY(ky, x);
            m_text.AppendFormat(L"  %5i(SPG)  %9.2f %9.2f                                         %9.2f                "
                                L"     %9.2f\r\n",
                                index + 1, x, y, kx, ky);
        });
    }

    CZUV3Doc& m_doc;
    CString& m_text;
    const CComb* m_V;
    const CComb* m_X;
    const CComb* m_Y;
    CString m_force;
    double m_forceFactor = 1.0;
    Tolerance m_zero[2]; // of cases X and Y
};

} // namespace

void CZUV3Doc::WriteStoreyEccentricity(CString& text, int V, int X, int Y)
{
    CWarningOnceScope warnings;
    // Heading with the three load cases.
    text += LoadListItem(strid::kCaseHeader, 0);
    text.AppendFormat(LoadListItem(strid::kCaseHeader, 1), GetOutputLoadName(V));
    text.AppendFormat(LoadListItem(strid::kCaseHeader, 2), GetOutputLoadName(X));
    text.AppendFormat(LoadListItem(strid::kCaseHeader, 3), GetOutputLoadName(Y));
    EccentricityList list(*this, text, V, X, Y);
    // Storey k holds the elements whose upper end is at level k + 1.
    int M = 0;
    ForEachRecord<CNode>([&](CNode& node, int) { M = std::max(M, int(node.m_byFrame[2])); });
    if (!list.HasCases() || M <= 1) {
        text += LoadListItem(strid::kCaseHeader, 4);
        return;
    }
    // Elements and results of every storey.
    std::vector<Results> storeys;
    for (int k = 1; k <= M - 1; ++k) {
        text.AppendFormat(L" No.%-2i\r\n", k);
        text += kStoreyHeading + list.ElementUnits();
        Membership in;
        in.in = [this, k](int node) {
            const CNode* n = PeekRecord<CNode>(node);
            return n && n->m_byFrame[2] == k + 1;
        };
        storeys.push_back(list.Block(in));
    }
    EvaluateStiffnessRatios(storeys);
    // Centre table, storeys from the top down.
    text += L"\r\n" + LoadListItem(strid::kCentreTable, 0) + LoadListItem(strid::kCentreTable, 1) +
        LoadListItem(strid::kCentreTable, 2) + list.CentreUnits();
    for (int k = M - 1; k >= 1; --k) {
        const Results& r = storeys[size_t(k - 1)];
        text.AppendFormat(L"        %i    %14.0f %14.0f %10.0f %s %s\r\n", k, r.s.NLx, r.s.NLy, r.s.NL, F92(r.Gx),
                          F92(r.Gy));
    }
    text += L"\r\n" + LoadListItem(strid::kStiffnessRatioTable, 0);
    for (int dir = 0; dir < 2; ++dir) {
        text += LoadListItem(strid::kStiffnessRatioTable, 1 + 2 * dir) +
            LoadListItem(strid::kStiffnessRatioTable, 2 + 2 * dir);
        for (int k = M - 1; k >= 1; --k) {
            const Results& r = storeys[size_t(k - 1)];
            text.AppendFormat(L"        %i          --        --   %s %s %s %s\r\n", k, F90(dir ? r.rsy : r.rsx),
                              F90(dir ? r.rsay : r.rsax), F93(dir ? r.Rsy : r.Rsx), F93(dir ? r.Fsy : r.Fsx));
        }
    }
    text += L"\r\n" + LoadListItem(strid::kEccentricityTable, 0);
    for (int dir = 0; dir < 2; ++dir) {
        text += LoadListItem(strid::kEccentricityTable, 1 + 2 * dir) +
            LoadListItem(strid::kEccentricityTable, 2 + 2 * dir) + kLengthUnits;
        for (int k = M - 1; k >= 1; --k) {
            const Results& r = storeys[size_t(k - 1)];
            if (dir == 0)
                text.AppendFormat(L"        %i     %s %s %s %s %s %s\r\n", k, F92(r.Gy), F92(r.Ly), F92(r.ey),
                                  F92(r.rex), F93(r.Rex), F93(r.Fex));
            else
                text.AppendFormat(L"        %i     %s %s %s %s %s %s\r\n", k, F92(r.Gx), F92(r.Lx), F92(r.ex),
                                  F92(r.rey), F93(r.Rey), F93(r.Fey));
        }
    }
    text += L"\r\n";
}

void CZUV3Doc::WriteFloorEccentricity(CString& text, int V, int X, int Y)
{
    CWarningOnceScope warnings;
    text += L"\r\n" + LoadResString(strid::kRatiosPerRigidFloor);
    EccentricityList list(*this, text, V, X, Y);
    if (!list.HasCases())
        return;
    // The rigid floors, each with the elements whose upper end is one of its nodes.
    struct Floor {
        CString name;
        int z;
        Results r;
    };
    std::vector<Floor> floors;
    ForEachRecord<CGroup>([&](CGroup& g, int index) {
        if (!g.IsRigidFloor())
            return;
        text.AppendFormat(L"\r\n No.%-2i:Z%i / %s\r\n", index + 1, g.m_nStoreyNumber - 1, PadToWidth(g.GetName(), 11));
        text += kFloorHeading + list.ElementUnits();
        Membership in;
        in.in = [&g](int node) {
            return std::find(g.m_Nodes.begin(), g.m_Nodes.end(), static_cast<unsigned>(node)) != g.m_Nodes.end();
        };
        in.bothTopCorners = true;
        floors.push_back({CenterToWidth(g.GetName(), 11), g.m_nStoreyNumber - 1, list.Block(in)});
    });
    std::vector<Results> results;
    for (const Floor& f : floors)
        results.push_back(f.r);
    EvaluateStiffnessRatios(results);
    for (size_t i = 0; i < floors.size(); ++i)
        floors[i].r = results[i];

    text += L"\r\n" + LoadListItem(strid::kCentreTable, 1) + LoadListItem(strid::kCentreTable, 2) + list.CentreUnits();
    for (const Floor& f : floors)
        text.AppendFormat(L"%s %i %14.0f %14.0f %10.0f %s %s\r\n", f.name, f.z, f.r.s.NLx, f.r.s.NLy, f.r.s.NL,
                          F92(f.r.Gx), F92(f.r.Gy));
    text += L"\r\n" + LoadListItem(strid::kStiffnessRatioTable, 0);
    for (int dir = 0; dir < 2; ++dir) {
        text += LoadListItem(strid::kStiffnessRatioTable, 1 + 2 * dir) +
            LoadListItem(strid::kStiffnessRatioTable, 2 + 2 * dir);
        for (const Floor& f : floors) {
            const Results& r = f.r;
            text.AppendFormat(L"%s %i       --        --   %s %s %s %s\r\n", f.name, f.z, F90(dir ? r.rsy : r.rsx),
                              F90(dir ? r.rsay : r.rsax), F93(dir ? r.Rsy : r.Rsx), F93(dir ? r.Fsy : r.Fsx));
        }
    }
    text += L"\r\n" + LoadListItem(strid::kEccentricityTable, 0);
    for (int dir = 0; dir < 2; ++dir) {
        text +=
            LoadListItem(strid::kEccentricityTable, 1 + 2 * dir) + LoadListItem(strid::kEccentricityTable, 2 + 2 * dir);
        for (const Floor& f : floors) {
            const Results& r = f.r;
            if (dir == 0)
                text.AppendFormat(L"%s %i  %s %s %s %s %s %s\r\n", f.name, f.z, F92(r.Gy), F92(r.Ly), F92(r.ey),
                                  F92(r.rex), F93(r.Rex), F93(r.Fex));
            else
                text.AppendFormat(L"%s  %i %s %s %s %s %s %s\r\n", f.name, f.z, F92(r.Gx), F92(r.Lx), F92(r.ex),
                                  F92(r.rey), F93(r.Rey), F93(r.Fey));
        }
    }
    text += L"\r\n";
}
