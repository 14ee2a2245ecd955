// The grid's table services: what the data grid asks of the document for its
// current table (GridKind): rows, cell texts, cell edits, default rows
// appended or inserted, rows deleted, the elements of a row selected.
#include "zuv3/document/DocumentEdit.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv_common/document/GridEdits.h"

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/loads/GLoad.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/loads/Slab.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Sprg.h"
#include "zuv3/model/Sprt.h"
#include "zuv3/model/Strs.h"
#include "zuv3/model/Wall.h"
#include "zuv3/resources/strings/GridIds.h"
#include "zuv_common/records/DLenb.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/records/SharedStringIds.h"
#include "zuv_common/text/ElementName.h"

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

// Calls f.template operator()<T>() with the record class of a table of
// records that take cell edits; false for the other tables.
template <class F>
bool WithRecordKind(int kind, F&& f)
{
    // Forwards to WithGridRecordKind with the list of grid record classes; its return value tells
    // the caller whether the table was a record table at all.
    return WithGridRecordKind(GridRecordKinds{}, kind, std::forward<F>(f));
}

// The record's GetCellText, with the model for the records that look up
// other records.
template <class T>
int RecordCellText(T& record, CZUV3Doc& doc, int column, CString& text)
{
    // The requires test picks the overload at compile time. A record class that offers both forms
    // gets the one with the document.
    if constexpr (requires { record.GetCellText(doc, column, text); })
        return record.GetCellText(doc, column, text);
    else
        return record.GetCellText(column, text);
}

// The number of fixed choices of a column as the record class gives it; 0
// for a class with free-text columns only.
template <class T>
int RecordChoiceCount(CZUV3Doc& doc, int column)
{
    // The form that takes the document is tried first, so a class that offers both is asked with
    // the document.
    if constexpr (requires { T::GetColumnChoiceCount(doc, column); })
        return T::GetColumnChoiceCount(doc, column);
    else if constexpr (requires { T::GetColumnChoiceCount(column); })
        return T::GetColumnChoiceCount(column);
    else
        return 0;
}

// Lets the record class fill the choices of a column; false for a class with
// free-text columns only.
template <class T>
bool FillRecordChoices(CZUV3Doc& doc, int column, ChoiceList& choices)
{
    // Same order of preference as RecordChoiceCount. The true result tells the caller that the
    // class has a choice list, even when the column itself has no choices.
    if constexpr (requires { T::GetColumnChoices(doc, column, choices); }) {
        T::GetColumnChoices(doc, column, choices);
        return true;
    } else if constexpr (requires { T::GetColumnChoices(column, choices); }) {
        T::GetColumnChoices(column, choices);
        return true;
    } else {
        return false;
    }
}

// A result record of a sized table, null beyond it.
template <class T>
T* ResultAt(CTypedPtrArray<T>& arr, int row)
{
    // A negative row or one at or past the array's size gives null, so callers can treat an
    // out-of-range row like a missing record.
    return row >= 0 && row < arr.GetSize() ? arr[row] : nullptr;
}

// The results of additions and deletions are kept for these tables only.
bool AdditionKeepsResults(int kind)
{
    // When a row is appended or copied, results are kept only for materials, sections, output
    // loads and lateral bracing; every other table discards them.
    return kind == CZUV3Doc::kGridMaterials || kind == CZUV3Doc::kGridSections || kind == CZUV3Doc::kGridOutputLoads ||
        kind == CZUV3Doc::kGridLateralBracing;
}
// Insertion and deletion keep results for output loads and lateral bracing only. Materials and
// sections are kept when appended but discarded when a row is inserted or deleted.
bool InsertionKeepsResults(int kind)
{
    return kind == CZUV3Doc::kGridOutputLoads || kind == CZUV3Doc::kGridLateralBracing;
}

} // namespace

