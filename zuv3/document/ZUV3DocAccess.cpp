// The model access layer of the document: getters, the add family with the
// renumbering of references, finders, deletions and position texts.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv_common/records/DLenb.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Lookups.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/DocumentIds.h"
#include "zuv_common/text/PositionText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

// ---- getters ----

CNode* CZUV3Doc::GetNode(int index)
{
    // Every getter here forwards to GetRecord of its own kind. Callers in this file, such as
    // GetMemberMaterial and FormatMemberPosition, treat a null result as a missing record.
    return GetRecord<CNode>(index);
}

CMemb* CZUV3Doc::GetMemb(int index)
{
    return GetRecord<CMemb>(index);
}

CSprg* CZUV3Doc::GetSprg(int index)
{
    return GetRecord<CSprg>(index);
}

CNDisp* CZUV3Doc::GetNDisp(int index)
{
    return GetRecord<CNDisp>(index);
}

CGroup* CZUV3Doc::GetGroup(int index)
{
    return GetRecord<CGroup>(index);
}

CDLenb* CZUV3Doc::GetDLenb(int index)
{
    return GetRecord<CDLenb>(index);
}

CHinji* CZUV3Doc::GetHinji(int index)
{
    return GetRecord<CHinji>(index);
}

CSect* CZUV3Doc::GetSect(int index)
{
    return GetRecord<CSect>(index);
}

CMate* CZUV3Doc::GetMate(int index)
{
    return GetRecord<CMate>(index);
}

// Follows member to section to material through the global document. It returns null when there is
// no document or when the member's section index does not resolve; otherwise it returns whatever
// GetMate gives for the section's material index.
CMate* GetMemberMaterial(const CMemb& memb)
{
    if (!g_pDoc)
        return nullptr;
    const CSect* sect = g_pDoc->GetSect(memb.m_nSection);
    return sect ? g_pDoc->GetMate(sect->m_nMaterial) : nullptr;
}

// Unlike the counted tables, view positions come from m_ViewPosArray through GetSizedRecord, which
// is also passed the string id for bad view data.
CViewPos* CZUV3Doc::GetViewPos(int index) { return GetSizedRecord(m_ViewPosArray, index, strid::kBadViewPosData); }

// ---- references ----

