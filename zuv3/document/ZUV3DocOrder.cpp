// Reordering the tables of the document: the column sort and the row moves
// of the grid. Every reordering is a permutation (zuv_common/document/
// Permutation) handed to the table's operation, which moves the records and
// rewrites every reference other records hold to them. The permutation is
// recorded first; what the operation changes beyond the move (member ends
// put in order after a node move, the design data of a design group kept on
// its first member) is recorded after it as changes of records. Undo takes
// those changes back and then moves the records with the inverse
// permutation; while undo or redo applies records the operations only move
// and map.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "zuv3/document/DocumentEdit.h"
#include "zuv_common/document/GridEdits.h"
#include "zuv3/document/MemberReversal.h"
#include "zuv3/document/CommandDialogs.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/GridIds.h"
#include "zuv_common/document/NodeNumbering.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace {

// The table a grid kind reorders (the second column sets of the members and
// sections reorder those tables); -1 for the result tables and no table.
int TableOfGrid(int kind)
{
    switch (kind) {
    case CZUV3Doc::kGridMemberDesign: return CZUV3Doc::kGridMembers;
    case CZUV3Doc::kGridSectionDesign: return CZUV3Doc::kGridSections;
    case CZUV3Doc::kGridDisplacements:
    case CZUV3Doc::kGridStresses:
    case CZUV3Doc::kGridReactions: return -1;
    default: return kind >= 0 && kind < CZUV3Doc::kGridNone ? kind : -1;
    }
}

bool IsResultGrid(int kind)
{
    return kind == CZUV3Doc::kGridDisplacements || kind == CZUV3Doc::kGridStresses ||
           kind == CZUV3Doc::kGridReactions;
}

// The undo code of a column sort of a table; a row move has the code
// kRowMoveOffset above it.
constexpr int kRowMoveOffset = 22;
int SortCodeOfTable(int table)
{
    switch (table) {
    case CZUV3Doc::kGridNodes: return kUndoSortNodes;
    case CZUV3Doc::kGridMembers: return 162;
    case CZUV3Doc::kGridSections: return 163;
    case CZUV3Doc::kGridMaterials: return 164;
    case CZUV3Doc::kGridSprings: return 165;
    case CZUV3Doc::kGridWalls: return 166;
    case CZUV3Doc::kGridGroups: return 167;
    case CZUV3Doc::kGridNodalLoads: return 168;
    case CZUV3Doc::kGridMemberLoads: return 169;
    case CZUV3Doc::kGridTemperatureLoads: return 170;
    case CZUV3Doc::kGridForcedDisplacements: return 171;
    case CZUV3Doc::kGridRigidFloorLoads: return 172;
    case CZUV3Doc::kGridOutputLoads: return 173;
    case CZUV3Doc::kGridFloorLoads: return 174;
    case CZUV3Doc::kGridFloorFramings: return 175;
    case CZUV3Doc::kGridLateralBracing: return 176;
    case CZUV3Doc::kGridHinjis: return 178;
    default: return -1;
    }
}

// A floor load's node list is rewritten only when it is valid: its first
// three slots hold nodes and every used slot is below the node count.
bool FloorLoadListValid(const CSLoad& load, int nodes)
{
    const int used = load.GetNodeCount();
    if (used < 3)
        return false;
    for (int k = 0; k < used; ++k)
        if (load.m_nNode[k] < 0 || load.m_nNode[k] >= nodes)
            return false;
    return true;
}

bool CornersValid(const int32_t (&corner)[4], int nodes)
{
    for (int32_t c : corner)
        if (c < 0 || c >= nodes)
            return false;
    return true;
}

} // namespace

// ---- the operations ----

void CZUV3Doc::RefreshNodeIds(int from)
{
    const int count = std::min<int>(m_ZUV.m_nNode, m_NodeArray.GetSize());
    for (int i = std::max(from, 0); i < count; ++i)
        if (CNode* n = m_NodeArray[i])
            n->m_nNumber = i + 1;
}

