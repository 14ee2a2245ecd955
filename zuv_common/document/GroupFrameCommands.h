// The small model commands both documents run alike: the data title, the
// commands on the groups of nodes that move alike (add, change the node
// list, delete) and the frame numbers of the nodes (typed for the selected
// nodes, or numbered from the coordinates). Each program gives its fields,
// messages and finishing step.
#pragma once

#include "framework/base/Services.h"
#include "framework/base/String.h"
#include "framework/base/Types.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/document/RecordDialogs.h"
#include "zuv_common/messages/DataTitleQuestion.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/messages/ValueQuestion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace groupframe {

// ---- data title ----

// The data title in its dialog: the header's four texts, the document's
// structure kind (kept within 0 to 4) and whether the dialog opens at start.
// On OK the values are stored as a settings change: the title is no model
// change, so it makes no undo step; the document is marked modified and
// every view follows (the printouts carry the title, so a preview that runs
// shows the new one). False on Cancel or without a dialog.
template <class Doc>
bool EditDataTitle(Doc& doc, const std::function<bool(DataTitleInput&)>& ask, CString& project, CString& frame,
                   CString& date, CString& person)
{
    DataTitleInput input;
    input.project = project;
    input.frame = frame;
    input.date = date;
    input.person = person;
    input.kind = doc.m_byStructKind;
    input.showAtStart = doc.m_bSetTitle != FALSE;
    if (!ask || !ask(input))
        return false;
    BasicSettingsEdit<Doc> edit(doc);
    project = input.project;
    frame = input.frame;
    date = input.date;
    person = input.person;
    doc.m_byStructKind = static_cast<BYTE>(std::clamp(input.kind, 0, 4));
    doc.m_bSetTitle = input.showAtStart ? TRUE : FALSE;
    edit.Commit();
    return true;
}

// ---- frame names ----

// What a change of the frame names or of the nodes' frame numbers brings up
// to date: the frame combo box and the design-check window, whose columns
// name members and check groups by the frames of their ends (a group's
// record takes them when the window's lists are built).
inline constexpr unsigned kFrameRefresh = kRefreshFrameCombo | kRefreshDesignViews;
// The same for a change of the nodes' Z frame numbers, which are their
// storeys: the storey share factors of the results kept follow.
inline constexpr unsigned kStoreyFrameRefresh = kFrameRefresh | kRefreshStoreys;

// The frame names were changed (in the program's dialog): a settings change
// outside the undo history. Every view follows with kFrameRefresh.
template <class Doc>
void CommitFrameNames(Doc& doc)
{
    BasicSettingsEdit<Doc> edit(doc);
    edit.Refresh(kFrameRefresh);
    edit.Commit();
}

// ---- groups of nodes ----

