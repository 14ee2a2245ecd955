// The grid's table services of the plane document: what the data grid asks
// for its current table (GridKind): rows, cell texts, cell edits, default
// rows appended or inserted, rows copied or deleted, the elements of a row
// selected.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv_common/document/GridEdits.h"
#include "zuv2/resources/strings/EditingIds.h"
#include "zuv_common/text/ElementName.h"

#include <algorithm>
#include <concepts>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <utility>

namespace zuv2 {

namespace {

using Doc = CZUV2Doc;

// Calls f.template operator()<T>() with the record class of a table whose
// rows are the records of one counted table; false for the other tables.
template <class F>
bool WithRecordKind(int kind, F&& f)
{
    return WithGridRecordKind(GridRecordKinds{}, kind, std::forward<F>(f));
}

// The record class behind the rows of a table that takes cell edits: the
// counted tables, and the members for their design and strength columns.
template <class F>
bool WithCellRecordKind(int kind, F&& f)
{
    // The design and strength tables are tested first so that they reach CMemb here, whatever the
    // general dispatch makes of them; every other table goes through WithRecordKind.
    if (kind == Doc::kGridMemberDesign || kind == Doc::kGridMemberStrengths) {
        f.template operator()<CMemb>();
        return true;
    }
    return WithRecordKind(kind, std::forward<F>(f));
}

// A record copied with every field a cell sets: the copy operation, and
// what it leaves out (CopyKeptFields: a member's display options, a member
// load's piece drawing flag, a wall's display flags).
template <class T>
void CopyCellFields(T& to, const T& from)
{
    CopyForUndo(to, from);
}

// The undo step of a cell edit (its index is the table): the cell, and the
// record of the row as it was, so that undo and redo give back the values
// themselves rather than the texts the cells show.
template <class T>
struct GridCellRecord {
    int32_t column = 0;
    int32_t row = 0;
    T record;

