#include "zuv3/model/Memb.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/File.h"
#include "framework/base/Util.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/units/Units.h"
#include "zuv3/model/Node.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/PlaneLayouts.h"
#include "zuv_common/records/RecordArchive.h"
#include "zuv_common/stiffness/MemberEnds.h"
#include "zuv_common/stiffness/StiffnessInputs.h"
#include "zuv3/resources/strings/MembersIds.h"
#include "zuv3/resources/strings/ModelIds.h"
#include "zuv_common/records/SharedStringIds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

IMPLEMENT_SERIAL(CMemb, CElement, VERSIONABLE_SCHEMA | 3)

double g_FocusPointInput[6] = {0, 0, 0, 0, 0, 0};

namespace {
double AngleRadians(int32_t hundredthsOfDegree)
{
    return units::HundredthsOfDegreeToRad(hundredthsOfDegree);
}
} // namespace

// ---- construction and copy ----

CMemb::CMemb() = default;

CMemb::CMemb(int nodeI, int nodeJ, int section, double weight)
    : m_nSection(section), m_dWeightPerLength(weight), m_nNodeI(nodeI), m_nNodeJ(nodeJ)
{
}

CMemb& CMemb::operator=(const CMemb& other)
{
    if (this == &other)
        return *this;
    m_nSection = other.m_nSection;
    m_dWeightPerLength = other.m_dWeightPerLength;
    m_nNodeI = other.m_nNodeI;
    m_nNodeJ = other.m_nNodeJ;
    std::copy(std::begin(other.m_szEndCodeI), std::end(other.m_szEndCodeI), m_szEndCodeI);
    std::copy(std::begin(other.m_szEndCodeJ), std::end(other.m_szEndCodeJ), m_szEndCodeJ);
    std::copy(std::begin(other.m_nRigidZone), std::end(other.m_nRigidZone), m_nRigidZone);
    std::copy(std::begin(other.m_dEndSpring), std::end(other.m_dEndSpring), m_dEndSpring);
    std::copy(std::begin(other.m_dStiffnessFactor), std::end(other.m_dStiffnessFactor), m_dStiffnessFactor);
    m_nAxisAngle = other.m_nAxisAngle;
    std::copy(std::begin(other.m_nFocusPoint), std::end(other.m_nFocusPoint), m_nFocusPoint);
    m_nDesignGroup = other.m_nDesignGroup;
    m_nSpliceI = other.m_nSpliceI;
    m_nSpliceJ = other.m_nSpliceJ;
    m_nBucklingFactor[0] = other.m_nBucklingFactor[0];
    m_nBucklingFactor[1] = other.m_nBucklingFactor[1];
    m_nLateralRestraint = other.m_nLateralRestraint;
    m_nFaceY[0] = other.m_nFaceY[0];
    m_nFaceY[1] = other.m_nFaceY[1];
    m_nFaceZ[0] = other.m_nFaceZ[0];
    m_nFaceZ[1] = other.m_nFaceZ[1];
    m_nDesignSettingNo = other.m_nDesignSettingNo;
    std::copy(std::begin(other.m_fReleaseFactor), std::end(other.m_fReleaseFactor), m_fReleaseFactor);
    return *this;
}

// ---- the design vocabulary ----

static_assert(DesignMemberOf<CMemb, ModelContext, CComb>);

CString CMemb::GetEndCodeText(int end) const
{
    const char* code = EndCodeOf(end);
    return CString::Formatted(L"%c%c%c", static_cast<wchar_t>(code[0]), static_cast<wchar_t>(code[1]),
                              static_cast<wchar_t>(code[2]));
}

void CMemb::GetDesignEndForces(ModelContext& model, const CComb& comb, int index, DesignEndForces& out) const
{
    MemberForceVector f;
    comb.GetMembStrs(model, index, f);
    // Display units times the force unit's factor: kN, and kN·m from the
    // displayed kN·m or tf·m.
    const double h = UnitSystem::Factor(UnitSystem::Force);
    const double* v = f.data();
    out.N[0] = v[0] * h;
    out.Qy[0] = v[1] * h;
    out.Qz[0] = v[2] * h;
    out.T[0] = v[3] * h;
    out.My[0] = -v[4] * h;
    out.Mz[0] = v[5] * h;
    out.N[1] = -v[6] * h;
    out.Qy[1] = -v[7] * h;
    out.Qz[1] = -v[8] * h;
    out.T[1] = -v[9] * h;
    out.My[1] = v[10] * h;
    out.Mz[1] = -v[11] * h;
}

// ---- file layouts ----

void CMemb::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nNodeI << m_nNodeJ << m_nSection << m_nAxisAngle << m_dWeightPerLength << m_nFlags;
        for (int k = 0; k < 3; ++k)
            ar << m_szEndCodeI[k] << m_szEndCodeJ[k];
        for (int k = 0; k < 6; ++k)
            ar << m_nRigidZone[k] << m_dEndSpring[k] << m_dStiffnessFactor[k] << m_nFocusPoint[k];
        ar << m_nSpliceI << m_nSpliceJ << m_nBucklingFactor[0] << m_nBucklingFactor[1];
        ar << m_nLateralRestraint << m_nDesignGroup;
        ar << m_nFaceY[0] << m_nFaceY[1] << m_nFaceZ[0] << m_nFaceZ[1];
        ar << m_nDesignSettingNo;
        return;
    }
    const unsigned schema = ar.GetObjectSchema();
    if (IsPlaneFrameArchive(ar)) {
        ReadPlaneRecord(ar);
        return;
    }
    SerializeLoad(ar, schema);
}