// Adds a group on the selected nodes: exactly one selected node is refused
// (3094). The template the program keeps for its run (made on the first
// use) is named "Group:<count + 1>" and takes the selected nodes, each
// once; prepare(template) sets what the program takes from them; then its
// dialog (editValues(template, edit): false on Cancel) fills it. A group
// whose flags hold none of directionBits is refused with noDirection. The
// group is then added in one undo level that discards the results and
// commit(edit) finishes it. The directions and other values stay in the
// template for the next group. True when a group was added.
template <class Group, class Doc, class Prepare, class EditValues, class Commit>
bool AddGroupOnNodes(Doc& doc, std::optional<Group>& tmpl, const std::vector<int>& nodes, int directionBits,
                     unsigned noDirection, Prepare prepare, EditValues editValues, Commit commit)
{
    if (nodes.size() == 1) {
        AfxMessageBox(strid::kMsgOneNodeSelected, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!tmpl)
        tmpl.emplace();
    tmpl->SetName(CString::Formatted(L"Group:%i", doc.template GetRecordCount<Group>() + 1));
    tmpl->m_Nodes.RemoveAll();
    for (int n : nodes)
        tmpl->AddNode(n);
    prepare(*tmpl);
    editkit::LazyEdit<Doc> edit(doc, EditResults::Discarded);
    if (!editValues(*tmpl, edit))
        return false;
    if ((tmpl->m_nFlags & directionBits) == 0) {
        AfxMessageBox(noDirection, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    edit->template Add<Group>(*tmpl);
    commit(*edit);
    return true;
}

// The chosen group (-1: nothing chosen, message 3000) edited in the dialog
// of its row of the group table (gridKind), which makes its own undo level
// and shows the table; the graphic views are redrawn after OK. True on OK.
template <class Doc>
bool EditChosenGroup(Doc& doc, int group, int gridKind)
{
    if (group < 0) {
        editkit::NothingChanged();
        return false;
    }
    const BasicRecordDialogs<Doc>& dialogs = GetRecordDialogs<Doc>();
    if (!dialogs.editRow || dialogs.editRow(doc, gridKind, group) <= 0)
        return false;
    doc.RedrawViews();
    return true;
}

// The chosen group (-1: nothing chosen, message 3000) deleted with what
// stands on it, in one undo level that discards the results; commit(edit)
// finishes it. True when it was deleted.
template <class Group, class Doc, class Commit>
bool DeleteChosenGroup(Doc& doc, int group, Commit commit)
{
    if (group < 0) {
        editkit::NothingChanged();
        return false;
    }
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    if (!edit.template Remove<Group>(group))
        return false;
    commit(edit);
    return true;
}

// ---- frame numbers ----

// A frame number as typed: the axis (the position of its letter among the
// program's axis letters) and the number.
struct FrameNumberEntry {
    int axis = 0;
    int number = 0;
};
// Reads "X1", "z12" ...: upper-cased, the first character one of the
// letters, the rest read as a decimal number (its leading digits; 0 without
// any). nullopt for any other first character and for a number a frame
// number cannot hold (outside 0 to 255), which the command refuses like a
// wrong letter instead of storing it cut to a byte.
std::optional<FrameNumberEntry> ReadFrameNumberEntry(CString typed, const wchar_t* letters);

// The frame number typed in the one-value input given to every selected
// node: refused with the message refusal (nothing changed, no undo level)
// when ReadFrameNumberEntry refuses it; else set(edit, node, axis, number)
// records and sets it for each node, in one undo level that keeps the
// results, and commit(edit) finishes it. The last of the letters is the
// vertical axis, whose frames are the storeys (kRefreshStoreys). True when
// nodes were given it.
template <class Doc, class SetFrame, class Commit>
bool SetFrameNumberOfNodes(Doc& doc, const ValueQuestion& ask, const ValueRequest& request, const wchar_t* letters,
                           const std::vector<int>& nodes, unsigned refusal, SetFrame set, Commit commit)
{
    CString typed;
    if (!editkit::AskText(ask, request, typed))
        return false;
    const std::optional<FrameNumberEntry> entry = ReadFrameNumberEntry(typed, letters);
    if (!entry) {
        AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    editkit::LazyEdit<Doc> edit(doc, EditResults::Kept);
    for (int n : nodes)
        set(*edit, n, entry->axis, static_cast<uint8_t>(entry->number));
    if (!edit.IsOpen())
        return false;
    if (letters[entry->axis + 1] == L'\0')
        edit->Refresh(kRefreshStoreys);
    commit(*edit);
    return true;
}

// The frame numbers of the coordinates of one axis, in their order: the
// distinct values (compared exactly) get 1, 2, 3 ... from the lowest; the
// 255th and every higher one 255.
std::vector<uint8_t> AutoFrameNumbers(const std::vector<int32_t>& coordinates);

// Numbers the frames of every node from its coordinates on Axes axes
// (coordinate(node, axis)): set(node, index, frames) records the node and
// gives it its numbers, in node order.
template <class Node, int Axes, class Doc, class Coordinate, class Set>
void NumberFramesFromCoordinates(Doc& doc, Coordinate coordinate, Set set)
{
    std::array<std::vector<int32_t>, Axes> values;
    doc.template ForEachRecord<Node>([&](const Node& node, int) {
        for (int a = 0; a < Axes; ++a)
            values[a].push_back(coordinate(node, a));
    });
    std::array<std::vector<uint8_t>, Axes> frames;
    for (int a = 0; a < Axes; ++a)
        frames[a] = AutoFrameNumbers(values[a]);
    size_t k = 0;
    doc.template ForEachRecord<Node>([&](Node& node, int index) {
        std::array<uint8_t, Axes> numbers{};
        for (int a = 0; a < Axes; ++a)
            numbers[a] = frames[a][k];
        ++k;
        set(node, index, numbers);
    });
}

} // namespace groupframe
