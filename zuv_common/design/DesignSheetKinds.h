// The sheet kinds of the design-check window of both programs and what the
// window keeps for as long as it is open: the run state (load rows, the
// bracing record of every member or check group, the check-group records)
// and one list of members (or joint nodes) per kind.
//
// A kind is one entry of a program's catalogue: its toggle command, its
// sheet height, its row headings, the width of an entry's column and the
// object it constructs for a list entry. Sorting members and nodes into the
// kinds, and filling the lists and the bracing records, are one code for
// both programs, templates over the program's document and record classes.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/Types.h"
#include "zuv_common/design/DesignLoadSelection.h"
#include "zuv_common/design/DesignRunState.h"
#include "zuv_common/records/CombFields.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SectBase.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

class CDC;

// In the order the plane program draws and prints them.
enum class DesignSheetKind : int {
    SteelColumn,
    SteelBeam,
    SteelBrace,
    GeneralMember,
    RcColumn,
    RcBeam,
    SteelJoint,
    RcJoint,
};
inline constexpr int kDesignSheetKinds = 8;

// One sheet column's object, for as long as one list entry is drawn.
class DesignSheetColumn {
public:
    virtual ~DesignSheetColumn() = default;
    // The column's width in device units (the beams' depends on their
    // positions shown).
    virtual int Width() const = 0;
    // Draws the column at the cursor, which moves right by the width and
    // down by the sheet height; nothing is computed or drawn for a column
    // wholly outside a clip given.
    virtual void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip) = 0;
};
using UseDesignSheetColumn = std::function<void(DesignSheetColumn&)>;

// A check object of one of the check classes (its CheckAndPrint) as a sheet
// column of the given width.
template <class Check>
class DesignSheetColumnOf final : public DesignSheetColumn {
public:
    DesignSheetColumnOf(Check& check, int width) : m_check(check), m_width(width) {}
    int Width() const override { return m_width; }
    void CheckAndPrint(CDC& dc, CPoint& cursor, const CRect* clip) override { m_check.CheckAndPrint(dc, cursor, clip); }

private:
    Check& m_check;
    int m_width;
};

// The end-bracing marks of a section check run that makes them: another
// member meets a grouped member's end i (or j) within 45 degrees of its
// local y (or z) axis.
enum DesignEndBracing : int32_t {
    kBracedYi = 1 << 3,
    kBracedYj = 1 << 4,
    kBracedZi = 1 << 19,
    kBracedZj = 1 << 20,
};

// What the section check run leaves for the design window and the window
// keeps while it is open: built once when its first pane initialises, read
// by every pane, freed when the window closes.
struct DesignWindowRecords {
    DesignRunState run;
    // DesignEndBracing bits by member index; empty when the run makes none.
    std::vector<int32_t> endBracing;
    std::array<std::vector<int>, kDesignSheetKinds> lists;
    // The bracing records as the run left them, before the window added
    // the lateral-restraint points: a rebuild of the bracing starts again
    // from them.
    std::vector<CLenbMemb> runBracing;
    // The lines of red warnings under each entry's sheet column, by kind,
    // measured once for the layout (empty: not measured); a change of the
    // lists or of the design data forgets them.
    std::array<std::vector<int>, kDesignSheetKinds> warningLines;
    bool built = false;

    std::vector<int>& List(DesignSheetKind k) { return lists[static_cast<size_t>(k)]; }
    const std::vector<int>& List(DesignSheetKind k) const { return lists[static_cast<size_t>(k)]; }
    // direction 0 the local y axis, 1 z; end 0 i, 1 j.
    bool IsEndBraced(int member, int direction, int end) const;
    // Empties the lists and the group and bracing records.
    void Free();
    void ForgetWarningLines();
};

// A sheet kind of a program over its document type.
template <class Doc>
struct DesignSheetKindOf {
    DesignSheetKind kind;
    UINT command; // the toggle command of the window
    int lines;    // sheet rows
    // Draws the kind's row headings at the cursor (right by the heading
    // width, down by the sheet height).
    void (*printRowLabels)(CDC& dc, CPoint& cursor, const DesignSheetState& state);
    // The width of an entry's sheet column without drawing it.
    int (*width)(Doc& doc, const DesignRunState& run, int entry);
    // Constructs the column object of a list entry and hands it to use.
    void (*withColumn)(Doc& doc, const DesignRunState& run, int entry, const UseDesignSheetColumn& use);
};

