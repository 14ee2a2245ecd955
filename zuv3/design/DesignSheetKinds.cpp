#include "zuv3/design/DesignSheetKinds.h"

#include "zuv3/design/DesignModel.h"
#include "zuv3/design/RColumn.h"
#include "zuv3/design/RGrider.h"
#include "zuv3/design/RPanel.h"
#include "zuv3/design/SBrace.h"
#include "zuv3/design/SColumn.h"
#include "zuv3/design/SGrider.h"
#include "zuv3/design/SPanel.h"
#include "zuv3/design/SPost.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv_common/design/GroupMemberList.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <cmath>

namespace {

// A check object of one of the design classes as a sheet column.
template <class Check>
class SheetColumnOf final : public DesignSheetColumn {
public:
    SheetColumnOf(Check& check, int width) : m_check(check), m_width(width) {}
    int Width() const override { return m_width; }
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip) override { m_check.CheckAndPrint(dc, cursor, clip); }

private:
    Check& m_check;
    int m_width;
};

using UseColumn = std::function<void(DesignSheetColumn&)>;

void SteelColumnSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    CSColumn check(doc, run, entry);
    SheetColumnOf<CSColumn> column(check, SteelColumnSheetWidth(run.sheet));
    use(column);
}
void SteelBeamSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    CSGrider check(doc, run, entry);
    SheetColumnOf<CSGrider> column(check, check.GetSheetWidth());
    use(column);
}
void SteelBraceSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    // Length 0: the member's, or its group's, own.
    CSBrace check(doc, run, entry, 0.0);
    SheetColumnOf<CSBrace> column(check, SteelBraceSheetWidth(run.sheet));
    use(column);
}
void GeneralMemberSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    CSPost check(doc, run, entry);
    SheetColumnOf<CSPost> column(check, CSPost::GetSheetWidth(run.sheet));
    use(column);
}
void SteelJointSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    CSPanel check(doc, run, entry);
    SheetColumnOf<CSPanel> column(check, CSPanel::GetSheetWidth(run.sheet));
    use(column);
}
void RcColumnSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    CRColumn check(doc, run, entry);
    SheetColumnOf<CRColumn> column(check, RcColumnSheetWidth(run.sheet));
    use(column);
}
void RcBeamSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    CRGrider check(doc, run, entry, true);
    SheetColumnOf<CRGrider> column(check, check.GetSheetWidth());
    use(column);
}
void RcJointSheet(CZUV3Doc& doc, const DesignRunState& run, int entry, const UseColumn& use)
{
    CRPanel check(doc, run, entry);
    SheetColumnOf<CRPanel> column(check, CRPanel::GetSheetWidth(run.sheet));
    use(column);
}

int SteelColumnWidth(CZUV3Doc&, const DesignRunState& run, int) { return SteelColumnSheetWidth(run.sheet); }
int SteelBeamWidth(CZUV3Doc& doc, const DesignRunState& run, int entry)
{
    return CSGrider(doc, run, entry, false).GetSheetWidth();
}
int SteelBraceWidth(CZUV3Doc&, const DesignRunState& run, int) { return SteelBraceSheetWidth(run.sheet); }
int GeneralMemberWidth(CZUV3Doc&, const DesignRunState& run, int) { return CSPost::GetSheetWidth(run.sheet); }
int SteelJointWidth(CZUV3Doc&, const DesignRunState& run, int) { return CSPanel::GetSheetWidth(run.sheet); }
int RcColumnWidth(CZUV3Doc&, const DesignRunState& run, int) { return RcColumnSheetWidth(run.sheet); }
int RcBeamWidth(CZUV3Doc& doc, const DesignRunState& run, int entry)
{
    return CRGrider(doc, run, entry, false).GetSheetWidth();
}
int RcJointWidth(CZUV3Doc&, const DesignRunState& run, int) { return CRPanel::GetSheetWidth(run.sheet); }

