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

// The toggle command, its menu text (the kind's title) and the sheet
// geometry of each kind: column width in characters and sheet height.
struct PlaneSheetKindRow {
    DesignSheetKind kind;
    UINT command;
    const wchar_t* title;
    int characters;
    int lines;
};

constexpr PlaneSheetKindRow kPlaneSheetKindRows[kDesignSheetKinds] = {
    {DesignSheetKind::SteelColumn, 32912, L"鉄骨造柱の断面検定", 36, 50},
    {DesignSheetKind::SteelBeam, 32914, L"鉄骨造はりの断面検定", 27, 53},
    {DesignSheetKind::SteelBrace, 32911, L"鉄骨造ブレースの断面検定", 27, 28},
    {DesignSheetKind::GeneralMember, 32916, L"汎用部材の断面検定", 27, 68},
    {DesignSheetKind::RcColumn, 32908, L"鉄筋コンクリート造柱の断面検定", 36, 63},
    {DesignSheetKind::RcBeam, 32909, L"鉄筋コンクリート造梁の断面検定", 27, 64},
    {DesignSheetKind::SteelJoint, 32915, L"鉄骨造柱梁耐力比の計算", 36, 35},
    {DesignSheetKind::RcJoint, 32910, L"鉄筋コンクリート造パネルの断面検定", 18, 46},
};

const PlaneSheetKindRow& PlaneSheetRow(DesignSheetKind kind) { return kPlaneSheetKindRows[static_cast<int>(kind)]; }

template <DesignSheetKind K>
int PlaneKindWidth(CZUV2Doc&, const DesignRunState& run, int)
{
    return PlaneSheetColumnWidth(K, run.sheet);
}

// A kind drawn by its check object, fixed in width (steel columns, braces
// with their own length, general members, steel joints).
template <DesignSheetKind K, class Check>
DesignSheetKindOf<CZUV2Doc> PlaneCheckKind()
{
    return {K,
            PlaneSheetRow(K).command,
            Check::kSheetLines,
            &Check::PrintRowLabels,
            &PlaneKindWidth<K>,
            &UseFixedWidthCheckColumn<Check, CZUV2Doc>};
}

// RC beam-column joints: the check object CRPanel.
void PlaneRcJointSheet(CZUV2Doc& doc, const DesignRunState& run, int entry, const UseDesignSheetColumn& use)
{
    CRPanel check(doc, run, entry);
    DesignSheetColumnOf<CRPanel> column(check, CRPanel::GetSheetWidth(run.sheet));
    use(column);
}
DesignSheetKindOf<CZUV2Doc> PlaneRcJointKind()
{
    return {DesignSheetKind::RcJoint, PlaneSheetRow(DesignSheetKind::RcJoint).command, CRPanel::kSheetLines,
            &CRPanel::PrintRowLabels, &PlaneKindWidth<DesignSheetKind::RcJoint>,     &PlaneRcJointSheet};
}

} // namespace

int PlaneSheetLines(DesignSheetKind kind) { return PlaneSheetRow(kind).lines; }

int PlaneSheetColumnWidth(DesignSheetKind kind, const DesignSheetState& state)
{
    return state.CellWidth(PlaneSheetRow(kind).characters);
}

const DesignSheetCatalogue<CZUV2Doc>& PlaneDesignSheetCatalogue()
{
    using K = DesignSheetKind;
    static const DesignSheetCatalogue<CZUV2Doc> catalogue{
        {PlaneCheckKind<K::SteelColumn, CSColumn>(),
         CSGrider::SheetKind(PlaneSheetRow(K::SteelBeam).command, PlaneSheetRow(K::SteelBeam).lines),
         PlaneCheckKind<K::SteelBrace, CSBrace>(), PlaneCheckKind<K::GeneralMember, CSPost>(), PlaneRcColumnKind(),
         PlaneRcBeamSheetKind(PlaneSheetRow(K::RcBeam).command, PlaneSheetRow(K::RcBeam).lines),
         PlaneCheckKind<K::SteelJoint, CSPanel>(), PlaneRcJointKind()},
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
    BuildDesignSheetLists<CMemb, CSect, CNode>(
        doc, PlaneDesignSheetCatalogue(), records,
        [](CZUV2Doc& d, CGroupMembInfo& info) { zuv2::BuildGroupMemberList(d, info); });
}

} // namespace zuv2
