/*
 * Keeps a node of the plane frame: coordinates in hundredths of a centimetre, restraint bits, skew
 * angle, frame marks, added weight, floor height and uplift data, plus a cached screen point for
 * drawing. SetCellText converts shown forces with the force factor and tells the caller whether
 * results survive; coordinate edits also make the model renew member-load paths. The support flags
 * in state are derived from restraint and skew angle by UpdateSupportBits, which loading calls
 * after reading the fields.
 */
#include "zuv2/model/Node.h"

#include "framework/base/Util.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv2/resources/strings/ModelIds.h"

#include <cmath>

namespace zuv2 {

IMPLEMENT_SERIAL(CNode, CElement, VERSIONABLE_SCHEMA | PlaneNodeFields::kSchema)

namespace {
// Every bit but the sign bit is set, so a default-built node starts with all state options on.
constexpr int32_t kAllOptions = INT32_MAX;

bool BitOf(int32_t word, int bit)
{
    return ((word >> bit) & 1) != 0;
}
} // namespace

CNode::CNode()
{
    state = kAllOptions;
}

CNode::CNode(int32_t x0, int32_t z0) : CNode()
{
    x = x0;
    z = z0;
    // Only bits 0 and 1 are set, the show-displacement and show-reaction flags that the grid
    // reads; every other state bit is cleared.
    state = 3;
}

CNode& CNode::operator=(const CNode& other)
{
    static_cast<PlaneNodeFields&>(*this) = other;
    m_ptScreen = other.m_ptScreen;
    m_nMark[0] = other.m_nMark[0];
    return *this;
}

void CNode::SetCoords(int32_t x0, int32_t z0)
{
    x = x0;
    z = z0;
}

void CNode::SetCoordsCm(double xcm, double zcm)
{
    // Stored units are hundredths of a cm: 12.3456 cm becomes 1234.56 and is rounded to 1235.
    SetCoords(RoundToInt(xcm * 100.0), RoundToInt(zcm * 100.0));
}

void CNode::MoveBy(double dx, double dz)
{
    // The offset is rounded on its own before it is added, so each move lands on the 0.01 cm step
    // of the stored coordinates.
    SetCoords(x + RoundToInt(dx * 100.0), z + RoundToInt(dz * 100.0));
}

CPoint CNode::UpdateScreenPos(const ModelContext& model)
{
    // The point is cached, and IsOnScreen tests this cached point, so it must be renewed after the
    // node moves or the view changes.
    m_ptScreen = model.GetScreenMapping().ModelToScreen(x, z);
    return m_ptScreen;
}

bool CNode::IsOnScreen(const ModelContext& model) const
{
    return model.GetVisibleRect().PtInRect(m_ptScreen);
}

void CNode::NormalizeSkew()
{
    // A skew angle is kept only when exactly one of X and Z is restrained; with both or neither it
    // is reset to 0.
    if (IsRestrained(0) == IsRestrained(1))
        skewAngle = 0;
}

bool CNode::IsSkewSupport() const
{
    // restraint & 7 tests the three restraint bits X, Z and rotation.
    return (restraint & 7) != 0 && skewAngle != 0 && (IsRestrained(0) || IsRestrained(1));
}

void CNode::UpdateSupportBits()
{
    // A skew support counts as supported along both X and Z even when only one is restrained,
    // while rotation support follows restraint bit 2 alone.
    const bool skew = restraint != 0 && skewAngle != 0 && (IsRestrained(0) || IsRestrained(1));
    SetBitFlag(state, kSupportedX, skew || IsRestrained(0));
    SetBitFlag(state, kSupportedZ, skew || IsRestrained(1));
    SetBitFlag(state, kSupportedTheta, IsRestrained(2));
}

void CNode::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        Write(ar);
        return;
    }
    ReadSchema(ar, kSchema, kSchema);
    Read(ar);
    // The support flags are rebuilt from the restraints and skew angle just read, so they agree
    // with them whatever the file held.
    UpdateSupportBits();
}

