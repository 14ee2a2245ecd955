// The merges of both documents: two members that meet at a selected node
// become one through it, and selected nodes become one node. The member's
// end fields are template parameters (NodeI, NodeJ: member pointers to its
// two node indexes); turn(edit, member) puts a member's ends in the
// program's order together with what depends on its direction. Every
// change goes through the edit; the nodes and members deleted take along
// what cannot exist without them (the documents' delete operations).
#pragma once

#include "framework/base/Services.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/messages/SharedMessageIds.h"

#include <optional>
#include <vector>

namespace mergetools {

// The two members that meet at a node when exactly two do: the first in
// member order stays and takes the far end of the second, which goes.
struct MemberJoin {
    int kept = -1;
    int removed = -1;
    int farNode = -1; // the end of the removed member away from the node
};

// The join at the node; nullopt when no, one, or three and more members
// meet there, or when both join the same two nodes (the merged member would
// run from a node to itself).
template <auto NodeI, auto NodeJ, class Memb, class Doc>
std::optional<MemberJoin> FindMemberJoin(Doc& doc, int node)
{
    int touching[2] = {-1, -1};
    int count = 0;
    const int members = doc.template GetRecordCount<Memb>();
    for (int m = 0; m < members && count < 3; ++m) {
        const Memb* memb = doc.template PeekRecord<Memb>(m);
        if (memb && (memb->*NodeI == node || memb->*NodeJ == node)) {
            if (count < 2)
                touching[count] = m;
            ++count;
        }
    }
    if (count != 2)
        return std::nullopt;
    const Memb& first = *doc.template PeekRecord<Memb>(touching[0]);
    const Memb& second = *doc.template PeekRecord<Memb>(touching[1]);
    const int nearNode = first.*NodeJ == node ? first.*NodeI : first.*NodeJ;
    const int farNode = second.*NodeI == node ? second.*NodeJ : second.*NodeI;
    if (nearNode == farNode)
        return std::nullopt;
    return MemberJoin{touching[0], touching[1], farNode};
}

// The member merge of both documents: through every selected node, in node
// order, at a node with a join the kept member's two nodes are recorded,
// its end at the node moves to the far node, turn puts it in order and the
// other member is deleted; any other selected node is deselected and passed
// over. Then the selected nodes (those of the joins) are deleted from the
// last to the first, in one undo level that discards the results, opened at
// the first join; finish(edit) commits it. Without a join the views are
// updated. A node passed over is told by the message afterwards.
template <auto NodeI, auto NodeJ, class Memb, class Node, class Doc, class Turn, class Finish>
void MergeMembersAtSelectedNodes(Doc& doc, unsigned passedOverMessage, Turn turn, Finish finish)
{
    std::optional<BasicDocumentEdit<Doc>> edit;
    bool passedOver = false;
    for (int n = 0; n < doc.template GetRecordCount<Node>(); ++n) {
        Node* node = doc.template PeekRecord<Node>(n);
        if (!node || !node->IsSelected())
            continue;
        const std::optional<MemberJoin> join = FindMemberJoin<NodeI, NodeJ, Memb>(doc, n);
        if (!join) {
            passedOver = true;
            node->m_bSelected = false;
            continue;
        }
        if (!edit)
            edit.emplace(doc, EditResults::Discarded);
        Memb& kept = *doc.template PeekRecord<Memb>(join->kept);
        editkit::RecordFields<NodeI, NodeJ>(*edit, kUndoMembNodes, kept, join->kept);
        (kept.*NodeJ == n ? kept.*NodeJ : kept.*NodeI) = join->farNode;
        turn(*edit, join->kept);
        edit->template Remove<Memb>(join->removed);
    }
    if (edit)
        for (int n = doc.template GetRecordCount<Node>() - 1; n >= 0; --n)
            if (const Node* node = doc.template PeekRecord<Node>(n); node && node->IsSelected())
                edit->template Remove<Node>(n);
    doc.UpdateSelectionFlags();
    if (edit)
        finish(*edit);
    else
        doc.UpdateAllViews();
    if (passedOver)
        AfxMessageBox(passedOverMessage, MB_OK | MB_ICONEXCLAMATION);
}

// Merges the nodes into the kept one (the first of them): the members are
// walked from the last to the first; one with both ends on merged nodes is
// deleted, one with an end on a merged node other than the kept one has its
// nodes recorded and that end moved to the kept node, and every member
// walked is put in order by turn. The kept node is deselected and the other
// merged nodes are deleted from the last to the first.
template <auto NodeI, auto NodeJ, class Memb, class Node, class Doc, class Turn>
void MergeNodesInto(Doc& doc, BasicDocumentEdit<Doc>& edit, const std::vector<int>& merged, int kept, Turn turn)
{
    std::vector<bool> isMerged(static_cast<size_t>(doc.template GetRecordCount<Node>()), false);
    for (int n : merged)
        if (n >= 0 && n < static_cast<int>(isMerged.size()))
            isMerged[static_cast<size_t>(n)] = true;
    const auto onMerged = [&isMerged](int n) {
        return n >= 0 && n < static_cast<int>(isMerged.size()) && isMerged[static_cast<size_t>(n)];
    };
    for (int m = doc.template GetRecordCount<Memb>() - 1; m >= 0; --m) {
        Memb* memb = doc.template PeekRecord<Memb>(m);
        if (!memb)
            continue;
        const bool atI = onMerged(memb->*NodeI), atJ = onMerged(memb->*NodeJ);
        if (atI && atJ) {
            edit.template Remove<Memb>(m);
            continue;
        }
        if (atI || atJ) {
            auto& end = atJ ? memb->*NodeJ : memb->*NodeI;
            if (end != kept) {
                editkit::RecordFields<NodeI, NodeJ>(edit, kUndoMembNodes, *memb, m);
                end = kept;
            }
        }
        turn(edit, m);
    }
    if (Node* node = doc.template PeekRecord<Node>(kept))
        node->m_bSelected = false;
    for (auto n = merged.rbegin(); n != merged.rend(); ++n)
        if (*n != kept)
            edit.template Remove<Node>(*n);
}

// The node merge of both documents on the selected nodes (in node order):
// exactly one is refused with its message and none does nothing. The first
// is edited in its dialog (editNode(node, editAfterOK): false for Cancel,
// which changes nothing), takes the values confirmed and the other nodes'
// members (MergeNodesInto) in one undo level that discards the results;
// finish(edit) commits it.
template <auto NodeI, auto NodeJ, class Memb, class Node, class Doc, class EditNode, class Turn, class Finish>
void MergeSelectedNodes(Doc& doc, const std::vector<int>& selected, EditNode editNode, Turn turn, Finish finish)
{
    if (selected.size() == 1) {
        AfxMessageBox(strid::kMsgOneNodeSelected, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (selected.empty())
        return;
    const int kept = selected[0];
    Node edited(*doc.template PeekRecord<Node>(kept));
    std::optional<BasicDocumentEdit<Doc>> opened;
    const auto editAfterOK = [&]() -> BasicDocumentEdit<Doc>& {
        if (!opened)
            opened.emplace(doc, EditResults::Discarded);
        return *opened;
    };
    if (!editNode(edited, editAfterOK))
        return;
    BasicDocumentEdit<Doc>& edit = editAfterOK();
    Node& node = *edit.template Modify<Node>(kept);
    node = edited;
    node.UpdateScreenPos(doc);
    MergeNodesInto<NodeI, NodeJ, Memb, Node>(doc, edit, selected, kept, turn);
    doc.UpdateSelectionFlags();
    finish(edit);
}

} // namespace mergetools
