// The model layer of the plane document: the add family with its reference
// shifts, the references between tables, the lookups, the results and the
// member-length graph.
#include "zuv2/document/ZUV2Doc.h"

#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv_common/design/DefaultSettings.h"
#include "zuv_common/document/NodeNumbering.h"
#include "zuv_common/records/GroupNodes.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace zuv2 {

// ---- references ----

void CZUV2Doc::ForEachReference(RefKind kind, const RefVisitor& visit)
{
    // ForEachReference hands the visitor each stored index of one kind by reference, so the
    // visitor can change it in place. The raise and lower shifts below reach references only
    // through this switch, so a table left out of it would keep old indexes after a record is
    // inserted or deleted.
    switch (kind) {
    case RefKind::Node:
        ForEachRecord<CMemb>([&](CMemb& m, int) {
            visit(m.nodeI);
            visit(m.nodeJ);
        });
        ForEachRecord<CWall>([&](CWall& w, int) {
            for (int32_t& c : w.m_nCorner)
                visit(c);
        });
        ForEachRecord<CSprg>([&](CSprg& s, int) { visit(s.node); });
        ForEachRecord<CNLoad>([&](CNLoad& l, int) { visit(l.m_nNode); });
        ForEachRecord<CNDisp>([&](CNDisp& d, int) { visit(d.node); });
        ForEachRecord<CMLoad>([&](CMLoad& l, int) {
            visit(l.m_nNodeI);
            visit(l.m_nNodeJ);
        });
        ForEachRecord<CGroup>([&](CGroup& g, int) {
            // Group nodes are stored unsigned. Each one is copied to a signed value for the
            // visitor and written back, so a change the visitor makes still reaches the group.
            for (unsigned& n : g.m_Nodes) {
                int32_t index = static_cast<int32_t>(n);
                visit(index);
                n = static_cast<unsigned>(index);
            }
        });
        break;
    case RefKind::Memb:
        ForEachRecord<CHinji>([&](CHinji& h, int) { visit(h.member); });
        ForEachRecord<CDStrs>([&](CDStrs& d, int) { visit(d.member); });
        ForEachRecord<CTLoad>([&](CTLoad& t, int) { visit(t.m_nMember); });
        ForEachRecord<CMLoad>([&](CMLoad& l, int) {
            // A member load with a negative member index refers to no member. It is skipped, so a
            // raise or lower leaves it negative instead of shifting it.
            if (l.m_nMember >= 0)
                visit(l.m_nMember);
        });
        break;
    case RefKind::Sect:
        ForEachRecord<CMemb>([&](CMemb& m, int) { visit(m.section); });
        break;
    case RefKind::Mate:
        ForEachRecord<CSect>([&](CSect& s, int) { visit(s.m_nMaterial); });
        ForEachRecord<CWall>([&](CWall& w, int) { visit(w.m_nMaterial); });
        break;
    case RefKind::DLenb:
        // The lateral restraint goes through VisitSignedOneBased rather than straight to the
        // visitor, since its stored value is not a plain index.
        ForEachRecord<CMemb>([&](CMemb& m, int) { VisitSignedOneBased(m.lateralRestraint, visit); });
        break;
    case RefKind::None:
        break;
    }
}

void CZUV2Doc::RaiseReferences(RefKind kind, int at)
{
    ForEachReference(kind, RaiseIndexes(at));
}

void CZUV2Doc::LowerReferences(RefKind kind, int at)
{
    ForEachReference(kind, LowerIndexes(at));
}

// ---- add family ----

CNode* CZUV2Doc::AddNode(const CNode& tmpl, int index)
{
    // The place is taken from the count before the insert, so it is the index the new node gets.
    // Every node from there moves up one: inserting at 2 among 5 nodes renumbers the old nodes
    // 2..4 as 4..6.
    const int at = recordtable::InsertionPlace(index, GetRecordCount<CNode>());
    CNode* node = InsertRecord(tmpl, index);
    WidenExtents(*node);
    RefreshNodeNumbers(at);
    return node;
}

void CZUV2Doc::WidenExtents(const CNode& node)
{
    // Only slots 0, 1, 3 and 4 change: the smallest X and Z and the largest X and Z. The extents
    // only grow here, so a node that is later deleted does not shrink them.
    int32_t* e = m_ZUV.m_nExtent;
    e[0] = std::min(e[0], node.x);
    e[1] = std::min(e[1], node.z);
    e[3] = std::max(e[3], node.x);
    e[4] = std::max(e[4], node.z);
}