// Section usages and material kinds as the list codes combine them.
constexpr int ListCode(int usage, int material) { return usage + 10 * material; }

// Running sums of spacings (cm) as points in hundredths of a cm from the
// start, offset by start (cm), cut toward zero.
void AddRunningSums(CLenbMemb& record, int direction, const double* spacings, int count, double start = 0.0)
{
    double sum = start;
    for (int k = 0; k < count; ++k) {
        sum += spacings[k];
        record.AddPoint(direction, static_cast<uint32_t>(sum * 100.0));
    }
}

// The lateral-restraint spacings of a record over a length, added to both
// lists; nothing when the record refuses them.
void AddRestraintPoints(CZUV3Doc& doc, CLenbMemb& record, int reference, int usage, double length)
{
    if (reference == 0)
        return;
    const CDLenb* lateral = doc.GetDLenb(std::abs(reference) - 1);
    if (!lateral)
        return;
    double y[8] = {}, z[8] = {};
    int ny = 0, nz = 0;
    if (!lateral->GetSegments(y, z, ny, nz, usage, reference, length))
        return;
    AddRunningSums(record, 0, y, ny);
    AddRunningSums(record, 1, z, nz);
}

// The bracing of a check group's whole chain: the chain's inner nodes where
// a member frames in, the framing points of each member, and the group's
// lateral-restraint record over the chain's length.
CLenbMemb GroupBracing(CZUV3Doc& doc, const DesignWindowRecords& records, const CGroupMembInfo& group,
                       const CMemb& first, int usage)
{
    const DesignRunState& run = records.run;
    CLenbMemb work;
    double offset = 0.0;
    const size_t count = group.m_members.size();
    for (size_t k = 0; k < count; ++k) {
        const int32_t ref = group.m_members[k];
        const int index = std::abs(ref) - 1;
        const CMemb* m = doc.PeekRecord<CMemb>(index);
        if (!m)
            continue;
        const double length = m->GetLength(doc);
        if (k + 1 < count) {
            const int farEnd = ref > 0 ? 1 : 0;
            const uint32_t point = static_cast<uint32_t>((offset + length) * 100.0);
            for (int direction = 0; direction < 2; ++direction)
                if (records.IsEndBraced(index, direction, farEnd))
                    work.AddPoint(direction, point);
        }
        if (index < static_cast<int>(run.bracing.size())) {
            const CLenbMemb& own = run.bracing[static_cast<size_t>(index)];
            for (int direction = 0; direction < 2; ++direction) {
                for (int p = 0; p < own.GetCount(direction); ++p) {
                    const double at = own.GetPoint(direction, p) / 100.0;
                    const double along = ref > 0 ? offset + at : offset + length - at;
                    work.AddPoint(direction, static_cast<uint32_t>(along * 100.0));
                }
            }
        }
        offset += length;
    }
    AddRestraintPoints(doc, work, first.GetLateralRestraintRef(), usage, offset);
    work.m_length = offset;
    work.RemoveDuplicates();
    return work;
}

bool Contains(const CString& text, const wchar_t* part) { return text.Find(part) >= 0; }

} // namespace

const std::vector<DesignSheetKindInfo>& DesignSheetKindTable()
{
    static const std::vector<DesignSheetKindInfo> table = {
        {DesignSheetKind::SteelColumn, 32912, 50, &CSColumn::PrintRowLabels, &SteelColumnWidth, &SteelColumnSheet},
        {DesignSheetKind::SteelBeam, 32914, 53, &CSGrider::PrintRowLabels, &SteelBeamWidth, &SteelBeamSheet},
        {DesignSheetKind::SteelBrace, 32911, 28, &CSBrace::PrintRowLabels, &SteelBraceWidth, &SteelBraceSheet},
        {DesignSheetKind::GeneralMember, 32916, CSPost::kSheetLines, &CSPost::PrintRowLabels, &GeneralMemberWidth,
         &GeneralMemberSheet},
        {DesignSheetKind::SteelJoint, 32915, CSPanel::kSheetLines, &CSPanel::PrintRowLabels, &SteelJointWidth,
         &SteelJointSheet},
        {DesignSheetKind::RcColumn, 32908, 63, &CRColumn::PrintRowLabels, &RcColumnWidth, &RcColumnSheet},
        {DesignSheetKind::RcBeam, 32909, 64, &CRGrider::PrintRowLabels, &RcBeamWidth, &RcBeamSheet},
        {DesignSheetKind::RcJoint, 32910, 46, &CRPanel::PrintRowLabels, &RcJointWidth, &RcJointSheet},
    };
    return table;
}