bool CZUV3Doc::ApplyNodePermutation(const Permutation& perm)
{
    const int nodes = GetRecordCount<CNode>();
    if (static_cast<int>(perm.size()) != nodes || !IsPermutation(perm))
        return false;
    // Floor loads with an invalid list and floor framings with an invalid
    // corner keep their node numbers; so do the unused slots of a list.
    std::vector<std::pair<CSLoad*, int>> keptLists;
    ForEachRecord<CSLoad>([&](CSLoad& r, int) {
        keptLists.emplace_back(&r, FloorLoadListValid(r, nodes) ? r.GetNodeCount() : 0);
    });
    std::vector<std::pair<CSLoad*, std::vector<int32_t>>> listBefore;
    for (auto& [load, used] : keptLists)
        listBefore.emplace_back(load, std::vector<int32_t>(std::begin(load->m_nNode), std::end(load->m_nNode)));
    std::vector<std::pair<CSlab*, std::array<int32_t, 4>>> keptCorners;
    ForEachRecord<CSlab>([&](CSlab& r, int) {
        if (!CornersValid(r.m_nCorner, nodes))
            keptCorners.push_back({&r, {r.m_nCorner[0], r.m_nCorner[1], r.m_nCorner[2], r.m_nCorner[3]}});
    });

    PermuteElements(m_NodeArray, perm);
    RefreshNodeIds();
    ForEachReference(RefKind::Node, [&](int32_t& index) { MapIndex(perm, index); });
    for (size_t k = 0; k < keptLists.size(); ++k) {
        CSLoad* load = keptLists[k].first;
        const std::vector<int32_t>& before = listBefore[k].second;
        for (size_t slot = static_cast<size_t>(keptLists[k].second); slot < before.size(); ++slot)
            load->m_nNode[slot] = before[slot];
    }
    for (auto& [slab, corners] : keptCorners)
        for (int c = 0; c < 4; ++c)
            slab->m_nCorner[c] = corners[static_cast<size_t>(c)];
    ForEachRecord<CGroup>([](CGroup& g, int) { g.SortNodes(); });
    // Members now from a higher to a lower node are turned with what belongs
    // to their ends, and the member loads now from a higher to a lower node
    // are mirrored; recorded after the permutation, so undo and redo only
    // move.
    if (!m_bUndoSuspended) {
        NormalizeMemberEnds();
        PlaceLoadsInNewNodeOrder<CMLoad>(*this);
    }
    return true;
}

void CZUV3Doc::NormalizeMemberEnds()
{
    // Recorded into the level of the reordering.
    DocumentEdit edit(*this, DocumentEdit::InOpenLevel{});
    NormalizeAllMembersWithDependents(edit, *this);
    edit.Commit();
}

bool CZUV3Doc::ApplyMembPermutation(const Permutation& perm)
{
    const int count = GetRecordCount<CMemb>();
    if (static_cast<int>(perm.size()) != count || !IsPermutation(perm))
        return false;
    const std::vector<int32_t> groupBefore =
        GroupsOfRecords<CMemb>(*this, [](const CMemb& m) { return m.m_nDesignGroup; });
    PermuteElements(m_MembArray, perm);
    ForEachRecord<CMemb>([](CMemb& m, int i) { m.m_nNumber = i; });
    ForEachReference(RefKind::Memb, [&](int32_t& index) { MapIndex(perm, index); });
    // A design group's lateral bracing and buckling-length factors stay on
    // its first member.
    if (!m_bUndoSuspended) {
        KeepGroupDataOnFirstMembers<CMemb>(*this, groupBefore, perm, [](CMemb& a, CMemb& b) {
            std::swap(a.m_nLateralRestraint, b.m_nLateralRestraint);
            std::swap(a.m_nBucklingFactor, b.m_nBucklingFactor);
        });
    }
    ResolveLoadPaths();
    return true;
}

bool CZUV3Doc::ApplySectPermutation(const Permutation& perm)
{
    if (!PermuteMapping<CSect>(*this, perm, RefKind::Sect))
        return false;
    // The first section becomes the standard section.
    FillSectionCombo(0);
    return true;
}

