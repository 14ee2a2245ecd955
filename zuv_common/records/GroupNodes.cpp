#include "zuv_common/records/GroupNodes.h"

#include <algorithm>
#include <cstdint>

void ReadGroupNodes(CArchive& ar, CUIntArray& nodes)
{
    int32_t count = 0;
    ar >> count;
    // The count must fit the bytes left in the file before anything is read.
    if (count < 0)
        ar.ThrowException(CArchiveException::badIndex, L"negative node count of a node group");
    ar.CheckAvailable(static_cast<uint64_t>(count), 4);
    for (int32_t i = 0; i < count; ++i) {
        int32_t node = 0;
        ar >> node;
        nodes.Add(static_cast<unsigned>(node));
    }
}

void WriteGroupNodes(CArchive& ar, const CUIntArray& nodes)
{
    ar << static_cast<int32_t>(nodes.GetSize());
    for (unsigned n : nodes)
        ar << static_cast<int32_t>(n);
}

void AddGroupNode(CUIntArray& nodes, int node)
{
    const unsigned n = static_cast<unsigned>(node);
    if (std::find(nodes.begin(), nodes.end(), n) == nodes.end())
        nodes.Add(n);
}

int CheckGroupNodes(const CUIntArray& nodes, int nodeCount)
{
    const unsigned count = static_cast<unsigned>(std::max(nodeCount, 0));
    for (unsigned n : nodes)
        if (n >= count)
            return 0;
    return nodes.GetSize();
}

bool SortGroupNodes(CUIntArray& nodes)
{
    if (nodes.IsEmpty())
        return false;
    std::stable_sort(nodes.begin(), nodes.end());
    return true;
}

bool RemoveGroupNode(CUIntArray& nodes, int nodeCount, int node)
{
    if (node < 0) {
        nodes.RemoveAll();
        return true;
    }
    if (CheckGroupNodes(nodes, nodeCount) == 0)
        return false;
    const auto it = std::find(nodes.begin(), nodes.end(), static_cast<unsigned>(node));
    if (it == nodes.end())
        return false;
    nodes.RemoveAt(static_cast<int>(it - nodes.begin()));
    return true;
}

int GroupNodesPerHtmlLine(int nodeCount)
{
    return nodeCount <= 99 ? 22 : nodeCount <= 999 ? 17 : nodeCount <= 9999 ? 12 : 10;
}

void ReadPlaneGroup(CArchive& ar, CString& name, int32_t& flags, CUIntArray& nodes)
{
    int32_t tie[3];
    ar >> name >> tie[0] >> tie[1] >> tie[2];
    ReadGroupNodes(ar, nodes);
    flags = 0;
    for (int k = 0; k < 3; ++k)
        if (tie[k] != 0)
            flags |= 1 << k;
}

void WritePlaneGroup(CArchive& ar, const CString& name, int32_t flags, const CUIntArray& nodes)
{
    ar << name;
    for (int k = 0; k < 3; ++k)
        ar << static_cast<int32_t>((flags >> k) & 1);
    WriteGroupNodes(ar, nodes);
}

int AppendGroupNodesHtml(CString& s, const CUIntArray& nodes, int nodeCount, const wchar_t* firstFormat)
{
    const int count = nodes.GetSize();
    if (count == 0)
        return 0;
    s.AppendFormat(firstFormat, nodes[0] + 1);
    if (CheckGroupNodes(nodes, nodeCount) == 0)
        return 0;
    const int perLine = GroupNodesPerHtmlLine(nodeCount);
    int breaks = 0;
    for (int i = 1; i < count; ++i) {
        if (i % perLine == 0) {
            s += L"<br>";
            ++breaks;
        }
        s.AppendFormat(L", %u", nodes[i] + 1);
    }
    return breaks;
}

void ApplyGroupNodeStep(CUIntArray& nodes, GroupNodeStep& step, bool remove)
{
    const unsigned n = static_cast<unsigned>(step.node);
    const auto it = std::find(nodes.begin(), nodes.end(), n);
    if (remove && it != nodes.end()) {
        step.position = static_cast<int32_t>(it - nodes.begin());
        nodes.RemoveAt(step.position);
    } else if (!remove && it == nodes.end()) {
        if (step.position >= 0 && step.position < nodes.GetSize())
            nodes.InsertAt(step.position, n);
        else
            nodes.Add(n);
    }
}