const DesignSheetKindInfo* FindDesignSheetKind(DesignSheetKind kind)
{
    for (const DesignSheetKindInfo& info : DesignSheetKindTable())
        if (info.kind == kind)
            return &info;
    return nullptr;
}

std::array<DesignSheetKind, kDesignSheetKinds> PaperSheetOrder()
{
    using K = DesignSheetKind;
    return {K::SteelColumn, K::SteelBeam, K::SteelBrace, K::GeneralMember,
            K::RcColumn,    K::RcBeam,    K::RcJoint,    K::SteelJoint};
}

std::optional<DesignSheetKind> MemberSheetKind(CZUV3Doc& doc, int member)
{
    const CMemb* memb = doc.PeekRecord<CMemb>(member);
    const CSect* sect = memb ? doc.PeekRecord<CSect>(memb->GetSectionIndex()) : nullptr;
    const CMate* mate = sect ? doc.PeekRecord<CMate>(sect->m_nMaterial) : nullptr;
    if (!mate)
        return std::nullopt;
    switch (ListCode(sect->m_byMemberKind, mate->m_byMaterialKind)) {
    case ListCode(CSect::kColumn, CMate::kSteel): return DesignSheetKind::SteelColumn;
    case ListCode(CSect::kBeam, CMate::kSteel): return DesignSheetKind::SteelBeam;
    case ListCode(CSect::kBrace, CMate::kSteel): return DesignSheetKind::SteelBrace;
    case ListCode(CSect::kOtherMember, CMate::kSteel): return DesignSheetKind::GeneralMember;
    case ListCode(CSect::kColumn, CMate::kRC): return DesignSheetKind::RcColumn;
    case ListCode(CSect::kBeam, CMate::kRC): return DesignSheetKind::RcBeam;
    default: return std::nullopt;
    }
}

std::vector<std::optional<DesignSheetKind>> JointSheetKinds(CZUV3Doc& doc)
{
    enum : unsigned { kSteelTube = 1, kSteelBeam = 2, kRcColumn = 4, kRcBeam = 8 };
    std::vector<unsigned> marks(static_cast<size_t>(std::max(doc.GetRecordCount<CNode>(), 0)), 0);
    doc.ForEachRecord<CMemb>([&](const CMemb& memb, int) {
        const CSect* sect = doc.PeekRecord<CSect>(memb.GetSectionIndex());
        const CMate* mate = sect ? doc.PeekRecord<CMate>(sect->m_nMaterial) : nullptr;
        if (!mate)
            return;
        unsigned mark = 0;
        if (mate->m_byMaterialKind == CMate::kSteel) {
            const CString name = mate->GetName();
            if (sect->m_byMemberKind == CSect::kColumn && !Contains(name, L"BCP325T") &&
                (Contains(name, L"BCR") || Contains(name, L"BCP") || Contains(name, L"STKR")))
                mark = kSteelTube;
            else if (sect->m_byMemberKind == CSect::kBeam)
                mark = kSteelBeam;
        } else if (mate->m_byMaterialKind == CMate::kRC) {
            if (sect->m_byMemberKind == CSect::kColumn && sect->m_byShapeCode <= 1)
                mark = kRcColumn;
            else if (sect->m_byMemberKind == CSect::kBeam)
                mark = kRcBeam;
        }
        for (int end = 0; end < 2; ++end) {
            const int node = memb.GetNodeIndex(end);
            if (node >= 0 && node < static_cast<int>(marks.size()))
                marks[static_cast<size_t>(node)] |= mark;
        }
    });
    std::vector<std::optional<DesignSheetKind>> kinds(marks.size());
    for (size_t n = 0; n < marks.size(); ++n) {
        if ((marks[n] & (kSteelTube | kSteelBeam)) == (kSteelTube | kSteelBeam))
            kinds[n] = DesignSheetKind::SteelJoint;
        else if ((marks[n] & (kRcColumn | kRcBeam)) == (kRcColumn | kRcBeam))
            kinds[n] = DesignSheetKind::RcJoint;
    }
    return kinds;
}

