/*
 * Models one member of the plane frame together with the ModelContext that holds its nodes,
 * sections and materials. Geometry comes from the two end nodes, whose coordinates are divided by
 * 100 for lengths. The stiffness matrix combines rigid zones, shear deformation, end springs and
 * the member's factors, and the transform matrices turn it to global axes. The member, strength
 * and design tables each have a pair of grid methods that convert fields to and from text. The
 * same member also computes yield factors, writes text and HTML report rows, and can be found from
 * typed text.
 */
#include "zuv2/model/Memb.h"
#include "zuv_common/text/ShownNumber.h"

#include "framework/base/Util.h"
#include "zuv2/loads/MemberForceVector.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv_common/records/RecordArchive.h"
#include "zuv2/model/Sect.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/geometry/ScreenShapes.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/stiffness/MemberEnds.h"
#include "zuv_common/stiffness/StiffnessInputs.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv2/resources/strings/ModelIds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zuv2 {

IMPLEMENT_SERIAL(CMemb, CElement, VERSIONABLE_SCHEMA | PlaneMembFields::kSchema)

namespace {
// An index of -1 or one past the table yields null instead of reaching PeekRecord.
const CSect* SectionAt(ModelContext& model, int index)
{
    if (index < 0 || index >= model.GetRecordCount<CSect>())
        return nullptr;
    return model.PeekRecord<CSect>(index);
}

// The coordinates of the two end nodes (hundredths of a cm); false when a
// node is missing.
bool EndCoords(ModelContext& model, int32_t nodeI, int32_t nodeJ, double& xi, double& zi, double& xj, double& zj)
{
    const CNode* a = model.GetNode(nodeI);
    const CNode* b = model.GetNode(nodeJ);
    if (!a || !b)
        return false;
    xi = a->x;
    zi = a->z;
    xj = b->x;
    zj = b->z;
    return true;
}

// With L = 5, zones of 2 and 3 fit, but 3 and 3 do not.
bool WithinLength(double a, double b, double L)
{
    return a <= L && b <= L && a + b <= L;
}
} // namespace

// c and s are the direction cosines, e.g. (0,0) to (300,400) gives l = 500, c = 0.6 and s = 0.8.
// Equal coordinates give an exact 0 instead of a rounding residue. When both ends coincide, c and
// s are both 0, and only T(2,2) stays 1.
void BuildTransformMatrix(Matrix3& T, double x1, double z1, double x2, double z2)
{
    const double l = std::hypot(x2 - x1, z2 - z1);
    const double c = x1 == x2 ? 0.0 : (x2 - x1) / l;
    const double s = z1 == z2 ? 0.0 : (z2 - z1) / l;
    T = Matrix3::Identity();
    T(0, 0) = T(1, 1) = c;
    T(0, 1) = -s;
    T(1, 0) = s;
}

CMemb::CMemb(int32_t i, int32_t j, int32_t sect, double w)
{
    nodeI = i;
    nodeJ = j;
    section = sect;
    weight = w;
}

// This object keeps its own options bits, so assignment never carries option bits across.
// m_fFactor is copied separately because it is not one of the PlaneMembFields.
CMemb& CMemb::operator=(const CMemb& other)
{
    const int32_t keptOptions = options;
    static_cast<PlaneMembFields&>(*this) = other;
    options = keptOptions;
    std::copy(other.m_fFactor, other.m_fFactor + 4, m_fFactor);
    return *this;
}

static_assert(DesignMemberOf<CMemb, ModelContext, CComb>);

// End j values are negated and both moments are divided by 100. For example, f[kCj] = 25000 gives
// My[1] = -250.
void CMemb::GetDesignEndForces(ModelContext& model, const CComb& comb, int index, DesignEndForces& out) const
{
    double f[kForceCount];
    comb.GetMembStrs(model, index, f);
    out = DesignEndForces{};
    out.N[0] = f[kNi];
    out.Qz[0] = f[kQi];
    out.My[0] = f[kCi] / 100.0;
    out.N[1] = -f[kNj];
    out.Qz[1] = -f[kQj];
    out.My[1] = -f[kCj] / 100.0;
}

// Loading checks that the schema is between 1 and kSchema, then repairs fields according to the
// file's data version.
void CMemb::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        Write(ar);
        return;
    }
    Read(ar, ReadSchema(ar, 1, kSchema));
    RepairForDataVersion(LoadedDataVersion(ar));
}

const CSect* CMemb::GetSection(ModelContext& model) const
{
    return SectionAt(model, section);
}

