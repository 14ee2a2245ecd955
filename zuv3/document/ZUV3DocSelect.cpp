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

namespace {

bool IsDisplayed(const CMemb& m) { return (m.m_nFlags & 1) != 0; }

// Every member's selected flag set by the rule on its two end nodes (a
// member without both nodes never qualifies); hidden members are deselected.
template <class Rule>
void SelectMembersBy(CZUV3Doc& doc, Rule rule)
{
    doc.m_nSelMemb = 0;
    doc.ForEachRecord<CMemb>([&](CMemb& m, int) {
        const CNode* i = doc.PeekRecord<CNode>(m.m_nNodeI);
        const CNode* j = doc.PeekRecord<CNode>(m.m_nNodeJ);
        m.m_bSelected = IsDisplayed(m) && i && j && rule(m, *i, *j);
        if (m.m_bSelected)
            doc.m_nSelMemb = 1;
    });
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
    m_nSelMemb = 0;
    const int section = ChooseSect();
    if (section < 0)
        return;
    SelectMembersBy(*this, [section](const CMemb& m, const CNode&, const CNode&) { return m.m_nSection == section; });
}

void CZUV3Doc::OnInvertMemberSelection()
{
    // Hidden members get their flag too, though no command counts them.
    m_nSelMemb = 0;
    ForEachRecord<CMemb>([this](CMemb& m, int) {
        m.m_bSelected = !(IsDisplayed(m) && m.m_bSelected);
        if (m.m_bSelected)
            m_nSelMemb = 1;
    });
    RedrawViews();
}

void CZUV3Doc::OnSelectAllMembers()
{
    if (GetRecordCount<CMemb>() == 0)
        return;
    ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = IsDisplayed(m); });
    m_nSelMemb = 1;
    RedrawViews();
}

void CZUV3Doc::OnClearMemberSelection()
{
    ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = false; });
    m_nSelMemb = 0;
    RedrawViews();
}

void CZUV3Doc::OnClearNodeSelection()
{
    ForEachRecord<CNode>([](CNode& n, int) { n.m_bSelected = false; });
    m_nSelNode = 0;
    RedrawViews();
}

void CZUV3Doc::OnSelectMembersOfKind(int kind)
{
    m_nSelMemb = 0;
    bool changed = false;
    ForEachRecord<CMemb>([&](CMemb& m, int) {
        // A member without a section keeps its flag.
        const CSect* section = PeekRecord<CSect>(m.m_nSection);
        if (!section)
            return;
        const bool ofKind = section->m_byMemberKind == kind;
        const bool selected = ofKind && IsDisplayed(m);
        changed = changed || selected != m.m_bSelected;
        m.m_bSelected = selected;
        if (ofKind)
            m_nSelMemb = 1;
    });
    if (changed)
        RedrawViews();
}

void CZUV3Doc::OnSelectAllWalls()
{
    if (GetRecordCount<CWall>() == 0)
        return;
    ForEachRecord<CWall>([](CWall& w, int) { w.m_bSelected = true; });
    m_nSelWall = 1;
    RedrawViews();
}

void CZUV3Doc::OnSelectComboSectionMembers()
{
    m_nSelMemb = 0;
    const int section = m_nCurSect;
    if (section < 0)
        return;
    bool changed = false;
    ForEachRecord<CMemb>([&](CMemb& m, int) {
        // Hidden members of the section are selected too.
        const bool selected = m.m_nSection == section;
        changed = changed || selected != m.m_bSelected;
        m.m_bSelected = selected;
        if (selected && IsDisplayed(m))
            m_nSelMemb = 1;
    });
    if (changed)
        RedrawViews();
}
