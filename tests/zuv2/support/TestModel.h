// A plane model for record tests: nodes and members in vectors, the other
// tables given as counts, and the document's hooks counted.
#pragma once

#include "zuv2/model/Memb.h"
#include "zuv2/model/ModelContext.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Results.h"
#include "zuv2/model/ViewPos.h"
#include "zuv2/loads/LoadPaths.h"
#include "zuv2/loads/SectionLoadValues.h"

#include <algorithm>
#include <map>
#include <vector>

// A ModelContext whose tables sit in public fields that a test fills directly. Nodes and members
// are held in vectors. Other tables are held as CObject pointers in records, or only as counts.
// The document hooks do no work and only raise counters such as loadPathRenewals and
// pinnedMarkRenewals, so a test can check how often they were called.
class TestModel : public zuv2::ModelContext {
public:
    using Table = zuv2::ModelTable;

    int AddNode(int32_t x, int32_t z)
    {
        nodes.emplace_back(x, z);
        return static_cast<int>(nodes.size()) - 1;
    }

    // An empty node table gives null. An index out of range adds one to badIndexWarnings and falls
    // back to node 0: with three nodes, GetNode(5) returns node 0 and the warning count rises by
    // one.
    zuv2::CNode* GetNode(int index) override
    {
        if (nodes.empty())
            return nullptr;
        if (index < 0 || index >= static_cast<int>(nodes.size())) {
            ++badIndexWarnings;
            index = 0;
        }
        return &nodes[static_cast<size_t>(index)];
    }
    // Unlike GetNode, an index out of range gives null and counts no warning.
    zuv2::CMemb* GetMemb(int index) override
    {
        return index >= 0 && index < static_cast<int>(members.size()) ? &members[static_cast<size_t>(index)]
                                                                       : nullptr;
    }
    // Node and Memb answer from their vectors. Any other table looks in records, and an index
    // outside its vector gives null. So does a table with no entry in records, even when counts
    // holds a count for it.
    CObject* PeekRecordAt(Table table, int index) override
    {
        if (table == Table::Node)
            return index >= 0 && index < static_cast<int>(nodes.size()) ? &nodes[static_cast<size_t>(index)]
                                                                         : nullptr;
        if (table == Table::Memb)
            return GetMemb(index);
        auto it = records.find(table);
        if (it == records.end() || index < 0 || index >= static_cast<int>(it->second.size()))
            return nullptr;
        return it->second[static_cast<size_t>(index)];
    }
    // An entry in counts wins over records. A table present in both reports the number from
    // counts, so the count can be larger than what PeekRecordAt can reach.
    int GetRecordCountOf(Table table) const override
    {
        if (table == Table::Node)
            return static_cast<int>(nodes.size());
        if (table == Table::Memb)
            return static_cast<int>(members.size());
        auto c = counts.find(table);
        if (c != counts.end())
            return c->second;
        auto r = records.find(table);
        return r == records.end() ? 0 : static_cast<int>(r->second.size());
    }
    // Returns the position of the first equal name, so a repeated name resolves to its lowest
    // index. Returns -1 when the table has no names or none matches.
    int FindRecordByNameIn(Table table, const CString& name) override
    {
        auto it = names.find(table);
        if (it == names.end())
            return -1;
        for (size_t i = 0; i < it->second.size(); ++i)
            if (it->second[i] == name)
                return static_cast<int>(i);
        return -1;
    }
    // Only grows the count, to loadNo + 1. From 1, raising with 3 gives 4, and raising with 0
    // afterwards leaves 4.
    void RaiseBasicLoadCount(int loadNo) override { basicLoadCount = std::max(basicLoadCount, loadNo + 1); }
    int GetShearDeformationOption() const override { return shearOption; }
    CString GetOutputLoadName(int index) const override
    {
        return index >= 0 && index < static_cast<int>(outputLoadNames.size()) ? outputLoadNames[static_cast<size_t>(index)]
                                                                               : CString();
    }
    const zuv2::CViewPos& GetCurrentView() const override { return currentView; }
    LOGFONT GetDefaultLabelFont() const override { return labelFont; }
    // Scales each edge by an integer ratio. With a ratio of 2, (10, 20, 30, 40) becomes (20, 40,
    // 60, 80); a fractional ratio cannot be expressed.
    void ConvertFromRecordedResolution(CRect& rect) const override
    {
        const int k = resolutionRatio;
        rect = CRect(rect.left * k, rect.top * k, rect.right * k, rect.bottom * k);
    }
    // axis indexes gridPitch directly, so only 0 and 1 are in range.
    int GetGridPitch(int axis) const override { return gridPitch[axis]; }
    bool IsGridShown() const override { return gridShown; }
    zuv2::ScreenMapping GetScreenMapping() const override { return mapping; }
    const CRect& GetVisibleRect() const override { return visible; }
    // The font kind is cast to an index into the eleven entries of drawingFonts.
    LOGFONT GetDrawingFont(DrawingFont font) const override { return drawingFonts[static_cast<int>(font)]; }
    // Only rewrites mapping, so a test sees the placement through GetScreenMapping.
    void SetViewPlacement(int scale, CPoint origin) override
    {
        mapping.scale = scale;
        mapping.origin = origin;
    }
    void ResolveLoadPaths() override { ++loadPathRenewals; }
    void UpdatePinnedNodeMarks() override { ++pinnedMarkRenewals; }

