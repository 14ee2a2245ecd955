#include "zuv3/model/Strs.h"

#include "zuv3/model/ResultRecords.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/model/Wall.h"

#include <algorithm>
#include <cstdint>

IMPLEMENT_SERIAL(CStrs, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

// One bending plane of a member for the rotations at its ends.
struct BendingPlane {
    double thetaI = 0, thetaJ = 0; // node rotations in member axes
    double rho = 0;                // chord rotation between the faces
    double length = 0;             // clear length between the rigid zones, cm
    double I = 0;                  // second moment with its stiffness factor
    double iFactor = 1;            // the stiffness factor of I
    double shearProduct = 1;       // shear-area stiffness factor x restraint factor
    double S = 0;                  // 6 E I / (G As), 0 with shear deformation ignored
    char codeI = '0', codeJ = '0'; // '0' rigid, '1' pin, '2' spring
    double springI = 0, springJ = 0;
    double factorI = 1, factorJ = 1; // restraint-change factors of the ends
};

// The parts wI, wJ of the node rotations that the end hinges or springs take.
void HingeRotations(const BendingPlane& p, double E, double& wI, double& wJ)
{
    const double phi =
        p.shearProduct == 0.0 ? 1e20 : p.S / (p.length * p.length) * p.iFactor / p.shearProduct;
    char code[2] = {p.codeI, p.codeJ};
    double spring[2] = {p.springI, p.springJ};
    const double factor[2] = {p.factorI, p.factorJ};
    double s[2];
    for (int e = 0; e < 2; ++e) {
        // A restraint change below 1.0 releases a rigid end and softens a spring.
        if (factor[e] < 1.0) {
            if (code[e] == CMemb::kEndRigid) {
                code[e] = CMemb::kEndPin;
                spring[e] = 0;
            } else if (code[e] == CMemb::kEndSemiRigid) {
                spring[e] *= factor[e];
            }
        } else if (code[e] == CMemb::kEndPin) {
            spring[e] = 0;
        }
        s[e] = code[e] == CMemb::kEndPin ? 0.0 : spring[e] * p.length / (4.0 * E * p.I);
    }
    const double ti = p.thetaI, tj = p.thetaJ, rho = p.rho;
    if (code[0] == CMemb::kEndPin && code[1] == CMemb::kEndPin) {
        wI = ti - rho;
        wJ = tj - rho;
    } else if (code[0] == CMemb::kEndRigid && code[1] == CMemb::kEndRigid) {
        wI = wJ = 0;
    } else if (code[1] == CMemb::kEndRigid) {
        const double d = 2.0 * (s[0] + 1.0) + (4.0 * s[0] + 1.0) * phi;
        wI = (2.0 * (1.0 + phi / 2.0) * ti + (1.0 - phi) * tj - 3.0 * rho) / d;
        wJ = 0;
    } else if (code[0] == CMemb::kEndRigid) {
        const double d = 2.0 * (s[1] + 1.0) + (4.0 * s[1] + 1.0) * phi;
        wI = 0;
        wJ = ((1.0 - phi) * ti + 2.0 * (1.0 + phi / 2.0) * tj - 3.0 * rho) / d;
    } else {
        const double si = s[0], sj = s[1];
        const double D = 2.0 * (si + 1.0) * (sj + 1.0) - 0.5 + (4.0 * si * sj + si + sj) * phi;
        wI = ((4.0 * sj * (1.0 + phi / 2.0) + 3.0) / 2.0 * ti + sj * (1.0 - phi) * tj - 3.0 * (sj + 0.5) * rho) / D;
        wJ = (si * (1.0 - phi) * ti + (4.0 * si * (1.0 + phi / 2.0) + 3.0) / 2.0 * tj - 3.0 * (si + 0.5) * rho) / D;
    }
}

// Where the data of one bending plane sit in the member, section and
// restraint-change arrays.
struct PlaneData {
    int rotation;     // the rotation about the plane's axis within an end: 4 about y, 5 about z
    int endSlot;  // end-code character and spring within an end: 1 about y, 2 about z
    int inertia;      // section property and stiffness factor of I
    int shearArea;    // section property and stiffness factor of the shear area
    int releaseShear; // restraint factor scaling that shear area
    int releaseI, releaseJ;
};
// Bending about local y takes Iy and the shear area along z; about local z,
// Iz and the shear area along y.
constexpr PlaneData kPlanes[2] = {
    {4, 1, kPropIy, kPropAsz, 2, 3, 5},
    {5, 2, kPropIz, kPropAsy, 1, 4, 6},
};

void FillPlane(BendingPlane& p, const PlaneData& d, const CMemb& m, const CSect& s, const CMate& mate, bool shear)
{
    const double* sf = m.m_dStiffnessFactor;
    const double I = s.m_dProp[d.inertia], As = s.m_dProp[d.shearArea];
    const double E = mate.m_dYoungModulus, G = mate.m_dShearModulus;
    p.I = I * sf[d.inertia];
    p.iFactor = sf[d.inertia];
    p.shearProduct = sf[d.shearArea] * m.m_fReleaseFactor[d.releaseShear];
    p.S = shear && G * As != 0 ? 6.0 * E * I / (G * As) : 0.0;
    p.codeI = m.m_szEndCodeI[d.endSlot];
    p.codeJ = m.m_szEndCodeJ[d.endSlot];
    p.springI = m.m_dEndSpring[d.endSlot];
    p.springJ = m.m_dEndSpring[3 + d.endSlot];
    p.factorI = m.m_fReleaseFactor[d.releaseI];
    p.factorJ = m.m_fReleaseFactor[d.releaseJ];
}

} // namespace

