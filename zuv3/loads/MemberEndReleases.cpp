/*
 * Corrects a member's fixed-end force vector for its released ends. GetEndReleaseData gathers the
 * end codes, the clear spans of the two bending planes, the spring ratios and the shear parameters
 * from the member, its section and its material. ApplyEndReleases then moves the torque for a
 * torsion pin and hands each bending plane to ApplyPlaneEndRelease through ReleasePlane.
 * ShiftEndMomentsToNodes is a separate step that carries the end moments from the rigid-zone faces
 * to the nodes with the end shears.
 */
#include "zuv3/loads/MemberEndReleases.h"

#include "zuv3/model/Memb.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/loads/EndForceFormulas.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>

namespace {

// One bending plane of the member: P, Q the end moments, Qi, Qj the shears.
void ReleasePlane(char ci, char cj, double ki, double kj, double t, double L, double& P, double& Q, double& Qi,
                  double& Qj, double sign)
{
    // Any code other than rigid or pin leaves both flags false for that end, so its kappa is the
    // only end datum passed on.
    PlaneEndRelease r;
    r.rigidI = ci == CMemb::kEndRigid;
    r.rigidJ = cj == CMemb::kEndRigid;
    r.pinI = ci == CMemb::kEndPin;
    r.pinJ = cj == CMemb::kEndPin;
    r.kappaI = ki;
    r.kappaJ = kj;
    r.t = t;
    r.L = L;
    ApplyPlaneEndRelease(r, P, Q, Qi, Qj, sign);
}

} // namespace

void ApplyEndReleases(const EndReleaseData& r, MemberForceVector& q)
{
    if (r.codeI[CMemb::kSlotTorsion] == CMemb::kEndPin || r.codeJ[CMemb::kSlotTorsion] == CMemb::kEndPin) {
        // A torsion pin at either end puts the whole torque on end j: Ti 3 and Tj 5 become 0 and
        // 8.
        q[kCmqTj] = q[kCmqTi] + q[kCmqTj];
        q[kCmqTi] = 0;
    }
    // The about-y plane pairs My with the z shears and uses sign +1, and the about-z plane pairs
    // Mz with the y shears and uses -1, matching the opposite signs ShiftEndMomentsToNodes gives
    // the two planes.
    ReleasePlane(r.codeI[CMemb::kSlotAboutY], r.codeJ[CMemb::kSlotAboutY], r.kappaYi, r.kappaYj, r.ty, r.Ly, q[kCmqMyi],
                 q[kCmqMyj], q[kCmqQzi], q[kCmqQzj], +1);
    ReleasePlane(r.codeI[CMemb::kSlotAboutZ], r.codeJ[CMemb::kSlotAboutZ], r.kappaZi, r.kappaZj, r.tz, r.Lz, q[kCmqMzi],
                 q[kCmqMzj], q[kCmqQyi], q[kCmqQyj], -1);
}

EndReleaseData GetEndReleaseData(ModelContext& model, const CMemb& m, const CSect* section)
{
    EndReleaseData r;
    for (int k = 0; k < 3; ++k) {
        r.codeI[k] = m.m_szEndCodeI[k];
        r.codeJ[k] = m.m_szEndCodeJ[k];
    }
    const double Lt = m.GetLength(model);
    // Each clear span subtracts the plane's two rigid zones scaled by 1/100: zones of 2500 and
    // 3000 on a length of 600 leave 545.
    r.Ly = Lt - (m.m_nRigidZone[1] + m.m_nRigidZone[4]) / 100.0;
    r.Lz = Lt - (m.m_nRigidZone[2] + m.m_nRigidZone[5]) / 100.0;
    const CMate* mate = section ? section->GetMaterial(model) : nullptr;
    // Without a section or material the codes and spans are still filled, but the kappas and shear
    // parameters stay 0.
    if (!mate)
        return r;
    const double E = mate->m_dYoungModulus, G = mate->m_dShearModulus;
    const double Iy = section->m_dProp[kPropIy], Iz = section->m_dProp[kPropIz];
    const double Asy = section->m_dProp[kPropAsy], Asz = section->m_dProp[kPropAsz];
    const double* phi = m.m_dStiffnessFactor;
    // Spring ratio of a semi-rigid end; 0 for a pin (and unused for a rigid end).
    auto kappa = [](char code, double K, double L, double EI) {
        return code == CMemb::kEndRigid || code == CMemb::kEndPin ? 0.0 : EndSpringRatio(K, L, EI);
    };
    r.kappaYi = kappa(r.codeI[CMemb::kSlotAboutY], m.m_dEndSpring[1], r.Ly, E * Iy * phi[4]);
    r.kappaYj = kappa(r.codeJ[CMemb::kSlotAboutY], m.m_dEndSpring[4], r.Ly, E * Iy * phi[4]);
    r.kappaZi = kappa(r.codeI[CMemb::kSlotAboutZ], m.m_dEndSpring[2], r.Lz, E * Iz * phi[5]);
    r.kappaZj = kappa(r.codeJ[CMemb::kSlotAboutZ], m.m_dEndSpring[5], r.Lz, E * Iz * phi[5]);
    // With this shear-deformation option ty and tz stay 0.
    if (model.GetCalcOption(ModelContext::kShearDeformation) == 2)
        return r;
    // Bending about y pairs with the z shear area and bending about z with the y shear area, each
    // with its own stiffness factors.
    r.ty = EndReleaseShearParameter(E * Iy, G * Asz, r.Ly, phi[4], phi[2]);
    r.tz = EndReleaseShearParameter(E * Iz, G * Asy, r.Lz, phi[5], phi[1]);
    return r;
}

bool HasRigidEnds(const CMemb& member)
{
    const auto rigid = [](const char* code) {
        // All three slots (torsion and both bending planes) must be rigid at both ends.
        return std::all_of(code, code + 3, [](char c) { return c == CMemb::kEndRigid; });
    };
    return rigid(member.m_szEndCodeI) && rigid(member.m_szEndCodeJ);
}

void AdjustEndForcesForPins(ModelContext& model, const CMemb& member, const CSect* section, MemberForceVector& q)
{
    ApplyEndReleases(GetEndReleaseData(model, member, section), q);
}

void ShiftEndMomentsToNodes(const CMemb& member, MemberForceVector& q)
{
    const int32_t* rz = member.m_nRigidZone;
    // Node moment is the face moment plus shear times rigid-zone length: Qzi 10 with rz[1] 2000
    // lowers Myi by 200.
    q[kCmqMyi] -= q[kCmqQzi] * (rz[1] / 100.0);
    q[kCmqMzi] += q[kCmqQyi] * (rz[2] / 100.0);
    q[kCmqMyj] += q[kCmqQzj] * (rz[4] / 100.0);
    q[kCmqMzj] -= q[kCmqQyj] * (rz[5] / 100.0);
}