// A program's sheet kinds: those it draws in screen order (a kind without
// an entry keeps an empty list), the paper order, and how its window's
// lists are built.
template <class Doc>
struct DesignSheetCatalogue {
    std::vector<DesignSheetKindOf<Doc>> kinds;
    std::array<DesignSheetKind, kDesignSheetKinds> paperOrder;
    // Fills the lists and completes the run's bracing and group records.
    void (*buildLists)(Doc& doc, DesignWindowRecords& records);
    bool (*hasResults)(const Doc& doc);
    // Where a lateral-restraint record's second list may end (the plane
    // program lets its last point reach the member's end).
    CDLenb::SecondListEnd bracingSecondEnd = CDLenb::SecondListEnd::Inside;

    const DesignSheetKindOf<Doc>* Find(DesignSheetKind kind) const
    {
        for (const DesignSheetKindOf<Doc>& info : kinds)
            if (info.kind == kind)
                return &info;
        return nullptr;
    }
};

// ---- sorting members and nodes ----

// The member sheet kind of a section and its material: steel columns,
// beams, braces and other members, RC columns and beams; none for every
// other combination and without a section or material.
std::optional<DesignSheetKind> MemberSheetKindOf(const CSectBase* sect, const CMate* mate);

// What a member end brings to its node's joint: a steel tube column (a
// grade naming "BCR", "BCP" or "STKR", not "BCP325T"), a steel beam, a
// rectangular or circular RC column, an RC beam (bits, 0 for nothing).
unsigned JointSheetMark(const CSectBase& sect, const CMate& mate);
// The joint kind of the marks of all members at a node: a steel joint where
// a steel tube column meets a steel beam, else an RC joint where an RC
// column of the mark meets an RC beam.
std::optional<DesignSheetKind> JointSheetKindOf(unsigned marks);

template <class Memb, class Sect, class Doc>
std::optional<DesignSheetKind> ClassifyDesignMember(Doc& doc, int member)
{
    const Memb* memb = doc.template PeekRecord<Memb>(member);
    const Sect* sect = memb ? doc.template PeekRecord<Sect>(memb->GetSectionIndex()) : nullptr;
    const CMate* mate = sect ? doc.template PeekRecord<CMate>(sect->m_nMaterial) : nullptr;
    return MemberSheetKindOf(sect, mate);
}

// The joint sheet kind of every node, in node order.
template <class Memb, class Sect, class Node, class Doc>
std::vector<std::optional<DesignSheetKind>> ClassifyDesignJoints(Doc& doc)
{
    std::vector<unsigned> marks(static_cast<size_t>(std::max(doc.template GetRecordCount<Node>(), 0)), 0);
    doc.template ForEachRecord<Memb>([&](const Memb& memb, int) {
        const Sect* sect = doc.template PeekRecord<Sect>(memb.GetSectionIndex());
        const CMate* mate = sect ? doc.template PeekRecord<CMate>(sect->m_nMaterial) : nullptr;
        if (!mate)
            return;
        const unsigned mark = JointSheetMark(*sect, *mate);
        for (int end = 0; end < 2; ++end) {
            const int node = memb.GetNodeIndex(end);
            if (node >= 0 && node < static_cast<int>(marks.size()))
                marks[static_cast<size_t>(node)] |= mark;
        }
    });
    std::vector<std::optional<DesignSheetKind>> kinds(marks.size());
    for (size_t n = 0; n < marks.size(); ++n)
        kinds[n] = JointSheetKindOf(marks[n]);
    return kinds;
}

// ---- bracing points ----

// Running sums of spacings (cm) as points in hundredths of a cm from the
// start, cut toward zero.
void AddBracingRunningSums(CLenbMemb& record, int direction, const double* spacings, int count);
// The spacings of a lateral-restraint record (reference: its number + 1,
// signed) over a length for a member kind, added to both lists; nothing
// without a record or when the record refuses them.
void AddLateralRestraintPoints(CLenbMemb& record, const CDLenb* lateral, int reference, int usage, double length,
                               CDLenb::SecondListEnd secondEnd);