void CStrs::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nElement << m_nLoad;
        for (int i = 0; i < kStoredCount; ++i)
            ar << m_dValue[i];
        return;
    }
    ar >> m_nElement >> m_nLoad;
    for (int i = 0; i < kStoredCount; ++i)
        ar >> m_dValue[i];
    for (int i = kStoredCount; i < kValueCount; ++i)
        m_dValue[i] = 0;
    if (ModelContext* model = ArchiveModel(ar))
        RebuildDerivedValues(*model);
}

void CStrs::RebuildDerivedValues(ModelContext& model)
{
    // Walls keep their derived values 0; so does a member whose node
    // displacements are not stored.
    CMemb* member = model.PeekRecord<CMemb>(m_nElement);
    if (!member)
        return;
    const long long nodes = model.GetRecordCount<CNode>();
    const CDisp* di = model.GetDisp(ResultIndex(m_nLoad, nodes, member->m_nNodeI));
    const CDisp* dj = model.GetDisp(ResultIndex(m_nLoad, nodes, member->m_nNodeJ));
    if (!di || !dj)
        return;
    Matrix12 T, Tt;
    member->GetTransformMatrix(model, T);
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c)
            Tt(c, r) = T(r, c);
    Vector12 D, dl;
    for (int i = 0; i < 6; ++i) {
        D[size_t(i)] = di->m_dValue[i];
        D[size_t(6 + i)] = dj->m_dValue[i];
    }
    MultiplyMatrix12(Tt, D, dl);
    FillFromSolution(model, dl);
}

void CStrs::AddForces(const MemberForceVector& v)
{
    for (int i = 0; i < kStoredCount; ++i)
        m_dValue[i] += v[static_cast<size_t>(i)];
}

void CStrs::FillFromSolution(ModelContext& model, const Vector12& solved)
{
    CMemb* member = model.PeekRecord<CMemb>(m_nElement);
    if (!member)
        return;
    const CSect* section = member->GetSectionOf(model);
    const CMate* material = member->GetMaterialOf(model);
    if (!section || !material)
        return;

    const double* dl = solved.data();
    double* v = m_dValue + kDerivedFirst;
    const double L = member->GetLength(model);
    const double aiy = member->m_nRigidZone[1] / 100.0, aiz = member->m_nRigidZone[2] / 100.0;
    const double ajy = member->m_nRigidZone[4] / 100.0, ajz = member->m_nRigidZone[5] / 100.0;
    const double L1 = L - (aiy + ajy), L2 = L - (aiz + ajz);

    for (int i = 0; i < 12; ++i)
        v[i] = dl[i];
    // Translations at the faces of the rigid zones.
    if (aiz != 0)
        v[1] = dl[1] + aiz * dl[5];
    if (aiy != 0)
        v[2] = dl[2] - aiy * dl[4];
    if (ajz != 0)
        v[7] = dl[7] - ajz * dl[11];
    if (ajy != 0)
        v[8] = dl[8] + ajy * dl[10];

    const double E = material->m_dYoungModulus;
    const bool shear = model.GetCalcOption(ModelContext::kShearDeformation) != 2;
    double wI = 0, wJ = 0;
    for (const PlaneData& d : kPlanes) {
        BendingPlane p;
        p.thetaI = dl[d.rotation];
        p.thetaJ = dl[6 + d.rotation];
        p.length = d.rotation == 4 ? L1 : L2;
        p.rho = d.rotation == 4 ? (v[2] - v[8]) / L1 : (v[7] - v[1]) / L2;
        FillPlane(p, d, *member, *section, *material, shear);
        HingeRotations(p, E, wI, wJ);
        v[d.rotation] = dl[d.rotation] - wI;
        v[6 + d.rotation] = dl[6 + d.rotation] - wJ;
    }

    // To global axes: the transformation is block diagonal, so each end's
    // translations and rotations turn with the member's direction cosines.
    Matrix12 T;
    member->GetTransformMatrix(model, T);
    Vector12 local, global;
    for (int i = 0; i < 12; ++i)
        local[size_t(i)] = v[i];
    MultiplyMatrix12(T, local, global);
    std::copy(global.begin(), global.end(), v);
}

int CStrs::GetCellText(ModelContext& model, int column, CString& text) const
{
    text.Empty();
    const int members = model.GetRecordCount<CMemb>();
    const bool isMember = m_nElement < members;
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    const double fm = UnitSystem::Factor(UnitSystem::Moment);
    auto valueText = [&](int i) {
        const bool force = i == 0 || i == 1 || i == 2 || i == 6 || i == 7 || i == 8;
        text.Format(L"%.2f", m_dValue[i] / (force ? ff : fm));
    };
    const CMemb* member = isMember ? model.PeekRecord<CMemb>(m_nElement) : nullptr;
    if (column == 1) {
        if (!isMember)
            text.Format(L"W-%i", m_nElement - members + 1);
        else if (member)
            text.Format(L"%i-%i", member->m_nNodeI + 1, member->m_nNodeJ + 1);
    } else if (column == 2) {
        if (!isMember) {
            if (const CWall* w = model.PeekRecord<CWall>(m_nElement - members))
                text = w->GetName();
        } else if (const CSect* s = member ? member->GetSectionOf(model) : nullptr) {
            text = s->GetName();
        }
    } else if (column == 3) {
        text.Format(L"%i", m_nLoad);
    } else if (column >= 4 && column <= 15) {
        valueText(column - 4);
    } else if (column == 16 || column == 17) {
        valueText(column);
    }
    return FinishCellText(text);
}
