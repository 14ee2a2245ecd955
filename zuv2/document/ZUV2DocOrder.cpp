// Renumbering, sorting and reordering the tables of the plane document.
// Every operation computes a permutation (zuv_common/document/Permutation)
// and hands it to the engine, which moves the records of one table and
// rewrites every reference other records hold to them. The permutation is
// recorded first; what the engine then changes beyond the move (member ends
// put in order, the design data of a check group kept on its first member,
// an orthogonal stress moved to the first member of its group) is recorded
// after it as changes of records. Undo takes those changes back and moves
// the records with the inverse permutation; while undo or redo applies
// records the engine only moves and maps.
#include "zuv2/document/ZUV2Doc.h"

#include "zuv2/document/RecordKinds.h"
#include "zuv2/model/DStrs.h"
#include "zuv2/resources/strings/EditingIds.h"
#include "zuv_common/document/GridEdits.h"
#include "zuv_common/document/NodeNumbering.h"
#include "zuv_common/graph/BandwidthOrder.h"

#include <algorithm>
#include <map>
#include <utility>

namespace zuv2 {

namespace {

// The table a grid kind shows records of (the design definitions and the
// strengths are member and section tables); -1 for the result tables and
// what has no table.
int TableOfGrid(int kind)
{
    switch (kind) {
    case CZUV2Doc::kGridMemberDesign:
    case CZUV2Doc::kGridMemberStrengths: return CZUV2Doc::kGridMembers;
    case CZUV2Doc::kGridSectionDesign: return CZUV2Doc::kGridSections;
    case CZUV2Doc::kGridDisplacements:
    case CZUV2Doc::kGridStresses:
    case CZUV2Doc::kGridReactions:
    case CZUV2Doc::kGridNone: return -1;
    default: return kind >= 0 && kind < CZUV2Doc::kGridNone ? kind : -1;
    }
}

// The undo code of a sort (renumbering, data sort, column sort) of a table;
// a row exchange has the code 16 above it.
constexpr int kRowSwapOffset = 16;
int SortCodeOfTable(int table)
{
    switch (table) {
    case CZUV2Doc::kGridNodes: return kUndoSortNodes;
    case CZUV2Doc::kGridMembers: return kUndoSortNodes + 1;
    case CZUV2Doc::kGridSections: return kUndoSortNodes + 2;
    case CZUV2Doc::kGridMaterials: return kUndoSortNodes + 3;
    case CZUV2Doc::kGridSprings: return kUndoSortNodes + 4;
    case CZUV2Doc::kGridWalls: return kUndoSortNodes + 5;
    case CZUV2Doc::kGridGroups: return kUndoSortNodes + 6;
    case CZUV2Doc::kGridNodalLoads: return kUndoSortNodes + 7;
    case CZUV2Doc::kGridMemberLoads: return kUndoSortNodes + 8;
    case CZUV2Doc::kGridTemperatureLoads: return kUndoSortNodes + 9;
    case CZUV2Doc::kGridForcedDisplacements: return kUndoSortNodes + 10;
    case CZUV2Doc::kGridOutputLoads: return kUndoSortNodes + 11;
    case CZUV2Doc::kGridLateralBracing: return kUndoSortNodes + 12;
    case CZUV2Doc::kGridOrthogonalStresses: return kUndoSortNodes + 13;
    case CZUV2Doc::kGridHinjis: return kUndoSortNodes + 14;
    default: return -1;
    }
}


} // namespace

// ---- bandwidth renumbering ----

bool CZUV2Doc::RenumberNodes(std::vector<int>& newNumber, int start)
{
    const int nodes = GetRecordCount<CNode>();
    newNumber.assign(static_cast<size_t>(nodes), -1);
    std::vector<std::pair<int, int>> ends;
    bool consistent = true;
    ForEachRecord<CMemb>([&](const CMemb& m, int) {
        if (m.nodeI < 0 || m.nodeI >= nodes || m.nodeJ < 0 || m.nodeJ >= nodes)
            consistent = false;
        else
            ends.emplace_back(m.nodeI, m.nodeJ);
    });
    return consistent && BandwidthOrder(nodes, ends, start, newNumber);
}

bool CZUV2Doc::RenumberNodesFrom(int start)
{
    return ::RenumberNodesFrom(*this, start);
}

// ---- the engine ----

bool CZUV2Doc::ApplyNodePermutation(const Permutation& perm)
{
    if (!PermuteRecordTable<CNode>(*this, perm))
        return false;
    RefreshNodeNumbers();
    ForEachReference(RefKind::Node, [&](int32_t& index) { MapIndex(perm, index); });
    ForEachRecord<CGroup>([](CGroup& g, int) { g.SortNodes(); });
    // Members now from a higher to a lower node are turned, with everything
    // that belongs to their ends, and the member loads now from a higher to
    // a lower node are mirrored; recorded after the permutation. Undo and
    // redo only move: their refresh places the loads again.
    if (!m_bUndoSuspended) {
        NormalizeMemberEnds();
        PlaceLoadsInNewNodeOrder<CMLoad>(*this);
    }
    return true;
}

bool CZUV2Doc::ApplyMemberPermutation(const Permutation& perm)
{
    const int count = GetRecordCount<CMemb>();
    if (static_cast<int>(perm.size()) != count || !IsPermutation(perm))
        return false;
    const auto checkGroup = [](const CMemb& m) { return m.checkGroup; };
    const std::vector<int32_t> groupBefore = GroupsOfRecords<CMemb>(*this, checkGroup);
    PermuteElements(m_MembArray, perm);
    RefreshMemberIndexes();
    ForEachReference(RefKind::Memb, [&](int32_t& index) { MapIndex(perm, index); });
    if (!m_bUndoSuspended) {
        std::map<int32_t, int> firstAfter = FirstOfEachGroup(GroupsOfRecords<CMemb>(*this, checkGroup));
        // The design data of a group stay on its first member.
        KeepGroupDataOnFirstMembers<CMemb>(*this, groupBefore, perm, [](CMemb& a, CMemb& b) {
            std::swap(a.buckling, b.buckling);
            std::swap(a.lateralRestraint, b.lateralRestraint);
        });
        // The first orthogonal stress of a group moves to its first member.
        std::map<int32_t, bool> claimed;
        ForEachRecord<CDStrs>([&](CDStrs& d, int i) {
            const CMemb* m = PeekRecord<CMemb>(d.member);
            if (!m || m->checkGroup < 0 || claimed[m->checkGroup])
                return;
            claimed[m->checkGroup] = true;
            const int first = firstAfter[m->checkGroup];
            if (d.member == first)
                return;
            RecordChange<CDStrs>(i);
            d.member = first;
        });
    }
    ResolveLoadPaths(nullptr);
    return true;
}

bool CZUV2Doc::ApplySectionPermutation(const Permutation& perm)
{
    if (!PermuteMapping<CSect>(*this, perm, RefKind::Sect))
        return false;
    // The current section stays the same section.
    MapIndex(perm, m_nCurSect);
    FillSectionCombo(m_nCurSect);
    return true;
}

bool CZUV2Doc::ApplyMaterialPermutation(const Permutation& perm)
{
    return PermuteMapping<CMate>(*this, perm, RefKind::Mate);
}

bool CZUV2Doc::ApplyLateralBracingPermutation(const Permutation& perm)
{
    return PermuteMapping<CDLenb>(*this, perm, RefKind::DLenb);
}

bool CZUV2Doc::ApplyTablePermutation(int table, const Permutation& perm)
{
    switch (table) {
    case kGridNodes: return ApplyNodePermutation(perm);
    case kGridMembers: return ApplyMemberPermutation(perm);
    case kGridMaterials: return ApplyMaterialPermutation(perm);
    case kGridSections: return ApplySectionPermutation(perm);
    case kGridLateralBracing: return ApplyLateralBracingPermutation(perm);
    case kGridSprings: return PermuteRecordTable<CSprg>(*this, perm);
    case kGridWalls: return PermuteRecordTable<CWall>(*this, perm);
    case kGridGroups: return PermuteRecordTable<CGroup>(*this, perm);
    case kGridHinjis: return PermuteRecordTable<CHinji>(*this, perm);
    case kGridNodalLoads: return PermuteRecordTable<CNLoad>(*this, perm);
    case kGridMemberLoads: return PermuteRecordTable<CMLoad>(*this, perm);
    case kGridTemperatureLoads: return PermuteRecordTable<CTLoad>(*this, perm);
    case kGridForcedDisplacements: return PermuteRecordTable<CNDisp>(*this, perm);
    case kGridOutputLoads: return PermuteRecordTable<CComb>(*this, perm);
    case kGridOrthogonalStresses: return PermuteRecordTable<CDStrs>(*this, perm);
    default: return false;
    }
}

int CZUV2Doc::GetTableCount(int table)
{
    switch (table) {
    case kGridNodes: return GetRecordCount<CNode>();
    case kGridMembers: return GetRecordCount<CMemb>();
    case kGridMaterials: return GetRecordCount<CMate>();
    case kGridSections: return GetRecordCount<CSect>();
    case kGridSprings: return GetRecordCount<CSprg>();
    case kGridWalls: return GetRecordCount<CWall>();
    case kGridGroups: return GetRecordCount<CGroup>();
    case kGridHinjis: return GetRecordCount<CHinji>();
    case kGridNodalLoads: return GetRecordCount<CNLoad>();
    case kGridMemberLoads: return GetRecordCount<CMLoad>();
    case kGridTemperatureLoads: return GetRecordCount<CTLoad>();
    case kGridForcedDisplacements: return GetRecordCount<CNDisp>();
    case kGridOutputLoads: return GetRecordCount<CComb>();
    case kGridLateralBracing: return GetRecordCount<CDLenb>();
    case kGridOrthogonalStresses: return GetRecordCount<CDStrs>();
    default: return 0;
    }
}

// ---- commands' work ----

bool CZUV2Doc::SwapNodeNumbers(int a, int b)
{
    return ::SwapNodeNumbers<CNode>(*this, a, b);
}

void CZUV2Doc::SortData(NodeOrder nodes, MembOrder members, bool sections)
{
    DocumentEdit edit(*this, EditResults::Discarded);
    const int nodeCount = GetRecordCount<CNode>();
    if (nodes != NodeOrder::Keep && nodeCount > 1) {
        std::vector<std::vector<int32_t>> keys(2, std::vector<int32_t>(static_cast<size_t>(nodeCount)));
        ForEachRecord<CNode>([&](const CNode& n, int i) {
            const bool byFrames = nodes == NodeOrder::Frames;
            keys[0][static_cast<size_t>(i)] = byFrames ? n.frameX : n.x;
            keys[1][static_cast<size_t>(i)] = byFrames ? n.frameZ : n.z;
        });
        const Permutation perm = SortByKeys(nodeCount, keys);
        edit.Record(kUndoSortNodes, perm, nodeCount);
        ApplyNodePermutation(perm);
    }
    const int sectCount = GetRecordCount<CSect>();
    if (sections && sectCount > 1) {
        std::vector<std::vector<int32_t>> keys(3, std::vector<int32_t>(static_cast<size_t>(sectCount)));
        ForEachRecord<CSect>([&](const CSect& s, int i) {
            keys[0][static_cast<size_t>(i)] = s.m_byShapeCode;
            keys[1][static_cast<size_t>(i)] = s.m_byMemberKind;
            keys[2][static_cast<size_t>(i)] = s.m_nMaterial;
        });
        const Permutation perm = SortByKeys(sectCount, keys);
        edit.Record(SortCodeOfTable(kGridSections), perm, sectCount);
        ApplySectionPermutation(perm);
    }
    const int membCount = GetRecordCount<CMemb>();
    if (members != MembOrder::Keep && membCount > 1) {
        std::vector<std::vector<int32_t>> keys(3, std::vector<int32_t>(static_cast<size_t>(membCount)));
        ForEachRecord<CMemb>([&](const CMemb& m, int i) {
            const auto k = static_cast<size_t>(i);
            if (members == MembOrder::Nodes) {
                keys[0][k] = m.nodeJ;
                keys[1][k] = m.nodeI;
                keys[2][k] = m.section;
                return;
            }
            const CNode* a = PeekRecord<CNode>(m.nodeI);
            const CNode* b = PeekRecord<CNode>(m.nodeJ);
            if (!a || !b)
                return;
            keys[0][k] = std::min(a->frameX, b->frameX);
            keys[1][k] = std::min(a->frameZ, b->frameZ) + (a->frameZ != b->frameZ ? 1000 : 0);
            keys[2][k] = 0;
        });
        const Permutation perm = SortByKeys(membCount, keys);
        edit.Record(SortCodeOfTable(kGridMembers), perm, membCount);
        ApplyMemberPermutation(perm);
        BuildMemberLengthGraph();
    }
    ShowGridTable(edit, kGridNodes);
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
}

// ---- the commands of the tools menu ----

bool CZUV2Doc::OnSwapNodeNumbers()
{
    return SwapNodeNumbersCommand<CNode>(*this);
}

bool CZUV2Doc::OnRenumberNodes()
{
    return RenumberNodesCommand<CNode>(*this);
}

bool CZUV2Doc::OnSortData(const SortDataQuestion& ask)
{
    SortDataEntry entry;
    if (!ask || !ask(entry))
        return false;
    SortData(entry.nodes, entry.members, entry.sections);
    return true;
}

bool CZUV2Doc::SortGridByColumn(int column, bool descending, bool byText)
{
    if (m_GridKind == kGridDisplacements || m_GridKind == kGridStresses || m_GridKind == kGridReactions) {
        AfxMessageBox(strid::kCannotSortResult, MB_OK);
        return false;
    }
    const int table = TableOfGrid(m_GridKind);
    if (table < 0)
        return false;
    const int rows = GetTableCount(table);
    std::vector<CString> texts(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        GetGridCellText(r, column, texts[static_cast<size_t>(r)]);
        texts[static_cast<size_t>(r)].Truncate(kCellTextLength);
    }
    const Permutation perm = SortByCellTexts(texts, byText, descending);
    return gridedits::ReorderTable(*this, table, SortCodeOfTable(table), perm, EditResults::Discarded,
                                   kRefreshAllViews);
}

bool CZUV2Doc::SwapGridRows(int a, int b)
{
    const int table = TableOfGrid(m_GridKind);
    if (table < 0 || a == b || a < 0 || b < 0)
        return false;
    const Permutation perm = SwapPermutation(GetTableCount(table), a, b);
    if (perm.empty())
        return false;
    // Output load cases and lateral bracings do not change the results.
    const bool keeps = table == kGridOutputLoads || table == kGridLateralBracing;
    return gridedits::ReorderTable(*this, table, SortCodeOfTable(table) + kRowSwapOffset, perm,
                                   keeps ? EditResults::Kept : EditResults::Discarded, kRefreshAllViews);
}

// ---- undo ----

bool CZUV2Doc::ApplyOrderUndo(UndoRecord& u)
{
    if (u.m_nCode == kUndoNodeSwap) {
        const int* first = u.Value<int>();
        if (first) {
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

int CZUV2Doc::ReorderedTableOf(int code)
{
    return TableOfSortCode(code, CZUV2Doc::kGridNone, kRowSwapOffset, SortCodeOfTable);
}

} // namespace zuv2