void CZUV2Doc::RefreshNodeNumbers(int from)
{
    const int count = GetRecordCount<CNode>();
    // A node's number is its position counted from one, so index 4 gets number 5. A negative start
    // is clamped to 0.
    for (int i = std::max(from, 0); i < count; ++i)
        if (CNode* n = PeekRecord<CNode>(i))
            n->number = i + 1;
}

void CZUV2Doc::RefreshMemberIndexes(int from)
{
    const int count = GetRecordCount<CMemb>();
    // m_nIndex is kept equal to the member's position for every member from the insertion place
    // on.
    for (int i = std::max(from, 0); i < count; ++i)
        if (CMemb* m = PeekRecord<CMemb>(i))
            m->m_nIndex = i;
}

CMemb* CZUV2Doc::AddMemb(const CMemb& tmpl, int index)
{
    // A member added while recording is suspended (by the calculation)
    // keeps its ends as given.
    CMemb ordered(tmpl);
    if (!m_bUndoSuspended)
        ordered.NormalizeEnds();
    const int at = recordtable::InsertionPlace(index, GetRecordCount<CMemb>());
    CMemb* memb = InsertRecord(ordered, index);
    RefreshMemberIndexes(at);
    return memb;
}

CSect* CZUV2Doc::AddSect(const CSect& tmpl, int index)
{
    // A negative index appends the section, so the box then chooses the last section.
    CSect* sect = InsertRecord(tmpl, index);
    // The section box is filled again with the new section chosen.
    FillSectionCombo(index < 0 ? GetRecordCount<CSect>() - 1 : index);
    return sect;
}

CMate* CZUV2Doc::AddMate(const CMate& tmpl, int index) { return InsertRecord(tmpl, index); }
CSprg* CZUV2Doc::AddSprg(const CSprg& tmpl, int index) { return InsertRecord(tmpl, index); }
CWall* CZUV2Doc::AddWall(const CWall& tmpl, int index) { return InsertRecord(tmpl, index); }
CNLoad* CZUV2Doc::AddNLoad(const CNLoad& tmpl, int index) { return InsertRecord(tmpl, index); }
CMLoad* CZUV2Doc::AddMLoad(const CMLoad& tmpl, int index) { return InsertRecord(tmpl, index); }
CTLoad* CZUV2Doc::AddTLoad(const CTLoad& tmpl, int index) { return InsertRecord(tmpl, index); }
CNDisp* CZUV2Doc::AddNDisp(const CNDisp& tmpl, int index) { return InsertRecord(tmpl, index); }
CComb* CZUV2Doc::InsertComb(const CComb& tmpl, int index) { return InsertRecord(tmpl, index); }
CDLenb* CZUV2Doc::AddDLenb(const CDLenb& tmpl, int index) { return InsertRecord(tmpl, index); }
CHinji* CZUV2Doc::AddHinji(const CHinji& tmpl, int index) { return InsertRecord(tmpl, index); }

CGroup* CZUV2Doc::AddGroup(const CGroup& tmpl, int index)
{
    // The group is inserted without nodes, and its nodes are added one at a time. This records
    // each addition as its own undo step together with its place in the list.
    CGroup bare(tmpl);
    bare.m_Nodes.RemoveAll();
    CGroup* group = InsertRecord(bare, index);
    // A negative or past-end index appended the group, so its index is then the last one.
    const int at = index < 0 || index >= GetRecordCount<CGroup>() ? GetRecordCount<CGroup>() - 1 : index;
    const int nodeCount = GetRecordCount<CNode>();
    // If any template node is not a node of the model, the group is returned empty. With 4 nodes,
    // a template {1, 4} gives a group with no nodes.
    for (unsigned n : tmpl.m_Nodes)
        if (n >= static_cast<unsigned>(nodeCount))
            return group;
    for (unsigned n : tmpl.m_Nodes) {
        // Repeated nodes are dropped: a template {2, 2, 3} gives {2, 3} and two undo steps.
        if (std::find(group->m_Nodes.begin(), group->m_Nodes.end(), n) != group->m_Nodes.end())
            continue;
        group->m_Nodes.Add(n);
        AddUndoValue(kUndoGroupNodeAdded, GroupNodeStep{static_cast<int32_t>(n), group->m_Nodes.GetSize() - 1}, at);
    }
    return group;
}

CNode* CZUV2Doc::FindOrAddNode(int x, int z)
{
    const int found = bulk::FindNodeAt<editcmd::PlaneModelForm>(*this, {x, 0, z});
    return found >= 0 ? PeekRecord<CNode>(found) : AddNode(CNode(x, z));
}