void CZUV3Doc::ForEachReference(RefKind kind, const RefVisitor& visit)
{
    // Negative values mean "no reference", so holders such as an empty slot holding -1 are never
    // passed to the visitor and keep their value through any renumbering.
    auto visitIndex = [&visit](int32_t& index) {
        if (index >= 0)
            visit(index);
    };
    switch (kind) {
    case RefKind::Node:
        // Holders of node indexes: members (i, j), walls (four corners),
        // nodal springs, nodal loads, forced displacements, member loads
        // (i, j), node-group lists, floor-load slots, floor-framing corners.
        ForEachRecord<CMemb>([&](CMemb& m, int) {
            visitIndex(m.m_nNodeI);
            visitIndex(m.m_nNodeJ);
        });
        ForEachRecord<CSprg>([&](CSprg& r, int) { visitIndex(r.m_nNode); });
        ForEachRecord<CNDisp>([&](CNDisp& r, int) { visitIndex(r.m_nNode); });
        ForEachRecord<CNLoad>([&](CNLoad& r, int) { visitIndex(r.m_nNode); });
        ForEachRecord<CMLoad>([&](CMLoad& r, int) {
            visitIndex(r.m_nNodeI);
            visitIndex(r.m_nNodeJ);
            // Each piece of a member load carries its own end nodes, and they are renumbered
            // together with the load's own ends.
            for (int k = 0; k < r.GetPieceCount(); ++k) {
                visitIndex(r.GetPiece(k)->m_nNodeI);
                visitIndex(r.GetPiece(k)->m_nNodeJ);
            }
        });
        // The list holds unsigned indexes; they are visited in place.
        ForEachRecord<CGroup>([&](CGroup& g, int) {
            // The cast lets the shared int32_t visitor rewrite the unsigned list entries in place.
            for (unsigned& n : g.m_Nodes)
                visitIndex(reinterpret_cast<int32_t&>(n));
        });
        ForEachRecord<CWall>([&](CWall& w, int) {
            for (int32_t& c : w.m_nCorner)
                visitIndex(c);
        });
        ForEachRecord<CSLoad>([&](CSLoad& r, int) {
            for (int32_t& n : r.m_nNode)
                visitIndex(n);
        });
        ForEachRecord<CSlab>([&](CSlab& r, int) {
            for (int32_t& c : r.m_nCorner)
                visitIndex(c);
        });
        break;
    case RefKind::Memb:
        // Holders: restraint changes, member loads, temperature loads.
        ForEachRecord<CHinji>([&](CHinji& r, int) { visitIndex(r.m_nMember); });
        ForEachRecord<CMLoad>([&](CMLoad& r, int) {
            visitIndex(r.m_nMember);
            for (int k = 0; k < r.GetPieceCount(); ++k)
                visitIndex(r.GetPiece(k)->m_nMember);
        });
        ForEachRecord<CTLoad>([&](CTLoad& r, int) { visitIndex(r.m_nMember); });
        break;
    case RefKind::Sect:
        // Holders: the section of every member.
        ForEachRecord<CMemb>([&](CMemb& m, int) { visitIndex(m.m_nSection); });
        break;
    case RefKind::Mate:
        // Holders: the material of every section (and wall).
        ForEachRecord<CSect>([&](CSect& s, int) { visitIndex(s.m_nMaterial); });
        ForEachRecord<CWall>([&](CWall& w, int) { visitIndex(w.m_nMaterial); });
        break;
    case RefKind::Group:
        // Holders: the group of every rigid-floor load.
        ForEachRecord<CGLoad>([&](CGLoad& r, int) { visitIndex(r.m_nGroup); });
        break;
    case RefKind::Comb: {
        // Holders: the section check's rows, the eccentricity choices ([0]
        // is a flag), the case shown and those of the registered views. A
        // holder of a case the table does not have yet (a new document's
        // rows name cases 0 to 2) keeps its number, as an appended case
        // moves nothing: only the holders of existing cases are visited.
        const auto visitCase = [&](int32_t& index) {
            // Only cases already in the table are visited. For example, with m_nComb = 2, a row
            // naming case 2 is skipped and still names 2 afterwards.
            if (index >= 0 && index < m_ZUV.m_nComb)
                visit(index);
        };
        for (int32_t& row : m_DesignLoads.index)
            visitCase(row);
        for (int k = 1; k <= 5; ++k)
            visitCase(m_EccChoices[k]);
        visitCase(m_ViewPos.m_nOutputLoad);
        for (CViewPos* view : m_ViewPosArray)
            if (view)
                visitCase(view->m_nOutputLoad);
        break;
    }
    case RefKind::DLenb:
        // Holders: the lateral-restraint reference of every member, stored
        // as +-(index + 1) (VisitSignedOneBased).
        ForEachRecord<CMemb>([&](CMemb& m, int) { VisitSignedOneBased(m.m_nLateralRestraint, visit); });
        break;
    case RefKind::SLoad:
        // Holders: floor-framing panel references > 0 (index + 1).
        ForEachRecord<CSlab>([&](CSlab& r, int) {
            for (int32_t& p : r.m_nPanel)
                if (p > 0)
                    VisitSignedOneBased(p, visit);
        });
        break;
    case RefKind::Slab:
        // Holders: floor-framing panel references < 0 (-(index + 1)).
        ForEachRecord<CSlab>([&](CSlab& r, int) {
            for (int32_t& p : r.m_nPanel)
                if (p < 0)
                    VisitSignedOneBased(p, visit);
        });
        break;
    case RefKind::None:
        break;
    }
}

void CZUV3Doc::RaiseReferences(RefKind kind, int at)
{
    // Raise and Lower differ only in the visitor they build from `at`. The set of holders for each
    // kind comes entirely from ForEachReference, so a new holder of an index must be added there
    // or it will not follow renumbering.
    ForEachReference(kind, RaiseIndexes(at));
}

