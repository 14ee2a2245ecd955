/*
 * Assembles the plane program's design-sheet catalogue from a per-kind table of toggle command,
 * column width in characters and sheet height. Kinds of fixed width are wired to their check
 * object's row labels, line count and fixed-width column. The two beam kinds take their entries
 * from CSGrider and PlaneRcBeamSheetKind, using the table's command and height. List building goes
 * through the shared routine, with the plane group builder filling each check group's record.
 */
#include "zuv2/design/DesignSheetKinds.h"

#include "zuv2/design/CheckGroups.h"
#include "zuv2/design/PlaneDesignModel.h"
// steel column and general steel member
#include "zuv2/design/SColumn.h"
#include "zuv2/design/SPost.h"
// RC beam-column joints
#include "zuv2/design/RPanel.h"
#include "zuv_common/design/DesignSheet.h"
#include "zuv_common/design/GroupMemberList.h"
// RC beam check
#include "zuv2/design/RGrider.h"
// RC column
#include "zuv2/design/RColumn.h"
// steel beam check: CSGrider
#include "zuv2/design/SGrider.h"
// steel brace and steel joint
#include "zuv2/design/SBrace.h"
#include "zuv2/design/SPanel.h"
#include "zuv_common/design/FixedWidthCheckColumn.h"

#include <string>

namespace zuv2 {

namespace {

// The toggle command and the sheet geometry of each kind: column width in
// characters and sheet height.
struct PlaneSheetKindRow {
    DesignSheetKind kind;
    UINT command;
    int characters;
    int lines;
};

// Indexed by the kind's integer value in PlaneSheetRow, so the rows must stay in the enum's order.
constexpr PlaneSheetKindRow kPlaneSheetKindRows[kDesignSheetKinds] = {
    {DesignSheetKind::SteelColumn, 32912, 36, 50}, {DesignSheetKind::SteelBeam, 32914, 27, 53},
    {DesignSheetKind::SteelBrace, 32911, 27, 28},  {DesignSheetKind::GeneralMember, 32916, 27, 68},
    {DesignSheetKind::RcColumn, 32908, 36, 63},    {DesignSheetKind::RcBeam, 32909, 27, 64},
    {DesignSheetKind::SteelJoint, 32915, 36, 35},  {DesignSheetKind::RcJoint, 32910, 18, 46},
};

const PlaneSheetKindRow& PlaneSheetRow(DesignSheetKind kind) { return kPlaneSheetKindRows[static_cast<int>(kind)]; }

// The document and the member index are ignored, so every entry of a kind has the same width.
template <DesignSheetKind K>
int PlaneKindWidth(CZUV2Doc&, const DesignRunState& run, int)
{
    return PlaneSheetColumnWidth(K, run.sheet);
}

// A kind drawn by its check object, fixed in width (every kind but the
// beams, whose width follows their positions).
template <DesignSheetKind K, class Check>
DesignSheetKindOf<CZUV2Doc> PlaneCheckKind()
{
    // The entry's line count comes from the check class, not from the table's lines column.
    return {K,
            PlaneSheetRow(K).command,
            Check::kSheetLines,
            &Check::PrintRowLabels,
            &PlaneKindWidth<K>,
            &UseFixedWidthCheckColumn<Check, CZUV2Doc>};
}

} // namespace

int PlaneSheetLines(DesignSheetKind kind) { return PlaneSheetRow(kind).lines; }

int PlaneSheetColumnWidth(DesignSheetKind kind, const DesignSheetState& state)
{
    // The state turns the character count into a cell width for its line height.
    return state.CellWidth(PlaneSheetRow(kind).characters);
}

const DesignSheetCatalogue<CZUV2Doc>& PlaneDesignSheetCatalogue()
{
    using K = DesignSheetKind;
    // Built once, on the first call. The second list is the paper order, and the predicate reports
    // whether the document has results.
    static const DesignSheetCatalogue<CZUV2Doc> catalogue{
        {PlaneCheckKind<K::SteelColumn, CSColumn>(),
         CSGrider::SheetKind(PlaneSheetRow(K::SteelBeam).command, PlaneSheetRow(K::SteelBeam).lines),
         PlaneCheckKind<K::SteelBrace, CSBrace>(), PlaneCheckKind<K::GeneralMember, CSPost>(),
         PlaneCheckKind<K::RcColumn, CRColumn>(),
         PlaneRcBeamSheetKind(PlaneSheetRow(K::RcBeam).command, PlaneSheetRow(K::RcBeam).lines),
         PlaneCheckKind<K::SteelJoint, CSPanel>(), PlaneCheckKind<K::RcJoint, CRPanel>()},
        {K::SteelColumn, K::SteelBeam, K::SteelBrace, K::GeneralMember, K::RcColumn, K::RcBeam, K::SteelJoint,
         K::RcJoint},
        &BuildMemberLists,
        [](const CZUV2Doc& doc) { return doc.HasResults(); },
        CDLenb::SecondListEnd::MayReachEnd};
    return catalogue;
}

std::optional<DesignSheetKind> MemberSheetKind(CZUV2Doc& doc, int member)
{
    return ClassifyDesignMember<CMemb, CSect>(doc, member);
}

std::vector<std::optional<DesignSheetKind>> JointSheetKinds(CZUV2Doc& doc)
{
    return ClassifyDesignJoints<CMemb, CSect, CNode>(doc);
}

void BuildMemberLists(CZUV2Doc& doc, DesignWindowRecords& records)
{
    // The group builder's success flag is dropped here.
    BuildDesignSheetLists<CMemb, CSect, CNode>(
        doc, PlaneDesignSheetCatalogue(), records,
        [](CZUV2Doc& d, CGroupMembInfo& info) { zuv2::BuildGroupMemberList(d, info); });
}

} // namespace zuv2