CString CNode::GetCellText(int column) const
{
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    CString s;
    switch (column) {
    case kColX: s.Format(L"%.2f", x / 100.0); break;
    case kColZ: s.Format(L"%.2f", z / 100.0); break;
    case kColRestraintX:
    case kColRestraintZ:
    case kColRestraintTheta:
        s = LoadResItem(strid::kFreeFixedChoices, IsRestrained(column - kColRestraintX) ? 1 : 0);
        break;
    case kColSkewAngle:
        // Blank unless exactly one of X and Z is restrained, the only case in which NormalizeSkew
        // keeps an angle.
        if (IsRestrained(0) != IsRestrained(1))
            s.Format(L"%.3f", skewAngle);
        break;
    case kColFrameX: s.Format(L"X%u", static_cast<unsigned>(frameX)); break;
    case kColFrameZ: s.Format(L"Z%u", static_cast<unsigned>(frameZ)); break;
    case kColShowDisplacement:
    case kColShowReaction:
        s = LoadResItem(strid::kNoYesChoices, BitOf(state, column - kColShowDisplacement) ? 1 : 0);
        break;
    case kColWeight: s.Format(L"%g", addedWeight / ff); break;
    case kColFloorHeight: s.Format(L"%.2f", floorHeight / 100.0); break;
    case kColUplift: s = LoadResItem(strid::kNoYesChoices, BitOf(restraint, kUpliftBit) ? 1 : 0); break;
    case kColUpliftResistance: s.Format(L"%g", upliftResistance / ff); break;
    default: s = L"??"; break;
    }
    FinishCellText(s);
    return s;
}

CellChange CNode::SetCellText(ModelContext& model, int column, const CString& text)
{
    const double v = ToDouble(text);
    const int n = ToInt(text);
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    switch (column) {
    case kColX:
    case kColZ: {
        int32_t& c = column == kColX ? x : z;
        // A coordinate past the double range stops at the int range's end, as
        // one past the int range does.
        if (!AssignIfChanged(c, RoundToInt(ToDoubleSaturated(text) * 100.0)))
            return CellChange::Unchanged;
        // The member-load paths are renewed because the node they run over has moved.
        model.ResolveLoadPaths();
        return CellChange::ResultsDiscarded;
    }
    case kColRestraintX:
    case kColRestraintZ:
    case kColRestraintTheta: {
        const int bit = column - kColRestraintX;
        if (IsRestrained(bit) == (n != 0))
            return CellChange::Unchanged;
        SetBitFlag(restraint, bit, n);
        // Restraining the second of X and Z, or freeing the only one, leaves both or neither
        // restrained and so clears the skew angle.
        NormalizeSkew();
        return CellChange::ResultsDiscarded;
    }
    case kColSkewAngle: {
        // The angle keeps its sign within one turn, so 370 becomes 10 and −370 becomes −10;
        // NormalizeSkew then drops it unless exactly one of X and Z is restrained.
        if (!AssignIfChanged(skewAngle, std::fmod(v, 360.0)))
            return CellChange::Unchanged;
        NormalizeSkew();
        return CellChange::ResultsDiscarded;
    }
    case kColFrameX:
    case kColFrameZ: {
        // A leading frame letter is skipped; a number above 255 is refused
        // rather than stored modulo 256.
        CString digits = text;
        digits.Trim();
        const wchar_t letter = column == kColFrameX ? L'X' : L'Z';
        // Either case of the letter is skipped, so "x12" and "X12" both give frame 12.
        if (!digits.IsEmpty() && (digits[0] == letter || digits[0] == letter + (L'a' - L'A')))
            digits = digits.Mid(1);
        const int frame = AbsCellInt(digits);
        if (frame > 255)
            return CellChange::Unchanged;
        uint8_t& f = column == kColFrameX ? frameX : frameZ;
        return AssignIfChanged(f, static_cast<uint8_t>(frame)) ? CellChange::ResultsKept : CellChange::Unchanged;
    }
    case kColShowDisplacement:
    case kColShowReaction: {
        const int bit = column - kColShowDisplacement;
        if (BitOf(state, bit) == (n != 0))
            return CellChange::Unchanged;
        SetBitFlag(state, bit, n);
        return CellChange::ResultsKept;
    }
    case kColWeight:
        // The shown value is multiplied back into stored units and its sign dropped, so −2 and 2
        // store the same weight.
        return AssignIfChanged(addedWeight, std::fabs(ff * v)) ? CellChange::ResultsKept : CellChange::Unchanged;
    case kColFloorHeight:
        // Stored without comparing to the old value, so every entry reports a change; only with
        // walls does it discard the results.
        floorHeight = RoundToInt(v * 100.0);
        return model.GetRecordCountOf(ModelTable::Wall) > 0 ? CellChange::ResultsDiscarded
                                                            : CellChange::CloseDesignWindow;
    case kColUplift:
        if (BitOf(restraint, kUpliftBit) == (n != 0))
            return CellChange::Unchanged;
        SetBitFlag(restraint, kUpliftBit, n);
        return CellChange::ResultsDiscarded;
    case kColUpliftResistance:
        if (!AssignIfChanged(upliftResistance, std::fabs(ff * v)))
            return CellChange::Unchanged;
        // The resistance enters the results only while the uplift bit is set; otherwise the
        // results are kept.
        return BitOf(restraint, kUpliftBit) ? CellChange::ResultsDiscarded : CellChange::ResultsKept;
    default:
        return CellChange::Unchanged;
    }
}