bool DesignWindowRecords::IsEndBraced(int member, int direction, int end) const
{
    static constexpr int32_t bits[2][2] = {{kBracedYi, kBracedYj}, {kBracedZi, kBracedZj}};
    if (member < 0 || member >= static_cast<int>(endBracing.size()))
        return false;
    return (endBracing[static_cast<size_t>(member)] & bits[direction == 0 ? 0 : 1][end == 0 ? 0 : 1]) != 0;
}

void DesignWindowRecords::Free()
{
    endBracing.clear();
    for (std::vector<int>& list : lists)
        list.clear();
    run.groups.clear();
    run.bracing.clear();
    built = false;
}

void BuildMemberLists(CZUV3Doc& doc, DesignWindowRecords& records)
{
    DesignRunState& run = records.run;
    for (std::vector<int>& list : records.lists)
        list.clear();
    const auto listed = [&](DesignSheetKind kind, int entry) {
        if (FindDesignSheetKind(kind))
            records.List(kind).push_back(entry);
    };

    int largest = -1;
    doc.ForEachRecord<CMemb>([&](const CMemb& m, int) { largest = std::max(largest, m.GetCheckGroup()); });
    std::vector<bool> groupMet(static_cast<size_t>(largest + 1), false);
    run.groups.assign(static_cast<size_t>(largest + 1), CGroupMembInfo());

    const int members = doc.GetRecordCount<CMemb>();
    for (int m = 0; m < members; ++m) {
        const CMemb* memb = doc.PeekRecord<CMemb>(m);
        const CSect* sect = memb ? doc.PeekRecord<CSect>(memb->GetSectionIndex()) : nullptr;
        if (!memb)
            continue;
        const int usage = sect ? sect->m_byMemberKind : 0;
        const int group = memb->GetCheckGroup();
        if (group < 0) {
            if (m < static_cast<int>(run.bracing.size())) {
                CLenbMemb& record = run.bracing[static_cast<size_t>(m)];
                const double length = memb->GetLength(doc);
                AddRestraintPoints(doc, record, memb->GetLateralRestraintRef(), usage, length);
                record.m_length = length;
                record.RemoveDuplicates();
            }
        } else {
            if (groupMet[static_cast<size_t>(group)])
                continue;
            groupMet[static_cast<size_t>(group)] = true;
            CGroupMembInfo& info = run.groups[static_cast<size_t>(group)];
            info = CGroupMembInfo(group);
            BuildGroupMemberList(doc, info);
            CLenbMemb chain = GroupBracing(doc, records, info, *memb, usage);
            if (m < static_cast<int>(run.bracing.size()))
                run.bracing[static_cast<size_t>(m)] = chain;
        }
        if (const std::optional<DesignSheetKind> kind = MemberSheetKind(doc, m))
            listed(*kind, m);
    }

    const std::vector<std::optional<DesignSheetKind>> joints = JointSheetKinds(doc);
    for (size_t n = 0; n < joints.size(); ++n)
        if (joints[n])
            listed(*joints[n], static_cast<int>(n));
    records.built = true;
}
