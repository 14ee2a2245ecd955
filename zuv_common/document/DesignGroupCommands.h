// The member design-data commands both documents run alike: check groups
// set and cleared, face positions, steel beam splices and the buckling
// length factors (typed in, or computed for the steel columns with their
// "-lk" list). Each is a template over the document and its member class
// (with the fields it changes); what differs between the programs (which
// members a command takes, the faces a member gets, how a splice is set,
// the rows of the "-lk" list) the caller gives.
//
// The document has the editing services of BasicDocumentEdit and the
// ObservedDocument calls, the grid kind kGridMemberDesign and the output
// file stem; its member answers the design vocabulary (DesignMember.h).
#pragma once

#include "framework/base/Services.h"
#include "framework/base/TextUtil.h"
#include "zuv_common/design/BucklingLength.h"
#include "zuv_common/design/CheckGroupValidation.h"
#include "zuv_common/design/ColumnRestraint.h"
#include "zuv_common/document/DesignDataDialogs.h"
#include "zuv_common/document/DocumentObserver.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/document/UnsoundSections.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <set>
#include <vector>

namespace designcmd {

// Lengths that differ by less than this (cm) are the same face or splice.
inline constexpr double kDesignLengthTolerance = 0.01;
inline bool SameDesignLength(double a, double b) { return std::fabs(a - b) < kDesignLengthTolerance; }

// The end nodes of the members.
template <class Memb, class Doc>
std::vector<std::array<int, 2>> MemberEndsOf(Doc& doc, const std::vector<int>& members)
{
    std::vector<std::array<int, 2>> ends;
    ends.reserve(members.size());
    for (int m : members) {
        const Memb& memb = *doc.template PeekRecord<Memb>(m);
        ends.push_back({memb.GetNodeIndex(0), memb.GetNodeIndex(1)});
    }
    return ends;
}

// The first check group number (0 to the largest in use) whose members are
// not one open chain of two or more members; -1 when there is none.
template <class Memb, class Doc>
int FindInvalidCheckGroup(Doc& doc)
{
    return ValidateCheckGroups<Memb>(doc);
}

// The members (two or more, one open chain) get the smallest check-group
// number no member holds, one undo level that keeps the results; a group
// left broken by it is named (3152, the grouping stays). Refused: no member
// or fewer than two (3109), not one chain (3155). The graphic views are
// redrawn, the design window closed, the member design table shown.
template <class Memb, auto Field, class Doc>
void SetCheckGroup(Doc& doc, const std::vector<int>& members)
{
    std::set<int> used;
    doc.template ForEachRecord<Memb>([&](const Memb& m, int) { used.insert(m.GetCheckGroup()); });
    int group = 0;
    while (used.count(group) != 0)
        ++group;
    if (doc.template GetRecordCount<Memb>() == 0 || members.size() < 2) {
        AfxMessageBox(strid::kOneMemberSelected, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!FormsOneOpenChain(MemberEndsOf<Memb>(doc, members))) {
        AfxMessageBox(strid::kSelectionNotChain, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    BasicDocumentEdit<Doc> edit(doc, EditResults::Kept);
    for (int m : members) {
        Memb& memb = *doc.template PeekRecord<Memb>(m);
        editkit::RecordFields<Field>(edit, kUndoMembDesignGroup, memb, m);
        memb.*Field = group;
    }
    // Grouping members of another group may leave that one broken; the new
    // group stays all the same.
    const int invalid = FindInvalidCheckGroup<Memb>(doc);
    if (invalid >= 0)
        AfxMessageBox(CString::Formatted(LoadResString(strid::kInvalidCheckGroup), invalid + 1),
                      MB_OK | MB_ICONEXCLAMATION);
    editkit::CommitShowingTable(doc, edit, Doc::kGridMemberDesign, kRefreshRedraw | kRefreshCloseDesignWindow);
}

// The members' check-group numbers cleared (-1), one undo level that keeps
// the results, opened at the first change; the graphic views redrawn, the
// design window closed, the member design table shown. None in a group:
// message 3000.
template <class Memb, auto Field, class Doc>
void ClearCheckGroups(Doc& doc, const std::vector<int>& members)
{
    editkit::LazyEdit<Doc> edit(doc, EditResults::Kept);
    editkit::SetFieldOf<Field, Memb>(doc, edit, members, kUndoMembDesignGroup, -1);
    if (!edit.IsOpen()) {
        editkit::NothingChanged();
        return;
    }
    editkit::CommitShowingTable(doc, *edit, Doc::kGridMemberDesign, kRefreshRedraw | kRefreshCloseDesignWindow);
}

// The face positions [axis][end] (cm) of the members taken, in order:
// faces(m, out) computes a member's (false: it has no valid section, which
// ends the walk with message 3117, keeping the changes made before); a
// member whose four stored faces (GetFaceDistance) all lie within 0.01 cm of
// them is passed over, the others are recorded with the Fields and given
// them by store(memb, faces). One undo level that keeps the results, opened
// at the first change; all views updated. True when a member changed.
template <class Memb, auto... Fields, class Doc, class Faces, class Store>
bool SetFacePositions(Doc& doc, const std::vector<int>& taken, Faces faces, Store store)
{
    editkit::LazyEdit<Doc> edit(doc, EditResults::Kept);
    for (int m : taken) {
        double wanted[2][2] = {{0, 0}, {0, 0}};
        if (!faces(m, wanted)) {
            AfxMessageBox(strid::kFaceWithoutSection, MB_OK | MB_ICONEXCLAMATION);
            break;
        }
        Memb& memb = *doc.template PeekRecord<Memb>(m);
        bool same = true;
        for (int axis = 0; axis < 2; ++axis)
            for (int end = 0; end < 2; ++end)
                same = same && SameDesignLength(wanted[axis][end], memb.GetFaceDistance(axis, end));
        if (same)
            continue;
        editkit::RecordFields<Fields...>(*edit, kUndoMembFaces, memb, m);
        store(memb, wanted);
    }
    if (!edit.IsOpen())
        return false;
    edit->Refresh(kRefreshAllViews);
    edit->Commit();
    return true;
}

// The face command: the scope asked (the selected members or all; Cancel
// ends it), the faces set (SetFacePositions with computeFaces(all)), the
// member design table shown; nothing changed, or no member selected for the
// selection: message 3000.
template <class Doc, class Compute>
void RunFacePositions(Doc& doc, const BasicDesignDataDialogs<Doc>& dialogs, bool anySelected, Compute computeFaces)
{
    const int scope = dialogs.askFaceScope ? dialogs.askFaceScope() : -1;
    if (scope < 0)
        return;
    if ((scope == 0 && !anySelected) || !computeFaces(scope == 1)) {
        editkit::NothingChanged();
        return;
    }
    editkit::ShowTable(doc, Doc::kGridMemberDesign);
}

// The splice positions (cm from the i and from the j end) typed in the
// joint dialog, each where its box is ticked (Cancel, or no box: nothing),
// given to the members whose positions differ by 0.01 cm or more: set(trial,
// wanted) on a copy of the member; a refusal (3118) passes the member over.
// One undo level that discards the results, opened at the first change;
// the member design table shown. No member changed: message 3000.
template <class Memb, auto FieldI, auto FieldJ, class Doc, class Set>
void SetBeamSplices(Doc& doc, const std::vector<int>& members, const BasicDesignDataDialogs<Doc>& dialogs, Set set)
{
    OptionalValuePair input;
    if (!dialogs.askSplicePositions || !dialogs.askSplicePositions(input) || (!input.use[0] && !input.use[1]))
        return;
    editkit::LazyEdit<Doc> edit(doc, EditResults::Discarded);
    for (int m : members) {
        Memb& memb = *doc.template PeekRecord<Memb>(m);
        const double stored[2] = {memb.*FieldI / 100.0, memb.*FieldJ / 100.0};
        double wanted[2];
        for (int e = 0; e < 2; ++e)
            wanted[e] = input.use[e] ? input.value[e] : stored[e];
        if (SameDesignLength(wanted[0], stored[0]) && SameDesignLength(wanted[1], stored[1]))
            continue;
        Memb trial(memb);
        if (!set(trial, wanted)) {
            AfxMessageBox(strid::kSpliceTooLong, MB_OK | MB_ICONEXCLAMATION);
            continue;
        }
        editkit::RecordFields<FieldI, FieldJ>(*edit, kUndoMembSplices, memb, m);
        memb.*FieldI = trial.*FieldI;
        memb.*FieldJ = trial.*FieldJ;
    }
    if (!edit.IsOpen()) {
        editkit::NothingChanged();
        return;
    }
    editkit::CommitShowingTable(doc, *edit, Doc::kGridMemberDesign, kRefreshAllViews);
}

// A typed buckling-length factor as stored: thousandths, a value of 0 or
// less as 0.001; 1.005 is 1005, although its double lies just below.
inline int32_t StoredBucklingFactor(double typed)
{
    const double value = typed <= 0 ? 0.001 : typed;
    return static_cast<int32_t>(std::trunc(value * 1000.0 + 1.0e-7));
}

// The buckling-length factors typed in the joint dialog (about y, about z;
// each where its box is ticked) given to the steel members (isSteel) among
// the members, one undo level that discards the results, opened at the
// first change; the member design table shown. Cancel, no box ticked, or no
// member changed: message 3000.
template <class Memb, auto Field, class Doc, class IsSteel>
void SetBucklingFactors(Doc& doc, const std::vector<int>& members, const BasicDesignDataDialogs<Doc>& dialogs,
                        IsSteel isSteel)
{
    OptionalValuePair input;
    if (!dialogs.askBucklingFactors || !dialogs.askBucklingFactors(input) || (!input.use[0] && !input.use[1])) {
        editkit::NothingChanged();
        return;
    }
    const int32_t typed[2] = {StoredBucklingFactor(input.value[0]), StoredBucklingFactor(input.value[1])};
    editkit::LazyEdit<Doc> edit(doc, EditResults::Discarded);
    for (int m : members) {
        Memb& memb = *doc.template PeekRecord<Memb>(m);
        if (!isSteel(memb))
            continue;
        auto& field = memb.*Field;
        int32_t wanted[2];
        for (int k = 0; k < 2; ++k)
            wanted[k] = input.use[k] ? typed[k] : field[k];
        if (wanted[0] == field[0] && wanted[1] == field[1])
            continue;
        editkit::RecordFields<Field>(*edit, kUndoMembBucklingFactors, memb, m);
        std::copy(std::begin(wanted), std::end(wanted), std::begin(field));
    }
    if (!edit.IsOpen()) {
        editkit::ShowTable(doc, Doc::kGridMemberDesign);
        editkit::NothingChanged();
        return;
    }
    editkit::CommitShowingTable(doc, *edit, Doc::kGridMemberDesign, kRefreshAllViews);
}

// The columns of the automatic buckling command: every member whose section
// is of the column kind, in member order, and of them the chosen ones (all,
// or those selected(memb) tells) whose material is steel. A member whose
// section or material lies outside the tables stops it with message 3126,
// a section of a member that the analysis would refuse (the stiffness of
// the beams and columns is read from it) with the data check's 3014: -1. 0
// without a column, else 1.
template <class Memb, class Sect, class Doc, class Selected>
int CollectSteelColumns(Doc& doc, bool all, Selected selected, std::vector<int>& columns, std::vector<int>& chosen)
{
    columns.clear();
    chosen.clear();
    for (int m = 0; m < doc.template GetRecordCount<Memb>(); ++m) {
        const Memb& memb = *doc.template PeekRecord<Memb>(m);
        const Sect* sect = doc.template PeekRecord<Sect>(memb.GetSectionIndex());
        if (!sect || !doc.template PeekRecord<CMate>(sect->m_nMaterial)) {
            AfxMessageBox(CString::Formatted(LoadResString(strid::kBucklingUndefined), m + 1),
                          MB_OK | MB_ICONEXCLAMATION);
            return -1;
        }
        if (sect->m_byMemberKind != Sect::kColumn)
            continue;
        columns.push_back(m);
        if ((all || selected(memb)) &&
            doc.template PeekRecord<CMate>(sect->m_nMaterial)->m_byMaterialKind == CMate::kSteel)
            chosen.push_back(m);
    }
    if (columns.empty())
        return 0;
    return unsound::RefuseMemberSection<Memb, Sect>(doc) ? -1 : 1;
}

// The "-lk" list: the header, then the rows of each pass (a bending
// direction) over the columns, rows(pass, columns, chosen) giving them
// (ComputeSwayColumnFactors); and the factors of the chosen columns (member
// index, factor about y, about z), pass k giving factor k and the others
// kept as the member holds them (Field), in member order. The result of
// CollectSteelColumns.
template <class Memb, auto Field, class Sect, class Doc, class Selected, class Rows>
int BuildBucklingFactorList(Doc& doc, bool all, Selected selected, const wchar_t* header, int passes, Rows rows,
                            CString& list, std::vector<std::array<int32_t, 3>>& factors)
{
    list = header;
    factors.clear();
    std::vector<int> columns, chosen;
    const int found = CollectSteelColumns<Memb, Sect>(doc, all, selected, columns, chosen);
    if (found <= 0)
        return found;
    std::map<int, std::array<int32_t, 3>> result;
    for (int pass = 0; pass < passes; ++pass) {
        for (const SwayColumnFactor& row : rows(pass, columns, chosen)) {
            auto [at, added] = result.try_emplace(row.member);
            if (added) {
                const auto& field = doc.template PeekRecord<Memb>(row.member)->*Field;
                at->second = {row.member, field[0], field[1]};
            }
            at->second[1 + pass] = row.factor;
            list += row.line;
        }
    }
    for (const auto& [m, f] : result)
        factors.push_back(f);
    return 1;
}

// Where the "-lk" list is shown: the text viewer's size and help context.
struct BucklingListViewer {
    int width = 1000, height = 600;
    unsigned help = 0x10000 + 32854;
};

// The automatic buckling command: the scope asked (the selected steel
// columns or all; Cancel ends it), the factors computed by compute(all,
// list, factors) (the member index and its two factors; nothing after a
// result of 0 or less) and stored where they differ, one undo level that
// keeps the results and refreshes the design views, opened at the first
// change; the member design table shown and the list in the text viewer
// under the output file stem and "-lk".
template <class Memb, auto Field, class Doc, class Compute>
void RunBucklingFactors(Doc& doc, const BasicDesignDataDialogs<Doc>& dialogs, const BucklingListViewer& viewer,
                        Compute compute)
{
    const int scope = dialogs.askBucklingScope ? dialogs.askBucklingScope() : -1;
    if (scope < 0)
        return;
    CString list;
    std::vector<std::array<int32_t, 3>> factors;
    if (compute(scope == 1, list, factors) <= 0)
        return;
    editkit::LazyEdit<Doc> edit(doc, EditResults::Kept);
    for (const auto& [m, f0, f1] : factors) {
        Memb& memb = *doc.template PeekRecord<Memb>(m);
        auto& field = memb.*Field;
        if (field[0] == f0 && field[1] == f1)
            continue;
        editkit::RecordFields<Field>(*edit, kUndoMembBucklingFactors, memb, m);
        field[0] = f0;
        field[1] = f1;
    }
    if (edit.IsOpen()) {
        edit->Refresh(kRefreshDesignViews);
        edit->Commit();
    }
    editkit::ShowTable(doc, Doc::kGridMemberDesign);
    doc.NotifyAll(&DocumentObserver::OnShowTextViewer, list, doc.GetOutputFileStem() + L"-lk", viewer.width,
                  viewer.height, viewer.help);
}

} // namespace designcmd
