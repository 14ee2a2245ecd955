/*
 * Holds one structural node: integer coordinates in hundredths of the shown unit, a restraint bit
 * word, three skew angles with a rotation order, frame labels, and weights. Serialize writes one
 * layout ending in three spare zero ints. SerializeLoad reads schema 1, which has no reserved
 * field and no spares, and schema 2. Plane-frame archives go through ReadPlaneRecord instead.
 * After either load path the derived state bits 16 to 21 are rebuilt from the restraint and skew.
 * SetCellText runs ApplySkewClearingRule after restraint or skew edits and refreshes the cached
 * screen point through the model's current projection after coordinate edits.
 */
#include "zuv3/model/Node.h"

#include "framework/base/File.h"
#include "framework/base/Util.h"
#include "zuv3/model/ModelContext.h"
#include "zuv_common/units/Units.h"
#include "zuv3/model/ViewPos.h"
#include "zuv_common/text/CellText.h"
#include "zuv_common/text/HtmlText.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_common/records/PlaneLayouts.h"
#include "zuv3/resources/strings/ModelIds.h"
#include "zuv3/resources/strings/NodesIds.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>

IMPLEMENT_SERIAL(CNode, CElement, VERSIONABLE_SCHEMA | 2)

namespace {
// Truncates toward zero into the int32 range (NaN gives 0).
int32_t TruncToInt(double v)
{
    // NaN is the only value that compares unequal to itself.
    if (!(v == v))
        return 0;
    // Values at or past the int32 limits clamp, so 3e9 gives INT32_MAX instead of an undefined
    // conversion.
    if (v >= 2147483647.0)
        return INT32_MAX;
    if (v <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The shift is done on the unsigned word so that reading bit 31 does not depend on the sign.
bool Bit(int32_t word, int bit) { return ((static_cast<uint32_t>(word) >> bit) & 1u) != 0; }

// The six restraint flags X, Y, Z, about X, Y, Z as 0 or 1.
std::array<int, 6> RestraintBits(int32_t restraint)
{
    std::array<int, 6> b{};
    for (int i = 0; i < 6; ++i)
        b[static_cast<size_t>(i)] = Bit(restraint, i) ? 1 : 0;
    return b;
}

// Row-major 3x3 product c = a * b; c is written while a and b are still being read, so it must be
// a separate buffer.
void Multiply3(const double* a, const double* b, double* c)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k)
                s += a[i * 3 + k] * b[k * 3 + j];
            c[i * 3 + j] = s;
        }
}
} // namespace

CNode& CNode::operator=(const CNode& other)
{
    if (this == &other)
        return *this;
    m_nNumber = other.m_nNumber;
    // The cached screen point is copied as well, so a copy draws at the same place until
    // UpdateScreenPos runs.
    m_ptScreen = other.m_ptScreen;
    m_nX = other.m_nX;
    m_nY = other.m_nY;
    m_nZ = other.m_nZ;
    for (int i = 0; i < 3; ++i) {
        m_byFrame[i] = other.m_byFrame[i];
        m_nSkew[i] = other.m_nSkew[i];
    }
    m_bySkewOrder = other.m_bySkewOrder;
    m_nReserved = other.m_nReserved;
    m_nRestraint = other.m_nRestraint;
    m_nState = other.m_nState;
    m_nFloorHeight = other.m_nFloorHeight;
    m_dWeight = other.m_dWeight;
    m_dCalcWeight = other.m_dCalcWeight;
    m_dUplift = other.m_dUplift;
    return *this;
}

// ---- file layouts ----

void CNode::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The field order must match the schema 2 branch of SerializeLoad exactly.
        ar << m_nNumber << m_nX << m_nY << m_nZ;
        ar << m_nRestraint;
        ar << m_nSkew[0] << m_nSkew[1] << m_nSkew[2] << m_nReserved;
        ar << m_byFrame[0] << m_byFrame[1] << m_byFrame[2] << m_bySkewOrder;
        ar << m_dWeight << m_dCalcWeight << m_dUplift;
        ar << m_nFloorHeight << m_nState;
        ar << int32_t(0) << int32_t(0) << int32_t(0);
        return;
    }
    const unsigned schema = ar.GetObjectSchema();
    if (IsPlaneFrameArchive(ar)) {
        ReadPlaneRecord(ar);
        return;
    }
    SerializeLoad(ar, schema);
}