bool CZUV3Doc::ApplyTablePermutation(int table, const Permutation& perm)
{
    switch (table) {
    case kGridNodes: return ApplyNodePermutation(perm);
    case kGridMembers: return ApplyMembPermutation(perm);
    case kGridSections: return ApplySectPermutation(perm);
    case kGridMaterials: return PermuteMapping<CMate>(*this, perm, RefKind::Mate);
    case kGridGroups: return PermuteMapping<CGroup>(*this, perm, RefKind::Group);
    case kGridLateralBracing: return PermuteMapping<CDLenb>(*this, perm, RefKind::DLenb);
    case kGridFloorLoads: return PermuteMapping<CSLoad>(*this, perm, RefKind::SLoad);
    case kGridFloorFramings: return PermuteMapping<CSlab>(*this, perm, RefKind::Slab);
    case kGridSprings: return PermuteRecordTable<CSprg>(*this, perm);
    case kGridWalls: return PermuteRecordTable<CWall>(*this, perm);
    case kGridHinjis: return PermuteRecordTable<CHinji>(*this, perm);
    case kGridNodalLoads: return PermuteRecordTable<CNLoad>(*this, perm);
    case kGridMemberLoads: return PermuteRecordTable<CMLoad>(*this, perm);
    case kGridTemperatureLoads: return PermuteRecordTable<CTLoad>(*this, perm);
    case kGridForcedDisplacements: return PermuteRecordTable<CNDisp>(*this, perm);
    case kGridRigidFloorLoads: return PermuteRecordTable<CGLoad>(*this, perm);
    // Every holder of an output-load index follows its case: the section
    // check's rows, the eccentricity choices, the registered views and the
    // case shown (the references of the kind).
    case kGridOutputLoads: return PermuteMapping<CComb>(*this, perm, RefKind::Comb);
    default: return false;
    }
}

// What a command that reorders the table brings up to date.
unsigned CZUV3Doc::RefreshOfReorderedTable(int table)
{
    return table == kGridNodes ? kRefreshAllViews | kRefreshMemberGraph : kRefreshAllViews;
}

// ---- the grid's commands ----