// A negative kind means the current table. GridRecordRows answers a count of zero or more for
// record tables and a negative value for the others, which fall to the switch below.
int CZUV3Doc::GetGridRowCount(int kind)
{
    if (kind < 0)
        kind = m_GridKind;
    if (const int rows = GridRecordRows(GridRecordKinds{}, *this, kind); rows >= 0)
        return rows;
    switch (kind) {
    // Result tables report zero rows whenever the document holds no results, whatever their arrays
    // still contain.
    case CZUV3Doc::kGridDisplacements: return m_bResults ? m_DispArray.GetSize() : 0;
    case CZUV3Doc::kGridStresses: return m_bResults ? m_StrsArray.GetSize() : 0;
    case CZUV3Doc::kGridReactions: return m_bResults ? m_SprtArray.GetSize() : 0;
    // The design tables have no records of their own; they show one row per member or per section.
    case CZUV3Doc::kGridMemberDesign: return GetRecordCount<CMemb>();
    case CZUV3Doc::kGridSectionDesign: return GetRecordCount<CSect>();
    default: return 0;
    }
}

// The answer is 1 for an existing cell and 0 otherwise. The text is cleared first, so a failed
// lookup leaves it empty.
int CZUV3Doc::GetGridCellText(int row, int column, CString& text)
{
    text.Empty();
    const int kind = m_GridKind;
    if (!IsCurrentTableCell(row, column, 0, kGridKindCount))
        return 0;
    if (column == 0) {
        // Column 0 is the 1-based row number with a trailing space: row 4 shows "5 ".
        text.Format(L"%i ", row + 1);
        return 1;
    }
    // A cell of an existing row answers 1, also when its text is empty (the
    // records answer the length they wrote).
    int answer = 0;
    // WithRecordKind returns true for any record table, even when the row does not exist. In that
    // case the answer stays 0 and the result switch is not reached.
    if (WithRecordKind(kind, [&]<class T>() {
            if (T* record = PeekRecord<T>(row)) {
                RecordCellText(*record, *this, column, text);
                answer = 1;
            }
        }))
        return answer;
    switch (kind) {
    case CZUV3Doc::kGridDisplacements:
        // Stresses below need the document for their text; displacements and reactions are
        // formatted from the record alone.
        if (CDisp* r = ResultAt(m_DispArray, row)) {
            r->GetCellText(column, text);
            return 1;
        }
        return 0;
    case CZUV3Doc::kGridStresses:
        if (CStrs* r = ResultAt(m_StrsArray, row)) {
            r->GetCellText(*this, column, text);
            return 1;
        }
        return 0;
    case CZUV3Doc::kGridReactions:
        if (CSprt* r = ResultAt(m_SprtArray, row)) {
            r->GetCellText(column, text);
            return 1;
        }
        return 0;
    case CZUV3Doc::kGridMemberDesign:
        if (CMemb* m = PeekRecord<CMemb>(row)) {
            m->GetDesignCellText(*this, column, text);
            return 1;
        }
        return 0;
    case CZUV3Doc::kGridSectionDesign:
        if (CSect* s = PeekRecord<CSect>(row)) {
            s->GetDesignCellText(column, text);
            return 1;
        }
        return 0;
    default: return 0;
    }
}

// Returns nullopt for a cell outside the current table or a missing design row; otherwise it
// returns the change, which may be Unchanged.
std::optional<CellChange> CZUV3Doc::SetGridCellText(DocumentEdit& edit, int row, int column, const CString& text)
{
    const int kind = m_GridKind;
    if (!IsCurrentTableCell(row, column, 0, kGridKindCount))
        return std::nullopt;
    // A text that AddFromNewChoice accepts ends the edit here, so the record's own cell setter is
    // not called.
    if (const std::optional<CellChange> added = AddFromNewChoice(edit, row, column, text))
        return added;
    CellChange change = CellChange::Unchanged;
    if (WithRecordKind(kind, [&]<class T>() { change = EditRecordCell<T>(edit, row, column, text); })) {
        // An unchanged cell returns before any refresh is added to the edit.
        if (change == CellChange::Unchanged)
            return change;
        // Any member edit may move its ends, so the member graph is rebuilt. Only a section's name
        // column affects the section combo.
        if (kind == CZUV3Doc::kGridMembers)
            edit.Refresh(kRefreshMemberGraph);
        else if (kind == CZUV3Doc::kGridSections && column == CSect::kColName)
            FillSectionCombo(-1);
        return change;
    }
    // Member design cells are not a record table, so the undo record is made here by hand.
    if (kind == CZUV3Doc::kGridMemberDesign) {
        CMemb* m = PeekRecord<CMemb>(row);
        if (!m)
            return std::nullopt;
        // The mark and the copy are taken before SetDesignCellText runs. RecordChangeAt then
        // places the member's former state at that marked position, and only when something
        // actually changed.
        const size_t mark = edit.Mark();
        CMemb before;
        CopyForUndo(before, *m);
        change = m->SetDesignCellText(*this, column, text);
        if (change != CellChange::Unchanged) {
            edit.RecordChangeAt(mark, before, row);
            ReactToCellChange(edit, change);
        }
    }
    // The result tables and the section design text take no edits.
    return change;
}