void CNode::SerializeLoad(CArchive& ar, unsigned schema)
{
    // Schema 1 records have neither m_nReserved nor the three trailing spare ints.
    const bool old = schema == 1;
    ar >> m_nNumber >> m_nX >> m_nY >> m_nZ;
    ar >> m_nRestraint;
    ar >> m_nSkew[0] >> m_nSkew[1] >> m_nSkew[2];
    if (!old)
        ar >> m_nReserved;
    ar >> m_byFrame[0] >> m_byFrame[1] >> m_byFrame[2] >> m_bySkewOrder;
    ar >> m_dWeight >> m_dCalcWeight >> m_dUplift;
    ar >> m_nFloorHeight >> m_nState;
    if (old) {
        m_nReserved = 0;
        // Old records carried no rotation order, so a node that has a skew angle is given order 1
        // (x-y-z).
        if (HasSkewAngle())
            m_bySkewOrder = 1;
    } else {
        int32_t spare;
        ar >> spare >> spare >> spare;
    }
    // Bit 0 of the state is set on every record read from this layout.
    m_nState |= 1;
    // An unknown rotation order means no skew; it is cleared before the
    // reaction components are derived from it.
    if (m_bySkewOrder > 6)
        m_bySkewOrder = 0;
    // The stored reaction bits are replaced by ones derived from the restraint and skew just read.
    UpdateReactionBits();
}

void CNode::ReadPlaneRecord(CArchive& ar)
{
    if (ar.IsStoring())
        return;
    PlaneNodeFields f;
    f.Read(ar);
    m_nNumber = f.number;
    m_nX = f.x;
    m_nZ = f.z;
    m_nY = 0;
    m_byFrame[0] = f.frameX;
    m_byFrame[2] = f.frameZ;
    m_dWeight = f.addedWeight;
    m_dCalcWeight = f.secondWeight;
    m_dUplift = f.upliftResistance;
    m_nFloorHeight = f.floorHeight;
    m_nState = kDefaultState;
    m_nSkew[0] = m_nSkew[2] = 0;
    // The single plane skew angle becomes a rotation about Y in hundredths of a degree with its
    // sign reversed: 30 gives -3000. Order 3 (y-x-z) is chosen, and with only the Y angle nonzero
    // the order does not change the result.
    m_nSkew[1] = TruncToInt(f.skewAngle * -100.0);
    m_bySkewOrder = m_nSkew[1] != 0 ? 3 : 0;
    // The plane frame lies in the X-Z plane: the Y translation and the
    // rotations about X and Z are fixed at every node.
    const int32_t plane = f.restraint;
    // Plane bits 0, 1 and 2 move to 3D bits 0, 2 and 4, while bits 1, 3 and 5 are forced on. Plane
    // restraint 5 (bits 0 and 2) gives 1 + 2 + 8 + 16 + 32 = 59, and the uplift bit stays at its
    // own position.
    int32_t r = 0;
    SetBitFlag(r, 0, Bit(plane, 0));
    SetBitFlag(r, 1, 1);
    SetBitFlag(r, 2, Bit(plane, 1));
    SetBitFlag(r, 3, 1);
    SetBitFlag(r, 4, Bit(plane, 2));
    SetBitFlag(r, 5, 1);
    SetBitFlag(r, kUpliftBit, Bit(plane, kUpliftBit));
    m_nRestraint = r;
}

void CNode::UpdateReactionBits()
{
    // Only bits 16 to 21 are cleared; every other state bit is kept.
    int32_t s = m_nState & ~(0x3F << 16);
    const bool skew = IsSkewSupport();
    // A skew support reports all three translation reactions whatever its restraint, so Z-only
    // restraint with a skew sets bits 16, 17 and 18. The rotation reactions always follow
    // restraint bits 3 to 5.
    for (int i = 0; i < 3; ++i)
        SetBitFlag(s, 16 + i, skew ? 1 : Bit(m_nRestraint, i));
    for (int i = 3; i < 6; ++i)
        SetBitFlag(s, 16 + i, Bit(m_nRestraint, i));
    m_nState = s;
}

