// The fixed-end forces and the section forces of a member load: the load is
// split into its components along the member axes and each component solved
// as a plane problem on the clear span of its bending plane.
#include "zuv3/loads/MLoad.h"

#include "zuv3/model/ModelContext.h"
#include "zuv3/loads/MemberEndReleases.h"
#include "zuv_common/loads/EndForceFormulas.h"
#include "zuv3/loads/LoadLookups.h"
#include "zuv_common/loads/SectionForceFormulas.h"
#include "zuv3/model/Memb.h"
#include "zuv_common/units/Units.h"

#include <cmath>

namespace {

// Rigid zones of a member in cm: about y (loads along z), about z (loads
// along y), and their means for loads along the member.
struct RigidZones {
    double yi, yj, zi, zj, xi, xj;
    explicit RigidZones(const CMemb& m)
        : yi(units::FromHundredths(m.m_nRigidZone[1])), yj(units::FromHundredths(m.m_nRigidZone[4])),
          zi(units::FromHundredths(m.m_nRigidZone[2])), zj(units::FromHundredths(m.m_nRigidZone[5])), xi((yi + zi) / 2),
          xj((yj + zj) / 2)
    {
    }
    bool Any() const { return xi != 0 || yi != 0 || zi != 0 || xj != 0 || yj != 0 || zj != 0; }
};

// The components U, S, V of the load direction along member x, y, z; false
// for a direction code outside 0..6.
bool DirectionComponents(ModelContext& model, const CMLoad& load, const CMemb& m, double& U, double& S, double& V)
{
    U = S = V = 0;
    const int d = load.m_nDirection;
    if (d < 0 || d > 6)
        return false;
    if (d >= 3 && d <= 5) {
        U = d == 3;
        S = d == 4;
        V = d == 5;
        return true;
    }
    Matrix12 T;
    m.GetTransformMatrix(model, T);
    // Row k of the upper-left block: global axis k in member axes.
    auto B = [&T](int r, int c) { return T(r, c); };
    if (d <= 2) {
        U = B(d, 0);
        S = B(d, 1);
        V = B(d, 2);
        return true;
    }
    const double* v = load.m_dVector;
    U = v[0] * B(0, 0) + v[1] * B(1, 0) + v[2] * B(2, 0);
    S = v[0] * B(0, 1) + v[1] * B(1, 1) + v[2] * B(2, 1);
    V = v[0] * B(0, 2) + v[1] * B(1, 2) + v[2] * B(2, 2);
    return true;
}

// Writes one pass's records into the slots of the output and rigid vectors.
void Assign(MemberForceVector& out, MemberForceVector& rigid, const SpanEndForces& sp, const RigidZoneForces& rz,
            std::initializer_list<std::pair<int, int>> map)
{
    // Source codes: 0 Ni, 1 Qi, 2 Mi, 3 Nj, 4 Qj, 5 Mj, 6 M0; negative codes
    // (-1 - code) take the negated value.
    for (auto [code, slot] : map) {
        const bool neg = code < 0;
        const int c = neg ? -1 - code : code;
        const double spanValues[7] = {sp.Ni, sp.Qi, sp.Mi, sp.Nj, sp.Qj, sp.Mj, sp.M0};
        const double rigidValues[7] = {rz.Ni, rz.Qi, rz.Mi, rz.Nj, rz.Qj, rz.Mj, 0.0};
        const double sign = neg ? -1.0 : 1.0;
        out[static_cast<size_t>(slot)] = sign * spanValues[c];
        rigid[static_cast<size_t>(slot)] = sign * rigidValues[c];
    }
}

enum Code : int { Ni = 0, Qi, Mi, Nj, Qj, Mj, M0 };
constexpr int Neg(int code) { return -1 - code; }

} // namespace