const CMate* CMemb::GetMaterial(ModelContext& model) const
{
    const CSect* sect = GetSection(model);
    return sect ? sect->GetMaterial(model) : nullptr;
}

// Both the section and its material are needed. When either is missing, weight is left unchanged
// and the method returns false.
bool CMemb::SetSelfWeight(ModelContext& model, double factor)
{
    const CSect* sect = GetSection(model);
    const CMate* mate = GetMaterial(model);
    if (!sect || !mate)
        return false;
    weight = MemberSelfWeight(mate->m_dUnitWeight, sect->m_dProp[kPlanePropA], factor);
    return true;
}

// Prints shown node numbers with the section name, e.g. "3-4(name)". When the section is missing,
// the missing text takes the name's place.
CString CMemb::FormatEndsAndSection(ModelContext& model, const wchar_t* missing) const
{
    const CSect* sect = GetSection(model);
    return CString::Formatted(L"%i-%i(%s)", ShownNumber(nodeI), ShownNumber(nodeJ), sect ? sect->GetName().GetString() : missing);
}

// Returns 0 when either node is missing. Ends at (0,0) and (300,400) give 5.
double CMemb::GetLength(ModelContext& model) const
{
    double xi, zi, xj, zj;
    if (!EndCoords(model, nodeI, nodeJ, xi, zi, xj, zj))
        return 0;
    return std::hypot(xj - xi, zj - zi) / 100.0;
}

// Returns the angle in radians, measured from the x axis towards z, and 0 when a node is missing.
double CMemb::GetAngle(ModelContext& model) const
{
    double xi, zi, xj, zj;
    if (!EndCoords(model, nodeI, nodeJ, xi, zi, xj, zj))
        return 0;
    return std::atan2(zj - zi, xj - xi);
}

// A vertical member gives exactly 0, not a rounding residue.
double CMemb::GetCos(ModelContext& model) const
{
    double xi, zi, xj, zj;
    if (!EndCoords(model, nodeI, nodeJ, xi, zi, xj, zj) || xi == xj)
        return 0;
    return (xj - xi) / std::hypot(xj - xi, zj - zi);
}

// A horizontal member gives exactly 0, as in GetCos.
double CMemb::GetSin(ModelContext& model) const
{
    double xi, zi, xj, zj;
    if (!EndCoords(model, nodeI, nodeJ, xi, zi, xj, zj) || zi == zj)
        return 0;
    return (zj - zi) / std::hypot(xj - xi, zj - zi);
}

// True when end j has the smaller x, or, for a vertical member, the smaller z.
bool CMemb::IsReversed(ModelContext& model) const
{
    double xi, zi, xj, zj;
    if (!EndCoords(model, nodeI, nodeJ, xi, zi, xj, zj))
        return false;
    return xj < xi || (xi == xj && zj < zi);
}

// When either node is missing, the method returns false and leaves both points untouched.
bool CMemb::GetScreenEnds(ModelContext& model, CPoint& pi, CPoint& pj) const
{
    const CNode* a = model.GetNode(nodeI);
    const CNode* b = model.GetNode(nodeJ);
    if (!a || !b)
        return false;
    pi = a->m_ptScreen;
    pj = b->m_ptScreen;
    return true;
}

bool CMemb::IsVisible(ModelContext& model) const
{
    CPoint pi, pj;
    return GetScreenEnds(model, pi, pj) && LineMeetsRect(pi, pj, model.GetVisibleRect());
}

CRect CMemb::GetScreenRect(ModelContext& model) const
{
    CPoint pi, pj;
    return GetScreenEnds(model, pi, pj) ? LineRepaintRect(pi, pj) : CRect();
}

// Returns -1 when a node is missing, so callers can tell "no distance" from a real one.
int CMemb::HitDistance(ModelContext& model, CPoint point) const
{
    CPoint pi, pj;
    return GetScreenEnds(model, pi, pj) ? LineHitDistance(pi, pj, point) : -1;
}

bool CMemb::SetRigidZones(ModelContext& model, double ri, double rj)
{
    const double a = std::fabs(ri), b = std::fabs(rj);
    if (!WithinLength(a, b, GetLength(model)))
        return false;
    rigidZone[0] = RoundToInt(a * 100.0);
    rigidZone[1] = RoundToInt(b * 100.0);
    return true;
}