void CMemb::SerializeLoad(CArchive& ar, unsigned schema)
{
    int32_t dropped = 0;
    ar >> m_nNodeI >> m_nNodeJ >> m_nSection >> m_nAxisAngle >> m_dWeightPerLength;
    // Within a half turn, as the grid stores it (the ends' exchange negates it).
    m_nAxisAngle %= kHalfTurn;
    if (schema == 1)
        ar >> dropped;
    ar >> m_nFlags;
    for (int k = 0; k < 3; ++k)
        ar >> m_szEndCodeI[k] >> m_szEndCodeJ[k];
    m_szEndCodeI[3] = m_szEndCodeJ[3] = 0;
    for (int k = 0; k < 6; ++k)
        ar >> m_nRigidZone[k] >> m_dEndSpring[k] >> m_dStiffnessFactor[k] >> m_nFocusPoint[k];
    if (schema == 1) {
        for (int k = 0; k < 13; ++k)
            ar >> dropped;
        m_nLateralRestraint = -1;
    } else {
        ar >> m_nSpliceI >> m_nSpliceJ >> m_nBucklingFactor[0] >> m_nBucklingFactor[1];
        ar >> m_nLateralRestraint >> m_nDesignGroup;
        if (schema != 2) {
            ar >> m_nFaceY[0] >> m_nFaceY[1] >> m_nFaceZ[0] >> m_nFaceZ[1];
            ar >> m_nDesignSettingNo;
        }
    }
    const unsigned version = LoadedDataVersion(ar);
    if (version <= 201)
        m_nFocusPoint[0] = m_nFocusPoint[1] = m_nFocusPoint[2] = 0;
    if (version < 220)
        m_nFocusPoint[5] = m_nFocusPoint[2];
    if (version <= 350)
        m_nLateralRestraint = LateralRestraintFromZeroBased(m_nLateralRestraint);
    m_nFlags |= 1;
}

void CMemb::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    PlaneMembFields f;
    // The import reads only files of the current data version: schema 4.
    f.Read(ar, PlaneMembFields::kSchema);
    m_nNodeI = f.nodeI;
    m_nNodeJ = f.nodeJ;
    m_nSection = f.section;
    m_dWeightPerLength = f.weight;
    m_nRigidZone[1] = f.rigidZone[0];
    m_nRigidZone[4] = f.rigidZone[1];
    m_dEndSpring[1] = f.spring[0];
    m_dEndSpring[4] = f.spring[1];
    m_dEndSpring[0] = f.spring[2];
    m_dStiffnessFactor[0] = f.ratio[0];
    m_dStiffnessFactor[2] = f.ratio[1];
    m_dStiffnessFactor[4] = f.ratio[2];
    for (int k = 0; k < 6; ++k)
        m_nFocusPoint[k] = f.focus[k];
    m_nSpliceI = f.spliceI;
    m_nSpliceJ = f.spliceJ;
    m_nBucklingFactor[0] = f.buckling[0];
    m_nBucklingFactor[1] = f.buckling[1];
    m_nLateralRestraint = f.lateralRestraint;
    m_nDesignGroup = f.checkGroup;
    m_nFaceY[0] = f.face[0];
    m_nFaceY[1] = f.face[1];
    m_nFaceZ[0] = f.face[2];
    m_nFaceZ[1] = f.face[3];
    m_nDesignSettingNo = f.reserved;
    m_nFlags = INT32_MAX;
    // The plane frame's end condition is the one about the member y axis;
    // torsion and bending about z stay rigid. The field holds three code
    // characters, so a code of more than one digit is cut to them.
    std::snprintf(m_szEndCodeI, sizeof m_szEndCodeI, "0%i0", static_cast<int>(f.endCode[0]));
    std::snprintf(m_szEndCodeJ, sizeof m_szEndCodeJ, "0%i0", static_cast<int>(f.endCode[1]));
    m_nRigidZone[0] = m_nRigidZone[2] = m_nRigidZone[1];
    m_nRigidZone[3] = m_nRigidZone[5] = m_nRigidZone[4];
}

CSect* CMemb::GetSectionOf(ModelContext& model) const
{
    return model.PeekRecord<CSect>(m_nSection);
}

CMate* CMemb::GetMaterialOf(ModelContext& model) const
{
    const CSect* s = GetSectionOf(model);
    return s ? model.PeekRecord<CMate>(s->m_nMaterial) : nullptr;
}

// ---- geometry ----

namespace {
struct EndPoints {
    int xi = 0, yi = 0, zi = 0, xj = 0, yj = 0, zj = 0;
};

EndPoints GetEndPoints(ModelContext& model, int first, int second)
{
    EndPoints p;
    if (const CNode* a = model.GetNode(first)) {
        p.xi = a->m_nX;
        p.yi = a->m_nY;
        p.zi = a->m_nZ;
    }
    if (const CNode* b = model.GetNode(second)) {
        p.xj = b->m_nX;
        p.yj = b->m_nY;
        p.zj = b->m_nZ;
    }
    return p;
}

EndPoints GetEndPoints(ModelContext& model, const CMemb& m)
{
    return GetEndPoints(model, m.m_nNodeI, m.m_nNodeJ);
}

double Diff(int a, int b)
{
    return static_cast<double>(b) - static_cast<double>(a);
}
} // namespace