// Returns true when a row may be added. A refusal shows its message first.
bool CZUV3Doc::CanAddGridRow()
{
    UINT refusal = 0;
    switch (m_GridKind) {
    case CZUV3Doc::kGridMembers:
    case CZUV3Doc::kGridSprings:
    case CZUV3Doc::kGridWalls:
    case CZUV3Doc::kGridNodalLoads:
    case CZUV3Doc::kGridForcedDisplacements:
    case CZUV3Doc::kGridFloorLoads:
        // Springs, walls, nodal loads, forced displacements, floor loads and members all need at
        // least one node to exist.
        if (m_ZUV.m_nNode <= 0)
            refusal = strid::kGridNeedsNode;
        break;
    case CZUV3Doc::kGridMemberLoads:
    case CZUV3Doc::kGridTemperatureLoads:
        if (m_ZUV.m_nMemb <= 0)
            refusal = strid::kGridNeedsMember;
        break;
    case CZUV3Doc::kGridRigidFloorLoads:
        // Rigid floor loads refer to groups, so at least one group must exist.
        if (m_ZUV.m_nGroup <= 0)
            refusal = strid::kGridNeedsGroup;
        break;
    case CZUV3Doc::kGridDisplacements:
    case CZUV3Doc::kGridStresses:
    case CZUV3Doc::kGridReactions: refusal = strid::kGridCannotAddResult; break;
    case CZUV3Doc::kGridMemberDesign:
    case CZUV3Doc::kGridSectionDesign: refusal = strid::kGridCannotAdd; break;
    default:
        // Kinds outside the table range are refused without a message. Every other table in range
        // that is not listed above may always add a row.
        if (m_GridKind < 0 || m_GridKind > CZUV3Doc::kGridLateralBracing)
            return false; // no table: nothing to add, nothing to say
        break;
    }
    if (refusal != 0) {
        AfxMessageBox(refusal, MB_OK);
        return false;
    }
    return true;
}