    GridCellRecord() = default;
    // The record member is default-constructed, then filled by CopyCellFields, so any field the
    // copy leaves out keeps T's default value in the undo step.
    GridCellRecord(int c, int r, const T& rec) : column(c), row(r) { CopyCellFields(record, rec); }
    // Copy and assignment go through CopyCellFields too, so a step that is copied or assigned
    // still holds exactly the fields a cell sets, not whatever T's own copy would carry.
    GridCellRecord(const GridCellRecord& other) : column(other.column), row(other.row)
    {
        CopyCellFields(record, other.record);
    }
    GridCellRecord& operator=(const GridCellRecord& other)
    {
        column = other.column;
        row = other.row;
        CopyCellFields(record, other.record);
        return *this;
    }
};

// The record's cell text, whichever form its class gives; false for a class
// without cell texts.
template <class T>
bool RecordCellText(T& r, Doc& doc, int column, CString& text)
{
    // The first form that compiles wins, so a class with both a document-taking and a column-only
    // GetCellText uses the document form.
    if constexpr (requires { { r.GetCellText(doc, column) } -> std::convertible_to<CString>; })
        text = r.GetCellText(doc, column);
    else if constexpr (requires { { r.GetCellText(column) } -> std::convertible_to<CString>; })
        text = r.GetCellText(column);
    else if constexpr (requires { r.GetCellText(column, text); })
        r.GetCellText(column, text);
    else
        return false;
    // True whenever the class has a cell-text form at all, even when the record left the text
    // empty for this column.
    return true;
}

template <class T>
CellChange RecordSetCellText(T& r, Doc& doc, int column, const CString& text)
{
    // A class without SetCellText answers Unchanged, so SetGridCellText records no undo step and
    // refreshes nothing for it.
    if constexpr (requires { r.SetCellText(doc, column, text); })
        return r.SetCellText(doc, column, text);
    else if constexpr (requires { r.SetCellText(column, text); })
        return r.SetCellText(column, text);
    else
        return CellChange::Unchanged;
}

// The fixed choices of a column as the record (or its class) gives them;
// -1 for a column without fixed choices.
template <class T>
int RecordChoices(T* r, Doc& doc, int column, ChoiceList& choices)
{
    // Stays -1 when only the form returning nothing exists, so such a class can list choices but
    // never marks a current one.
    int current = -1;
    if constexpr (requires { { r->GetColumnChoices(doc, column, choices) } -> std::convertible_to<int>; })
        current = r->GetColumnChoices(doc, column, choices);
    else if constexpr (requires { { r->GetColumnChoices(column, choices) } -> std::convertible_to<int>; })
        current = r->GetColumnChoices(column, choices);
    else if constexpr (requires { r->GetColumnChoices(column, choices); })
        r->GetColumnChoices(column, choices);
    // An empty list gives -1 even if the class reported an index, so a column whose list came back
    // empty counts as having no fixed choices.
    return choices.GetCount() > 0 ? current : -1;
}

template <class T>
T* ResultAt(CTypedPtrArray<T>& arr, int row)
{
    // A negative row or one past the end gives nullptr; the result-table callers then leave the
    // text empty but still answer 1.
    return row >= 0 && row < arr.GetSize() ? arr[row] : nullptr;
}

bool IsResultTable(int kind)
{
    // These three tables refuse cell edits, copies and deletions here, and AddRefusal refuses new
    // rows in them.
    return kind == Doc::kGridDisplacements || kind == Doc::kGridStresses || kind == Doc::kGridReactions;
}

// Tables whose additions and deletions keep the results.
bool KeepsResults(int kind, bool appending)
{
    // Materials and sections keep the results only when appended; inserting or deleting them
    // discards results. Output loads, lateral bracing and orthogonal stresses keep them for any
    // addition or deletion. For example, KeepsResults(kGridMaterials, false) is false.
    if (appending && (kind == Doc::kGridMaterials || kind == Doc::kGridSections))
        return true;
    return kind == Doc::kGridOutputLoads || kind == Doc::kGridLateralBracing || kind == Doc::kGridOrthogonalStresses;
}

} // namespace

int CZUV2Doc::GetGridRowCount(int kind)
{
    // A negative kind stands for the current table, as in GetGridRowCount() with no argument.
    if (kind < 0)
        kind = m_GridKind;
    // The counted tables are answered by GridRecordRows; a negative answer means the kind is not
    // one of them and the switch decides.
    if (const int rows = GridRecordRows(GridRecordKinds{}, *this, kind); rows >= 0)
        return rows;
    switch (kind) {
    // Without results the result tables show zero rows, whatever their arrays still hold.
    case kGridDisplacements: return m_bResults ? m_DispArray.GetSize() : 0;
    case kGridStresses: return m_bResults ? m_StrsArray.GetSize() : 0;
    case kGridReactions: return m_bResults ? m_SprtArray.GetSize() : 0;
    // Both member tables have one row per member, the section design table one per section.
    case kGridMemberDesign:
    case kGridMemberStrengths: return GetRecordCount<CMemb>();
    case kGridSectionDesign: return GetRecordCount<CSect>();
    default: return 0;
    }
}

int CZUV2Doc::GetGridCellText(int row, int column, CString& text)
{
    // Emptied first so that every path returning 0 leaves an empty text.
    text.Empty();
    const int kind = m_GridKind;
    // Row -1 is the header: the kind must be a real table below kGridNone and the column within
    // that table's count in m_GridColCounts.
    if (row == -1 && kind >= 0 && kind < kGridNone && column >= 0 && column < m_GridColCounts[kind]) {
        text = GetGridHeaderText(column);
        return 1;
    }
    if (!IsCurrentTableCell(row, column, 0, kGridNone))
        return 0;
    if (column == 0) {
        // Column 0 is the one-based row number with a trailing space: row 0 shows "1 ".
        text.Format(L"%i ", row + 1);
        return 1;
    }
    bool answered = false;
    // When the kind matches a counted table, the answer is whether its class gives texts; a row
    // without a record answers 0.
    if (WithRecordKind(kind, [&]<class T>() {
            if (T* record = PeekRecord<T>(row))
                answered = RecordCellText(*record, *this, column, text);
        }))
        return answered ? 1 : 0;
    // The result and design tables answer 1 even when the row has no entry, with the text left
    // empty.
    switch (kind) {
    case kGridDisplacements:
        if (CDisp* r = ResultAt(m_DispArray, row))
            text = r->GetCellText(column);
        return 1;
    case kGridStresses:
        if (CStrs* r = ResultAt(m_StrsArray, row))
            text = r->GetCellText(*this, column);
        return 1;
    case kGridReactions:
        if (CSprt* r = ResultAt(m_SprtArray, row))
            text = r->GetCellText(column);
        return 1;
    case kGridMemberDesign:
        if (CMemb* m = PeekRecord<CMemb>(row))
            text = m->GetDesignCellText(*this, column);
        return 1;
    case kGridSectionDesign:
        // CSect's design text comes through an out-parameter, unlike the other design and strength
        // texts.
        if (CSect* s = PeekRecord<CSect>(row))
            s->GetDesignCellText(column, text);
        return 1;
    case kGridMemberStrengths:
        if (CMemb* m = PeekRecord<CMemb>(row))
            text = m->GetStrengthCellText(*this, column);
        return 1;
    default: return 0;
    }
}

std::optional<CellChange> CZUV2Doc::SetGridCellText(DocumentEdit& edit, int row, int column, const CString& text)
{
    const int kind = m_GridKind;
    // A row equal to the row count has no record behind it.
    if (!IsCurrentTableCell(row, column, 1, kGridNone))
        return std::nullopt;
    // Result tables never take cell edits.
    if (IsResultTable(kind))
        return std::nullopt;
    // A change made through the "0:新規" choice is returned as it is, skipping the undo step and
    // refreshes below; the AddFromNewChoice overload already calls ReactToCellChange through its
    // callback.
    if (const std::optional<CellChange> added = AddFromNewChoice(edit, row, column, text))
        return added;
    // The row's record as it was goes before anything the change records.
    const size_t mark = edit.Mark();
    CellChange change = CellChange::Unchanged;
    WithCellRecordKind(kind, [&]<class T>() {
        T* record = PeekRecord<T>(row);
        if (!record)
            return;
        // Captured before the setter runs so that it holds the old values; it is recorded only if
        // the setter reports a change, so a cell edit that changes nothing leaves no undo step.
        const GridCellRecord<T> before(column, row, *record);
        // CMemb stands behind three tables, and the kind picks the setter: the design setter takes
        // the document, the strength setter only the column and text.
        if constexpr (std::is_same_v<T, CMemb>) {
            if (kind == kGridMemberDesign)
                change = record->SetDesignCellText(*this, column, text);
            else if (kind == kGridMemberStrengths)
                change = record->SetStrengthCellText(column, text);
            else
                change = RecordSetCellText(*record, *this, column, text);
        } else {
            change = RecordSetCellText(*record, *this, column, text);
        }
        if (change != CellChange::Unchanged)
            edit.RecordAt(mark, kUndoGridCell, before, kind);
    });
    // An unchanged cell returns before any refresh or ReactToCellChange.
    if (change == CellChange::Unchanged)
        return change;
    // New members or new end nodes of a member load: the loads lie again
    // on the chains of members between their nodes.
    const bool loadEnds =
        kind == kGridMemberLoads && (column == CMLoad::kColNodeI || column == CMLoad::kColNodeJ);
    // Only one of these refreshes applies, in this order: member tables and member-load end
    // columns first, then section names, then the nodes' Z frame column.
    if (kind == kGridMembers || loadEnds)
        edit.Refresh(kRefreshMemberGraph);
    else if (kind == kGridSections && column == CSect::kColName)
        FillSectionCombo(-1);
    else if (kind == kGridNodes && column == CNode::kColFrameZ)
        edit.Refresh(kRefreshStoreys); // the Z frames are the storeys
    // m_bResults is a BOOL; comparing with FALSE gives the bool ReactToCellChange takes.
    ReactToCellChange(edit, change, m_bResults != FALSE);
    return change;
}

namespace {

// The refusal of a new row of the table, 0 when one may be added.
unsigned AddRefusal(Doc& doc, int kind)
{
    // Rows that refer to nodes need at least one node, so appending a member to a document with
    // zero nodes gives kNeedNode; the tables listed after them need at least one member.
    switch (kind) {
    case Doc::kGridMembers:
    case Doc::kGridSprings:
    case Doc::kGridWalls:
    case Doc::kGridNodalLoads:
    case Doc::kGridForcedDisplacements:
        // The cast gives both branches of the conditional the same unsigned type as 0u.
        return doc.GetRecordCount<CNode>() <= 0 ? static_cast<unsigned>(strid::kNeedNode) : 0u;
    case Doc::kGridHinjis:
    case Doc::kGridMemberLoads:
    case Doc::kGridTemperatureLoads:
    case Doc::kGridOrthogonalStresses:
        return doc.GetRecordCount<CMemb>() <= 0 ? static_cast<unsigned>(strid::kNeedMember) : 0u;
    case Doc::kGridDisplacements:
    case Doc::kGridStresses:
    case Doc::kGridReactions: return strid::kCannotAppendResult;
    case Doc::kGridMemberDesign:
    case Doc::kGridSectionDesign:
    case Doc::kGridMemberStrengths:
    case Doc::kGridNone: return strid::kCannotAppend;
    // Kinds below 0 or above kGridNone are refused; every other unlisted kind, such as nodes,
    // materials or groups, may take a row.
    default: return kind < 0 || kind > Doc::kGridNone ? static_cast<unsigned>(strid::kCannotAppend) : 0u;
    }
}

} // namespace

// A default element of the current table at the index (appended when
// negative).
static void AddDefaultRow(Doc& doc, DocumentEdit& edit, int index)
{
    // A negative index appends; several tables pick different defaults for an appended row and an
    // inserted one.
    const bool append = index < 0;
    switch (doc.m_GridKind) {
    case Doc::kGridNodes:
        // The node's screen position is set once the edit has added it; a null from Add skips
        // that.
        if (CNode* node = edit.Add(CNode(), index))
            node->UpdateScreenPos(doc);
        break;
    case Doc::kGridMembers:
        // An appended member is built with m_nCurSect among its arguments, while an inserted one
        // is default-constructed.
        if (append)
            edit.Add(CMemb(0, 0, doc.m_nCurSect, 0.0), index);
        else
            edit.Add(CMemb(), index);
        break;
    case Doc::kGridMaterials: {
        CMate mate;
        // A new material starts from the "SS400" defaults for the document's structure kind and
        // first unit setting.
        mate.InitDefaults(L"SS400", doc.m_byStructKind, doc.m_Unit[0], 0.0);
        edit.Add(mate, index);
        break;
    }
    case Doc::kGridSections: {
        CSect sect;
        // An appended section is named after the last existing one, with "C1" as the starting
        // name; an inserted one takes resource string 2502.
        sect.SetName(append ? NameAfterLast<CSect>(doc, L"C1") : LoadResString(2502));
        edit.Add(sect, index);
        break;
    }
    case Doc::kGridSprings: edit.Add(CSprg(), index); break;
    case Doc::kGridWalls: {
        CWall wall;
        if (append)
            wall.m_strName = NameAfterLast<CWall>(doc, L"W20");
        edit.Add(wall, index);
        break;
    }
    case Doc::kGridGroups: edit.Add(CGroup(), index); break;
    case Doc::kGridHinjis: edit.Add(CHinji(), index); break;
    case Doc::kGridNodalLoads: edit.Add(CNLoad(), index); break;
    case Doc::kGridMemberLoads: edit.Add(CMLoad(), index); break;
    case Doc::kGridTemperatureLoads: edit.Add(CTLoad(), index); break;
    case Doc::kGridForcedDisplacements: edit.Add(CNDisp(), index); break;
    case Doc::kGridOutputLoads:
        // An appended output load goes through the document's AddComb, which is not handed the
        // edit; an inserted one goes through the edit.
        if (append)
            doc.AddComb(L"LoadCase", 0, 1.0);
        else
            edit.Add(CComb(), index);
        break;
    case Doc::kGridLateralBracing: edit.Add(CDLenb(), index); break;
    case Doc::kGridOrthogonalStresses: edit.Add(CDStrs(), index); break;
    // The result, design and none kinds add nothing; AddRefusal has already turned them away.
    default: break;
    }
}

int CZUV2Doc::AppendGridRow(DocumentEdit& edit)
{
    // A refusal shows its string and returns 0 with nothing changed.
    if (const unsigned refusal = AddRefusal(*this, m_GridKind)) {
        AfxMessageBox(refusal, MB_OK);
        return 0;
    }
    // Results are discarded before the row is added, unless the table keeps them.
    if (!KeepsResults(m_GridKind, true))
        edit.DiscardResults();
    // Nothing is committed here; the edit was passed in by the caller.
    AddDefaultRow(*this, edit, -1);
    edit.Refresh(kRefreshAllViews);
    return 1;
}

int CZUV2Doc::InsertGridRow(int row, int count)
{
    // A row equal to the row count is allowed and inserts at the end.
    if (row < 0 || row > GetGridRowCount())
        return 0;
    if (const unsigned refusal = AddRefusal(*this, m_GridKind)) {
        AfxMessageBox(refusal, MB_OK);
        return 0;
    }
    // Unlike AppendGridRow, this builds and commits its own edit.
    DocumentEdit edit(*this, KeepsResults(m_GridKind, false) ? EditResults::Kept : EditResults::Discarded);
    // Each default row goes in at the same index, pushing the earlier ones down: inserting three
    // at row 2 puts the new rows at 2 to 4 and the old row 2 at 5.
    for (int k = 0; k < count; ++k)
        AddDefaultRow(*this, edit, row);
    if (m_GridKind == kGridMembers && count > 0)
        edit.Refresh(kRefreshMemberGraph);
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
    return 1;
}

void CZUV2Doc::CopyAppendGridRows(int first, int last)
{
    const int kind = m_GridKind;
    if (IsResultTable(kind) || kind == kGridMemberDesign || kind == kGridSectionDesign ||
        kind == kGridMemberStrengths || kind == kGridNone) {
        AfxMessageBox(strid::kCannotAppend, MB_OK);
        return;
    }
    const int rows = GetGridRowCount(kind);
    // The range is clamped to the table: first -3 and last 10 with five rows copy rows 0 to 4; an
    // empty table gives last -1 and nothing is copied.
    first = std::max(first, 0);
    last = std::min(last, rows - 1);
    if (first > last)
        return;
    // Copies are appended, so materials and sections keep the results here as they do when
    // appended.
    DocumentEdit edit(*this, KeepsResults(kind, true) ? EditResults::Kept : EditResults::Discarded);
    WithRecordKind(kind, [&]<class T>() {
        for (int r = first; r <= last; ++r) {
            const T* record = PeekRecord<T>(r);
            if (!record)
                continue;
            // Each copy is appended at the end; a node then gets its screen position and a wall
            // its weight loads recomputed.
            T copy(*record);
            if constexpr (std::is_same_v<T, CNode>) {
                if (CNode* node = edit.Add(copy))
                    node->UpdateScreenPos(*this);
            } else if constexpr (std::is_same_v<T, CWall>) {
                if (CWall* wall = edit.Add(copy))
                    wall->UpdateWeightLoads(*this);
            } else {
                edit.Add(copy);
            }
        }
    });
    // New members or member loads need the member graph rebuilt.
    if (kind == kGridMembers || kind == kGridMemberLoads)
        edit.Refresh(kRefreshMemberGraph);
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
}

int CZUV2Doc::DeleteGridRows(int first, int count)
{
    const int kind = m_GridKind;
    const int rows = GetGridRowCount(kind);
    // A first row at or beyond the row count names no element.
    if (first < 0 || first >= rows || kind == kGridNone)
        return 0;
    if (IsResultTable(kind) || kind == kGridMemberDesign || kind == kGridSectionDesign ||
        kind == kGridMemberStrengths) {
        AfxMessageBox(strid::kCannotDeleteHere, MB_OK);
        return 0;
    }
    DocumentEdit edit(*this, KeepsResults(kind, false) ? EditResults::Kept : EditResults::Discarded);
    // The count is clipped to the rows left: with ten rows, first 8 and count 5, two rows go. A
    // count of zero or less removes nothing, yet the edit is still committed and 1 returned.
    const int n = std::min(count, rows - first);
    WithRecordKind(kind, [&]<class T>() {
        // Each deletion removes the row that moved up into the first row's
        // place (a member with what belongs to it, its loads staying).
        for (int k = 0; k < n; ++k)
            edit.template Remove<T>(first);
    });
    // Removing nodes or members changes the member graph.
    if (kind == kGridNodes || kind == kGridMembers)
        edit.Refresh(kRefreshMemberGraph);
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
    return 1;
}

void CZUV2Doc::SelectGridRowElements(int row)
{
    if (row < 0 || row >= GetGridRowCount())
        return;
    // These helpers only set selection, never toggle it, and raise the matching flag to 1.
    auto selectNode = [this](int n) {
        if (CNode* node = PeekRecord<CNode>(n)) {
            node->SetSelected(TRUE);
            m_nSelNode = 1;
        }
    };
    auto selectMemb = [this](int m) {
        if (CMemb* memb = PeekRecord<CMemb>(m)) {
            memb->SetSelected(TRUE);
            m_nSelMemb = 1;
        }
    };
    switch (m_GridKind) {
    // Rows of the node, member and wall tables toggle their own element and recount the flags;
    // other tables only add to the selection.
    case kGridNodes:
        if (CNode* node = PeekRecord<CNode>(row))
            node->SetSelected(!node->IsSelected());
        UpdateSelectionFlags();
        break;
    case kGridMembers:
    case kGridMemberDesign:
    case kGridMemberStrengths:
        if (m_GridKind == kGridMembers) {
            if (CMemb* m = PeekRecord<CMemb>(row))
                m->SetSelected(!m->IsSelected());
            UpdateSelectionFlags();
        } else {
            selectMemb(row);
        }
        break;
    case kGridWalls:
        if (CWall* w = PeekRecord<CWall>(row))
            w->SetSelected(!w->IsSelected());
        UpdateSelectionFlags();
        break;
    case kGridMaterials:
        // A material row selects every member whose section uses that material index.
        ForEachRecord<CMemb>([&](CMemb& m, int i) {
            const CSect* s = PeekRecord<CSect>(m.section);
            if (s && s->m_nMaterial == row)
                selectMemb(i);
        });
        break;
    case kGridSections:
    case kGridSectionDesign:
        ForEachRecord<CMemb>([&](CMemb& m, int i) {
            if (m.section == row)
                selectMemb(i);
        });
        break;
    case kGridSprings: selectNode(PeekRecord<CSprg>(row)->node); break;
    case kGridNodalLoads: selectNode(PeekRecord<CNLoad>(row)->m_nNode); break;
    case kGridForcedDisplacements: selectNode(PeekRecord<CNDisp>(row)->node); break;
    case kGridTemperatureLoads: selectMemb(PeekRecord<CTLoad>(row)->m_nMember); break;
    case kGridMemberLoads: {
        CMLoad* load = PeekRecord<CMLoad>(row);
        // A member load selects its own member when that index is not negative, then the member of
        // each of its pieces.
        if (load->m_nMember >= 0)
            selectMemb(load->m_nMember);
        for (int p = 0; p < load->GetPieceCount(); ++p)
            selectMemb(load->GetPiece(p)->m_nMember);
        break;
    }
    case kGridGroups:
        // Group rows mark their nodes without the node flag.
        for (unsigned n : PeekRecord<CGroup>(row)->m_Nodes)
            if (CNode* node = PeekRecord<CNode>(static_cast<int>(n)))
                node->SetSelected(TRUE);
        break;
    case kGridLateralBracing:
        ForEachRecord<CMemb>([&](CMemb& m, int i) {
            // INT32_MIN is left out before std::abs, which it would overflow; row 0 matches a
            // lateralRestraint of 1 or -1.
            if (m.lateralRestraint != INT32_MIN && std::abs(m.lateralRestraint) == row + 1)
                selectMemb(i);
        });
        break;
    case kGridDisplacements:
    case kGridReactions: {
        // The row is taken modulo the node count: with four nodes, row 9 selects node 1.
        const int nodes = GetRecordCount<CNode>();
        if (nodes > 0)
            selectNode(row % nodes);
        break;
    }
    case kGridStresses: {
        const int members = GetRecordCount<CMemb>();
        // Each load has perLoad stress rows, members first: with three members and perLoad 5, row
        // 8 gives e 3, the first effective wall.
        const int perLoad = GetStrsPerLoad();
        if (perLoad <= 0)
            break;
        const int e = row % perLoad;
        if (e < members) {
            selectMemb(e);
        } else {
            // The effective walls follow the members in wall order.
            int k = members;
            ForEachRecord<CWall>([&](CWall& w, int) {
                if (!w.IsEffective())
                    return;
                // k counts on from the members over effective walls only, so ineffective walls
                // take no row.
                if (k++ == e) {
                    w.SetSelected(TRUE);
                    m_nSelWall = 1;
                }
            });
        }
        break;
    }
    default: break;
    }
    // The views are redrawn in every case, even when no element was selected.
    RedrawViews();
}

int CZUV2Doc::GetGridColumnChoiceCount(int row, int column)
{
    // The count comes from building the whole choice list.
    ChoiceList choices;
    GetGridColumnChoices(row, column, choices);
    return choices.GetCount();
}

int CZUV2Doc::GetGridColumnChoices(int row, int column, ChoiceList& choices)
{
    choices.items.clear();
    // Column 0, the row number, never has choices.
    if (row < 0 || row >= GetGridRowCount() || column < 1)
        return -1;
    int current = -1;
    // Only counted-table rows give choices; the design and strength tables answer -1.
    WithRecordKind(m_GridKind, [&]<class T>() {
        if (T* record = PeekRecord<T>(row))
            current = RecordChoices<T>(record, *this, column, choices);
    });
    return current;
}

void CZUV2Doc::ApplyGridCellUndo(UndoRecord& u)
{
    // m_nIndex holds the table kind that SetGridCellText stored with the step.
    const int kind = u.m_nIndex;
    WithCellRecordKind(kind, [&]<class T>() {
        GridCellRecord<T>* step = u.Value<GridCellRecord<T>>();
        T* current = step ? PeekRecord<T>(step->row) : nullptr;
        if (!current)
            return;
        // The edited table becomes the current one, so that undoing shows it.
        m_GridKind = kind;
        // A three-way exchange: the present values are kept, the record takes the step's values,
        // and the step takes the kept ones, so the same step serves undo and then redo.
        T present;
        CopyCellFields(present, *current);
        CopyCellFields(*current, step->record);
        CopyCellFields(step->record, present);
        // The hook runs only for classes whose RecordTraits declare AfterExchange.
        if constexpr (requires { RecordTraits<T>::AfterExchange(*this, *current); })
            RecordTraits<T>::AfterExchange(*this, *current);
    });
}

} // namespace zuv2

// The shared grid template is instantiated once for this document class.
template class DocumentGrid<zuv2::CZUV2Doc>;