void CZUV3Doc::LowerReferences(RefKind kind, int at)
{
    ForEachReference(kind, LowerIndexes(at));
}

// ---- add family ----

CNode* CZUV3Doc::AddNode(const CNode& tmpl, int index)
{
    // The count is taken before insertion, so it is the table size without the new node.
    const int count = m_ZUV.m_nNode;
    CNode node(tmpl);
    // A negative index appends. The appended node is numbered count + 1, so node numbers are
    // one-based: with 12 nodes the new one is numbered 13.
    if (index < 0) {
        // A new node on the filtered frame belongs to that frame.
        if (m_nFrameAxis >= 0 && m_nFrameAxis <= 2)
            node.m_byFrame[m_nFrameAxis] = static_cast<BYTE>(m_nFrameNo & 0xFF);
        node.m_nNumber = count + 1;
    } else {
        // Only a node inserted at an explicit index has UpdateScreenPos called here; the append
        // branch leaves it out.
        node.UpdateScreenPos(*this);
    }
    CNode* rec = InsertRecord<CNode>(node, index);
    m_ZUV.WidenExtents(rec->m_nX, rec->m_nY);
    // RefreshNodeIds is given the insertion place computed from the pre-insert count.
    RefreshNodeIds(recordtable::InsertionPlace(index, count));
    return rec;
}

CMemb* CZUV3Doc::AddMemb(const CMemb& tmpl, int index)
{
    CMemb memb(tmpl);
    // Ends are normalized on the copy before it is stored, so the stored member differs from the
    // template when NormalizeEnds changes it.
    memb.NormalizeEnds();
    const int count = m_ZUV.m_nMemb;
    CMemb* rec = InsertRecord<CMemb>(memb, index);
    // The member number is set from its insertion place. FindMembByNodes and FindMembIndex later
    // overwrite it with the table index of each member they visit.
    rec->m_nNumber = recordtable::InsertionPlace(index, count);
    return rec;
}

CSprg* CZUV3Doc::AddSprg(const CSprg& tmpl, int index)
{
    return InsertRecord<CSprg>(tmpl, index);
}

CNDisp* CZUV3Doc::AddNDisp(const CNDisp& tmpl, int index)
{
    return InsertRecord<CNDisp>(tmpl, index);
}

CGroup* CZUV3Doc::AddGroup(const CGroup& tmpl, int index)
{
    // The record's copy leaves the node list out; the nodes follow one by
    // one so that each can be taken back.
    CGroup* group = InsertRecord<CGroup>(tmpl, index);
    // The group's index, read after insertion. An index that is negative or past the end means the
    // group was appended, so it is the last one: with 4 groups after insertion and index -1, at is
    // 3.
    const int at = index < 0 || index >= m_ZUV.m_nGroup ? m_ZUV.m_nGroup - 1 : index;
    // Nodes are copied only when CheckNodes reports as many as the template lists. Otherwise the
    // new group keeps none of the template's nodes.
    if (tmpl.CheckNodes(*this) == tmpl.m_Nodes.GetSize())
        for (unsigned n : tmpl.m_Nodes) {
            const int node = static_cast<int>(n);
            // A node listed twice in the template is added once and gets one undo value.
            if (std::find(group->m_Nodes.begin(), group->m_Nodes.end(), n) != group->m_Nodes.end())
                continue;
            group->m_Nodes.Add(n);
            AddUndoValue(kUndoGroupNodeAdded, node, at);
        }
    return group;
}

CDLenb* CZUV3Doc::AddDLenb(const CDLenb& tmpl, int index)
{
    return InsertRecord<CDLenb>(tmpl, index);
}

CHinji* CZUV3Doc::AddHinji(const CHinji& tmpl, int index)
{
    return InsertRecord<CHinji>(tmpl, index);
}

CNode* CZUV3Doc::FindOrAddNode(int x, int y, int z, const BYTE* frames)
{
    const int found = bulk::FindNodeAt<editcmd::SpaceModelForm>(*this, {x, y, z});
    // An existing node at the point is returned unchanged, including its frames. Only a missing
    // one is created.
    return found >= 0 ? PeekRecord<CNode>(found) : AddNodeAt(x, y, z, frames);
}