// A negative index appends the row. For named tables, an appended row is given a name that follows
// the last record's name (NameAfterLast, with the shown seed). An inserted row takes the class
// default or the resource default name.
void CZUV3Doc::AddDefaultGridRow(DocumentEdit& edit, int index)
{
    const bool append = index < 0;
    switch (m_GridKind) {
    case CZUV3Doc::kGridNodes:
        if (CNode* node = edit.Add(CNode(), index))
            node->UpdateScreenPos(*this);
        break;
    case CZUV3Doc::kGridMembers: edit.Add(CMemb(), index); break;
    case CZUV3Doc::kGridMaterials:
        edit.Add(CMate(LoadResString(strid::kDefaultMaterialName), m_byStructKind, m_Unit[0], 0.0), index);
        break;
    case CZUV3Doc::kGridSections:
        // An appended section copies the member kind of the last section, or uses column when
        // there is none. An inserted section always uses column.
        if (append) {
            const int count = GetRecordCount<CSect>();
            const CSect* last = count > 0 ? PeekRecord<CSect>(count - 1) : nullptr;
            const int memberKind = last ? last->m_byMemberKind : CSect::kColumn;
            edit.Add(CSect(*this, NameAfterLast<CSect>(*this, L"C1"), memberKind), index);
        } else {
            edit.Add(CSect(*this, LoadResString(strid::kDefaultSectionName), CSect::kColumn), index);
        }
        break;
    case CZUV3Doc::kGridSprings: edit.Add(CSprg(), index); break;
    case CZUV3Doc::kGridWalls:
        // The wall's weight loads are built only when the add succeeded and returned the new wall.
        if (CWall* wall = edit.Add(append ? CWall(NameAfterLast<CWall>(*this, L"W20")) : CWall(), index))
            wall->UpdateWeightLoads(*this);
        break;
    case CZUV3Doc::kGridGroups: {
        CGroup group;
        if (append)
            group.SetName(NameAfterLast<CGroup>(*this, L"Group:1"));
        group.m_nFlags = 99;
        edit.Add(group, index);
        break;
    }
    case CZUV3Doc::kGridHinjis: edit.Add(CHinji(), index); break;
    case CZUV3Doc::kGridNodalLoads: edit.Add(CNLoad(), index); break;
    case CZUV3Doc::kGridMemberLoads: {
        CMLoad load;
        // When a member exists, the new load is put on member 0 and copies its end nodes.
        // Otherwise the class defaults stay.
        if (const CMemb* m = PeekRecord<CMemb>(0)) {
            load.m_nMember = 0;
            load.m_nNodeI = m->m_nNodeI;
            load.m_nNodeJ = m->m_nNodeJ;
        }
        load.m_nLoadCase = 0;
        load.m_nType = CMLoad::kUniform;
        load.m_nDirection = CMLoad::kGlobalZ;
        // ResolveLoadPaths runs on the stored record, not on the local template.
        if (CMLoad* added = edit.Add(load, index))
            ResolveLoadPaths(added);
        break;
    }
    case CZUV3Doc::kGridTemperatureLoads: edit.Add(CTLoad(), index); break;
    case CZUV3Doc::kGridForcedDisplacements: edit.Add(CNDisp(), index); break;
    case CZUV3Doc::kGridFloorLoads:
        edit.Add(append ? CSLoad(NameAfterLast<CSLoad>(*this, L"S1")) : CSLoad(), index);
        break;
    case CZUV3Doc::kGridFloorFramings:
        edit.Add(append ? CSlab(NameAfterLast<CSlab>(*this, L"F1")) : CSlab(), index);
        break;
    case CZUV3Doc::kGridRigidFloorLoads: edit.Add(CGLoad(), index); break;
    case CZUV3Doc::kGridOutputLoads:
        // Appending goes through AddComb with the default load case name instead of edit.Add;
        // inserting adds a default CComb at the index.
        if (append)
            AddComb(LoadResString(strid::kDefaultLoadCaseName), 0, 1.0);
        else
            edit.Add(CComb(), index);
        break;
    case CZUV3Doc::kGridLateralBracing: edit.Add(CDLenb(), index); break;
    default: break;
    }
    // Nodes and members change the member graph whether the row was appended or inserted.
    if (m_GridKind == CZUV3Doc::kGridNodes || m_GridKind == CZUV3Doc::kGridMembers)
        edit.Refresh(kRefreshMemberGraph);
}

// The caller owns the edit and commits it. This method only fills and refreshes it, and returns 1
// on success or 0 when CanAddGridRow refused.
int CZUV3Doc::AppendGridRow(DocumentEdit& edit)
{
    if (!CanAddGridRow())
        return 0;
    if (!AdditionKeepsResults(m_GridKind))
        edit.DiscardResults();
    AddDefaultGridRow(edit, -1);
    edit.Refresh(kRefreshAllViews);
    return 1;
}

// Copies rows first to last of the current table and appends the copies at the end, all in one
// committed edit.
void CZUV3Doc::CopyAppendGridRows(int first, int last)
{
    const int kind = m_GridKind;
    if (first < 0 || kind == CZUV3Doc::kGridNone)
        return;
    // Every kind from displacements to section design is taken as a result or design table and
    // refused.
    if (kind >= CZUV3Doc::kGridDisplacements && kind <= CZUV3Doc::kGridSectionDesign) {
        AfxMessageBox(strid::kGridCannotAdd, MB_OK);
        return;
    }
    DocumentEdit edit(*this, AdditionKeepsResults(kind) ? EditResults::Kept : EditResults::Discarded);
    WithRecordKind(kind, [&]<class T>() {
        // Only the rows there were: the copies appended are not copied again.
        const int end = std::min(last, GetRecordCount<T>() - 1);
        for (int row = first; row <= end; ++row) {
            const T* source = PeekRecord<T>(row);
            if (!source)
                break;
            T copy;
            copy = *source;
            T* added = edit.Add(copy);
            // Each copy gets the same follow-up as a new default row: nodes get a screen position,
            // walls get weight loads and member loads get resolved paths.
            if constexpr (std::is_same_v<T, CNode>) {
                if (added)
                    added->UpdateScreenPos(*this);
            } else if constexpr (std::is_same_v<T, CWall>) {
                if (added)
                    added->UpdateWeightLoads(*this);
            } else if constexpr (std::is_same_v<T, CMLoad>) {
                if (added)
                    ResolveLoadPaths(added);
            }
        }
    });
    if (kind == CZUV3Doc::kGridMembers)
        edit.Refresh(kRefreshMemberGraph);
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
}