double CMemb::GetLength(ModelContext& model) const
{
    const EndPoints p = GetEndPoints(model, *this);
    const double dx = Diff(p.xi, p.xj) / 100.0, dy = Diff(p.yi, p.yj) / 100.0, dz = Diff(p.zi, p.zj) / 100.0;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double CMemb::GetClearLength(ModelContext& model) const
{
    const double y = (static_cast<double>(m_nRigidZone[1]) + m_nRigidZone[4]) / 100.0;
    const double z = (static_cast<double>(m_nRigidZone[2]) + m_nRigidZone[5]) / 100.0;
    return GetLength(model) - std::max(y, z);
}

void CMemb::GetDirectionAngles(ModelContext& model, double* out3) const
{
    const EndPoints p = GetEndPoints(model, *this);
    const double dx = Diff(p.xi, p.xj), dy = Diff(p.yi, p.yj), dz = Diff(p.zi, p.zj);
    out3[0] = std::atan2(dy, dx);
    out3[1] = std::atan2(dz, dx);
    out3[2] = std::atan2(dz, dy);
}

double CMemb::IsForward(ModelContext& model) const
{
    const EndPoints p = GetEndPoints(model, *this);
    if (p.xj > p.xi)
        return -1.0;
    if (p.xj == p.xi) {
        if (p.yj > p.yi)
            return -1.0;
        if (p.yj == p.yi && p.zj > p.zi)
            return -1.0;
    }
    return 1.0;
}

double CMemb::GetPlanCos(ModelContext& model) const
{
    const EndPoints p = GetEndPoints(model, *this);
    if (p.xi == p.xj)
        return 0.0;
    return Diff(p.xi, p.xj) / std::hypot(Diff(p.xi, p.xj), Diff(p.yi, p.yj));
}

double CMemb::GetPlanSin(ModelContext& model) const
{
    const EndPoints p = GetEndPoints(model, *this);
    if (p.yi == p.yj)
        return 0.0;
    return Diff(p.yi, p.yj) / std::hypot(Diff(p.xi, p.xj), Diff(p.yi, p.yj));
}

bool CMemb::IsVertical(ModelContext& model) const
{
    const EndPoints p = GetEndPoints(model, *this);
    return p.xi == p.xj && p.yi == p.yj;
}

int CMemb::IsReversedAlong(ModelContext& model, int direction) const
{
    if (direction > 3)
        return 0;
    const EndPoints p = GetEndPoints(model, *this);
    if ((direction == 0 || direction == 1) && p.xj < p.xi)
        return 1;
    return p.yj < p.yi ? 1 : 0;
}

int CMemb::WhichEnd(int node) const
{
    if (node == m_nNodeI)
        return 1;
    if (node == m_nNodeJ)
        return 2;
    return 0;
}

bool CMemb::SetSection(int index)
{
    if (index < 0 || index == m_nSection)
        return false;
    m_nSection = index;
    return true;
}

// ---- axes ----

void BuildDirectionCosines(Matrix3& M, double angle, int xi, int yi, int zi, int xj, int yj, int zj)
{
    double* R = M.data();
    const double dx = Diff(xi, xj), dy = Diff(yi, yj), dz = Diff(zi, zj);
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double l = dx / L, m = dy / L, n = dz / L;
    const double c = std::cos(angle), s = std::sin(angle);
    R[0] = l;
    R[3] = m;
    R[6] = n;
    if (xi == xj && yi == yj) {
        R[1] = -n * s;
        R[4] = c;
        R[7] = 0.0;
        R[2] = -n * c;
        R[5] = -s;
        R[8] = 0.0;
        return;
    }
    const double v = std::sqrt(l * l + m * m);
    R[1] = -(n * l / v) * s - (m / v) * c;
    R[4] = -(n * m / v) * s + (l / v) * c;
    R[7] = v * s;
    R[2] = -(n * l / v) * c + (m / v) * s;
    R[5] = -(n * m / v) * c - (l / v) * s;
    R[8] = v * c;
}

void BuildTransformMatrix(Matrix12& T, double angle, int xi, int yi, int zi, int xj, int yj, int zj)
{
    T.Fill(0.0);
    Matrix3 R;
    BuildDirectionCosines(R, angle, xi, yi, zi, xj, yj, zj);
    for (int b = 0; b < 4; ++b)
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                T(b * 3 + r, b * 3 + c) = R(r, c);
}

void CMemb::GetDirectionCosines(ModelContext& model, Matrix3& R) const
{
    const EndPoints p = GetEndPoints(model, *this);
    BuildDirectionCosines(R, AngleRadians(m_nAxisAngle), p.xi, p.yi, p.zi, p.xj, p.yj, p.zj);
}

void CMemb::GetTransformMatrix(ModelContext& model, Matrix12& T) const
{
    const EndPoints p = GetEndPoints(model, *this);
    BuildTransformMatrix(T, AngleRadians(m_nAxisAngle), p.xi, p.yi, p.zi, p.xj, p.yj, p.zj);
}

int CMemb::GetDofMap(ModelContext& model, Matrix12& T, int& first, int& second, const int* order) const
{
    first = order[m_nNodeI];
    second = order[m_nNodeJ];
    if (second < first) {
        std::swap(first, second);
        const EndPoints p = GetEndPoints(model, m_nNodeJ, m_nNodeI);
        BuildTransformMatrix(T, -AngleRadians(m_nAxisAngle), p.xi, p.yi, p.zi, p.xj, p.yj, p.zj);
        return 1;
    }
    const EndPoints p = GetEndPoints(model, *this);
    BuildTransformMatrix(T, AngleRadians(m_nAxisAngle), p.xi, p.yi, p.zi, p.xj, p.yj, p.zj);
    return 0;
}

// ---- validating setters ----

bool CMemb::SetRigidZones(ModelContext& model, double iy, double iz, double jy, double jz)
{
    iy = std::fabs(iy);
    iz = std::fabs(iz);
    jy = std::fabs(jy);
    jz = std::fabs(jz);
    const double L = GetLength(model);
    if (iy > L || jy > L || iy + jy > L || iz > L || jz > L || iz + jz > L)
        return false;
    m_nRigidZone[1] = RoundToInt(iy * 100.0);
    m_nRigidZone[2] = RoundToInt(iz * 100.0);
    m_nRigidZone[4] = RoundToInt(jy * 100.0);
    m_nRigidZone[5] = RoundToInt(jz * 100.0);
    m_nRigidZone[0] = static_cast<int32_t>((static_cast<int64_t>(m_nRigidZone[1]) + m_nRigidZone[2]) / 2);
    m_nRigidZone[3] = static_cast<int32_t>((static_cast<int64_t>(m_nRigidZone[4]) + m_nRigidZone[5]) / 2);
    return true;
}

bool CMemb::SetFocusPoints(ModelContext& model)
{
    const double L = GetLength(model);
    for (double v : g_FocusPointInput)
        if (std::fabs(v) > L)
            return false;
    for (int k = 0; k < 6; ++k)
        m_nFocusPoint[k] = RoundToInt(std::fabs(g_FocusPointInput[k]) * 100.0);
    return true;
}

bool CMemb::SetJointPositions(ModelContext& model, double* pos)
{
    pos[0] = std::fabs(pos[0]);
    pos[1] = std::fabs(pos[1]);
    const double L = GetLength(model);
    if (pos[0] > L || pos[1] > L || pos[0] + pos[1] > L)
        return false;
    m_nSpliceI = RoundToInt(pos[0] * 100.0);
    m_nSpliceJ = RoundToInt(pos[1] * 100.0);
    return true;
}

void CMemb::GetBucklingLengths(ModelContext& model, double* out2) const
{
    const double L = GetLength(model);
    out2[0] = m_nBucklingFactor[0] / 1000.0 * L;
    out2[1] = m_nBucklingFactor[1] / 1000.0 * L;
}

// ---- end order ----

void CMemb::SwapEndData()
{
    for (int k = 0; k < 3; ++k) {
        std::swap(m_nRigidZone[k], m_nRigidZone[k + 3]);
        std::swap(m_dEndSpring[k], m_dEndSpring[k + 3]);
        std::swap(m_szEndCodeI[k], m_szEndCodeJ[k]);
    }
    std::swap(m_fReleaseFactor[3], m_fReleaseFactor[5]);
    std::swap(m_fReleaseFactor[4], m_fReleaseFactor[6]);
    m_nAxisAngle = -m_nAxisAngle;
}

int CMemb::NormalizeEnds()
{
    if (m_nNodeJ >= m_nNodeI)
        return 1;
    std::swap(m_nNodeI, m_nNodeJ);
    for (int k = 0; k < 3; ++k) {
        std::swap(m_nRigidZone[k], m_nRigidZone[k + 3]);
        std::swap(m_dEndSpring[k], m_dEndSpring[k + 3]);
        std::swap(m_szEndCodeI[k], m_szEndCodeJ[k]);
        // Focus points are measured from their own end.
        std::swap(m_nFocusPoint[k], m_nFocusPoint[k + 3]);
    }
    std::swap(m_nSpliceI, m_nSpliceJ);
    std::swap(m_nFaceY[0], m_nFaceY[1]);
    std::swap(m_nFaceZ[0], m_nFaceZ[1]);
    // The lateral restraint spacings keep their side: measured from the
    // other end now.
    m_nLateralRestraint = LateralRestraintFromOtherEnd(m_nLateralRestraint);
    m_nAxisAngle = -m_nAxisAngle;
    return 0;
}

// ---- stiffness ----

namespace {
// The end of a bending plane from its code character ('0' rigid, '1' pin,
// any other semi-rigid).
BendingEnd EffectiveEnd(char code, double spring, float factor, double L, double EI)
{
    return EffectiveBendingEnd(code == CMemb::kEndRigid ? 0 : code == CMemb::kEndPin ? 1 : 2, spring, factor, L, EI);
}
} // namespace

void CMemb::GetStiffnessMatrix(ModelContext& model, const CSect& section, const CMate& material, Matrix12& K,
                               double length)
{
    m_nRigidZone[0] = static_cast<int32_t>((static_cast<double>(m_nRigidZone[1]) + m_nRigidZone[2]) * 0.5);
    m_nRigidZone[3] = static_cast<int32_t>((static_cast<double>(m_nRigidZone[4]) + m_nRigidZone[5]) * 0.5);

    const double L = length != 0.0 ? length : GetLength(model);
    const double E = material.m_dYoungModulus;
    const double G = material.m_dShearModulus != 0.0 ? material.m_dShearModulus : 1e-5;
    double Es = 0, Gs = 0;
    if (const CMate* sm = model.GetMate(section.m_nMaterial)) {
        Es = sm->m_dYoungModulus;
        Gs = sm->m_dShearModulus;
    }
    const bool noShear = model.GetCalcOption(ModelContext::kShearDeformation) == 2;
    double a[6];
    for (int k = 0; k < 6; ++k)
        a[k] = m_nRigidZone[k] / 100.0;
    const double Lx = L - (a[3] + a[0]);
    const double Ly = L - (a[4] + a[1]);
    const double Lz = L - (a[5] + a[2]);

    const double* P = section.m_dProp;
    const double* phi = m_dStiffnessFactor;
    const double EA = E * P[kPropA] * phi[0];
    const double GJ = G * P[kPropIx] * phi[3];
    const double EIy = E * P[kPropIy] * phi[4];
    const double EIz = E * P[kPropIz] * phi[5];
    double r[7];
    for (int k = 0; k < 7; ++k)
        r[k] = m_fReleaseFactor[k];
    const double betaY = ShearParameter(noShear, r[2], phi[2], phi[4], Es, Gs, P[kPropIy], P[kPropAsz], Ly);
    const double betaZ = ShearParameter(noShear, r[1], phi[1], phi[5], Es, Gs, P[kPropIz], P[kPropAsy], Lz);

    double k6[36] = {};
    k6[0 * 6 + 0] = EA / Lx * r[0];
    if (m_szEndCodeI[kSlotTorsion] != kEndPin && m_szEndCodeJ[kSlotTorsion] != kEndPin)
        k6[3 * 6 + 3] = GJ / Lx;

    // Bending about y: w and the rotation about y.
    BendingCoefficients c = GetBendingCoefficients(
        EffectiveEnd(m_szEndCodeI[kSlotAboutY], m_dEndSpring[1], m_fReleaseFactor[3], Ly, EIy),
        EffectiveEnd(m_szEndCodeJ[kSlotAboutY], m_dEndSpring[4], m_fReleaseFactor[5], Ly, EIy), betaY);
    k6[2 * 6 + 2] = 12.0 * EIy / (Ly * Ly * Ly) * c.alpha;
    k6[2 * 6 + 4] = k6[4 * 6 + 2] = 6.0 * EIy / (Ly * Ly) * c.beta;
    k6[4 * 6 + 4] = 4.0 * EIy / Ly * c.gamma;
    // Bending about z: v and the rotation about z.
    c = GetBendingCoefficients(EffectiveEnd(m_szEndCodeI[kSlotAboutZ], m_dEndSpring[2], m_fReleaseFactor[4], Lz, EIz),
                               EffectiveEnd(m_szEndCodeJ[kSlotAboutZ], m_dEndSpring[5], m_fReleaseFactor[6], Lz, EIz),
                               betaZ);
    k6[1 * 6 + 1] = 12.0 * EIz / (Lz * Lz * Lz) * c.alpha;
    k6[1 * 6 + 5] = k6[5 * 6 + 1] = -6.0 * EIz / (Lz * Lz) * c.beta;
    k6[5 * 6 + 5] = 4.0 * EIz / Lz * c.gamma;

    // The clear span's cantilever stiffness in all four blocks, carried to
    // the nodes through the rigid arms and the equilibrium of the span.
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 12; ++col)
            K(row, col) = k6[(row % 6) * 6 + col % 6];
    Matrix12 T;
    for (int d = 0; d < 12; ++d)
        T(d, d) = d < 6 ? -1.0 : 1.0;
    T(4, 2) = Ly + a[1];
    T(5, 1) = -(Lz + a[2]);
    T(10, 8) = a[4];
    T(11, 7) = -a[5];
    TransformMatrix(K, T);
}

