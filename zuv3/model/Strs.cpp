#include "zuv3/model/Strs.h"
#include "zuv_common/text/ShownNumber.h"

#include "zuv3/model/ResultRecords.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/stiffness/MemberEnds.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv3/model/Wall.h"

#include <algorithm>
#include <cstdint>

IMPLEMENT_SERIAL(CStrs, CObject, VERSIONABLE_SCHEMA | 1)

namespace {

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

// The hinge and spring parts wI, wJ of the end rotations of one bending
// plane with the chord rotation rho over the clear span d.
void PlaneHingeRotations(const PlaneData& pd, const CMemb& m, const CSect& s, const CMate& mate, bool shear,
                         double d, double thetaI, double thetaJ, double rho, double& wI, double& wJ)
{
    const double* sf = m.m_dStiffnessFactor;
    const double I = s.m_dProp[pd.inertia], As = s.m_dProp[pd.shearArea];
    const double E = mate.m_dYoungModulus, G = mate.m_dShearModulus;
    const double EI = E * I * sf[pd.inertia];
    const double e = ShearParameter(!shear, m.m_fReleaseFactor[pd.releaseShear], sf[pd.shearArea], sf[pd.inertia], E,
                                    G, I, As, d);
    const BendingEnd endI = EffectiveBendingEnd(m.m_szEndCodeI[pd.endSlot] - CMemb::kEndRigid,
                                                m.m_dEndSpring[pd.endSlot], m.m_fReleaseFactor[pd.releaseI], d, EI);
    const BendingEnd endJ = EffectiveBendingEnd(m.m_szEndCodeJ[pd.endSlot] - CMemb::kEndRigid,
                                                m.m_dEndSpring[3 + pd.endSlot], m.m_fReleaseFactor[pd.releaseJ], d, EI);
    EndHingeRotations(endI, endJ, e, thetaI, thetaJ, rho, wI, wJ);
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

    const bool shear = model.GetCalcOption(ModelContext::kShearDeformation) != 2;
    double wI = 0, wJ = 0;
    for (const PlaneData& d : kPlanes) {
        const double length = d.rotation == 4 ? L1 : L2;
        const double rho = d.rotation == 4 ? (v[2] - v[8]) / L1 : (v[7] - v[1]) / L2;
        PlaneHingeRotations(d, *member, *section, *material, shear, length, dl[d.rotation], dl[6 + d.rotation], rho,
                            wI, wJ);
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
            text.Format(L"%i-%i", ShownNumber(member->m_nNodeI), ShownNumber(member->m_nNodeJ));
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
