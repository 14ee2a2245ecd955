// The work of the element add commands that both programs share: a
// template record filled in its dialog, then copied into the model, in the
// edit that opens its undo level at the first change (editkit::LazyEdit).
// Each function leaves the commit to the program's command, which raises the
// count of basic load cases and shows the table its own way; a function
// that answers false has changed nothing.
//
// The document Doc has its counted tables (GetRecordCount, PeekRecord), the
// member-load placing ResolveLoadPaths(load) and what FindSelectedChain
// needs; the program declares beside it EditRecordValues(doc, record,
// editAfterOK), the record dialog of its command dialogs, found through the
// document's namespace.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/String.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/document/SelectedChain.h"
#include "zuv_common/records/Mate.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace addcmd {

template <class Doc>
using LazyEdit = editkit::LazyEdit<Doc>;

// Whether every value of a record's array of values is exactly 0.
template <class Values>
bool AllZero(const Values& values)
{
    return std::all_of(std::begin(values), std::end(values), [](double v) { return v == 0.0; });
}

// After the question (only when the index lies beyond the materials), the
// material template edited in its dialog and added until the table holds
// the index: identical copies when it lies further out.
template <class Doc>
void AddMaterialsUpTo(Doc& doc, LazyEdit<Doc>& edit, int index, unsigned question, CMate& tmpl)
{
    if (index < doc.template GetRecordCount<CMate>() || AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!EditRecordValues(doc, tmpl, editkit::EditOpener(edit)))
        return;
    while (doc.template GetRecordCount<CMate>() <= index)
        edit->template Add<CMate>(tmpl);
}

// The section command: the template named "C<n>" for the next section and
// edited, added, then the materials up to its material index when the user
// wants them (the material template named "SS400").
template <class Sect, class Doc>
bool AddSection(Doc& doc, LazyEdit<Doc>& edit, Sect& sect, CMate& mate, unsigned question)
{
    sect.SetName(CString::Formatted(L"C%i", doc.template GetRecordCount<Sect>() + 1));
    mate.SetName(L"SS400");
    if (!EditRecordValues(doc, sect, editkit::EditOpener(edit)))
        return false;
    edit->template Add<Sect>(sect);
    AddMaterialsUpTo(doc, edit, sect.m_nMaterial, question, mate);
    return true;
}

// The template edited and added once.
template <class T, class Doc>
bool AddOneRecord(Doc& doc, LazyEdit<Doc>& edit, T& tmpl)
{
    if (!EditRecordValues(doc, tmpl, editkit::EditOpener(edit)))
        return false;
    edit->template Add<T>(tmpl);
    return true;
}

// The template edited; when allZero(tmpl) holds, the question zeroQuestion
// may stop the command (0: no question); then a copy for every target,
// setTarget(tmpl, target) putting the target in first. True when copies
// were added.
template <class T, class Doc, class AllZeroTest, class SetTarget>
bool AddForTargets(Doc& doc, LazyEdit<Doc>& edit, T& tmpl, AllZeroTest allZero, unsigned zeroQuestion,
                   const std::vector<int>& targets, SetTarget setTarget)
{
    if (!EditRecordValues(doc, tmpl, editkit::EditOpener(edit)))
        return false;
    if (zeroQuestion != 0 && allZero(tmpl) && AfxMessageBox(zeroQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    for (int target : targets) {
        setTarget(tmpl, target);
        edit->template Add<T>(tmpl);
    }
    return edit.IsOpen();
}

// The member-load command: when the selected members form a chain between
// two nodes that may end one (FindSelectedChain with endsOf and
// isChainEnd), the question whether each member gets its own load; then the
// template's dialog and one load along the chain (No) or one on each
// selected member, each placed on its member or chain. True when loads were
// added.
template <class Load, class Doc, class EndsOf, class IsChainEnd>
bool AddMemberLoads(Doc& doc, LazyEdit<Doc>& edit, Load& tmpl, const std::vector<int>& members, EndsOf endsOf,
                    IsChainEnd isChainEnd, unsigned eachMemberQuestion)
{
    std::optional<std::pair<int, int>> chain = FindSelectedChain(doc, members, endsOf, isChainEnd);
    if (chain && AfxMessageBox(eachMemberQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES)
        chain.reset();
    if (!EditRecordValues(doc, tmpl, editkit::EditOpener(edit)))
        return false;
    if (chain) {
        tmpl.m_nNodeI = chain->first;
        tmpl.m_nNodeJ = chain->second;
        tmpl.m_nMember = -1;
        doc.ResolveLoadPaths(edit->template Add<Load>(tmpl));
    } else {
        for (int m : members) {
            const std::pair<int, int> ends = endsOf(m);
            tmpl.m_nMember = m;
            tmpl.m_nNodeI = ends.first;
            tmpl.m_nNodeJ = ends.second;
            doc.ResolveLoadPaths(edit->template Add<Load>(tmpl));
        }
    }
    return edit.IsOpen();
}

// The messages of the wall command.
struct WallAddMessages {
    unsigned fiveNodes;    // a fifth node is selected
    unsigned fourNodes;    // fewer than four are
    unsigned shapeUnknown; // the corners make no face
    unsigned addMaterial;  // the wall's material is missing: add one?
};

// The wall command on the selected nodes: exactly four (else a message),
// the corners of the template (made by makeTemplate(corners) on the first
// use), its dialog, the corners put in order around the face (else a
// message), the wall added with its weight loads, and the materials up to
// its material index when the user wants them (the material template
// mate). True when the wall was added.
template <class Wall, class Doc, class MakeTemplate>
bool AddWallOnNodes(Doc& doc, LazyEdit<Doc>& edit, std::optional<Wall>& tmpl, const std::vector<int>& nodes,
                    MakeTemplate makeTemplate, CMate mate, const WallAddMessages& messages)
{
    if (nodes.size() > 4) {
        AfxMessageBox(messages.fiveNodes, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (nodes.size() < 4) {
        AfxMessageBox(messages.fourNodes, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const int corners[4] = {nodes[0], nodes[1], nodes[2], nodes[3]};
    if (!tmpl)
        tmpl.emplace(makeTemplate(corners));
    std::copy(std::begin(corners), std::end(corners), tmpl->m_nCorner);
    if (!EditRecordValues(doc, *tmpl, editkit::EditOpener(edit)))
        return false;
    if (!tmpl->SortCorners(doc)) {
        AfxMessageBox(messages.shapeUnknown, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const int material = tmpl->m_nMaterial;
    edit->template Add<Wall>(*tmpl)->UpdateWeightLoads(doc);
    AddMaterialsUpTo(doc, edit, material, messages.addMaterial, mate);
    return true;
}

// The section picker of either program: the list of the section names
// (choose(names) gives the position or -1); without a section, the
// question whether to make one: the section command, then the member table
// shown (showMembers), and the first section when one was made.
template <class Sect, class Doc, class Choose, class AddSection, class ShowMembers>
int ChooseSectOrMakeOne(Doc& doc, unsigned makeQuestion, Choose choose, AddSection addSection, ShowMembers showMembers)
{
    const std::vector<CString> names = editkit::NamesOf<Sect>(doc);
    if (names.empty()) {
        if (AfxMessageBox(makeQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return -1;
        addSection();
        showMembers();
        return doc.template GetRecordCount<Sect>() > 0 ? 0 : -1;
    }
    const int chosen = choose(names);
    return chosen >= 0 && chosen < static_cast<int>(names.size()) ? chosen : -1;
}

} // namespace addcmd