CNode* CZUV3Doc::AddNodeAt(int x, int y, int z, const BYTE* frames)
{
    // Extents are widened with all three coordinates here. AddNode widens them again with X and Y
    // of the stored record.
    m_ZUV.WidenExtents(x, y, z);
    CNode node;
    node.SetCoords(*this, x, y, z);
    // The frames given here are copied first. AddNode then overwrites the filtered axis with the
    // frame filter, so on that axis the filter wins.
    if (frames)
        for (int a = 0; a < 3; ++a)
            node.m_byFrame[a] = frames[a];
    return AddNode(node, -1);
}

CMemb* CZUV3Doc::FindOrAddMemb(int i, int j, int section, double weight)
{
    // A member cannot join a node to itself, so null is returned and nothing is added.
    if (i == j)
        return nullptr;
    // FindMembByNodes orders the pair and matches only a member whose end i holds the smaller
    // index.
    if (CMemb* found = FindMembByNodes(i, j))
        return found;
    // A negative section selects the current section m_nCurSect.
    return AddMemb(CMemb(i, j, section < 0 ? m_nCurSect : section, weight), -1);
}

CSect* CZUV3Doc::AddSect(const CSect& tmpl, int index)
{
    CSect* rec = InsertRecord<CSect>(tmpl, index);
    // The new section's index is the last one when appending. FillSectionCombo then makes that
    // section current.
    FillSectionCombo(index < 0 ? m_ZUV.m_nSect - 1 : index);
    return rec;
}

CMate* CZUV3Doc::AddMate(const CMate& tmpl, int index)
{
    return InsertRecord<CMate>(tmpl, index);
}

int CZUV3Doc::FindSectByName(const CString& name)
{
    return FindRecordByName<CSect>(name);
}


void CZUV3Doc::FillSectionCombo(int index)
{
    RefillSectionBox(index);
    // A negative index refills the box but leaves the current section unchanged.
    if (index >= 0)
        m_nCurSect = index;
}

CViewPos* CZUV3Doc::AddViewPos(const CString& name)
{
    // A new view starts as a copy of the current view position m_ViewPos. Adding it marks the
    // document modified.
    CViewPos* view = new CViewPos(m_ViewPos);
    view->SetName(name);
    m_ViewPosArray.Add(view);
    SetModifiedFlag();
    return view;
}

CLabel* CZUV3Doc::InsertLabel(int& index)
{
    return sharedsteps::InsertLabel<CLabel>(*this, index);
}

CLabel* CZUV3Doc::AddLabel(const CString& text, const CRect& rect, const CLabel* tmpl)
{
    return sharedsteps::AddLabel(*this, text, rect, tmpl, m_Font[kLabelFont]);
}

// ---- member lookups ----

CMemb* CZUV3Doc::FindMembByNodes(int a, int b)
{
    // The pair is put in ascending order, so (7, 3) is searched as i = 3, j = 7.
    if (b < a)
        std::swap(a, b);
    CMemb* found = nullptr;
    ForEachRecord<CMemb>([&](CMemb& m, int i) {
        if (found)
            return;
        // Every member visited up to and including the match has m_nNumber set to its index; after
        // a match the remaining visits return at once.
        m.m_nNumber = i;
        if (m.m_nNodeI == a && m.m_nNodeJ == b)
            found = &m;
    });
    return found;
}

int CZUV3Doc::FindMembIndex(int a, int b)
{
    int found = -1;
    ForEachRecord<CMemb>([&](CMemb& m, int i) {
        if (found >= 0)
            return;
        m.m_nNumber = i;
        // Unlike FindMembByNodes, either end order matches here. The result is -1 when no member
        // joins the two nodes.
        if ((m.m_nNodeI == a && m.m_nNodeJ == b) || (m.m_nNodeI == b && m.m_nNodeJ == a))
            found = i;
    });
    return found;
}


// ---- results ----

