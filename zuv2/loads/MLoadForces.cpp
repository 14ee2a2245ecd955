// The fixed-end forces and the section forces of a plane member load: the
// plane problems on the clear span between the rigid zones that both
// programs share.
#include "zuv2/loads/MLoad.h"

#include "zuv2/loads/MemberEndForces.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Node.h"
#include "zuv_common/loads/EndForceFormulas.h"
#include "zuv_common/loads/SectionForceFormulas.h"

#include <cmath>

namespace zuv2 {

using namespace memberload;

namespace {

// The clear span and the rigid zones of a member (cm).
SpanGeometry SpanOf(ModelContext& model, const CMemb& m)
{
    const double ri = m.rigidZone[0] / 100.0, rj = m.rigidZone[1] / 100.0;
    // Rigid zones are stored in hundredths of a cm: a 600 cm member with zones of 3000 and 2000
    // gives ri=30 and rj=20, so the clear span is 600 - 50 = 550 cm.
    return {m.GetLength(model) - (m.rigidZone[0] + m.rigidZone[1]) / 100.0, ri, rj};
}

} // namespace

bool CMLoad::GetDirectionFactors(ModelContext& model, const CMemb& member, double& a, double& t) const
{
    a = t = 0;
    const CNode* ni = model.PeekRecord<CNode>(member.nodeI);
    const CNode* nj = model.PeekRecord<CNode>(member.nodeJ);
    if (!ni || !nj)
        return false;
    // theta is the angle from node i to node j in the x-z plane. For a member that runs straight
    // up in z, theta is 90°, so global Z gives a = 1 and t = cos 90°. That is about 6e-17, which
    // the 1e-5 cutoff turns into 0.
    const double theta = std::atan2(static_cast<double>(nj->z) - ni->z, static_cast<double>(nj->x) - ni->x);
    switch (m_nDirection) {
    case kGlobalX:
        a = std::cos(theta);
        t = -std::sin(theta);
        break;
    case kGlobalZ:
        a = std::sin(theta);
        t = std::cos(theta);
        break;
    case kMemberX: a = 1; break;
    case kMemberZ: t = 1; break;
    default: return false;
    }
    if (std::fabs(a) < 1e-5)
        a = 0;
    if (std::fabs(t) < 1e-5)
        t = 0;
    return true;
}

bool CMLoad::ComputeCmq(ModelContext& model)
{
    // A chain load has member -1; its pieces carry the forces instead.
    if (m_nMember < 0)
        return false;
    const CMemb* memb = model.GetRecordWarnOnce<CMemb>(m_nMember);
    if (!memb)
        return false;
    if (m_nType == kDirect)
        return true;
    double a = 0, t = 0;
    if (!GetDirectionFactors(model, *memb, a, t))
        return false;
    // Concentrated moments act about the normal of the plane whatever the
    // direction: they are neither projected nor taken along the member.
    if (m_nType == kMoment) {
        a = 0;
        t = 1;
    }
    SpanEndForces span;
    RigidZoneForces rigid;
    if (!MemberLoadEndForces(m_dP, span, rigid, a, t, m_nType, SpanOf(model, *memb)))
        return false;
    // The two extra slots start at 0, and M0 goes into the last slot.
    m_Cmq = {span.Ni, span.Qi, span.Mi, span.Nj, span.Qj, span.Mj, 0, 0, span.M0};
    // The correction for pins acts on the clear-span forces before the moments are shifted to the
    // nodes. The rigid-zone terms are added only after both steps, so they are neither corrected
    // nor shifted.
    if (!HasRigidEnds(*memb))
        AdjustEndForcesForPins(model, *memb, m_Cmq);
    if (memb->rigidZone[0] != 0 || memb->rigidZone[1] != 0)
        ShiftEndMomentsToNodes(*memb, m_Cmq);
    m_Cmq[kNi] += rigid.Ni;
    m_Cmq[kQi] += rigid.Qi;
    m_Cmq[kCi] += rigid.Mi;
    m_Cmq[kNj] += rigid.Nj;
    m_Cmq[kQj] += rigid.Qj;
    m_Cmq[kCj] += rigid.Mj;
    return true;
}

bool CMLoad::AddSectionForces(ModelContext& model, double x, double f, SectionForces& out) const
{
    const CMemb* memb = model.GetRecordWarnOnce<CMemb>(m_nMember);
    if (!memb)
        return false;
    const SpanGeometry g = SpanOf(model, *memb);
    // Typed end forces run between their end values along the clear span. The mid-span moment Mo
    // is subtracted with its own course, so a direct load needs no direction factors.
    if (m_nType == kDirect) {
        const double l = g.Lt();
        const auto& q = m_Cmq;
        out.N += f * DirectEndForceCourse(q[kNi], q[kNj], x, l);
        out.Q += f * DirectEndForceCourse(q[kQi], q[kQj], x, l);
        out.M -= f * q[kMo] * MidSpanMomentCourse(x, l);
        return true;
    }
    double a = 0, t = 0;
    if (m_nType == kMoment) {
        // A concentrated moment takes the factor on t alone, whatever the direction, as in
        // ComputeCmq.
        t = f;
    } else {
        if (!GetDirectionFactors(model, *memb, a, t))
            return false;
        a *= f;
        t *= f;
    }
    PlaneSectionForces p;
    if (!CalcMemberLoadSectionForces(g, m_nType, m_dP, p, a, t, x))
        return false;
    out.N += p.N;
    out.Q += p.Q;
    out.M += p.M;
    return true;
}

} // namespace zuv2