bool CMemb::SetSelfWeight(ModelContext& model, double factor)
{
    const CSect* s = GetSectionOf(model);
    const CMate* m = GetMaterialOf(model);
    if (!s || !m)
        return false;
    m_dWeightPerLength = MemberSelfWeight(m->m_dUnitWeight, s->m_dProp[kPropA], factor);
    return true;
}

// ---- grid ----

namespace {
CString CodeText(const char* code)
{
    CString s;
    for (int k = 0; k < 3 && code[k]; ++k)
        s += static_cast<wchar_t>(static_cast<unsigned char>(code[k]));
    return s;
}

// The section name for cells and reports; empty when there is no section.
bool SectionName(ModelContext& model, const CMemb& m, CString& name)
{
    const CSect* s = m.GetSectionOf(model);
    if (!s)
        return false;
    name = s->GetName();
    return true;
}

} // namespace

double CMemb::GetSpringShown(int k) const
{
    return SpringEndCode(k) == kEndSemiRigid ? m_dEndSpring[k] / UnitSystem::Factor(UnitSystem::Moment) : 0.0;
}

int CMemb::GetColumnChoiceCount(const ModelContext& model, int column)
{
    if (column == kColSection)
        return model.GetRecordCount<CSect>() + 1;
    if (column == kColEndCodeI || column == kColEndCodeJ)
        return 3;
    if (column >= kColShowForceI && column <= kColShowForceCenter)
        return 2;
    return 0;
}