int CMLoad::ComputeCmq(ModelContext& model, MemberForceVector& cmq)
{
    if (m_nMember == -1)
        return 0;
    CMemb* memb = GetRecordWarnOnce<CMemb>(model, m_nMember);
    if (!memb)
        return 0;
    if (m_nType == kDirect) {
        cmq = m_Cmq;
        return 1;
    }
    cmq.fill(0);
    MemberForceVector rigid{};
    const double Lt = memb->GetLength(model);
    const RigidZones r(*memb);
    double U, S, V;
    DirectionComponents(model, *this, *memb, U, S, V);
    const bool moment = m_nType == kMoment;
    // One plane pass: the load's component with its factors on a span,
    // written into the slots of its plane.
    auto pass = [&](double a, double b, const SpanGeometry& g, std::initializer_list<std::pair<int, int>> map) {
        SpanEndForces sp;
        RigidZoneForces rz;
        if (!MemberLoadEndForces(m_dP, sp, rz, a, b, m_nType, g))
            return false;
        Assign(cmq, rigid, sp, rz, map);
        return true;
    };
    const SpanGeometry alongX{Lt - r.xi - r.xj, r.xi, r.xj};
    const SpanGeometry aboutY{Lt - r.yi - r.yj, r.yi, r.yj};
    const SpanGeometry aboutZ{Lt - r.zi - r.zj, r.zi, r.zj};
    if (U != 0 && !(moment ? pass(U, 0, alongX, {{Ni, 3}, {Nj, 9}}) : pass(U, 0, alongX, {{Ni, 0}, {Nj, 6}})))
        return 0;
    // A couple about member y bends about y: its span lies between the rigid
    // zones of that plane, over which its end moments are shifted (and the
    // same for a couple about z).
    if (S != 0 && !(moment ? pass(0, S, aboutY, {{Neg(Qi), 2}, {Mi, 4}, {Neg(Qj), 8}, {Mj, 10}, {M0, 16}})
                           : pass(0, S, aboutZ, {{Qi, 1}, {Mi, 5}, {Qj, 7}, {Mj, 11}, {M0, 17}})))
        return 0;
    if (V != 0 && !(moment ? pass(0, V, aboutZ, {{Qi, 1}, {Mi, 5}, {Qj, 7}, {Mj, 11}, {M0, 17}})
                           : pass(0, V, aboutY, {{Qi, 2}, {Neg(Mi), 4}, {Qj, 8}, {Neg(Mj), 10}, {Neg(M0), 16}})))
        return 0;
    m_Cmq = cmq;
    if (!HasRigidEnds(*memb))
        AdjustEndForcesForPins(model, *memb, model.GetSect(memb->m_nSection), m_Cmq);
    if (r.Any())
        ShiftCmqToNodes(*memb);
    for (size_t k = 0; k < m_Cmq.size(); ++k)
        m_Cmq[k] += rigid[k];
    cmq = m_Cmq;
    return 1;
}

void CMLoad::ShiftCmqToNodes(const CMemb& member)
{
    ShiftEndMomentsToNodes(member, m_Cmq);
}

int CMLoad::ComputeEndShears(double span, double& qi, double& qj) const
{
    if (m_nType == kDirect)
        return 0;
    SpanEndForces sp;
    RigidZoneForces rz;
    if (!MemberLoadEndForces(m_dP, sp, rz, 0, 1, m_nType, {span, 0, 0}))
        return 0;
    qi = sp.Qi;
    qj = sp.Qj;
    return 1;
}

int CMLoad::AddSectionForces(ModelContext& model, double x, double f, SectionForces& out) const
{
    CMemb* memb = GetRecordWarnOnce<CMemb>(model, m_nMember);
    if (!memb)
        return 0;
    const double Lt = memb->GetLength(model);
    if (m_nType == kDirect) {
        const auto& q = m_Cmq;
        auto linear = [&](int i, int j) {
            return f * DirectEndForceCourse(q[static_cast<size_t>(i)], q[static_cast<size_t>(j)], x, Lt);
        };
        out.N += linear(0, 6);
        out.Qy += linear(1, 7);
        out.Qz += linear(2, 8);
        out.T += linear(3, 9);
        const double shape = MidSpanMomentCourse(x, Lt);
        out.My += f * q[kCmqMyc] * shape;
        out.Mz -= f * q[kCmqMzc] * shape;
        return 1;
    }
    const RigidZones r(*memb);
    double U, S, V;
    DirectionComponents(model, *this, *memb, U, S, V);
    // Components too small to matter add nothing here.
    for (double* c : {&U, &S, &V})
        if (std::fabs(*c) < 1e-5)
            *c = 0;
    const bool moment = m_nType == kMoment;
    if (U != 0) {
        PlaneSectionForces p;
        if (!CalcMemberLoadSectionForces({Lt - r.xi - r.xj, r.xi, r.xj}, m_nType, m_dP, p, U * f, 0, x))
            return 0;
        if (moment)
            out.T -= p.N;
        else
            out.N += p.N;
    }
    if (S != 0) {
        PlaneSectionForces p;
        if (!CalcMemberLoadSectionForces({Lt - r.zi - r.zj, r.zi, r.zj}, m_nType, m_dP, p, 0, S * f, x))
            return 0;
        if (moment) {
            out.Qz -= p.Q;
            out.My -= p.M;
        } else {
            out.Qy += p.Q;
            out.Mz += p.M;
        }
    }
    if (V != 0) {
        PlaneSectionForces p;
        if (!CalcMemberLoadSectionForces({Lt - r.yi - r.yj, r.yi, r.yj}, m_nType, m_dP, p, 0, V * f, x))
            return 0;
        if (moment) {
            out.Qy += p.Q;
            out.Mz += p.M;
        } else {
            out.Qz += p.Q;
            out.My += p.M;
        }
    }
    return 1;
}
