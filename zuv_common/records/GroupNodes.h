// The node list of a node group as both programs keep and store it: node
// indexes in the order given, each once.
#pragma once

#include "framework/base/Archive.h"
#include "framework/base/Collections.h"
#include "framework/base/String.h"

#include <cstdint>

// The stored list: an int32 count, then each node index as int32. Reading
// appends to the list; a negative count or one the bytes left cannot hold
// ends the load with the archive exception before anything is read.
void ReadGroupNodes(CArchive& ar, CUIntArray& nodes);
void WriteGroupNodes(CArchive& ar, const CUIntArray& nodes);

// A group of the plane program as it is stored: the name, three int32 0 or
// 1 for the tied degrees of freedom (bits 0 dX, 1 dZ, 2 rotation of
// flags), then the node list.
void ReadPlaneGroup(CArchive& ar, CString& name, int32_t& flags, CUIntArray& nodes);
void WritePlaneGroup(CArchive& ar, const CString& name, int32_t flags, const CUIntArray& nodes);

// Appends the node unless it is listed.
void AddGroupNode(CUIntArray& nodes, int node);
// The node count when every index is a node of the model (below nodeCount),
// else 0.
int CheckGroupNodes(const CUIntArray& nodes, int nodeCount);
// Ascending; false for an empty list.
bool SortGroupNodes(CUIntArray& nodes);
// A negative node empties the list; else removes the first occurrence when
// every index is valid. False when absent or the list is invalid.
bool RemoveGroupNode(CUIntArray& nodes, int nodeCount, int node);
// The nodes on one line of a group's HTML report row for a model of
// nodeCount nodes: 22 up to 99 nodes, 17 up to 999, 12 up to 9999, else 10.
int GroupNodesPerHtmlLine(int nodeCount);
// Appends the nodes of a group's HTML report row, numbered from 1: the first
// with firstFormat, then ", %u" for each further node when every index is a
// node of the model, "<br>" after every GroupNodesPerHtmlLine-th but the
// last. Nothing for an empty list. Returns the number of breaks.
int AppendGroupNodesHtml(CString& s, const CUIntArray& nodes, int nodeCount, const wchar_t* firstFormat);

// A node taken out of a group's list (or put back), with its place in the
// list, so that undo puts it back where it was: the first node of a group
// may be its reference.
struct GroupNodeStep {
    int32_t node = 0;
    int32_t position = -1; // -1: at the end
};
// Takes the step's node out of the list (remove), keeping its place in the
// step, or puts it back at its place (at the end without one). A node that
// is already out, or already in, changes nothing.
void ApplyGroupNodeStep(CUIntArray& nodes, GroupNodeStep& step, bool remove);