    // ---- walls, output load cases and stored results ----
    // Paths from the pairs listed in paths (either direction) when any are
    // listed, else the member-length graph's.
    int GetNodePath(int first, int last, std::vector<int>& path) override
    {
        // When paths is empty, the member-length graph answers. Otherwise the first listed path
        // whose ends match wins, reversed when it is listed from last to first, and empty entries
        // are skipped. With {5, 2, 7} listed, GetNodePath(7, 5) gives {7, 2, 5} and returns 3.
        // With no match, the path is left cleared and 0 is returned.
        if (paths.empty())
            return graph.GetNodePath(*this, first, last, path);
        path.clear();
        for (const std::vector<int>& p : paths) {
            if (p.empty())
                continue;
            if (p.front() == first && p.back() == last)
                path = p;
            else if (p.front() == last && p.back() == first)
                path.assign(p.rbegin(), p.rend());
            if (!path.empty())
                break;
        }
        return static_cast<int>(path.size());
    }
    int GetSelfWeightLoad() const override { return selfWeightLoad; }
    bool HasResults() const override { return resultsPresent; }
    // Integer division of the displacement count by the node count: 6 entries over 3 nodes give 2
    // loads, and 7 entries also give 2. With no nodes the result is 0, without dividing.
    int GetStoredLoadCount() const override
    {
        return nodes.empty() ? 0 : static_cast<int>(disp.size() / nodes.size());
    }
    int GetStrsPerLoad() const override { return strsPerLoad; }
    // Every kind other than Disp and Strs is answered with the count of sprt.
    int GetResultCount(ResultKind kind) const override
    {
        switch (kind) {
        case ResultKind::Disp: return static_cast<int>(disp.size());
        case ResultKind::Strs: return static_cast<int>(strs.size());
        default: return static_cast<int>(sprt.size());
        }
    }
    // An index out of range and an empty slot both give null. Peek counts no warning;
    // WarnBadResultIndex keeps its own count per kind.
    zuv2::CDisp* PeekDisp(int i) override { return Peek(disp, i); }
    zuv2::CStrs* PeekStrs(int i) override { return Peek(strs, i); }
    zuv2::CSprt* PeekSprt(int i) override { return Peek(sprt, i); }
    void WarnBadResultIndex(ResultKind kind) override { ++badResultWarnings[static_cast<int>(kind)]; }
    // Every member in range gets the same stiffness. The result is false when the member is out of
    // range or when sectionStiffness was never set.
    bool GetMembSectionStiffness(int member, zuv2::SectionStiffness& section) override
    {
        if (member < 0 || member >= static_cast<int>(members.size()) || !sectionStiffness)
            return false;
        section = *sectionStiffness;
        return true;
    }

    std::vector<std::vector<int>> paths;
    int selfWeightLoad = 0;
    bool resultsPresent = false;
    int strsPerLoad = 0;
    std::vector<zuv2::CDisp*> disp; // null entries: empty slots
    std::vector<zuv2::CStrs*> strs;
    std::vector<zuv2::CSprt*> sprt;
    // Indexed by the ResultKind value cast to int, in the same order as the three result vectors.
    int badResultWarnings[3] = {0, 0, 0};
    const zuv2::SectionStiffness* sectionStiffness = nullptr; // of every member
    // ---- loads: the member-length graph and the section values ----
    int FindMembIndex(int a, int b) override
    {
        // The first member that joins a and b in either order; -1 when no member joins them.
        for (size_t k = 0; k < members.size(); ++k) {
            const zuv2::CMemb& m = members[k];
            if ((m.nodeI == a && m.nodeJ == b) || (m.nodeI == b && m.nodeJ == a))
                return static_cast<int>(k);
        }
        return -1;
    }
    // A null load resolves every load path through the graph, a given load only its own. The
    // overload without arguments does no resolving and only counts renewals.
    bool ResolveLoadPaths(zuv2::CMLoad* load) override
    {
        return load ? zuv2::MemberLengthGraph::ResolveLoadPath(*this, *load)
                    : zuv2::MemberLengthGraph::ResolveAllLoadPaths(*this);
    }
    // sectionValues is indexed by section number; a section outside it gives false and leaves out
    // untouched.
    bool GetSectionLoadValues(int section, zuv2::SectionLoadValues& out) override
    {
        if (section < 0 || section >= static_cast<int>(sectionValues.size()))
            return false;
        out = sectionValues[static_cast<size_t>(section)];
        return true;
    }
    zuv2::MemberLengthGraph graph;
    std::vector<zuv2::SectionLoadValues> sectionValues;

    std::vector<zuv2::CNode> nodes;
    std::vector<zuv2::CMemb> members;
    // The pointers are only handed out and never deleted here.
    std::map<Table, std::vector<CObject*>> records; // records of the other tables
    // Consulted before records by GetRecordCountOf.
    std::map<Table, int> counts;                    // counts of tables without records here
    std::map<Table, std::vector<CString>> names;    // names found by FindRecordByNameIn
    int basicLoadCount = 1;
    // Until a test changes it, GetShearDeformationOption reports shear deformation with the shape
    // factor.
    int shearOption = kShearWithShapeFactor;
    int gridPitch[2] = {100, 100};
    bool gridShown = false;
    zuv2::ScreenMapping mapping;
    CRect visible;
    zuv2::CViewPos currentView;
    LOGFONT labelFont{};
    LOGFONT drawingFonts[11]{};
    // 1 leaves rectangles as recorded.
    int resolutionRatio = 1; // current over recorded pixels per inch
    std::vector<CString> outputLoadNames;
    int badIndexWarnings = 0;
    int loadPathRenewals = 0;
    int pinnedMarkRenewals = 0;

private:
    // Shared bounds check of the three result vectors; a null entry passes through as an empty
    // slot.
    template <class T>
    static T* Peek(const std::vector<T*>& v, int i)
    {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : nullptr;
    }
};