// The row may equal the row count, which inserts after the last row. CanAddGridRow is checked
// after the range test, so its message appears only for a valid position.
int CZUV3Doc::InsertGridRow(int row, int count)
{
    if (row < 0 || row > GetGridRowCount() || !CanAddGridRow())
        return 0;
    DocumentEdit edit(*this, InsertionKeepsResults(m_GridKind) ? EditResults::Kept : EditResults::Discarded);
    // Every default row goes in at the same index, which pushes the earlier ones down. Row 2 with
    // count 3 fills rows 2 to 4, and the old row 2 becomes row 5.
    for (int i = 0; i < count; ++i)
        AddDefaultGridRow(edit, row);
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
    return 1;
}

int CZUV3Doc::DeleteGridRows(int first, int count)
{
    const int kind = m_GridKind;
    // The whole range must lie inside the table: with 6 rows, first 4 and count 3 is refused
    // because 4 + 3 > 6.
    if (first < 0 || count <= 0 || first + count > GetGridRowCount(kind))
        return 0;
    if (kind >= CZUV3Doc::kGridDisplacements && kind <= CZUV3Doc::kGridSectionDesign) {
        AfxMessageBox(strid::kGridCannotDelete, MB_OK);
        return 0;
    }
    // Deletion keeps results on the same terms as insertion, so deleting materials or sections
    // discards them.
    DocumentEdit edit(*this, InsertionKeepsResults(kind) ? EditResults::Kept : EditResults::Discarded);
    // Each deletion removes the row that moved up into the first row's place.
    if (!WithRecordKind(kind, [&]<class T>() {
            for (int i = 0; i < count; ++i)
                edit.template Remove<T>(first);
        }))
        return 0;
    if (kind == CZUV3Doc::kGridNodes || kind == CZUV3Doc::kGridMembers)
        edit.Refresh(kRefreshMemberGraph);
    edit.Refresh(kRefreshAllViews);
    edit.Commit();
    return 1;
}