void CMemb::GetColumnChoices(const ModelContext& model, int column, ChoiceList& choices)
{
    choices.items.clear();
    if (column == kColSection) {
        choices.items.push_back(LoadResString(strid::kNewMaterialChoice));
        for (int k = 1; k <= model.GetRecordCount<CSect>(); ++k) {
            const CSect* s = model.PeekRecord<CSect>(k - 1);
            choices.items.push_back(CString::Formatted(L"%i:%s", k, s ? s->GetName() : CString()));
        }
    } else if (column == kColEndCodeI || column == kColEndCodeJ) {
        ChoiceList words;
        LoadResStringList(strid::kEndConditionWords, words);
        const wchar_t* codes[3] = {L"000:%s", L"011:%s", L"022:%s"};
        for (int i = 0; i < 3; ++i)
            choices.items.push_back(CString::Formatted(codes[i], i < words.GetCount() ? words[i] : CString()));
    } else if (column >= kColShowForceI && column <= kColShowForceCenter) {
        LoadResStringList(strid::kNoYesChoices, choices);
    }
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
}

int CMemb::GetCellText(ModelContext& model, int column, CString& text) const
{
    const double fm = UnitSystem::Factor(UnitSystem::Moment);
    static const int kZone[4] = {1, 2, 4, 5};
    switch (column) {
    case kColNodeI: text.Format(L"%i", ShownNumber(m_nNodeI)); break;
    case kColNodeJ: text.Format(L"%i", ShownNumber(m_nNodeJ)); break;
    case kColSection: {
        CString name;
        if (SectionName(model, *this, name))
            text.Format(L"%i:%s", ShownNumber(m_nSection), name);
        else
            text.Format(L"%i: ?", ShownNumber(m_nSection));
        break;
    }
    case kColEndCodeI: text = CodeText(m_szEndCodeI); break;
    case kColEndCodeJ: text = CodeText(m_szEndCodeJ); break;
    case kColRigidZoneIy: case kColRigidZoneIz: case kColRigidZoneJy: case kColRigidZoneJz:
        text.Format(L"%g", m_nRigidZone[kZone[column - kColRigidZoneIy]] / 100.0); break;
    case kColSpringIy: case kColSpringIz: case kColSpringJy: case kColSpringJz: {
        const int k = kZone[column - kColSpringIy];
        const char code = SpringEndCode(k);
        if (code == kEndSemiRigid)
            text.Format(L"%g", m_dEndSpring[k] / fm);
        else
            text.Empty();
        break;
    }
    case kColAxisAngle: text.Format(L"%g", m_nAxisAngle / 100.0); break;
    case kColWeight: text.Format(L"%g", m_dWeightPerLength / UnitSystem::Factor(UnitSystem::ForcePerLength)); break;
    case kColStiffnessA: case kColStiffnessAsy: case kColStiffnessAsz:
    case kColStiffnessIx: case kColStiffnessIy: case kColStiffnessIz:
        text.Format(L"%g", m_dStiffnessFactor[column - kColStiffnessA]);
        break;
    case kColShowForceI:
    case kColShowForceJ:
    case kColShowForceCenter:
        text = LoadResItem(strid::kNoYesChoices, TestBit(m_nFlags, column - kColShowForceI + 1) ? 1 : 0);
        break;
    default: text.Empty(); break;
    }
    return FinishCellText(text);
}