// The bracing of a check group's whole chain: the chain's inner nodes where
// the run marked a member end braced, the run's own points of each member
// (those of a reversed member measured from the chain's start), and the
// lateral-restraint record of the group's first member over the chain's
// length.
template <class Memb, class Doc>
CLenbMemb DesignGroupBracing(Doc& doc, const DesignWindowRecords& records, const CGroupMembInfo& group,
                             const Memb& first, int usage, CDLenb::SecondListEnd secondEnd)
{
    const DesignRunState& run = records.run;
    CLenbMemb work;
    double offset = 0.0;
    const size_t count = group.m_members.size();
    for (size_t k = 0; k < count; ++k) {
        const int32_t ref = group.m_members[k];
        const int index = std::abs(ref) - 1;
        const Memb* m = doc.template PeekRecord<Memb>(index);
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
    const int reference = first.GetLateralRestraintRef();
    if (reference != 0)
        AddLateralRestraintPoints(work, doc.template PeekRecord<CDLenb>(std::abs(reference) - 1), reference, usage,
                                  offset, secondEnd);
    work.m_length = offset;
    work.RemoveDuplicates();
    return work;
}

// Fills the window's lists and completes the run's records, in member
// order: a member outside groups gets its length and the points of its
// lateral-restraint record; the first member met of a check group makes
// the group's record (buildGroup(doc, record)) and carries the bracing of
// the whole chain; a later member of a built group adds nothing. Each
// listed member goes to the list of its own section and material, each
// joint node to its joint kind's; kinds the catalogue has no entry for
// stay empty. The run's bracing records as they came are kept, so that a
// rebuild starts from them. The names of the run's load rows are taken
// from their output load cases (doc.m_DesignLoads, doc.GetComb) as they
// stand, since a case's name may change while the results stay.
template <class Memb, class Sect, class Node, class Doc, class BuildGroup>
void BuildDesignSheetLists(Doc& doc, const DesignSheetCatalogue<Doc>& catalogue, DesignWindowRecords& records,
                           BuildGroup&& buildGroup)
{
    DesignRunState& run = records.run;
    for (std::vector<int>& list : records.lists)
        list.clear();
    const int members = doc.template GetRecordCount<Memb>();
    if (!records.built)
        records.runBracing = run.bracing;
    run.bracing = records.runBracing;
    if (static_cast<int>(run.bracing.size()) < members)
        run.bracing.resize(static_cast<size_t>(std::max(members, 0)));
    const auto listed = [&](DesignSheetKind kind, int entry) {
        if (catalogue.Find(kind))
            records.List(kind).push_back(entry);
    };

    int largest = -1;
    doc.template ForEachRecord<Memb>([&](const Memb& m, int) { largest = std::max(largest, m.GetCheckGroup()); });
    std::vector<bool> groupMet(static_cast<size_t>(largest + 1), false);
    run.groups.assign(static_cast<size_t>(largest + 1), CGroupMembInfo());

    for (int m = 0; m < members; ++m) {
        const Memb* memb = doc.template PeekRecord<Memb>(m);
        if (!memb)
            continue;
        const Sect* sect = doc.template PeekRecord<Sect>(memb->GetSectionIndex());
        const int usage = sect ? sect->m_byMemberKind : 0;
        const int group = memb->GetCheckGroup();
        CLenbMemb& record = run.bracing[static_cast<size_t>(m)];
        if (group < 0) {
            const double length = memb->GetLength(doc);
            const int reference = memb->GetLateralRestraintRef();
            if (reference != 0)
                AddLateralRestraintPoints(record, doc.template PeekRecord<CDLenb>(std::abs(reference) - 1), reference,
                                          usage, length, catalogue.bracingSecondEnd);
            record.m_length = length;
            record.RemoveDuplicates();
        } else {
            if (groupMet[static_cast<size_t>(group)])
                continue;
            groupMet[static_cast<size_t>(group)] = true;
            CGroupMembInfo& info = run.groups[static_cast<size_t>(group)];
            info = CGroupMembInfo(group);
            buildGroup(doc, info);
            record = DesignGroupBracing(doc, records, info, *memb, usage, catalogue.bracingSecondEnd);
        }
        if (const std::optional<DesignSheetKind> kind = ClassifyDesignMember<Memb, Sect>(doc, m))
            listed(*kind, m);
    }

    const std::vector<std::optional<DesignSheetKind>> joints = ClassifyDesignJoints<Memb, Sect, Node>(doc);
    for (size_t n = 0; n < joints.size(); ++n)
        if (joints[n])
            listed(*joints[n], static_cast<int>(n));
    // The rows' names as their output load cases are named now.
    NameDesignLoadRows(doc.m_DesignLoads, run.sheet, [&](int c) -> const CombFields* { return doc.GetComb(c); });
    records.built = true;
}