// Adds the elements a grid row refers to the current selection and redraws. Nodes, members and
// walls toggle instead, and their selection counter is recomputed by a full scan.
void CZUV3Doc::SelectGridRowElements(int row)
{
    const int kind = m_GridKind;
    if (row < 0 || kind < 0 || kind > CZUV3Doc::kGridLateralBracing)
        return;
    // Each helper ignores an index that names no record and sets the matching selection counter to
    // 1.
    auto selectNode = [this](int index) {
        if (CNode* n = PeekRecord<CNode>(index)) {
            n->m_bSelected = true;
            m_nSelNode = 1;
        }
    };
    auto selectMemb = [this](int index) {
        if (CMemb* m = PeekRecord<CMemb>(index)) {
            m->m_bSelected = true;
            m_nSelMemb = 1;
        }
    };
    auto selectGroupNodes = [&](int group) {
        if (const CGroup* g = PeekRecord<CGroup>(group))
            for (int i = 0; i < g->m_Nodes.GetSize(); ++i)
                selectNode(static_cast<int>(g->m_Nodes[i]));
    };
    auto selectMembersOfSection = [&](auto&& uses) {
        ForEachRecord<CMemb>([&](CMemb& m, int i) {
            if (uses(m))
                selectMemb(i);
        });
    };
    switch (kind) {
    case CZUV3Doc::kGridNodes:
        if (CNode* n = PeekRecord<CNode>(row)) {
            n->m_bSelected = !n->IsSelected();
            m_nSelNode = 0;
            ForEachRecord<CNode>([this](const CNode& node, int) {
                if (node.IsSelected())
                    m_nSelNode = 1;
            });
        }
        break;
    case CZUV3Doc::kGridMembers:
        if (CMemb* m = PeekRecord<CMemb>(row)) {
            // A member whose first flag bit is clear is always set selected. With the bit set, the
            // row toggles it. Only members with the bit set count toward m_nSelMemb.
            m->m_bSelected = !((m->m_nFlags & 1) != 0 && m->m_bSelected);
            m_nSelMemb = 0;
            ForEachRecord<CMemb>([this](const CMemb& memb, int) {
                if ((memb.m_nFlags & 1) != 0 && memb.m_bSelected)
                    m_nSelMemb = 1;
            });
        }
        break;
    case CZUV3Doc::kGridMaterials:
        // A materials row selects every member whose section uses that material. Members with no
        // valid section are skipped.
        selectMembersOfSection([&](const CMemb& m) {
            const CSect* s = PeekRecord<CSect>(m.m_nSection);
            return s && s->m_nMaterial == row;
        });
        break;
    case CZUV3Doc::kGridSections:
    case CZUV3Doc::kGridSectionDesign:
        selectMembersOfSection([&](const CMemb& m) { return m.m_nSection == row; });
        // The section design table marks members as selected even when no member uses the section.
        if (kind == CZUV3Doc::kGridSectionDesign)
            m_nSelMemb = 1;
        break;
    case CZUV3Doc::kGridSprings:
        if (const CSprg* r = PeekRecord<CSprg>(row))
            selectNode(r->m_nNode);
        break;
    case CZUV3Doc::kGridNodalLoads:
        if (const CNLoad* r = PeekRecord<CNLoad>(row))
            selectNode(r->m_nNode);
        break;
    case CZUV3Doc::kGridForcedDisplacements:
        if (const CNDisp* r = PeekRecord<CNDisp>(row))
            selectNode(r->m_nNode);
        break;
    case CZUV3Doc::kGridWalls:
        if (CWall* w = PeekRecord<CWall>(row)) {
            w->m_bSelected = !w->m_bSelected;
            m_nSelWall = 0;
            ForEachRecord<CWall>([this](const CWall& wall, int) {
                if (wall.m_bSelected)
                    m_nSelWall = 1;
            });
        }
        break;
    case CZUV3Doc::kGridGroups: selectGroupNodes(row); break;
    case CZUV3Doc::kGridHinjis:
        if (const CHinji* r = PeekRecord<CHinji>(row))
            selectMemb(r->m_nMember);
        break;
    case CZUV3Doc::kGridTemperatureLoads:
        if (const CTLoad* r = PeekRecord<CTLoad>(row))
            selectMemb(r->m_nMember);
        break;
    case CZUV3Doc::kGridMemberLoads:
        if (const CMLoad* r = PeekRecord<CMLoad>(row)) {
            if (!r->IsChain())
                selectMemb(r->m_nMember);
            // A chained load selects only the members of its pieces; a plain load also selects its
            // own member.
            for (int i = 0; i < r->GetPieceCount(); ++i)
                selectMemb(r->GetPiece(i)->m_nMember);
        }
        break;
    case CZUV3Doc::kGridFloorLoads:
        // Only a valid floor load is selected. Its node slots below 0 are skipped, and every
        // framing with valid corners that refers to this load is selected with it.
        if (CSLoad* s = PeekRecord<CSLoad>(row); s && s->IsValid(*this)) {
            s->m_bSelected = true;
            m_nSelSLoad = 1;
            for (int node : s->m_nNode)
                if (node >= 0)
                    selectNode(node);
            ForEachRecord<CSlab>([&](CSlab& slab, int) {
                if (slab.HasValidCorners(*this) && slab.RefersToFloorLoad(*this, row)) {
                    slab.m_bSelected = true;
                    m_nSelSlab = 1;
                }
            });
        }
        break;
    case CZUV3Doc::kGridFloorFramings:
        if (CSlab* s = PeekRecord<CSlab>(row); s && s->HasValidCorners(*this)) {
            s->m_bSelected = true;
            m_nSelSlab = 1;
            for (int node : s->m_nCorner)
                selectNode(node);
            // Other framings that refer to this one are selected too. m_nSelSlab is already 1 at
            // this point.
            ForEachRecord<CSlab>([&](CSlab& other, int i) {
                if (i != row && other.HasValidCorners(*this) && other.RefersToSlab(*this, s))
                    other.m_bSelected = true;
            });
        }
        break;
    case CZUV3Doc::kGridRigidFloorLoads:
        if (const CGLoad* r = PeekRecord<CGLoad>(row))
            selectGroupNodes(r->m_nGroup);
        break;
    case CZUV3Doc::kGridOutputLoads: break;
    case CZUV3Doc::kGridDisplacements:
    case CZUV3Doc::kGridReactions:
        // Result rows are mapped onto nodes in order, repeating: with 4 nodes, row 9 selects node
        // 1.
        if (m_ZUV.m_nNode > 0)
            selectNode(row % m_ZUV.m_nNode);
        break;
    case CZUV3Doc::kGridStresses: {
        const int members = m_ZUV.m_nMemb;
        int walls = 0;
        // Stress rows cover the members first, then the effective walls only, repeating. With 10
        // members and 2 effective walls, row 23 gives e = 11 and k = 1, which selects the second
        // effective wall.
        ForEachRecord<CWall>([&](const CWall& w, int) { walls += w.IsEffective() ? 1 : 0; });
        if (members + walls <= 0)
            break;
        const int e = row % (members + walls);
        if (e < members) {
            selectMemb(e);
            break;
        }
        int k = e - members;
        ForEachRecord<CWall>([&](CWall& w, int) {
            if (w.IsEffective() && k-- == 0) {
                w.m_bSelected = true;
                m_nSelWall = 1;
            }
        });
        break;
    }
    case CZUV3Doc::kGridMemberDesign:
        if (CMemb* m = PeekRecord<CMemb>(row))
            m->m_bSelected = true;
        break;
    case CZUV3Doc::kGridLateralBracing:
        ForEachRecord<CMemb>([&](const CMemb& m, int i) {
            // INT32_MIN is excluded because std::abs of it overflows. A member is selected when
            // the absolute value of its restraint equals this row's 1-based number, for either
            // sign.
            if (m.m_nLateralRestraint != INT32_MIN && std::abs(m.m_nLateralRestraint) == row + 1)
                selectMemb(i);
        });
        break;
    default: break;
    }
    RedrawViews();
}

