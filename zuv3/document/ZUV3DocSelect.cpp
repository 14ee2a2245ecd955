// The selection commands: members selected by their geometry, section or
// section kind, all, none or the inverse; walls; nodes deselected. They set
// the selected flags and the document's selection flags; no undo step.
#include "zuv3/document/ZUV3Doc.h"

#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"
#include "zuv_common/document/SelectionCommands.h"

namespace {

bool IsDisplayed(const CMemb& m) { return (m.m_nFlags & 1) != 0; }

// Every member's selected flag set by the rule on its two end nodes (a
// member without both nodes never qualifies); hidden members are deselected.
template <class Rule>
void SelectMembersBy(CZUV3Doc& doc, Rule rule)
{
    selection::SelectMembersByEnds<CMemb, CNode>(
        doc, [&](const CMemb& m, const CNode& i, const CNode& j) { return IsDisplayed(m) && rule(m, i, j); });
    doc.RedrawViews();
}

} // namespace

void CZUV3Doc::OnSelectHorizontalMembers()
{
    SelectMembersBy(*this, [](const CMemb&, const CNode& i, const CNode& j) { return i.m_nZ == j.m_nZ; });
}

void CZUV3Doc::OnSelectXMembers()
{
    SelectMembersBy(*this, [](const CMemb&, const CNode& i, const CNode& j) {
        return i.m_nY == j.m_nY && i.m_nZ == j.m_nZ;
    });
}

void CZUV3Doc::OnSelectYMembers()
{
    SelectMembersBy(*this, [](const CMemb&, const CNode& i, const CNode& j) {
        return i.m_nX == j.m_nX && i.m_nZ == j.m_nZ;
    });
}

void CZUV3Doc::OnSelectVerticalMembers()
{
    SelectMembersBy(*this, [](const CMemb&, const CNode& i, const CNode& j) {
        return i.m_nX == j.m_nX && i.m_nY == j.m_nY;
    });
}

void CZUV3Doc::OnSelectDiagonalMembers()
{
    SelectMembersBy(*this, [](const CMemb&, const CNode& i, const CNode& j) {
        return i.m_nZ != j.m_nZ && !(i.m_nX == j.m_nX && i.m_nY == j.m_nY);
    });
}

void CZUV3Doc::OnSelectSectionMembers()
{
    // No pick leaves the members' flags as they were.
    const int section = selection::ChooseSectionOfMembers(*this);
    if (section < 0)
        return;
    SelectMembersBy(*this, [section](const CMemb& m, const CNode&, const CNode&) { return m.m_nSection == section; });
}

void CZUV3Doc::OnInvertMemberSelection()
{
    // Hidden members get their flag too, though no command counts them.
    selection::ApplyMemberSelection<CMemb>(*this,
                                           [](const CMemb& m) { return !(IsDisplayed(m) && m.m_bSelected); });
    RedrawViews();
}

void CZUV3Doc::OnSelectAllMembers()
{
    if (GetRecordCount<CMemb>() == 0)
        return;
    selection::ApplyMemberSelection<CMemb>(*this, [](const CMemb& m) { return IsDisplayed(m); });
    RedrawViews();
}

void CZUV3Doc::OnClearMemberSelection()
{
    selection::ClearMemberSelection<CMemb>(*this);
    RedrawViews();
}

void CZUV3Doc::OnClearNodeSelection()
{
    selection::ClearNodeSelection<CNode>(*this);
    RedrawViews();
}

void CZUV3Doc::OnSelectMembersOfKind(int kind)
{
    // A member without a section keeps its flag.
    const bool changed = selection::ApplyMemberSelection<CMemb>(*this, [&](const CMemb& m) -> std::optional<bool> {
        const CSect* section = PeekRecord<CSect>(m.m_nSection);
        if (!section)
            return std::nullopt;
        return section->m_byMemberKind == kind && IsDisplayed(m);
    });
    if (changed)
        RedrawViews();
}

void CZUV3Doc::OnSelectAllWalls()
{
    if (selection::SelectAllWalls<CWall>(*this))
        RedrawViews();
}

void CZUV3Doc::OnSelectComboSectionMembers()
{
    const int section = m_nCurSect;
    if (section < 0) {
        selection::ApplyMemberSelection<CMemb>(*this, [](const CMemb&) { return std::nullopt; });
        return;
    }
    // Hidden members of the section are selected too; the member flag
    // counts the shown ones.
    const bool changed = selection::ApplyMemberSelection<CMemb>(
        *this, [section](const CMemb& m) { return m.m_nSection == section; }, IsDisplayed);
    if (changed)
        RedrawViews();
}