// ---- geometry ----

void CNode::SetCoords(const ModelContext& model, int x, int y, int z)
{
    m_nX = x;
    m_nY = y;
    m_nZ = z;
    // The screen point depends on the model's projection at the time of the call.
    UpdateScreenPos(model);
}

CPoint CNode::UpdateScreenPos(const ModelContext& model)
{
    m_ptScreen = model.ProjectToScreen(m_nX, m_nY, m_nZ);
    return m_ptScreen;
}

BOOL CNode::IsSkewSupport() const
{
    // Any set restraint bit counts here, the uplift bit included.
    return m_nRestraint != 0 && m_bySkewOrder != 0 && HasSkewAngle();
}

BOOL CNode::GetSkewTransform(Matrix6& T) const
{
    // On FALSE the matrix T is left untouched.
    if (m_bySkewOrder == 0 || m_bySkewOrder > 6 || !HasSkewAngle())
        return FALSE;
    double c[3], s[3];
    for (int i = 0; i < 3; ++i) {
        const double a = units::HundredthsOfDegreeToRad(m_nSkew[i]);
        c[i] = std::cos(a);
        s[i] = std::sin(a);
    }
    // The three blocks are the rotations about X, Y and Z, stored row-major for Multiply3.
    const double R[3][9] = {
        {1, 0, 0, 0, c[0], -s[0], 0, s[0], c[0]},
        {c[1], 0, s[1], 0, 1, 0, -s[1], 0, c[1]},
        {c[2], -s[2], 0, s[2], c[2], 0, 0, 0, 1},
    };
    // Rotation orders first->second->third: x-y-z, x-z-y, y-x-z, y-z-x, z-x-y, z-y-x.
    static const int kOrder[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    // The order byte (1 to 6) indexes kOrder from 0: order 4 picks {1, 2, 0}, giving t = Ry * Rz *
    // Rx.
    const int* o = kOrder[m_bySkewOrder - 1];
    double t1[9], t[9];
    Multiply3(R[o[0]], R[o[1]], t1);
    Multiply3(t1, R[o[2]], t);
    // The same 3x3 rotation fills both diagonal blocks, translations and rotations, and every
    // other entry is zero.
    T.Fill(0.0);
    for (int b = 0; b < 2; ++b)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                T(b * 3 + i, b * 3 + j) = t[i * 3 + j];
    return TRUE;
}

DxfPoint RotateToDxfPlane(const CViewPos& view, double X, double Y, double Z)
{
    const double o = units::DegToRad(view.m_nTilt, units::kPi14);
    const double e = units::DegToRad(view.m_nInPlane, units::kPi14);
    const double g = units::DegToRad(view.m_nPlan, units::kPi14);
    // The X-Y components are first turned by the plan angle g into h and v. Then h and Z are
    // turned by e, and the tilt o blends that vertical with v. Depth is dropped, so z is always 0.
    const double h = X * std::cos(g) + Y * std::sin(g);
    const double v = Y * std::cos(g) - X * std::sin(g);
    DxfPoint p;
    p.x = h * std::cos(e) + Z * std::sin(e);
    p.y = std::cos(o) * (Z * std::cos(e) - h * std::sin(e)) - std::sin(o) * v;
    p.z = 0;
    return p;
}

double NodeDistanceCm(ModelContext& model, int a, int b)
{
    const CNode* p = model.GetNode(a);
    const CNode* q = model.GetNode(b);
    // GetNode answers null only for an empty node table, which gives a distance of 0. A bad index
    // falls back to node 0 after the warning.
    if (!p || !q)
        return 0;
    // Differences are taken in double so that subtracting two large int32 coordinates cannot
    // overflow.
    const double dx = (static_cast<double>(q->m_nX) - p->m_nX) / 100.0;
    const double dy = (static_cast<double>(q->m_nY) - p->m_nY) / 100.0;
    const double dz = (static_cast<double>(q->m_nZ) - p->m_nZ) / 100.0;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

DxfPoint CNode::GetDxfPoint(const CViewPos& view, double k) const
{
    // k scales every coordinate before the rotation, so it must be nonzero.
    return RotateToDxfPlane(view, m_nX / k, m_nY / k, m_nZ / k);
}

// ---- grid ----

int CNode::GetColumnChoiceCount(int column)
{
    // Restraint and yes/no columns offer 2 choices, and the skew order offers 7 (none plus six
    // orders). The frame columns offer one choice per byte value, and 0 means the column takes
    // free text.
    if (column >= kColRestraintX && column <= kColRestraintRz)
        return 2;
    if (column == kColSkewOrder)
        return 7;
    if (column >= kColFrameX && column <= kColFrameZ)
        return 256;
    if (column == kColShowDisplacement || column == kColShowReaction || column == kColUplift)
        return 2;
    return 0;
}

int CNode::GetColumnChoices(int column, ChoiceList& choices) const
{
    choices.items.clear();
    if (column >= kColFrameX && column <= kColFrameZ) {
        const wchar_t* fmt = column == kColFrameX ? L"X%i" : column == kColFrameY ? L"Y%i" : L"Z%i";
        for (int i = 0; i < 256; ++i)
            choices.items.push_back(CString::Formatted(fmt, i));
        // For frame columns the current choice index is the stored byte itself.
        return m_byFrame[column - kColFrameX];
    }
    unsigned id = 0;
    if (column >= kColRestraintX && column <= kColRestraintRz)
        id = strid::kFreeFixedChoices;
    else if (column == kColSkewOrder)
        id = strid::kSkewOrderChoices;
    else if (column == kColShowDisplacement || column == kColShowReaction || column == kColUplift)
        id = strid::kNoYesChoices;
    // -1 means the column has no choice list.
    if (id == 0)
        return -1;
    LoadResStringList(id, choices);
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
    CString cell;
    GetCellText(column, cell);
    return ToInt(cell);
}

int CNode::GetCellText(int column, CString& text) const
{
    // Force values are shown divided by the unit factor, and SetCellText multiplies them back.
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    switch (column) {
    case kColX: text.Format(L"%.2f", m_nX / 100.0); break;
    case kColY: text.Format(L"%.2f", m_nY / 100.0); break;
    case kColZ: text.Format(L"%.2f", m_nZ / 100.0); break;
    case kColRestraintX:
    case kColRestraintY:
    case kColRestraintZ:
    case kColRestraintRx:
    case kColRestraintRy:
    case kColRestraintRz:
        text = LoadResItem(strid::kFreeFixedChoices, Bit(m_nRestraint, column - kColRestraintX) ? 1 : 0);
        break;
    case kColSkewOrder: text = LoadResItem(strid::kSkewOrderChoices, m_bySkewOrder); break;
    case kColSkewRx:
    case kColSkewRy:
    case kColSkewRz: text.Format(L"%.2f", m_nSkew[column - kColSkewRx] / 100.0); break;
    case kColFrameX: text.Format(L"X%u", static_cast<unsigned>(m_byFrame[0])); break;
    case kColFrameY: text.Format(L"Y%u", static_cast<unsigned>(m_byFrame[1])); break;
    case kColFrameZ: text.Format(L"Z%u", static_cast<unsigned>(m_byFrame[2])); break;
    // State bit 1 holds the show-displacement flag and bit 2 the show-reaction flag.
    case kColShowDisplacement: text = LoadResItem(strid::kNoYesChoices, Bit(m_nState, 1) ? 1 : 0); break;
    case kColShowReaction: text = LoadResItem(strid::kNoYesChoices, Bit(m_nState, 2) ? 1 : 0); break;
    case kColWeight: text.Format(L"%g", m_dWeight / ff); break;
    case kColFloorHeight: text.Format(L"%.2f", m_nFloorHeight / 100.0); break;
    case kColUplift: text = LoadResItem(strid::kNoYesChoices, Bit(m_nRestraint, kUpliftBit) ? 1 : 0); break;
    case kColUpliftResistance: text.Format(L"%g", m_dUplift / ff); break;
    default: text = L"??"; break;
    }
    // Every cell is cut to kCellTextLength, and the length returned is the length after
    // truncation.
    text.Truncate(kCellTextLength);
    return text.GetLength();
}

void CNode::ApplySkewClearingRule()
{
    // The uplift bit is ignored here. The restraint patterns 0, 7, 15 and 63 clear all three skew
    // angles, so an angle typed at such a node is reset at once.
    const int32_t r = m_nRestraint & ~kUpliftMask;
    if (r == 0 || r == 7 || r == 15 || r == 63)
        m_nSkew[0] = m_nSkew[1] = m_nSkew[2] = 0;
}

CellChange CNode::SetCellText(const ModelContext& model, int column, const CString& text)
{
    const double v = ToDouble(text);
    const int n = AbsCellInt(text);
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    switch (column) {
    case kColX:
    case kColY:
    case kColZ: {
        int32_t* c = column == kColX ? &m_nX : column == kColY ? &m_nY : &m_nZ;
        // A coordinate past the double range stops at the int range's end, as
        // one past the int range does.
        const int32_t nv = RoundToInt(ToDoubleSaturated(text) * 100.0);
        if (nv == *c)
            return CellChange::Unchanged;
        *c = nv;
        UpdateScreenPos(model);
        return CellChange::ResultsDiscarded;
    }
    case kColRestraintX:
    case kColRestraintY:
    case kColRestraintZ:
    case kColRestraintRx:
    case kColRestraintRy:
    case kColRestraintRz: {
        const int bit = column - kColRestraintX;
        // Any nonzero entry means fixed.
        if (Bit(m_nRestraint, bit) == (n != 0))
            return CellChange::Unchanged;
        SetBitFlag(m_nRestraint, bit, n);
        ApplySkewClearingRule();
        return CellChange::ResultsDiscarded;
    }
    case kColSkewOrder:
        // n is an absolute value, so "-3" selects order 3, and 7 or more is refused.
        if (n >= 7 || n == m_bySkewOrder)
            return CellChange::Unchanged;
        m_bySkewOrder = static_cast<BYTE>(n);
        ApplySkewClearingRule();
        return CellChange::ResultsDiscarded;
    case kColSkewRx:
    case kColSkewRy:
    case kColSkewRz: {
        // std::fmod keeps the sign: 200 becomes 20 (2000 stored) and -190 becomes -10 (-1000
        // stored).
        const int32_t nv = RoundToInt(std::fmod(v, 180.0) * 100.0);
        if (nv == m_nSkew[column - kColSkewRx])
            return CellChange::Unchanged;
        m_nSkew[column - kColSkewRx] = nv;
        ApplySkewClearingRule();
        return CellChange::ResultsDiscarded;
    }
    case kColFrameX:
    case kColFrameY:
    case kColFrameZ: {
        const int axis = column - kColFrameX;
        const wchar_t letter = static_cast<wchar_t>(L'X' + axis);
        // A leading letter matching this column's axis is optional, so "X12" and "12" both give
        // frame 12. Values wrap to one byte, so 300 gives 44.
        CString digits = text;
        digits.TrimLeft();
        if (!digits.IsEmpty() && digits[0] == letter)
            digits = digits.Mid(1);
        const BYTE frame = static_cast<BYTE>(AbsCellInt(digits) & 0xFF);
        if (frame == m_byFrame[axis])
            return CellChange::Unchanged;
        m_byFrame[axis] = frame;
        return CellChange::ResultsKept;
    }
    case kColShowDisplacement:
    case kColShowReaction: {
        // The bit is the column's offset from kColShowDisplacement plus one, which matches bits 1
        // and 2 as read by GetCellText.
        const int bit = column - kColShowDisplacement + 1;
        if (Bit(m_nState, bit) == (n != 0))
            return CellChange::Unchanged;
        SetBitFlag(m_nState, bit, n);
        return CellChange::ResultsKept;
    }
    case kColWeight: {
        // The weight is stored as an absolute value in internal force units.
        const double w = std::fabs(ff * v);
        if (w == m_dWeight)
            return CellChange::Unchanged;
        m_dWeight = w;
        return CellChange::ResultsKept;
    }
    case kColFloorHeight:
        // The height is stored without an equality check. The outcome depends only on whether the
        // model has any wall records.
        m_nFloorHeight = RoundToInt(v * 100.0);
        return model.GetRecordCount<CWall>() > 0 ? CellChange::ResultsDiscarded : CellChange::CloseDesignWindow;
    case kColUplift:
        if (Bit(m_nRestraint, kUpliftBit) == (n != 0))
            return CellChange::Unchanged;
        SetBitFlag(m_nRestraint, kUpliftBit, n);
        return CellChange::ResultsKept;
    case kColUpliftResistance: {
        const double u = ff * std::fabs(v);
        if (u == m_dUplift)
            return CellChange::Unchanged;
        m_dUplift = u;
        return CellChange::ResultsKept;
    }
    default:
        return CellChange::Unchanged;
    }
}

// ---- reports ----

CString CNode::UpliftText(bool html) const
{
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    // Without the uplift bit the resistance is not printed, only a dash.
    if (!Bit(m_nRestraint, kUpliftBit))
        return html ? CString(L"-") : CString(L"  --  ");
    return CString::Formatted(html ? L"%g" : L"%8.01f", m_dUplift / ff);
}

CString CNode::GetReportText() const
{
    const std::array<int, 6> b = RestraintBits(m_nRestraint);
    const CString u = UpliftText(false);
    CString s;
    // A second line with the three skew angles in degrees is written only when both an order and a
    // skew angle are present.
    if (m_bySkewOrder != 0 && HasSkewAngle()) {
        s.Format(L"%5i   %11.02f%11.02f%11.02f   %1i - %1i - %1i - %1i - %1i - %1i %8s  %10s\n", m_nNumber,
                 m_nX / 100.0, m_nY / 100.0, m_nZ / 100.0, b[0], b[1], b[2], b[3], b[4], b[5], u,
                 LoadResItem(strid::kSkewOrderChoices, m_bySkewOrder));
        s.AppendFormat(L"                                   %10s rx=%-7.02f ry=%-7.02f rz=%-7.02f\n",
                       LoadResString(strid::kSkewAnglesLabel), m_nSkew[0] / 100.0, m_nSkew[1] / 100.0,
                       m_nSkew[2] / 100.0);
    } else {
        s.Format(L"%5i   %11.02f%11.02f%11.02f   %1i - %1i - %1i - %1i - %1i - %1i %8s      --    \n", m_nNumber,
                 m_nX / 100.0, m_nY / 100.0, m_nZ / 100.0, b[0], b[1], b[2], b[3], b[4], b[5], u);
    }
    return s;
}

CString CNode::GetReportHtml() const
{
    const std::array<int, 6> b = RestraintBits(m_nRestraint);
    const CString u = UpliftText(true);
    CString s;
    if (m_bySkewOrder != 0 && HasSkewAngle()) {
        s.Format(L"<tr><td>%i</td><td>%g</td><td>%g</td><td>%g</td><td>%i</td><td>%i</td><td>%i</td><td>%i</td>"
                 L"<td>%i</td><td>%i</td><td>%s</td><td>%s</td><td>%g</td><td>%g</td><td>%g</td></tr>\n",
                 m_nNumber, m_nX / 100.0, m_nY / 100.0, m_nZ / 100.0, b[0], b[1], b[2], b[3], b[4], b[5], u,
                 HtmlEscape(LoadResItem(strid::kSkewOrderChoices, m_bySkewOrder)), m_nSkew[0] / 100.0,
                 m_nSkew[1] / 100.0, m_nSkew[2] / 100.0);
    } else {
        s.Format(L"<tr><td>%i</td><td>%g</td><td>%g</td><td>%g</td><td>%i</td><td>%i</td><td>%i</td><td>%i</td>"
                 L"<td>%i</td><td>%i</td><td>%s</td><td>-</td><td>-</td><td>-</td><td>-</td></tr>\n",
                 m_nNumber, m_nX / 100.0, m_nY / 100.0, m_nZ / 100.0, b[0], b[1], b[2], b[3], b[4], b[5], u);
    }
    return s;
}

void CNode::WriteReportText(CStdioFile& file) const
{
    file.WriteString(GetReportText());
}

void CNode::WriteReportHtml(CStdioFile& file) const
{
    file.WriteString(GetReportHtml());
}

int CNode::NonFiniteColumn(double& value) const
{
    // Only the weight and the uplift resistance are real-valued cells, so only they are checked.
    return FirstNonFiniteCell({{kColWeight, m_dWeight}, {kColUpliftResistance, m_dUplift}}, value);
}
