// The commands of both documents that change the numbers of the nodes
// without moving them: the bandwidth renumbering and the exchange of two
// nodes' numbers. Each document gives its numbering (RenumberNodes), its
// engine (ApplyNodePermutation, which rewrites every reference), its node
// records (whose IsSelected says what the user picked), its node table
// (kGridNodes, m_GridKind) and the tree (SelectTableItem); the course of the
// commands, each one edit that discards the results, is here.
#pragma once

#include "framework/base/Services.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/Permutation.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/messages/SharedMessageIds.h"

#include <vector>

// After an edit: the table of the grid kind becomes the current table, the
// tree selects its item and the edit refreshes the grids.
template <class Doc>
void ShowGridTable(Doc& doc, BasicDocumentEdit<Doc>& edit, int kind)
{
    doc.m_GridKind = kind;
    doc.SelectTableItem(kind);
    edit.Refresh(kRefreshGrids);
}

// The index of the first selected node in node order, -1 when none is.
template <class Node, class Doc>
int FirstSelectedNode(Doc& doc)
{
    const int count = doc.template GetRecordCount<Node>();
    for (int i = 0; i < count; ++i)
        if (const Node* n = doc.template PeekRecord<Node>(i); n && n->IsSelected())
            return i;
    return -1;
}

// After the nodes moved to new numbers (not while undo or redo applies a
// move): the member loads whose node j now comes before node i are recorded
// as they are, then the member graph is built for the new numbers and every
// load is placed, which mirrors those over the span they cover (the
// document's BuildMemberLengthGraph). Undo gives the recorded loads back
// instead of mirroring them again, over a span of another graph or with a
// last digit of drift.
template <class MLoad, class Doc>
void PlaceLoadsInNewNodeOrder(Doc& doc)
{
    doc.template ForEachRecord<MLoad>([&doc](const MLoad& load, int i) {
        if (load.m_nNodeJ < load.m_nNodeI)
            doc.template RecordChange<MLoad>(i);
    });
    doc.BuildMemberLengthGraph();
}

// Moves the nodes by the permutation with every reference to them, as one
// edit that discards the results and records the undo step (code, value,
// index); the node table is shown.
template <class Doc, class Value>
void ReorderNodes(Doc& doc, const Permutation& perm, int code, const Value& value, int index)
{
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    edit.Record(code, value, index);
    doc.ApplyNodePermutation(perm);
    ShowGridTable(doc, edit, Doc::kGridNodes);
    edit.Refresh(kRefreshMemberGraph | kRefreshAllViews);
    edit.Commit();
}

// The bandwidth numbering from the start node (-1: chosen by the numbering)
// made the order of the nodes, recorded as the permutation; the node table
// is shown. False, and nothing changed, when no numbering is found.
template <class Doc>
bool RenumberNodesFrom(Doc& doc, int start)
{
    std::vector<int> perm;
    if (!doc.RenumberNodes(perm, start) || !IsPermutation(perm))
        return false;
    ReorderNodes(doc, perm, kUndoSortNodes, perm, static_cast<int>(perm.size()));
    return true;
}

// The renumbering command: from the first selected node, else from the one
// the numbering chooses; "リナンバリングできませんでした。" and no change when no
// numbering is found.
template <class Node, class Doc>
bool RenumberNodesCommand(Doc& doc)
{
    if (RenumberNodesFrom(doc, FirstSelectedNode<Node>(doc)))
        return true;
    AfxMessageBox(strid::kMsgRenumberFailed, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// Exchanges the positions of nodes a and b with every reference to them,
// recorded as the exchange (index b, value a); the node table is shown.
// False, and nothing changed, when either is no node.
template <class Node, class Doc>
bool SwapNodeNumbers(Doc& doc, int a, int b)
{
    const Permutation perm = SwapPermutation(doc.template GetRecordCount<Node>(), a, b);
    if (perm.empty())
        return false;
    ReorderNodes(doc, perm, kUndoNodeSwap, a, b);
    return true;
}

// The node swap command: the first two selected nodes in node order
// exchange their numbers. A third selected node asks whether to go on with
// the first two; fewer than two are refused with a message. False when
// nothing changed.
template <class Node, class Doc>
bool SwapNodeNumbersCommand(Doc& doc)
{
    int picked[2] = {-1, -1};
    int found = 0;
    const int count = doc.template GetRecordCount<Node>();
    for (int i = 0; i < count; ++i) {
        const Node* n = doc.template PeekRecord<Node>(i);
        if (!n || !n->IsSelected())
            continue;
        if (found == 2) {
            if (AfxMessageBox(strid::kMsgManyNodesSelected, MB_YESNO | MB_ICONQUESTION) != IDYES)
                return false;
            break;
        }
        picked[found++] = i;
    }
    if (found < 2) {
        AfxMessageBox(strid::kMsgOneNodeSelected, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return SwapNodeNumbers<Node>(doc, picked[0], picked[1]);
}