CMemb* CZUV2Doc::FindOrAddMemb(int i, int j, int section, double weight)
{
    // Both ends on one node would make a member of length zero, so no member is found or added.
    if (i == j)
        return nullptr;
    // An existing member is returned unchanged, keeping its own section and weight.
    // FindMembByNodes orders the two ends, so (5, 2) finds the member 2–5.
    if (CMemb* m = FindMembByNodes(i, j))
        return m;
    // A negative section means the current section.
    return AddMemb(CMemb(i, j, section < 0 ? m_nCurSect : section, weight));
}

CComb* CZUV2Doc::AddComb(const CString& name, int load, double factor)
{
    // Only the first 10 characters of the name are kept.
    return InsertComb(CComb(name.Left(10), load, factor));
}

CViewPos* CZUV2Doc::AddViewPos(const CString& name)
{
    // The new view starts as a copy of the current view position and is allocated with new into
    // m_ViewPosArray.
    auto* view = new CViewPos;
    *view = m_ViewPos;
    view->m_strName = name.Left(CViewPos::kNameLength);
    m_ViewPosArray.Add(view);
    SetModifiedFlag();
    return view;
}

void CZUV2Doc::AddDefaultSettings()
{
    ::AddDefaultSettings(m_SettingList);
}

// ---- windows ----

void CZUV2Doc::FillSectionCombo(int index)
{
    RefillSectionBox(index);
    if (index >= 0)
        m_nCurSect = index;
}

void CZUV2Doc::ShowGridTable(DocumentEdit& edit, int kind)
{
    ::ShowGridTable(*this, edit, kind);
}

// ---- lookups ----

int CZUV2Doc::FindSectByName(const CString& name) { return FindRecordByName<CSect>(name); }
int CZUV2Doc::FindMateByName(const CString& name) { return FindRecordByName<CMate>(name); }

CMemb* CZUV2Doc::FindMembByNodes(int a, int b)
{
    // This lookup matches only a member stored with the smaller node as nodeI. FindMembIndex below
    // accepts either order. Both refresh m_nIndex of each member they pass, up to the match.
    const int lo = std::min(a, b), hi = std::max(a, b);
    CMemb* found = nullptr;
    const int count = GetRecordCount<CMemb>();
    for (int i = 0; i < count && !found; ++i) {
        CMemb* m = PeekRecord<CMemb>(i);
        if (!m)
            continue;
        m->m_nIndex = i;
        if (m->nodeI == lo && m->nodeJ == hi)
            found = m;
    }
    return found;
}

int CZUV2Doc::FindMembIndex(int a, int b)
{
    const int count = GetRecordCount<CMemb>();
    for (int i = 0; i < count; ++i) {
        CMemb* m = PeekRecord<CMemb>(i);
        if (!m)
            continue;
        m->m_nIndex = i;
        if ((m->nodeI == a && m->nodeJ == b) || (m->nodeI == b && m->nodeJ == a))
            return i;
    }
    return -1;
}

// ---- results ----

BOOL CZUV2Doc::ClearResults()
{
    // The document is marked modified even when there were no results. The return value says
    // whether results were present before the call.
    SetModifiedFlag();
    CloseDesignWindow();
    m_ZUV.count[PlaneHeaderFields::kResultStride] = 0;
    m_nIncrementSteps = 0;
    FreeResults();
    const BOOL had = m_bResults;
    m_bResults = FALSE;
    return had;
}

// ---- member-length graph ----

void CZUV2Doc::BuildMemberLengthGraph()
{
    // The graph is built before the load paths are resolved over it.
    m_Graph.Build(*this);
    MemberLengthGraph::ResolveAllLoadPaths(*this);
}

// ---- labels ----

CLabel* CZUV2Doc::InsertLabel(int& index)
{
    return sharedsteps::InsertLabel<CLabel>(*this, index);
}

CLabel* CZUV2Doc::AddLabel(const CString& text, const CRect& rect, const CLabel* tmpl)
{
    return sharedsteps::AddLabel(*this, text, rect, tmpl, m_Font[kLabelFont]);
}

int CZUV2Doc::DeleteLabel(int index)
{
    return sharedsteps::DeleteLabel(*this, index);
}

// ---- selection ----

void CZUV2Doc::UpdateSelectionFlags()
{
    // Each flag is 1 if at least one record of its kind is selected and 0 otherwise. It is not a
    // count.
    m_nSelNode = m_nSelMemb = m_nSelWall = 0;
    ForEachRecord<CNode>([this](const CNode& n, int) {
        if (n.m_bSelected)
            m_nSelNode = 1;
    });
    ForEachRecord<CMemb>([this](const CMemb& m, int) {
        if (m.m_bSelected)
            m_nSelMemb = 1;
    });
    ForEachRecord<CWall>([this](const CWall& w, int) {
        if (w.m_bSelected)
            m_nSelWall = 1;
    });
}

} // namespace zuv2
