// The selection commands of the plane document: members selected by their
// direction, section or section kind, all, none or the inverse; every wall;
// no node. They set the selected flags and the document's selection flags,
// with no undo step. With them the pickers of a group or a registered view
// from the list of names, and the data sort command on its dialog.
#include "zuv2/document/ZUV2Doc.h"

#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/resources/strings/GraphicViewIds.h"
#include "zuv2/resources/strings/SelectionIds.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/document/SelectionCommands.h"

#include <algorithm>

namespace zuv2 {

namespace {

constexpr unsigned kHelpChooseGroup = 0x18030;
constexpr unsigned kHelpChooseViewPos = 0x180BC;

// One of the names through the installed list dialog, with its help context.
int ChooseInstalledList(const std::vector<CString>& names, unsigned noNames, unsigned helpContext)
{
    return selection::ChooseOneOf(names, noNames, [helpContext](const std::vector<CString>& list) {
        const CommandDialogs& dialogs = GetCommandDialogs();
        return dialogs.chooseFromList ? dialogs.chooseFromList(list, helpContext) : -1;
    });
}

} // namespace

void CZUV2Doc::OnSelectAllMembers()
{
    if (GetRecordCount<CMemb>() == 0)
        return;
    selection::ApplyMemberSelection<CMemb>(*this, [](const CMemb&) { return true; });
    RedrawViews();
}

void CZUV2Doc::OnClearMemberSelection()
{
    selection::ClearMemberSelection<CMemb>(*this);
    RedrawViews();
}

void CZUV2Doc::OnInvertMemberSelection()
{
    selection::ApplyMemberSelection<CMemb>(*this, [](const CMemb& m) { return !m.m_bSelected; });
    RedrawViews();
}

void CZUV2Doc::OnSelectHorizontalMembers()
{
    selection::SelectMembersByEnds<CMemb, CNode>(
        *this, [](const CMemb&, const CNode& i, const CNode& j) { return i.z == j.z; });
    RedrawViews();
}

void CZUV2Doc::OnSelectVerticalMembers()
{
    selection::SelectMembersByEnds<CMemb, CNode>(
        *this, [](const CMemb&, const CNode& i, const CNode& j) { return i.x == j.x; });
    RedrawViews();
}

void CZUV2Doc::OnSelectDiagonalMembers()
{
    selection::SelectMembersByEnds<CMemb, CNode>(
        *this, [](const CMemb&, const CNode& i, const CNode& j) { return i.z != j.z && i.x != j.x; });
    RedrawViews();
}

void CZUV2Doc::OnSelectMembersOfSection()
{
    // No pick (Cancel, or no section made) leaves the members' flags as
    // they were.
    const int section = selection::ChooseSectionOfMembers(*this);
    if (section < 0)
        return;
    selection::ApplyMemberSelection<CMemb>(*this, [section](const CMemb& m) { return m.section == section; });
    RedrawViews();
}

void CZUV2Doc::OnSelectMembersOfComboSection()
{
    const int section = m_nCurSect;
    if (section < 0 || GetRecordCount<CMemb>() == 0) {
        selection::ApplyMemberSelection<CMemb>(*this, [](const CMemb&) { return std::nullopt; });
        return;
    }
    if (selection::ApplyMemberSelection<CMemb>(*this, [section](const CMemb& m) { return m.section == section; }))
        RedrawViews();
}

void CZUV2Doc::OnSelectMembersOfKind(int kind)
{
    if (GetRecordCount<CMemb>() == 0) {
        m_nSelMemb = 0;
        return;
    }
    const int sections = GetRecordCount<CSect>();
    const bool changed = selection::ApplyMemberSelection<CMemb>(*this, [&](const CMemb& m) -> std::optional<bool> {
        if (m.section < 0 || m.section >= sections)
            return std::nullopt;
        const CSect* s = PeekRecord<CSect>(m.section);
        if (!s)
            return std::nullopt;
        return s->m_byMemberKind == kind;
    });
    if (changed)
        RedrawViews();
}

void CZUV2Doc::OnSelectAllWalls()
{
    if (selection::SelectAllWalls<CWall>(*this))
        RedrawViews();
}

void CZUV2Doc::OnClearNodeSelection()
{
    selection::ClearNodeSelection<CNode>(*this);
    RedrawViews();
}

// ---- pickers ----

int CZUV2Doc::ChooseGroup()
{
    return ChooseInstalledList(editkit::NamesOf<CGroup>(*this), strid::kPlaneMsgNoGroup, kHelpChooseGroup);
}

int CZUV2Doc::ChooseViewPos()
{
    std::vector<CString> names;
    for (int i = 0; i < m_ViewPosArray.GetSize(); ++i)
        names.push_back(m_ViewPosArray[i] ? m_ViewPosArray[i]->GetName() : CString());
    const int chosen = ChooseInstalledList(names, strid::kPlaneMsgNoViewPos, kHelpChooseViewPos);
    return chosen >= 0 && m_ViewPosArray[chosen] ? chosen : -1;
}

// ---- the data sort on its dialog ----

bool CZUV2Doc::OnSortData()
{
    return OnSortData([](SortDataEntry& entry) {
        const CommandDialogs& dialogs = GetCommandDialogs();
        SortDataInput input;
        input.nodeOrder = static_cast<int>(entry.nodes);
        input.memberOrder = static_cast<int>(entry.members);
        input.sections = entry.sections;
        if (!dialogs.askSortData || !dialogs.askSortData(input))
            return false;
        entry.nodes = static_cast<NodeOrder>(std::clamp(input.nodeOrder, 0, 2));
        entry.members = static_cast<MembOrder>(std::clamp(input.memberOrder, 0, 2));
        entry.sections = input.sections;
        return true;
    });
}

} // namespace zuv2