void CZUV3Doc::SortGridTable(int column, BOOL descending, bool byText)
{
    if (IsResultGrid(m_GridKind)) {
        AfxMessageBox(strid::kGridCannotSortResult, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int table = TableOfGrid(m_GridKind);
    if (table < 0)
        return;
    const int rows = GetGridRowCount();
    std::vector<CString> texts(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        GetGridCellText(r, column, texts[static_cast<size_t>(r)]);
    const Permutation perm = SortByCellTexts(texts, byText, descending != FALSE);
    gridedits::ReorderTable(*this, table, SortCodeOfTable(table), perm, EditResults::Discarded,
                            RefreshOfReorderedTable(table));
}

BOOL CZUV3Doc::SwapGridRows(int a, int b)
{
    if (a == b || a < 0 || b < 0 || IsResultGrid(m_GridKind))
        return FALSE;
    const int table = TableOfGrid(m_GridKind);
    if (table < 0)
        return TRUE; // no table: nothing to move
    const Permutation perm = SwapPermutation(GetGridRowCount(), a, b);
    if (perm.empty())
        return FALSE;
    // Output load cases and lateral bracing keep the results.
    const bool keeps = table == kGridOutputLoads || table == kGridLateralBracing;
    gridedits::ReorderTable(*this, table, SortCodeOfTable(table) + kRowMoveOffset, perm,
                            keeps ? EditResults::Kept : EditResults::Discarded, RefreshOfReorderedTable(table));
    return TRUE;
}

// ---- the renumbering command ----

void CZUV3Doc::OnRenumberNodes()
{
    RenumberNodesCommand<CNode>(*this);
}

// ---- node number swap and data sort ----

bool CZUV3Doc::SwapNodeNumbers(int a, int b) { return ::SwapNodeNumbers<CNode>(*this, a, b); }

bool CZUV3Doc::OnSwapNodeNumbers() { return SwapNodeNumbersCommand<CNode>(*this); }

namespace {

// The keys of the data sort, one array per key (k0 the least significant).
struct SortKeys {
    std::vector<int32_t> k[3];
    explicit SortKeys(int n)
    {
        for (auto& key : k)
            key.assign(static_cast<size_t>(n), 0);
    }
};

// Sorts by the keys and records the permutation with the code; the
// permutation, empty when there is nothing to sort.
Permutation SortedOrder(DocumentEdit& edit, int code, SortKeys& keys, int n)
{
    Permutation perm(static_cast<size_t>(std::max(n, 0)));
    std::iota(perm.begin(), perm.end(), 0);
    if (!SortIndexKeys(perm, keys.k[0], keys.k[1], keys.k[2]))
        return {};
    edit.Record(code, perm, n);
    return perm;
}

} // namespace

void CZUV3Doc::SortData(int nodeOrder, int memberOrder, bool sections)
{
    DocumentEdit edit(*this, EditResults::Discarded);
    const int nodes = GetRecordCount<CNode>();
    if (nodeOrder != 0 && nodes > 1) {
        // By Z, then Y, then X (coordinates or frame numbers).
        SortKeys keys(nodes);
        ForEachRecord<CNode>([&](const CNode& n, int i) {
            const auto at = static_cast<size_t>(i);
            for (int a = 0; a < 3; ++a)
                keys.k[a][at] = nodeOrder == 1 ? (a == 0 ? n.m_nX : a == 1 ? n.m_nY : n.m_nZ) : n.m_byFrame[a];
        });
        const Permutation perm = SortedOrder(edit, kUndoSortNodes, keys, nodes);
        if (!perm.empty())
            ApplyNodePermutation(perm);
    }
    const int sects = GetRecordCount<CSect>();
    if (sections && sects > 1) {
        // By material, then kind, then shape.
        SortKeys keys(sects);
        ForEachRecord<CSect>([&](const CSect& s, int i) {
            const auto at = static_cast<size_t>(i);
            keys.k[0][at] = s.m_byShapeCode;
            keys.k[1][at] = s.m_byMemberKind;
            keys.k[2][at] = s.m_nMaterial;
        });
        const Permutation perm = SortedOrder(edit, SortCodeOfTable(kGridSections), keys, sects);
        if (!perm.empty())
            ApplySectPermutation(perm);
    }
    const int members = GetRecordCount<CMemb>();
    if (memberOrder != 0 && members > 1) {
        SortKeys keys(members);
        ForEachRecord<CMemb>([&](const CMemb& m, int i) {
            const auto at = static_cast<size_t>(i);
            if (memberOrder == 1) {
                // By section, then i node, then j node.
                keys.k[0][at] = m.m_nNodeJ;
                keys.k[1][at] = m.m_nNodeI;
                keys.k[2][at] = m.m_nSection;
                return;
            }
            const CNode* a = PeekRecord<CNode>(m.m_nNodeI);
            const CNode* b = PeekRecord<CNode>(m.m_nNodeJ);
            if (!a || !b)
                return;
            // Members on one Z frame first; in each part those sharing a Y
            // frame, then those sharing an X frame, then the others.
            const int xi = a->m_byFrame[0], yi = a->m_byFrame[1], zi = a->m_byFrame[2];
            const int xj = b->m_byFrame[0], yj = b->m_byFrame[1], zj = b->m_byFrame[2];
            keys.k[0][at] = std::min(zi, zj);
            if (yi == yj) {
                keys.k[1][at] = std::min(xi, xj);
                keys.k[2][at] = yi;
            } else if (xi == xj) {
                keys.k[1][at] = std::min(yi, yj) + 256;
                keys.k[2][at] = xi + 256;
            } else {
                keys.k[1][at] = std::min(xi, xj) + 512;
                keys.k[2][at] = std::min(yi, yj) + 512;
            }
            if (zi != zj)
                keys.k[2][at] += 1024;
        });
        const Permutation perm = SortedOrder(edit, SortCodeOfTable(kGridMembers), keys, members);
        if (!perm.empty())
            ApplyMembPermutation(perm);
    }
    m_GridKind = kGridMembers;
    edit.Refresh(kRefreshMemberGraph | kRefreshAllViews);
    edit.Commit();
    SelectTableItem(kGridMembers);
    RefreshGrids(0);
}

bool CZUV3Doc::OnSortData()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    SortDataInput input;
    if (!dialogs.askSortData || !dialogs.askSortData(input))
        return false;
    SortData(input.nodeOrder, input.memberOrder, input.sections);
    return true;
}

// ---- undo ----

bool CZUV3Doc::ApplyOrderUndo(UndoRecord& u)
{
    if (u.m_nCode == kUndoNodeSwap) {
        // The same exchange again takes it back or repeats it.
        if (const int* first = u.Value<int>()) {
            const Permutation perm = SwapPermutation(GetRecordCount<CNode>(), *first, u.m_nIndex);
            if (!perm.empty())
                ApplyNodePermutation(perm);
        }
        return true;
    }
    const int table = ReorderedTableOf(u.m_nCode);
    if (table < 0)
        return false;
    ReverseTablePermutation(*this, table, u);
    return true;
}

int CZUV3Doc::ReorderedTableOf(int code)
{
    return TableOfSortCode(code, CZUV3Doc::kGridNone, kRowMoveOffset, SortCodeOfTable);
}