BOOL CZUV3Doc::ClearResults()
{
    // The document is marked modified and generated data is freed even when there were no results.
    SetModifiedFlag();
    CloseDesignWindow();
    // Floor loads and floor framings free the member loads they generated,
    // and the node displacement, end-force and reaction records are deleted.
    ForEachRecord<CSLoad>([](CSLoad& r, int) { r.DeleteGenerated(); });
    ForEachRecord<CSlab>([](CSlab& r, int) { r.DeleteGenerated(); });
    // Both counters of generated data are reset to zero together with the generated loads.
    m_ZUV.m_nGeneratedLoads = 0;
    m_ZUV.m_nStrsPerLoad = 0;
    FreeResults();
    // The return value tells only whether results existed before the call. FALSE still follows the
    // full clearing above.
    if (!m_bResults)
        return FALSE;
    m_bResults = FALSE;
    return TRUE;
}

// ---- texts ----

CString CZUV3Doc::FormatMemberPosition(int nodeI, int nodeJ)
{
    CNode* ni = GetNode(nodeI);
    CNode* nj = GetNode(nodeJ);
    if (!ni || !nj)
        return CString();
    // Each FrameSpan holds the frame names of the two ends, indexed by each node's frame byte,
    // plus whether those bytes differ.
    const FrameSpan x{m_FrameNames[0][ni->m_byFrame[0]], m_FrameNames[0][nj->m_byFrame[0]],
                      ni->m_byFrame[0] != nj->m_byFrame[0]};
    const FrameSpan y{m_FrameNames[1][ni->m_byFrame[1]], m_FrameNames[1][nj->m_byFrame[1]],
                      ni->m_byFrame[1] != nj->m_byFrame[1]};
    const FrameSpan z{m_FrameNames[2][ni->m_byFrame[2]], m_FrameNames[2][nj->m_byFrame[2]],
                      ni->m_byFrame[2] != nj->m_byFrame[2]};
    // A member across X frames alone names its Y frame first.
    if (x.differs && !y.differs)
        return MemberPositionText(ni->m_nNumber, nj->m_nNumber, {y, x, z});
    // Example: ends on X frames 1 and 2 but the same Y frame give the order {y, x, z}. Every other
    // case, including a member crossing both X and Y frames, keeps X first.
    return MemberPositionText(ni->m_nNumber, nj->m_nNumber, {x, y, z});
}

CString FormatNodePosition(CZUV3Doc& doc, int nodeIndex)
{
    CNode* node = doc.GetNode(nodeIndex);
    if (!node)
        return CString();
    // The text shows the node's m_nNumber, which is one-based, not the index that was passed in.
    return NodePositionText(LoadResString(strid::kNodeWord), node->m_nNumber,
                            {doc.m_FrameNames[0][node->m_byFrame[0]], doc.m_FrameNames[1][node->m_byFrame[1]],
                             doc.m_FrameNames[2][node->m_byFrame[2]]});
}

void SnapToGrid(CZUV3Doc& doc, int& x, int& y, int& z)
{
    int* const coords[3] = {&x, &y, &z};
    for (int a = 0; a < 3; ++a) {
        // A zero division is replaced by 100 and written back to the document, so this call can
        // change m_GridDiv.
        if (doc.m_GridDiv[a] == 0)
            doc.m_GridDiv[a] = 100;
        const int p = doc.m_GridDiv[a];
        const int c = *coords[a];
        // Example with p = 100: c = 12345 gives q = 123 and h = 1.73, so k = 1 and the snapped
        // value is 10000. c = -12345 gives -10000, and c = 0 gives h = -0.5, which becomes 0.
        const int q = c / p;
        const double h = c > 0 ? q / 100.0 + 0.5 : q / 100.0 - 0.5;
        // Adding or subtracting 0.5 and then truncating rounds q / 100 half away from zero.
        const long long k = static_cast<long long>(std::trunc(h));
        // The product is formed in long long and clamped so that the cast back to int cannot wrap.
        const long long snapped = k * p * 100LL;
        *coords[a] = static_cast<int>(std::clamp<long long>(snapped, INT_MIN, INT_MAX));
    }
}