namespace {
// An end code typed as a number: a semi-rigid torsion code (200 and up)
// becomes a pin; a number that needs more than the three characters of the
// field is refused (false).
bool ParseEndCode(int n, char* code)
{
    if (n >= 200)
        n -= 100;
    char buf[16];
    const int len = std::snprintf(buf, sizeof buf, "%03i", n);
    if (len != 3)
        return false;
    // Torsion is rigid or pinned, any other digit a pin; a bending slot also
    // takes semi-rigid, and any other digit there becomes semi-rigid.
    code[CMemb::kSlotTorsion] = buf[0] == CMemb::kEndRigid || buf[0] == CMemb::kEndPin ? buf[0] : CMemb::kEndPin;
    for (int k = CMemb::kSlotAboutY; k <= CMemb::kSlotAboutZ; ++k)
        code[k] = buf[k] == CMemb::kEndRigid || buf[k] == CMemb::kEndPin || buf[k] == CMemb::kEndSemiRigid
                      ? buf[k]
                      : CMemb::kEndSemiRigid;
    code[3] = 0;
    return true;
}

template <class V>
CellChange StoreIfChanged(V& field, V value, CellChange result)
{
    if (field == value)
        return CellChange::Unchanged;
    field = value;
    return result;
}
} // namespace

CellChange CMemb::SetCellText(ModelContext& model, int column, const CString& text)
{
    const int n = AbsCellInt(text);
    const double v = std::fabs(ToDouble(text));
    const int nodeCount = model.GetRecordCount<CNode>();
    static const int kZone[4] = {1, 2, 4, 5};
    switch (column) {
    case kColNodeI:
        if (n < 1 || n > nodeCount)
            return CellChange::Unchanged;
        return StoreIfChanged(m_nNodeI, n - 1, CellChange::ResultsDiscarded);
    case kColNodeJ:
        if (n < 1 || n > nodeCount || n - 1 <= m_nNodeI)
            return CellChange::Unchanged;
        return StoreIfChanged(m_nNodeJ, n - 1, CellChange::ResultsDiscarded);
    case kColSection: {
        const int found = model.FindRecordByName<CSect>(text);
        if (found >= 0)
            return StoreIfChanged(m_nSection, static_cast<int32_t>(found), CellChange::ResultsDiscarded);
        return SetSection(n - 1) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    }
    case kColEndCodeI: case kColEndCodeJ: {
        char* code = column == kColEndCodeI ? m_szEndCodeI : m_szEndCodeJ;
        if (text.Left(3) == CodeText(code))
            return CellChange::Unchanged;
        char typed[4];
        if (!ParseEndCode(n, typed) || std::equal(typed, typed + 3, code))
            return CellChange::Unchanged;
        std::copy(typed, typed + 4, code);
        return CellChange::ResultsDiscarded;
    }
    case kColRigidZoneIy: case kColRigidZoneIz: case kColRigidZoneJy: case kColRigidZoneJz: {
        // A number beyond the double range is refused as any too long.
        const double zone = std::fabs(ToDoubleSaturated(text));
        const int32_t h = RoundToInt(zone * 100.0);
        if (h == m_nRigidZone[kZone[column - kColRigidZoneIy]] || zone >= GetLength(model) - 0.01)
            return CellChange::Unchanged;
        m_nRigidZone[kZone[column - kColRigidZoneIy]] = h;
        return CellChange::ResultsDiscarded;
    }
    case kColSpringIy: case kColSpringIz: case kColSpringJy: case kColSpringJz:
        return StoreIfChanged(m_dEndSpring[kZone[column - kColSpringIy]], v * UnitSystem::Factor(UnitSystem::Moment), CellChange::ResultsDiscarded);
    case kColAxisAngle:
        return StoreIfChanged(m_nAxisAngle, RoundToInt(std::fmod(ToDouble(text), 180.0) * 100.0), CellChange::ResultsDiscarded);
    case kColWeight:
        return StoreIfChanged(m_dWeightPerLength, ToDouble(text) * UnitSystem::Factor(UnitSystem::ForcePerLength), CellChange::ResultsDiscarded);
    case kColStiffnessA: case kColStiffnessAsy: case kColStiffnessAsz:
    case kColStiffnessIx: case kColStiffnessIy: case kColStiffnessIz:
        return StoreIfChanged(m_dStiffnessFactor[column - kColStiffnessA], v == 0.0 ? 1.0 : v, CellChange::ResultsDiscarded);
    case kColShowForceI: case kColShowForceJ: case kColShowForceCenter: {
        const int bit = column - kColShowForceI + 1;
        if (TestBit(m_nFlags, bit) == (n != 0))
            return CellChange::Unchanged;
        SetBitFlag(m_nFlags, bit, n);
        return CellChange::ResultsKept;
    }
    default:
        return CellChange::Unchanged;
    }
}

