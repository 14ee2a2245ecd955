/*
 * Reads, writes and formats the result records of the plane analysis, and rebuilds a member's
 * derived end values. CDisp and CSprt move their values straight through the archive. CStrs, when
 * it is read with a model on the archive, looks up its member and the displacement records of the
 * member's two nodes. It turns those into member axes and passes them to FillFromSolution. That
 * method moves the end translations to the faces of the rigid zones, removes the rotation taken by
 * end pins or springs, and turns the result back to global axes. The rebuild finds nothing unless
 * the displacement records are already in the model.
 */
#include "zuv2/model/Results.h"
#include "zuv_common/text/ShownNumber.h"

#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Wall.h"
#include "zuv_common/records/SectBase.h"
#include "zuv_common/stiffness/MemberEnds.h"
#include "zuv_common/units/UnitSystem.h"

#include <climits>
#include <cmath>

namespace zuv2 {

IMPLEMENT_SERIAL(CDisp, CObject, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CStrs, CObject, VERSIONABLE_SCHEMA | 2)
IMPLEMENT_SERIAL(CSprt, CObject, VERSIONABLE_SCHEMA | 2)

int ResultIndex(long long load, long long perLoad, long long element)
{
    // Load numbers and counts come from files: keep the product in range.
    if (load < 0 || perLoad < 0 || element < 0 || (perLoad != 0 && load > (INT_MAX - element) / perLoad))
        return -1;
    // With perLoad 0 the guard above is skipped, so element alone can still exceed INT_MAX; this
    // test catches that case. Example: load 2, 10 nodes and node 3 give 2 x 10 + 3 = 23.
    const long long index = load * perLoad + element;
    return index <= INT_MAX ? static_cast<int>(index) : -1;
}

// ---- CDisp ----

void CDisp::Serialize(CArchive& ar)
{
    // CDisp has only schema 1; any other schema ends the load.
    if (!ar.IsStoring())
        ReadSchema(ar, 1, 1);
    SerializeFields(ar, static_cast<PlaneNDispFields&>(*this));
}

CString CDisp::GetCellText(int column) const
{
    switch (column) {
    case 1: return CString::Formatted(L"%i", ShownNumber(node));
    case 2: return CString::Formatted(L"%i", loadNo);
    case 3: return CString::Formatted(L"%.5f", d[0]);
    case 4: return CString::Formatted(L"%.5f", d[1]);
    case 5: return CString::Formatted(L"%.5e", d[2]);
    default: return CString();
    }
}

// ---- CStrs ----

void CStrs::Serialize(CArchive& ar)
{
    // Writing always uses the schema-2 body (element, load case, all nine values); the derived
    // values are left out.
    if (ar.IsStoring()) {
        ar << m_nElement << m_nLoad;
        for (double v : m_dValue)
            ar << v;
        return;
    }
    const unsigned schema = ReadSchema(ar, 1, 2);
    ar >> m_nElement >> m_nLoad;
    // Schema 1 stored six end values and then the mid-span moment, with no further values: those
    // are set to 0 and the moment goes into its own slot.
    if (schema == 1) {
        for (int i = 0; i < 6; ++i)
            ar >> m_dValue[i];
        m_dValue[kFurther1] = m_dValue[kFurther2] = 0;
        ar >> m_dValue[kMidMoment];
    } else {
        for (double& v : m_dValue)
            ar >> v;
    }
    // The derived values are not stored; clearing them keeps them at zero when the rebuild below
    // finds no member or no displacements.
    for (double& v : m_dDerived)
        v = 0;
    if (ModelContext* model = ArchiveModel(ar))
        RebuildDerivedValues(*model);
}

void CStrs::RebuildDerivedValues(ModelContext& model)
{
    // Walls get none; neither does a member whose node displacements are
    // not stored.
    const CMemb* member = model.PeekRecord<CMemb>(m_nElement);
    if (!member)
        return;
    const int nodes = model.GetRecordCount<CNode>();
    // The displacement of node n under load k lies at k x node count + n.
    const CDisp* di = model.PeekDisp(ResultIndex(m_nLoad, nodes, member->nodeI));
    const CDisp* dj = model.PeekDisp(ResultIndex(m_nLoad, nodes, member->nodeJ));
    if (!di || !dj)
        return;
    Matrix3 T;
    member->GetTransformMatrix(model, T);
    const double c = T(0, 0), s = T(1, 0);
    // Each end's global dX, dZ goes into member axes as u = c dX + s dZ and w = -s dX + c dZ; the
    // rotation is the same in both frames. Example: c = 0, s = 1 gives u = dZ and w = -dX.
    const double d[6] = {c * di->d[0] + s * di->d[1], -s * di->d[0] + c * di->d[1], di->d[2],
                         c * dj->d[0] + s * dj->d[1], -s * dj->d[0] + c * dj->d[1], dj->d[2]};
    FillFromSolution(model, d);
}

void CStrs::FillFromSolution(ModelContext& model, const double dl[6])
{
    CMemb* member = model.PeekRecord<CMemb>(m_nElement);
    SectionStiffness sect;
    if (!member || !model.GetMembSectionStiffness(m_nElement, sect))
        return;
    // Rigid-zone lengths are divided by 100, and e is the flexible length between the faces: zones
    // of 3000 and 2000 remove 30 and 20 from the length.
    const double ri = member->rigidZone[0] / 100.0, rj = member->rigidZone[1] / 100.0;
    const double e = member->GetLength(model) - ri - rj;
    const double ui = dl[0], ti = dl[2], uj = dl[3], tj = dl[5];
    // Translations at the faces of the rigid zones.
    const double wi = ri != 0 ? dl[1] + ti * ri : dl[1];
    // The face of end j lies toward end i, so its rotation term is subtracted.
    const double wj = rj != 0 ? dl[4] - tj * rj : dl[4];

    // The parts of the node rotations that the end pins or springs take.
    const double EI = sect.E * sect.I * member->ratio[2];
    const bool noShear = model.GetShearDeformationOption() == ModelContext::kShearIgnored;
    const double phi = ShearParameter(noShear, member->m_fFactor[CMemb::kShearFactor], member->ratio[1],
                                      member->ratio[2], sect.E, sect.G, sect.I, sect.As, e);
    const BendingEnd endI = EffectiveBendingEnd(member->endCode[0], member->spring[0],
                                                member->m_fFactor[CMemb::kMomentFactorI], e, EI);
    const BendingEnd endJ = EffectiveBendingEnd(member->endCode[1], member->spring[1],
                                                member->m_fFactor[CMemb::kMomentFactorJ], e, EI);
    double hi = 0, hj = 0;
    // The hinge rotations need a flexible length; with e of 0, hi and hj stay 0 and the node
    // rotations pass through unchanged.
    if (e != 0 && EI != 0) {
        EndHingeRotations(endI, endJ, phi, ti, tj, (wj - wi) / e, hi, hj);
    } else if (e != 0) {
        // Without bending stiffness the member follows its chord.
        hi = ti - (wj - wi) / e;
        // The whole difference from the chord rotation is taken as hinge. Example: ti = 0.003 with
        // a chord rotation of 0.001 gives hi = 0.002, so the member side turns 0.001.
        hj = tj - (wj - wi) / e;
    }

    // The matrix is built again here because FillFromSolution is public and can be called without
    // RebuildDerivedValues.
    Matrix3 T;
    member->GetTransformMatrix(model, T);
    const double c = T(0, 0), s = T(1, 0);
    const double local[2][3] = {{ui, wi, ti - hi}, {uj, wj, tj - hj}};
    for (int end = 0; end < 2; ++end) {
        const double u = local[end][0], w = local[end][1];
        // Back to global axes with the transpose of the rotation above: X = c u - s w and Z = s u
        // + c w. Slots 0..2 are end i and 3..5 are end j.
        m_dDerived[3 * end] = c * u - s * w;
        m_dDerived[3 * end + 1] = s * u + c * w;
        m_dDerived[3 * end + 2] = local[end][2];
    }
}

CString CStrs::GetCellText(ModelContext& model, int column) const
{
    const int members = model.GetRecordCount<CMemb>();
    // Elements are numbered members first, then walls: with 12 members, element 13 is shown as
    // "W-2".
    const bool isMember = m_nElement < members;
    switch (column) {
    case 1:
        if (!isMember)
            return CString::Formatted(L"W-%i", m_nElement - members + 1);
        if (const CMemb* m = model.PeekRecord<CMemb>(m_nElement))
            return CString::Formatted(L"%i-%i", ShownNumber(m->nodeI), ShownNumber(m->nodeJ));
        return CString();
    case 2:
        if (!isMember) {
            const CWall* w = model.PeekRecord<CWall>(m_nElement - members);
            return w ? w->GetName() : CString();
        }
        if (const CMemb* m = model.PeekRecord<CMemb>(m_nElement))
            if (const CSect* sect = m->GetSection(model))
                return sect->GetName();
        return CString();
    case 3: return CString::Formatted(L"%i", m_nLoad);
    default: break;
    }
    // Through kShown the mid-span moment follows the j-end values, and the two further values are
    // never shown.
    if (column < 4 || column > 10)
        return CString();
    const double ff = UnitSystem::Factor(UnitSystem::Force), fm = UnitSystem::Factor(UnitSystem::Moment);
    static constexpr int kShown[7] = {kNi, kQi, kMi, kNj, kQj, kMj, kMidMoment};
    const int v = kShown[column - 4];
    // Moments are divided by the moment factor and forces by the force factor to give display
    // units.
    const bool moment = v == kMi || v == kMj || v == kMidMoment;
    return CString::Formatted(L"%.2f", m_dValue[v] / (moment ? fm : ff));
}

// ---- CSprt ----

void CSprt::Serialize(CArchive& ar)
{
    // Writing always uses the schema-2 body, with the lifted flag last.
    if (ar.IsStoring()) {
        ar << m_nNode << m_nLoad << m_dValue[0] << m_dValue[1] << m_dValue[2] << m_nLifted;
        return;
    }
    const unsigned schema = ReadSchema(ar, 1, 2);
    ar >> m_nNode >> m_nLoad >> m_dValue[0] >> m_dValue[1] >> m_dValue[2];
    // Schema 1 had no flag, so a reaction read from it counts as not lifted.
    m_nLifted = 0;
    if (schema == 2)
        ar >> m_nLifted;
}

CString CSprt::GetCellText(int column) const
{
    const double ff = UnitSystem::Factor(UnitSystem::Force), fm = UnitSystem::Factor(UnitSystem::Moment);
    switch (column) {
    case 1: return CString::Formatted(L"%i", ShownNumber(m_nNode));
    case 2: return CString::Formatted(L"%i", m_nLoad);
    case 3: return CString::Formatted(L"%.3f", m_dValue[0] / ff);
    case 4: return CString::Formatted(L"%.3f", m_dValue[1] / ff);
    case 5: return CString::Formatted(L"%.3f", m_dValue[2] / fm);
    default: return CString();
    }
}

} // namespace zuv2