// All six values are checked before any is stored, so one value longer than the member leaves all
// of focus unchanged.
bool CMemb::SetFocusPoints(ModelContext& model, const double values[6])
{
    const double L = GetLength(model);
    for (int k = 0; k < 6; ++k)
        if (std::fabs(values[k]) > L)
            return false;
    for (int k = 0; k < 6; ++k)
        focus[k] = RoundToInt(std::fabs(values[k]) * 100.0);
    return true;
}

// Same rule and storage as SetRigidZones, in hundredths: 1.25 is stored as 125.
bool CMemb::SetJointPositions(ModelContext& model, double a, double b)
{
    a = std::fabs(a);
    b = std::fabs(b);
    if (!WithinLength(a, b, GetLength(model)))
        return false;
    spliceI = RoundToInt(a * 100.0);
    spliceJ = RoundToInt(b * 100.0);
    return true;
}

// Returns true when the ends were already in order, equal nodes included, and false after swapping
// them.
bool CMemb::NormalizeEnds()
{
    if (nodeJ >= nodeI)
        return true;
    ExchangeEnds();
    return false;
}

// Every per-end field moves to the other end. In strength, the plus-moment slot at i changes
// places with the minus slot at j, and the minus slot at i with the plus slot at j. Only yieldMark
// 2 and 3 swap, because marks 0 and 1 gate the axial and shear checks of both ends together.
void CMemb::ExchangeEnds()
{
    std::swap(nodeI, nodeJ);
    std::swap(endCode[0], endCode[1]);
    std::swap(rigidZone[0], rigidZone[1]);
    std::swap(spring[0], spring[1]);
    std::swap(spliceI, spliceJ);
    std::swap(face[0], face[1]);
    std::swap(face[2], face[3]);
    for (int k = 0; k < 3; ++k)
        std::swap(focus[k], focus[k + 3]);
    std::swap(strength[kQzuI], strength[kQzuJ]);
    std::swap(strength[kMyuPlusI], strength[kMyuMinusJ]);
    std::swap(strength[kMyuMinusI], strength[kMyuPlusJ]);
    std::swap(yieldMark[2], yieldMark[3]);
    // The signed lateral restraint refers to the member's direction.
    lateralRestraint = LateralRestraintFromOtherEnd(lateralRestraint);
}

// ratio[0] scales EA, ratio[2] scales EI, and ratio[1] enters only the shear parameter. A length
// of 0 means the geometric length. With L = 5 and zones of 50 and 30 hundredths, the clear span d
// is 4.2.
void CMemb::GetStiffnessMatrix(ModelContext& model, const SectionStiffness& s, double E, Matrix6& K,
                               double length) const
{
    const double ri = rigidZone[0] / 100.0;
    const double rj = rigidZone[1] / 100.0;
    const double EA = ratio[0] * s.A * E;
    const double EI = ratio[2] * s.I * E;
    const double L = length != 0 ? length : GetLength(model);
    const double d = L - ri - rj;

    // Each end's code, spring and moment factor give that end's effective bending restraint, and
    // GetBendingCoefficients combines both ends with the shear parameter into alpha, beta and
    // gamma.
    const bool noShear = model.GetShearDeformationOption() == ModelContext::kShearIgnored;
    const double e = ShearParameter(noShear, m_fFactor[kShearFactor], ratio[1], ratio[2], s.E, s.G, s.I, s.As, d);
    const BendingCoefficients c =
        GetBendingCoefficients(EffectiveBendingEnd(endCode[0], spring[0], m_fFactor[kMomentFactorI], d, EI),
                               EffectiveBendingEnd(endCode[1], spring[1], m_fFactor[kMomentFactorJ], d, EI), e);

    // The cantilever of the clear span built in at the inner face of end i,
    // in all four quadrants.
    Matrix3 k;
    k(0, 0) = EA / d * m_fFactor[kAxialFactor];
    k(1, 1) = c.alpha * 12.0 * EI / (d * d * d);
    k(1, 2) = k(2, 1) = c.beta * (-6.0 * EI / (d * d));
    k(2, 2) = c.gamma * 4.0 * EI / d;
    // Because of r % 3, end i and end j rows read the same entry: K(4,2) = k(1,2).
    for (int r = 0; r < 6; ++r)
        for (int col = 0; col < 6; ++col)
            K(r, col) = k(r % 3, col % 3);

    // From the end displacements to the deformation of the clear span,
    // through the rigid zones.
    Matrix6 R;
    // The lever arms come from the clear span and the zones: with ri = 0.5, d = 4.2 and rj = 0.3,
    // R(2,1) is -4.7 and R(5,4) is -0.3.
    R(0, 0) = -1;
    R(1, 1) = -1;
    R(2, 1) = -(ri + d);
    R(2, 2) = -1;
    R(3, 3) = 1;
    R(4, 4) = 1;
    R(5, 4) = -rj;
    R(5, 5) = 1;
    TransformMatrix(K, R);
}