int CNode::GetColumnChoices(int column, ChoiceList& choices) const
{
    choices.items.clear();
    if (column == kColFrameX || column == kColFrameZ) {
        const wchar_t* fmt = column == kColFrameX ? L"X%i" : L"Z%i";
        // Frames are a byte, so the list runs X0 to X255 (or Z0 to Z255) and the current frame is
        // its own index in it.
        for (int i = 0; i < 256; ++i)
            choices.items.push_back(CString::Formatted(fmt, i));
        return column == kColFrameX ? frameX : frameZ;
    }
    int current;
    unsigned id;
    if (column >= kColRestraintX && column <= kColRestraintTheta) {
        id = strid::kFreeFixedChoices;
        current = IsRestrained(column - kColRestraintX) ? 1 : 0;
    } else if (column == kColShowDisplacement || column == kColShowReaction) {
        id = strid::kNoYesChoices;
        current = BitOf(state, column - kColShowDisplacement) ? 1 : 0;
    } else if (column == kColUplift) {
        id = strid::kNoYesChoices;
        current = BitOf(restraint, kUpliftBit) ? 1 : 0;
    } else {
        // −1 tells the caller that the column has no fixed choices.
        return -1;
    }
    LoadResStringList(id, choices);
    for (CString& item : choices.items)
        item.Truncate(kCellTextLength);
    return current;
}

CString CNode::GetReportText() const
{
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    const CString uplift = BitOf(restraint, kUpliftBit) ? CString::Formatted(L"%9.01f", upliftResistance / ff)
                                                         : CString(L"  --  ");
    const int bx = IsRestrained(0), bz = IsRestrained(1), br = IsRestrained(2);
    if (skewAngle == 0)
        return CString::Formatted(L"%5i %18.02f %18.02f    %2i   %2i   %2i         --     %9s  \n", number, x / 100.0,
                                  z / 100.0, bx, bz, br, uplift.GetString());
    return CString::Formatted(L"%5i %18.02f %18.02f    %2i   %2i   %2i       %6.03f   %9s  \n", number, x / 100.0,
                              z / 100.0, bx, bz, br, skewAngle, uplift.GetString());
}

CString CNode::GetReportHtml() const
{
    const double ff = UnitSystem::Factor(UnitSystem::Force);
    const CString uplift =
        BitOf(restraint, kUpliftBit) ? CString::Formatted(L"%g", upliftResistance / ff) : CString(L"-");
    const CString skew = skewAngle == 0 ? CString(L"<td>-</td>") : CString::Formatted(L"<td>%g</td>", skewAngle);
    return CString::Formatted(L"<tr><td>%5i</td><td>%g</td><td>%g</td><td>%i</td><td>%i</td><td>%i</td>%s<td>%s</td></tr>\n",
                              number, x / 100.0, z / 100.0, static_cast<int>(IsRestrained(0)),
                              static_cast<int>(IsRestrained(1)), static_cast<int>(IsRestrained(2)), skew.GetString(),
                              uplift.GetString());
}

int CNode::NonFiniteColumn(double& value) const
{
    // Only the three real fields are checked, since the coordinates are int32_t.
    return FirstNonFiniteCell(
        {{kColSkewAngle, skewAngle}, {kColWeight, addedWeight}, {kColUpliftResistance, upliftResistance}}, value);
}

} // namespace zuv2