int CMemb::GetDesignCellText(ModelContext& model, int column, CString& text) const
{
    switch (column) {
    case kDesignColMember: {
        CString name;
        if (SectionName(model, *this, name))
            name = name.Left(10);
        else
            name = L" ?";
        text.Format(L"%i-%i(%s)", ShownNumber(m_nNodeI), ShownNumber(m_nNodeJ), name);
        break;
    }
    case kDesignColBucklingY:
    case kDesignColBucklingZ: text.Format(L"%.3f", m_nBucklingFactor[column - kDesignColBucklingY] / 1000.0); break;
    case kDesignColSpliceI: text.Format(L"%g", m_nSpliceI / 100.0); break;
    case kDesignColSpliceJ: text.Format(L"%g", m_nSpliceJ / 100.0); break;
    case kDesignColLateralRestraint: text.Format(L"%i", m_nLateralRestraint); break;
    case kDesignColDesignGroup: text.Format(L"%i", ShownNumber(m_nDesignGroup)); break;
    case kDesignColFaceYI:
    case kDesignColFaceYJ: text.Format(L"%g", m_nFaceY[column - kDesignColFaceYI] / 100.0); break;
    case kDesignColFaceZI:
    case kDesignColFaceZJ: text.Format(L"%g", m_nFaceZ[column - kDesignColFaceZI] / 100.0); break;
    default: text.Empty(); break;
    }
    return FinishCellText(text);
}

CellChange CMemb::SetDesignCellText(const ModelContext& model, int column, const CString& text)
{
    const double v = std::fabs(ToDouble(text));
    const int a = ToInt(text);
    switch (column) {
    case kDesignColBucklingY:
    case kDesignColBucklingZ:
        return StoreIfChanged(m_nBucklingFactor[column - kDesignColBucklingY],
                              v < 0.001 ? 1000 : RoundToInt(v * 1000.0), CellChange::ResultsKept);
    case kDesignColSpliceI: return StoreIfChanged(m_nSpliceI, RoundToInt(v * 100.0), CellChange::ResultsKept);
    case kDesignColSpliceJ: return StoreIfChanged(m_nSpliceJ, RoundToInt(v * 100.0), CellChange::ResultsKept);
    case kDesignColLateralRestraint: {
        const long long magnitude = std::llabs(static_cast<long long>(a));
        if (magnitude > model.GetRecordCount<CDLenb>())
            return CellChange::Unchanged;
        return StoreIfChanged(m_nLateralRestraint, static_cast<int32_t>(a), CellChange::CloseDesignWindow);
    }
    case kDesignColDesignGroup:
        return StoreIfChanged(m_nDesignGroup, AbsCellInt(text) - 1, CellChange::CloseDesignWindow);
    case kDesignColFaceYI:
    case kDesignColFaceYJ:
        return StoreIfChanged(m_nFaceY[column - kDesignColFaceYI], RoundToInt(v * 100.0), CellChange::ResultsKept);
    case kDesignColFaceZI:
    case kDesignColFaceZJ:
        return StoreIfChanged(m_nFaceZ[column - kDesignColFaceZI], RoundToInt(v * 100.0), CellChange::ResultsKept);
    default: return CellChange::Unchanged;
    }
}