void CMemb::GetStiffnessMatrix(ModelContext& model, const CSect& sect, const CMate& mate, Matrix6& K,
                               double length) const
{
    const CMate* own = sect.GetMaterial(model);
    const SectionStiffness s{sect.m_dProp[kPlanePropA], sect.m_dProp[kPlanePropAs], sect.m_dProp[kPlanePropI],
                             own ? own->m_dYoungModulus : 0.0, own ? own->m_dShearModulus : 0.0};
    GetStiffnessMatrix(model, s, mate.m_dYoungModulus, K, length);
}

// A missing node leaves all coordinates at 0, which gives c = s = 0 in T.
void CMemb::GetTransformMatrix(ModelContext& model, Matrix3& T) const
{
    double xi = 0, zi = 0, xj = 0, zj = 0;
    EndCoords(model, nodeI, nodeJ, xi, zi, xj, zj);
    BuildTransformMatrix(T, xi, zi, xj, zj);
}

// The renumbering table must hold an entry for both nodeI and nodeJ. The ends are put in ascending
// equation order, and the coordinates are read in that same order, so T follows the assembled
// direction. T6 holds T twice along its diagonal, and the return value tells whether the ends were
// swapped.
bool CMemb::GetDofMap(ModelContext& model, Matrix6& T6, int& ni, int& nj, const int* renumbering) const
{
    ni = renumbering[nodeI];
    nj = renumbering[nodeJ];
    const bool swapped = nj < ni;
    if (swapped)
        std::swap(ni, nj);
    double xi = 0, zi = 0, xj = 0, zj = 0;
    EndCoords(model, swapped ? nodeJ : nodeI, swapped ? nodeI : nodeJ, xi, zi, xj, zj);
    Matrix3 T;
    BuildTransformMatrix(T, xi, zi, xj, zj);
    T6 = Matrix6{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            T6(r, c) = T6(r + 3, c + 3) = T(r, c);
    return swapped;
}

CString CMemb::GetCellText(ModelContext& model, int column) const
{
    CString s;
    switch (column) {
    case 1: s.Format(L"%i", ShownNumber(nodeI)); break;
    case 2: s.Format(L"%i", ShownNumber(nodeJ)); break;
    case 3:
        if (const CSect* sect = SectionAt(model, section))
            s.Format(L"%i:%s", ShownNumber(section), sect->GetName().GetString());
        else
            s.Format(L"%i: ?", ShownNumber(section));
        break;
    case 4: case 5: {
        const int code = endCode[column - 4];
        s = code >= 0 && code <= 2 ? LoadResItem(strid::kEndConditionWords, code) : CString(L"???");
        break;
    }
    case 6: case 7: s.Format(L"%g", rigidZone[column - 6] / 100.0); break;
    case 8: case 9:
        // The spring appears only for a semi-rigid end; other ends leave the cell blank.
        if (endCode[column - 8] == kSemiRigid)
            s.Format(L"%g", spring[column - 8] / UnitSystem::Factor(UnitSystem::Moment));
        break;
    case 10: case 11: case 12: s.Format(L"%g", ratio[column - 10]); break;
    case 13: s.Format(L"%g", weight / UnitSystem::Factor(UnitSystem::ForcePerLength)); break;
    case 14:
    case 15:
    // Bits 0 to 2 of options belong to columns 14 to 16, shown as no or yes.
    case 16: s = LoadResItem(strid::kNoYesChoices, (options >> (column - 14)) & 1); break;
    default: break;
    }
    FinishCellText(s);
    return s;
}

CellChange CMemb::SetCellText(ModelContext& model, int column, const CString& text)
{
    const int n = AbsCellInt(text);
    const double v = ToDouble(text);
    switch (column) {
    case 1: case 2: {
        // Node i stays below node j: the grid makes no zero-length member.
        if (n < 1 || n > model.GetRecordCountOf(ModelTable::Node))
            return CellChange::Unchanged;
        const int32_t node = n - 1;
        // Suppose the stored nodeJ is index 4, shown as 5. Typing 6 in column 1 gives index 5,
        // which is 4 or more, so the edit is refused.
        if (column == 1 ? node >= nodeJ : node <= nodeI)
            return CellChange::Unchanged;
        return AssignIfChanged(column == 1 ? nodeI : nodeJ, node) ? CellChange::ResultsDiscarded
                                                                   : CellChange::Unchanged;
    }
    case 3: {
        // A name match comes first, so a section named "2" wins over row 2. A number is tried only
        // when no name matches.
        int found = model.FindRecordByNameIn(ModelTable::Sect, text);
        if (found < 0 && n >= 1 && n <= model.GetRecordCountOf(ModelTable::Sect))
            found = n - 1;
        if (found < 0)
            return CellChange::Unchanged;
        section = found;
        return CellChange::ResultsDiscarded;
    }
    case 4: case 5:
        // A code above 2 is refused. When the code changes, the pinned-node marks are refreshed
        // before the results are discarded.
        if (n > 2 || !AssignIfChanged(endCode[column - 4], static_cast<int32_t>(n)))
            return CellChange::Unchanged;
        model.UpdatePinnedNodeMarks();
        return CellChange::ResultsDiscarded;
    case 6: case 7: {
        // A number beyond the double range is refused as any too long.
        const double a = std::fabs(ToDoubleSaturated(text));
        // Only this end's zone is checked against the length. With L = 5, the value 4.99 is
        // refused and 4.98 is stored as 498.
        if (a >= GetLength(model) - 0.01)
            return CellChange::Unchanged;
        return AssignIfChanged(rigidZone[column - 6], RoundToInt(a * 100.0)) ? CellChange::ResultsDiscarded
                                                                              : CellChange::Unchanged;
    }
    case 8: case 9: {
        const int end = column - 8;
        // The sign is dropped and the value is converted from the moment unit. A nonzero spring
        // makes the end semi-rigid, and 0 makes it rigid.
        if (!AssignIfChanged(spring[end], std::fabs(v) * UnitSystem::Factor(UnitSystem::Moment)))
            return CellChange::Unchanged;
        endCode[end] = spring[end] != 0 ? kSemiRigid : kRigid;
        return CellChange::ResultsDiscarded;
    }
    case 10: case 11: case 12: {
        // Signs are dropped, and 0 stands for 1: "-0.5" stores 0.5 and "0" stores 1.
        const double r = std::fabs(v) == 0 ? 1.0 : std::fabs(v);
        return AssignIfChanged(ratio[column - 10], r) ? CellChange::ResultsDiscarded : CellChange::Unchanged;
    }
    case 13:
        // The weight keeps its sign, unlike the ratios and the springs.
        return AssignIfChanged(weight, v * UnitSystem::Factor(UnitSystem::ForcePerLength))
                   ? CellChange::ResultsDiscarded
                   : CellChange::Unchanged;
    case 14: case 15: case 16: {
        const int bit = column - 14;
        // Any nonzero integer sets the bit. An option change returns ResultsKept.
        if ((((options >> bit) & 1) != 0) == (ToInt(text) != 0))
            return CellChange::Unchanged;
        SetBitFlag(options, bit, ToInt(text));
        return CellChange::ResultsKept;
    }
    default:
        return CellChange::Unchanged;
    }
}

int CMemb::GetColumnChoiceCount(ModelContext& model, int column) const
{
    if (column == 3)
        return model.GetRecordCountOf(ModelTable::Sect) + 1;
    if (column == 4 || column == 5)
        return 3;
    if (column >= 14 && column <= 16)
        return 2;
    return 0;
}

// Returns the index of the current choice, or -1 for a column without a list. Section items are
// written as "1:name" and are returned before the truncation loop.
int CMemb::GetColumnChoices(ModelContext& model, int column, ChoiceList& choices) const
{
    choices.items.clear();
    int current = -1;
    if (column == 3) {
        const int count = model.GetRecordCountOf(ModelTable::Sect);
        for (int i = 0; i < count; ++i)
            if (const CSect* sect = SectionAt(model, i))
                choices.items.push_back(CString::Formatted(L"%i:%s", i + 1, sect->GetName().GetString()));
        return section;
    }
    if (column == 4 || column == 5) {
        LoadResStringList(strid::kEndConditionWords, choices);
        current = endCode[column - 4];
    } else if (column >= 14 && column <= 16) {
        LoadResStringList(strid::kNoYesChoices, choices);
        current = (options >> (column - 14)) & 1;
    }
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
    return current;
}

namespace {
// Tension, Myu- at i and Myu+ at j are stored negative.
bool IsStoredNegative(int slot)
{
    return slot == CMemb::kNuTension || slot == CMemb::kMyuMinusI || slot == CMemb::kMyuPlusJ;
}

double StrengthUnitFactor(int slot)
{
    // Slots below kMyuPlusI are the axial and shear forces; the rest are moments.
    return UnitSystem::Factor(slot < CMemb::kMyuPlusI ? UnitSystem::Force : UnitSystem::Moment);
}

// kNever marks a component that cannot yield. kAlready is a tiny factor for a component already at
// or past its bound. Increments below kNoIncrement count as zero.
constexpr double kNever = 1e100;
constexpr double kAlready = 1e-5;
constexpr double kNoIncrement = 1e-5;

// The factor of a component bounded above by `upper` and below by `lower`
// (a bound of 0 is no bound): dF > 0 runs towards the upper bound, dF < 0
// towards the lower.
double BoundFactor(double f, double df, double upper, double lower)
{
    // Worked cases. With f = 30, df = 10 and upper = 100, the factor is 7. With f = 120 it is
    // kAlready. With f = -10, df = -5 and lower = -40, it is 6.
    if (std::fabs(df) < kNoIncrement)
        return kNever;
    if (df > 0) {
        if (upper == 0)
            return kNever;
        return f < upper ? (upper - f) / df : kAlready;
    }
    if (lower == 0)
        return kNever;
    return f > lower ? (lower - f) / df : kAlready;
}

// The factor of a shear force limited in magnitude by s (0: no limit).
double ShearFactor(double q, double dq, double s)
{
    // With q = 20 and s = 50, an increment dq = 5 gives (50 - 20) / 5 = 6. An increment dq = -5
    // gives 70 / 5 = 14.
    if (std::fabs(dq) < kNoIncrement || s == 0)
        return kNever;
    if (!(s > std::fabs(q)))
        return kAlready;
    return dq >= 0 ? (s - q) / dq : -(s + q) / dq;
}
} // namespace

double CMemb::GetShownStrength(int slot) const
{
    // Stored-negative slots are flipped so the grid shows magnitudes. A tension slot stored as
    // -300, with a unit factor of 1, shows 300.
    const double v = strength[slot] / StrengthUnitFactor(slot);
    return IsStoredNegative(slot) ? -v : v;
}

void CMemb::SetShownStrength(int slot, double shown)
{
    const double v = shown * StrengthUnitFactor(slot);
    strength[slot] = static_cast<float>(IsStoredNegative(slot) ? -v : v);
}

CString CMemb::GetStrengthCellText(ModelContext& model, int column) const
{
    CString s;
    // Column 1 shows the member's ends; columns 2 to 9 show strength slots 0 to 7.
    if (column == 1)
        s = FormatEndsAndSection(model, L" ?");
    else if (column >= 2 && column <= 9)
        s.Format(L"%g", GetShownStrength(column - 2));
    FinishCellText(s);
    return s;
}

CellChange CMemb::SetStrengthCellText(int column, const CString& text)
{
    if (column < 2 || column > 9)
        return CellChange::Unchanged;
    // 0 is no value; a number beyond the float range is refused too.
    const double typed = std::fabs(ToDoubleSaturated(text));
    if (typed == 0 || typed > std::numeric_limits<float>::max())
        return CellChange::Unchanged;
    const auto v = static_cast<float>(typed);
    const int slot = column - 2;
    const float before = strength[slot];
    SetShownStrength(slot, v);
    // The comparison is made on the stored float, so a retyped equal value reports Unchanged.
    return strength[slot] != before ? CellChange::ResultsKept : CellChange::Unchanged;
}

// Each factor is the multiple of dF that brings F to its strength. The force layout is N, Q and M
// at i, then at j. Factors 0 and 1 are axial, 2 and 3 are shear, and 4 and 5 are the end moments.
// yieldMark 0 to 3 skip the axial, shear, moment-i and moment-j checks. The smallest factor is
// returned, and it is kNever when nothing can yield.
double CMemb::CalcYieldFactors(const double F[6], const double dF[6], double factors[6]) const
{
    const float* s = strength;
    for (int k = 0; k < 6; ++k)
        factors[k] = kNever;
    if (!yieldMark[0]) {
        factors[0] = BoundFactor(F[0], dF[0], s[kNuCompression], s[kNuTension]);
        // At end j the axial force has the opposite sign.
        factors[1] = BoundFactor(-F[3], -dF[3], s[kNuCompression], s[kNuTension]);
    }
    if (!yieldMark[1]) {
        factors[2] = ShearFactor(F[1], dF[1], s[kQzuI]);
        factors[3] = ShearFactor(F[4], dF[4], s[kQzuJ]);
    }
    if (!yieldMark[2])
        factors[4] = BoundFactor(F[2], dF[2], s[kMyuPlusI], s[kMyuMinusI]);
    if (!yieldMark[3])
        factors[5] = BoundFactor(F[5], dF[5], s[kMyuMinusJ], s[kMyuPlusJ]);
    return *std::min_element(factors, factors + 6);
}

CString CMemb::GetDesignCellText(ModelContext& model, int column) const
{
    CString s;
    switch (column) {
    case 1: s = FormatEndsAndSection(model, L" ?"); break;
    // buckling is stored in thousandths, while splices and faces are stored in hundredths.
    case 2: case 3: s.Format(L"%.3f", buckling[column - 2] / 1000.0); break;
    case 4: s.Format(L"%g", spliceI / 100.0); break;
    case 5: s.Format(L"%g", spliceJ / 100.0); break;
    case 6: s.Format(L"%i", lateralRestraint); break;
    case 7: s.Format(L"%i", ShownNumber(checkGroup)); break;
    case 8: case 9: case 10: case 11: s.Format(L"%g", face[column - 8] / 100.0); break;
    default: break;
    }
    FinishCellText(s);
    return s;
}

CellChange CMemb::SetDesignCellText(ModelContext& model, int column, const CString& text)
{
    const double v = std::fabs(ToDouble(text));
    switch (column) {
    case 2: case 3: {
        // The sign is dropped, and a value below 0.001 is taken as 1: 0.85 stores 850, and 0
        // stores 1000.
        const int32_t b = v < 0.001 ? 1000 : RoundToInt(v * 1000.0);
        return AssignIfChanged(buckling[column - 2], b) ? CellChange::ResultsKept : CellChange::Unchanged;
    }
    case 4: case 5:
        return AssignIfChanged(column == 4 ? spliceI : spliceJ, RoundToInt(v * 100.0)) ? CellChange::ResultsKept
                                                                                        : CellChange::Unchanged;
    case 6: {
        // The signed value is kept, but its magnitude may not exceed the DLenb row count.
        const int n = ToInt(text);
        if (n == lateralRestraint || AbsCellInt(text) > model.GetRecordCountOf(ModelTable::DLenb))
            return CellChange::Unchanged;
        lateralRestraint = n;
        return CellChange::CloseDesignWindow;
    }
    case 7:
        // The shown number minus 1 is stored, so typing 0 stores -1.
        return AssignIfChanged(checkGroup, static_cast<int32_t>(AbsCellInt(text) - 1)) ? CellChange::CloseDesignWindow
                                                                                       : CellChange::Unchanged;
    case 8: case 9: case 10: case 11:
        return AssignIfChanged(face[column - 8], RoundToInt(v * 100.0)) ? CellChange::ResultsKept
                                                                         : CellChange::Unchanged;
    default:
        return CellChange::Unchanged;
    }
}

namespace {
// The section name and the first 11 characters of its material's name.
void SectionAndMaterialNames(ModelContext& model, const CSect* sect, CString& section, CString& material)
{
    // Both names are empty when the section is missing.
    section = sect ? sect->GetName() : CString();
    const CMate* mate = sect ? model.PeekRecord<CMate>(sect->m_nMaterial) : nullptr;
    material = mate ? mate->GetNameLeft(11) : CString();
}

// The end text of end k (0 i, 1 j): rigid, pin, or the spring in the
// moment unit with the given format.
CString EndText(const CMemb& m, int k, const wchar_t* springFormat)
{
    // Rigid and pin ends get a marker that faces into the member from its side. Any other code
    // prints the spring in the moment unit.
    if (m.endCode[k] == CMemb::kRigid)
        return k == 0 ? L"   +---" : L"---+   ";
    if (m.endCode[k] == CMemb::kPin)
        return k == 0 ? L"   @---" : L"---@   ";
    return CString::Formatted(springFormat, m.spring[k] / UnitSystem::Factor(UnitSystem::Moment));
}
} // namespace

CString CMemb::GetReportText(ModelContext& model) const
{
    CString sect, mate;
    SectionAndMaterialNames(model, GetSection(model), sect, mate);
    // The length comes from the current node coordinates, not from a stored value.
    return CString::Formatted(L"%5i %5i  %s %s %8.02f %8.02f %8s %8s %7.02f %7.02f\n", ShownNumber(nodeI), ShownNumber(nodeJ),
                              CenterToWidth(sect, 11).GetString(), CenterToWidth(mate, 11).GetString(),
                              weight / UnitSystem::Factor(UnitSystem::ForcePerLength), GetLength(model),
                              EndText(*this, 0, L"%8.01f").GetString(), EndText(*this, 1, L"%8.01f").GetString(),
                              rigidZone[0] / 100.0, rigidZone[1] / 100.0);
}

CString CMemb::GetReportHtml(ModelContext& model) const
{
    CString sect, mate;
    SectionAndMaterialNames(model, GetSection(model), sect, mate);
    return CString::Formatted(
        L"<tr><td>%i</td><td>%i</td><td>%s</td><td>%s</td><td>%.2f</td><td>%.2f</td><td>%s</td><td>%s</td><td>%g</td><td>%g</td></tr>\n",
        ShownNumber(nodeI), ShownNumber(nodeJ), HtmlEscape(sect).GetString(), HtmlEscape(mate).GetString(),
        weight / UnitSystem::Factor(UnitSystem::ForcePerLength), GetLength(model),
        EndText(*this, 0, L"%.0f").GetString(), EndText(*this, 1, L"%.0f").GetString(), rigidZone[0] / 100.0,
        rigidZone[1] / 100.0);
}

CString CMemb::GetRatioReportText(ModelContext& model) const
{
    const CSect* sect = GetSection(model);
    // The three stiffness ratios are printed in field order: axial, shear, bending.
    return CString::Formatted(L"%5i %5i    %s %18.5f  %18.5f  %18.5f  \n", ShownNumber(nodeI), ShownNumber(nodeJ),
                              CenterToWidth(sect ? sect->GetName() : CString(), 11).GetString(), ratio[0], ratio[1],
                              ratio[2]);
}

CString CMemb::GetRatioReportHtml(ModelContext& model) const
{
    const CSect* sect = GetSection(model);
    return CString::Formatted(L"<tr><td>%i</td><td>%i</td><td>%s</td><td>%.4f</td><td>%.4f</td><td>%.4f</td></tr>\n",
                              ShownNumber(nodeI), ShownNumber(nodeJ), HtmlEscape(sect ? sect->GetName() : CString()).GetString(),
                              ratio[0], ratio[1], ratio[2]);
}

int FindMembByText(ModelContext& model, const CString& text)
{
    int a = 0, b = 0;
    if (!ParseNodePairText(text, a, b))
        return -1;
    // Members keep the lower node at end i.
    const long long lower = std::min(a, b) - 1LL, higher = std::max(a, b) - 1LL;
    const int count = model.GetRecordCountOf(ModelTable::Memb);
    for (int i = 0; i < count; ++i)
        if (const CMemb* m = model.PeekRecord<CMemb>(i))
            if (m->nodeI == lower && m->nodeJ == higher)
                return i;
    return -1;
}

int FindMembByCellText(ModelContext& model, const CString& text)
{
    const int count = model.GetRecordCountOf(ModelTable::Memb);
    const int dash = text.Find(L'-');
    // Without a dash, the text is a 1-based row number; 0, negative or past the table gives -1.
    if (dash < 0) {
        const int n = ToInt(text);
        return n <= 0 || n > count ? -1 : n - 1;
    }
    // The member joining the two nodes, whichever end each is stored at.
    const long long a = ToInt(text.Left(dash)) - 1LL;
    const long long b = ToInt(text.Mid(dash + 1)) - 1LL;
    for (int i = 0; i < count; ++i)
        if (const CMemb* m = model.PeekRecord<CMemb>(i))
            if ((m->nodeI == a && m->nodeJ == b) || (m->nodeI == b && m->nodeJ == a))
                return i;
    return -1;
}

bool CMemb::HasSoundStiffness() const
{
    // A spring counts only for an end whose code takes a spring; a pinned or rigid end's spring
    // value is ignored.
    if (!AreSoundStiffnesses(ratio, 3))
        return false;
    for (int end = 0; end < 2; ++end)
        if (IsSpringEndCode(endCode[end]) && !IsSoundStiffness(spring[end]))
            return false;
    return true;
}

int CMemb::NonFiniteColumn(double& value) const
{
    // The numbers are the member grid's own columns, so the caller can point at the cell.
    return FirstNonFiniteCell(
        {{8, spring[0]}, {9, spring[1]}, {10, ratio[0]}, {11, ratio[1]}, {12, ratio[2]}, {13, weight}}, value);
}

int CMemb::NonFiniteStrengthColumn(double& value) const
{
    // Slots 0 to 7 are reported as columns 2 to 9, matching the strength grid.
    return FirstNonFiniteRun(2, strength, 8, value);
}

} // namespace zuv2
