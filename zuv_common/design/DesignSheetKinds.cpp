/*
 * Chooses the check sheet kind for a section and its material, and marks the sections that can
 * take part in a joint sheet. It also turns bracing spacings into restraint points of a member
 * record, and answers and clears the design window's per-member bracing, list and warning-line
 * records. JointSheetMark gives a section at most one bit. JointSheetKindOf reads a combination of
 * those bits and needs both roles of a joint to be present.
 */
#include "zuv_common/design/DesignSheetKinds.h"

namespace {

// Section usages and material kinds as the member kinds combine them.
constexpr int SheetKindsListCode(int usage, int material) { return usage + 10 * material; }

// One bit per joint role, so marks from several sections can be combined with OR.
enum : unsigned { kJointSteelTube = 1, kJointSteelBeam = 2, kJointRcColumn = 4, kJointRcBeam = 8 };

bool SheetKindsContains(const CString& text, const wchar_t* part) { return text.Find(part) >= 0; }

} // namespace

std::optional<DesignSheetKind> MemberSheetKindOf(const CSectBase* sect, const CMate* mate)
{
    if (!sect || !mate)
        return std::nullopt;
    switch (SheetKindsListCode(sect->m_byMemberKind, mate->m_byMaterialKind)) {
    case SheetKindsListCode(CSectBase::kColumn, CMate::kSteel): return DesignSheetKind::SteelColumn;
    case SheetKindsListCode(CSectBase::kBeam, CMate::kSteel): return DesignSheetKind::SteelBeam;
    case SheetKindsListCode(CSectBase::kBrace, CMate::kSteel): return DesignSheetKind::SteelBrace;
    case SheetKindsListCode(CSectBase::kOtherMember, CMate::kSteel): return DesignSheetKind::GeneralMember;
    case SheetKindsListCode(CSectBase::kColumn, CMate::kRC): return DesignSheetKind::RcColumn;
    case SheetKindsListCode(CSectBase::kBeam, CMate::kRC): return DesignSheetKind::RcBeam;
    default: return std::nullopt;
    }
}

unsigned JointSheetMark(const CSectBase& sect, const CMate& mate)
{
    if (mate.m_byMaterialKind == CMate::kSteel) {
        const CString name = mate.GetName();
        // A steel column counts as a tube when its material name contains one of the listed parts,
        // unless the name contains "BCP325T".
        if (sect.m_byMemberKind == CSectBase::kColumn && !SheetKindsContains(name, L"BCP325T") &&
            (SheetKindsContains(name, L"BCR") || SheetKindsContains(name, L"BCP") || SheetKindsContains(name, L"STKR")))
            return kJointSteelTube;
        if (sect.m_byMemberKind == CSectBase::kBeam)
            return kJointSteelBeam;
    } else if (mate.m_byMaterialKind == CMate::kRC) {
        // Shapes 0 (rectangle) and 1 (circle).
        if (sect.m_byMemberKind == CSectBase::kColumn && sect.m_byShapeCode <= 1)
            return kJointRcColumn;
        if (sect.m_byMemberKind == CSectBase::kBeam)
            return kJointRcBeam;
    }
    return 0;
}

std::optional<DesignSheetKind> JointSheetKindOf(unsigned marks)
{
    // Both bits of a pair must be present. The steel pair is tested first, so marks holding both
    // pairs give SteelJoint.
    if ((marks & (kJointSteelTube | kJointSteelBeam)) == (kJointSteelTube | kJointSteelBeam))
        return DesignSheetKind::SteelJoint;
    if ((marks & (kJointRcColumn | kJointRcBeam)) == (kJointRcColumn | kJointRcBeam))
        return DesignSheetKind::RcJoint;
    return std::nullopt;
}

void AddBracingRunningSums(CLenbMemb& record, int direction, const double* spacings, int count)
{
    double sum = 0.0;
    // Each spacing adds to a running sum, and each sum becomes a point scaled by 100 and
    // truncated: spacings 1.5 and 2.25 give 150 and 375.
    for (int k = 0; k < count; ++k) {
        sum += spacings[k];
        record.AddPoint(direction, static_cast<uint32_t>(sum * 100.0));
    }
}

void AddLateralRestraintPoints(CLenbMemb& record, const CDLenb* lateral, int reference, int usage, double length,
                               CDLenb::SecondListEnd secondEnd)
{
    // A reference of 0 or a missing lateral record adds no points; failing segment data adds none
    // either.
    if (reference == 0 || !lateral)
        return;
    double y[8] = {}, z[8] = {};
    int ny = 0, nz = 0;
    if (!lateral->GetSegments(y, z, ny, nz, usage, reference, length, secondEnd))
        return;
    // Direction 0 takes the y segments and direction 1 the z segments.
    AddBracingRunningSums(record, 0, y, ny);
    AddBracingRunningSums(record, 1, z, nz);
}

bool DesignWindowRecords::IsEndBraced(int member, int direction, int end) const
{
    // Direction 0 means y and any other value z; end 0 means the i end and any other value the j
    // end. A member outside the table counts as not braced.
    static constexpr int32_t bits[2][2] = {{kBracedYi, kBracedYj}, {kBracedZi, kBracedZj}};
    if (member < 0 || member >= static_cast<int>(endBracing.size()))
        return false;
    return (endBracing[static_cast<size_t>(member)] & bits[direction == 0 ? 0 : 1][end == 0 ? 0 : 1]) != 0;
}

void DesignWindowRecords::ForgetWarningLines()
{
    for (std::vector<int>& lines : warningLines)
        lines.clear();
}

void DesignWindowRecords::Free()
{
    endBracing.clear();
    for (std::vector<int>& list : lists)
        list.clear();
    run.groups.clear();
    run.bracing.clear();
    runBracing.clear();
    ForgetWarningLines();
    // Clearing built makes the records count as not built again.
    built = false;
}