// ---- reports ----

CString CMemb::GetReportText(ModelContext& model) const
{
    CString name;
    SectionName(model, *this, name);
    const double flin = UnitSystem::Factor(UnitSystem::ForcePerLength);
    CString s = CString::Formatted(L"%5i %5i  %s %3s  %3s %8.2f %8.2f %8.1f %8.1f %8.3f %8.2f\n", ShownNumber(m_nNodeI),
                                   ShownNumber(m_nNodeJ), CenterToWidth(name, 11), CodeText(m_szEndCodeI),
                                   CodeText(m_szEndCodeJ), m_nRigidZone[1] / 100.0, m_nRigidZone[4] / 100.0,
                                   GetSpringShown(1), GetSpringShown(4), m_nAxisAngle / 100.0,
                                   m_dWeightPerLength / flin);
    s.AppendFormat(L"                                 %8.2f %8.2f %8.1f %8.1f\n", m_nRigidZone[2] / 100.0,
                   m_nRigidZone[5] / 100.0, GetSpringShown(2), GetSpringShown(5));
    return s;
}

CString CMemb::GetReportHtml(ModelContext& model) const
{
    CString name;
    SectionName(model, *this, name);
    const double flin = UnitSystem::Factor(UnitSystem::ForcePerLength);
    return CString::Formatted(
        L"<tr><td>%i</td><td>%i</td><td>%s</td><td>%3s</td><td>%3s</td><td>%.2f</td><td>%.2f</td><td>%.2f</td>"
        L"<td>%.2f</td><td>%.0f</td><td>%.0f</td><td>%.0f</td><td>%.0f</td><td>%g</td><td>%g</td></tr>\n",
        ShownNumber(m_nNodeI), ShownNumber(m_nNodeJ), HtmlEscape(name), CodeText(m_szEndCodeI), CodeText(m_szEndCodeJ),
        m_nRigidZone[1] / 100.0, m_nRigidZone[2] / 100.0, m_nRigidZone[4] / 100.0, m_nRigidZone[5] / 100.0,
        GetSpringShown(1), GetSpringShown(2), GetSpringShown(4), GetSpringShown(5),
        RoundDecimals(m_nAxisAngle / 100.0, 3), RoundDecimals(m_dWeightPerLength / flin, 2));
}

CString CMemb::GetPropertyReportText(ModelContext& model) const
{
    CString name;
    SectionName(model, *this, name);
    const double* f = m_dStiffnessFactor;
    return CString::Formatted(
        L"%5i %5i    %s %18.5f  %18.5f  %18.5f  \n                          %18.5f  %18.5f  %18.5f  \n",
        ShownNumber(m_nNodeI), ShownNumber(m_nNodeJ), CenterToWidth(name, 11), f[0], f[1], f[2], f[3], f[4], f[5]);
}

CString CMemb::GetPropertyReportHtml(ModelContext& model) const
{
    CString name;
    SectionName(model, *this, name);
    const double* f = m_dStiffnessFactor;
    return CString::Formatted(L"<tr><td>%i</td><td>%i</td><td>%s</td><td>%.4f</td><td>%.4f</td><td>%.4f</td>"
                              L"<td>%.4f</td><td>%.4f</td><td>%.4f</td></tr>\n",
                              ShownNumber(m_nNodeI), ShownNumber(m_nNodeJ), HtmlEscape(name), f[0], f[1], f[2], f[3], f[4], f[5]);
}

void CMemb::WriteReportText(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetReportText(model));
}

void CMemb::WriteReportHtml(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetReportHtml(model));
}

void CMemb::WritePropertyReportText(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetPropertyReportText(model));
}

void CMemb::WritePropertyReportHtml(ModelContext& model, CStdioFile& file) const
{
    file.WriteString(GetPropertyReportHtml(model));
}

bool CMemb::HasSoundStiffness() const
{
    if (!AreSoundStiffnesses(m_dStiffnessFactor, 6))
        return false;
    // The springs of the bending planes; [0] and [3] take no part.
    for (int k : {1, 2, 4, 5})
        if (IsSpringEndCode(SpringEndCode(k) - kEndRigid) && !IsSoundStiffness(m_dEndSpring[k]))
            return false;
    return true;
}

int CMemb::NonFiniteColumn(double& value) const
{
    // Springs [1], [2], [4], [5] are shown; [0] and [3] are their means.
    return FirstNonFiniteCell({{kColSpringIy, m_dEndSpring[1]},
                               {kColSpringIz, m_dEndSpring[2]},
                               {kColSpringJy, m_dEndSpring[4]},
                               {kColSpringJz, m_dEndSpring[5]},
                               {kColSpringIy, m_dEndSpring[0]},
                               {kColSpringJy, m_dEndSpring[3]},
                               {kColWeight, m_dWeightPerLength},
                               {kColStiffnessA, m_dStiffnessFactor[0]},
                               {kColStiffnessAsy, m_dStiffnessFactor[1]},
                               {kColStiffnessAsz, m_dStiffnessFactor[2]},
                               {kColStiffnessIx, m_dStiffnessFactor[3]},
                               {kColStiffnessIy, m_dStiffnessFactor[4]},
                               {kColStiffnessIz, m_dStiffnessFactor[5]}},
                              value);
}