// Zero for a row outside the table, a negative column, or a table whose class has no fixed
// choices.
int CZUV3Doc::GetGridColumnChoiceCount(int row, int column)
{
    const int kind = m_GridKind;
    if (row < 0 || row >= GetGridRowCount(kind) || column < 0)
        return 0;
    int count = 0;
    WithRecordKind(kind, [&]<class T>() { count = RecordChoiceCount<T>(*this, column); });
    return count;
}

// Returns the index of the cell's current value among the choices, or -1 when the table offers no
// choice list.
int CZUV3Doc::GetGridColumnChoices(int row, int column, ChoiceList& choices)
{
    choices.items.clear();
    const int kind = m_GridKind;
    if (kind < 0 || kind > kGridOutputLoads)
        return 0;
    CString text;
    GetGridCellText(row, column, text);
    // The current value is the number that starts the cell text; a text without a leading number
    // reads as 0.
    const int current = static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
    if (kind == kGridNodes) {
        const CNode* node = PeekRecord<CNode>(row);
        return node && column >= 0 ? node->GetColumnChoices(column, choices) : -1;
    }
    bool filled = false;
    WithRecordKind(kind, [&]<class T>() { filled = FillRecordChoices<T>(*this, column, choices); });
    if (!filled)
        return -1; // springs, restraint changes, nodal and temperature loads, forced displacements
    // A negative panel value refers to a framing. With 3 floor loads, a value of -2 gives 3 - (-2)
    // = 5.
    if (kind == kGridFloorFramings && column >= CSlab::kColPanel1 && current < 0)
        return GetRecordCount<CSLoad>() - current; // nested framings follow the floor loads
    // The cell shows the 1-based group number, so a cell reading "2" gives index 1.
    if (kind == kGridRigidFloorLoads)
        return current - 1; // groups are numbered from 1
    return current;
}

// The grid template is instantiated for this document class here, where every record header it
// needs is included.
template class DocumentGrid<CZUV3Doc>;
