// Geometric editing of the selection: a node from the kept template,
// parallel copies of nodes and members, mirror copies, rotation (as copies
// or in place) and pinning the member ends at the selected nodes. Nodes and
// members are found or added through an index built for the command, so a
// copy of many members costs in proportion to what it makes.
#include "zuv3/document/ZUV3Doc.h"

#include "framework/base/Services.h"
#include "framework/base/Util.h"
#include "zuv3/document/CommandMemory.h"
#include "zuv3/document/EditCommandSupport.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/NDisp.h"
#include "zuv3/model/Node.h"
#include "zuv3/resources/strings/GenerateIds.h"
#include "zuv_common/geometry/GeometryHelpers.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace editcmd;

namespace {

using Point3 = std::array<int, 3>;

int ClampedCoordinate(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

Point3 NodePoint(const CNode& n) { return {n.m_nX, n.m_nY, n.m_nZ}; }

Point3 Offset(const Point3& p, const Point3& step, int times)
{
    Point3 q;
    for (size_t a = 0; a < 3; ++a)
        q[a] = ClampedCoordinate(static_cast<int64_t>(p[a]) + static_cast<int64_t>(step[a]) * times);
    return q;
}

// The increments in cm as coordinate steps, truncated.
Point3 CopySteps(const CopyInput& input)
{
    return {TruncatedCoordinate(input.increment[0]), TruncatedCoordinate(input.increment[1]),
            TruncatedCoordinate(input.increment[2])};
}

// The copy dialog of the kind; false when cancelled or when every increment
// is 0 (after message 3105).
bool AskCopyValues(int kind, CopyInput& input)
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.askCopy || !dialogs.askCopy(kind, input))
        return false;
    if (input.increment[0] == 0 && input.increment[1] == 0 && input.increment[2] == 0) {
        AfxMessageBox(strid::kZeroIncrement, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

// The indexes of the records of a table below its count at the start,
// listed by the index their key function gives (a node or a member).
template <class T, class Key>
std::vector<std::vector<int>> RecordsBy(CZUV3Doc& doc, int keys, Key key)
{
    std::vector<std::vector<int>> by(static_cast<size_t>(std::max(keys, 0)));
    doc.ForEachRecord<T>([&](const T& r, int i) {
        const int k = key(r);
        if (k >= 0 && k < keys)
            by[static_cast<size_t>(k)].push_back(i);
    });
    return by;
}

} // namespace

void RotatePoint(const int (&centre)[3], double angle, int axis, int (&point)[3])
{
    if (axis < 0 || axis > 2)
        return;
    // The plane across the axis, its two axes in the turning sense.
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    const PointD turned = TurnPoint(point[u], point[v], centre[u], centre[v], angle);
    auto truncated = [](double value) {
        return static_cast<int>(std::clamp(std::trunc(value), static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
    };
    point[u] = truncated(turned.x);
    point[v] = truncated(turned.y);
}

void CZUV3Doc::OnAddNode()
{
    std::optional<CNode>& kept = GetCommandMemory().node;
    if (!kept)
        kept.emplace();
    CNode values = *kept;
    // The dialog shows the number the new node will get.
    values.m_nNumber = GetRecordCount<CNode>() + 1;
    if (!EditRecordValues(*this, values, {}))
        return;
    *kept = values;
    DocumentEdit edit(*this, EditResults::Discarded);
    edit.Add<CNode>(values);
    CommitShowingTable(*this, edit, kGridNodes, kRefreshExtents | kRefreshMemberGraph | kRefreshRedraw);
}

void CZUV3Doc::OnCopyNodes()
{
    CopyInput input;
    if (!AskCopyValues(0, input))
        return;
    const Point3 step = CopySteps(input);
    const std::vector<int> nodes = SelectedNodes(*this);
    const int nodeCount = GetRecordCount<CNode>();
    // The loads of the nodes as they are before the copies.
    const auto nodalLoads = RecordsBy<CNLoad>(*this, nodeCount, [](const CNLoad& r) { return r.m_nNode; });
    const auto displacements = RecordsBy<CNDisp>(*this, nodeCount, [](const CNDisp& r) { return r.m_nNode; });
    DocumentEdit edit(*this, EditResults::Discarded);
    ModelFinder finder(*this);
    for (int source : nodes) {
        const Point3 from = NodePoint(*PeekRecord<CNode>(source));
        for (int r = 1; r <= input.count; ++r) {
            const Point3 p = Offset(from, step, r);
            const int copy = finder.FindOrAddNode(p[0], p[1], p[2]);
            if (copy < 0)
                continue;
            if (input.keepSame) {
                const int32_t restraint = PeekRecord<CNode>(source)->m_nRestraint;
                CNode& target = *PeekRecord<CNode>(copy);
                if (target.m_nRestraint != restraint) {
                    RecordFields<&CNode::m_nRestraint>(edit, kUndoNodeRestraint, target, copy);
                    target.m_nRestraint = restraint;
                }
            }
            if (!input.copyLoads)
                continue;
            for (int k : nodalLoads[static_cast<size_t>(source)]) {
                CNLoad load(*PeekRecord<CNLoad>(k));
                load.m_nNode = copy;
                edit.Add(load);
            }
            for (int k : displacements[static_cast<size_t>(source)]) {
                CNDisp disp(*PeekRecord<CNDisp>(k));
                disp.m_nNode = copy;
                edit.Add(disp);
            }
        }
    }
    CommitShowingTable(*this, edit, kGridNodes, kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews);
}

void CZUV3Doc::OnCopyMembers()
{
    CopyInput input;
    if (!AskCopyValues(1, input))
        return;
    const Point3 step = CopySteps(input);
    const std::vector<int> members = SelectedMembers(*this);
    const int nodeCount = GetRecordCount<CNode>();
    const int memberCount = GetRecordCount<CMemb>();
    // The loads as they are before the copies: copies are not copied again.
    const auto memberLoads = RecordsBy<CMLoad>(*this, memberCount, [](const CMLoad& r) { return r.m_nMember; });
    const auto tempLoads = RecordsBy<CTLoad>(*this, memberCount, [](const CTLoad& r) { return r.m_nMember; });
    const auto nodalLoads = RecordsBy<CNLoad>(*this, nodeCount, [](const CNLoad& r) { return r.m_nNode; });
    DocumentEdit edit(*this, EditResults::Discarded);
    ModelFinder finder(*this);
    for (int r = 1; r <= input.count; ++r) {
        // Each selected end node gives its nodal loads once per repetition.
        std::vector<bool> marked(static_cast<size_t>(nodeCount), true);
        for (int m : members) {
            const CMemb source = *PeekRecord<CMemb>(m);
            const int ends[2] = {source.m_nNodeI, source.m_nNodeJ};
            int copies[2] = {-1, -1};
            for (int e = 0; e < 2; ++e)
                if (const CNode* n = PeekRecord<CNode>(ends[e])) {
                    const Point3 p = Offset(NodePoint(*n), step, r);
                    copies[e] = finder.FindOrAddNode(p[0], p[1], p[2]);
                }
            if (copies[0] < 0 || copies[1] < 0)
                continue;
            const int copy = finder.FindOrAddMemb(copies[0], copies[1], input.keepSame ? source.m_nSection : m_nCurSect,
                                                  source.m_dWeightPerLength);
            if (copy < 0 || !input.copyLoads)
                continue;
            const CMemb& target = *PeekRecord<CMemb>(copy);
            // A copy whose ends were put in order the other way round carries
            // its loads turned with it, so they act where they did.
            const bool turned = target.m_nNodeI != copies[0];
            for (int k : memberLoads[static_cast<size_t>(m)]) {
                CMLoad load(*PeekRecord<CMLoad>(k));
                load.m_nMember = copy;
                load.m_nNodeI = copies[0];
                load.m_nNodeJ = copies[1];
                if (turned)
                    load.ReverseEnds(*this, 0.0);
                edit.Add(load);
            }
            for (int k : tempLoads[static_cast<size_t>(m)]) {
                CTLoad load(*PeekRecord<CTLoad>(k));
                load.m_nMember = copy;
                if (turned)
                    load.ReverseEnds();
                edit.Add(load);
            }
            auto copiedEnd = [&](int e) {
                const CNode* n = PeekRecord<CNode>(ends[e]);
                return n && n->IsSelected() && ends[e] < nodeCount && marked[static_cast<size_t>(ends[e])];
            };
            if (copiedEnd(0) || copiedEnd(1)) {
                for (int e = 0; e < 2; ++e)
                    if (copiedEnd(e))
                        for (int k : nodalLoads[static_cast<size_t>(ends[e])]) {
                            CNLoad load(*PeekRecord<CNLoad>(k));
                            load.m_nNode = copies[e];
                            edit.Add(load);
                        }
                for (int e = 0; e < 2; ++e)
                    if (ends[e] >= 0 && ends[e] < nodeCount)
                        marked[static_cast<size_t>(ends[e])] = false;
            }
        }
    }
    CommitShowingTable(*this, edit, kGridMembers, kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews);
}

void CZUV3Doc::OnMirrorMembers()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    MirrorInput input;
    if (!dialogs.askMirror || !dialogs.askMirror(input))
        return;
    const int axis = std::clamp(input.direction, 0, 2);
    const int64_t plane = RoundToInt(input.position * 100.0);
    DocumentEdit edit(*this, EditResults::Discarded);
    ModelFinder finder(*this);
    for (int m : SelectedMembers(*this)) {
        const CMemb source = *PeekRecord<CMemb>(m);
        int copies[2] = {-1, -1};
        const int ends[2] = {source.m_nNodeI, source.m_nNodeJ};
        for (int e = 0; e < 2; ++e)
            if (const CNode* n = PeekRecord<CNode>(ends[e])) {
                Point3 p = NodePoint(*n);
                p[static_cast<size_t>(axis)] = ClampedCoordinate(2 * plane - p[static_cast<size_t>(axis)]);
                copies[e] = finder.FindOrAddNode(p[0], p[1], p[2]);
            }
        if (copies[0] >= 0 && copies[1] >= 0)
            finder.FindOrAddMemb(copies[0], copies[1], source.m_nSection, 0.0);
    }
    CommitShowingTable(*this, edit, kGridMembers, kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews);
}

void CZUV3Doc::OnRotateMembers()
{
    const CommandDialogs& dialogs = GetCommandDialogs();
    RotationInput input;
    const std::vector<int> nodes = SelectedNodes(*this);
    if (!nodes.empty()) {
        const CNode& first = *PeekRecord<CNode>(nodes.front());
        input.centre[0] = first.m_nX / 100.0;
        input.centre[1] = first.m_nY / 100.0;
        input.centre[2] = first.m_nZ / 100.0;
    }
    if (!dialogs.askRotation || !dialogs.askRotation(!nodes.empty(), input))
        return;
    const double angle = input.angle * units::kPi14 / 180.0;
    if (angle == 0) {
        AfxMessageBox(strid::kZeroAngle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int nodeCount = GetRecordCount<CNode>();
    if (nodeCount == 0)
        return;
    const int centre[3] = {TruncatedCoordinate(input.centre[0]), TruncatedCoordinate(input.centre[1]),
                           TruncatedCoordinate(input.centre[2])};
    const int axis = std::clamp(input.axis, 0, 2);
    std::vector<bool> moved(static_cast<size_t>(nodeCount), false);
    DocumentEdit edit(*this, EditResults::Discarded);
    ModelFinder finder(*this);
    for (int m : SelectedMembers(*this)) {
        const CMemb source = *PeekRecord<CMemb>(m);
        const int ends[2] = {source.m_nNodeI, source.m_nNodeJ};
        if (input.keep) {
            for (int l = 1; l <= input.count; ++l) {
                int copies[2] = {-1, -1};
                for (int e = 0; e < 2; ++e)
                    if (const CNode* n = PeekRecord<CNode>(ends[e])) {
                        int p[3] = {n->m_nX, n->m_nY, n->m_nZ};
                        RotatePoint(centre, angle * l, axis, p);
                        copies[e] = finder.FindOrAddNode(p[0], p[1], p[2]);
                    }
                if (copies[0] >= 0 && copies[1] >= 0)
                    finder.FindOrAddMemb(copies[0], copies[1], source.m_nSection, 0.0);
            }
            continue;
        }
        // In place: each end node turns once, whatever the count.
        for (int end : ends) {
            CNode* n = PeekRecord<CNode>(end);
            if (!n || end >= nodeCount || moved[static_cast<size_t>(end)])
                continue;
            RecordFields<&CNode::m_nX, &CNode::m_nY, &CNode::m_nZ>(edit, kUndoNodeCoords, *n, end);
            int p[3] = {n->m_nX, n->m_nY, n->m_nZ};
            RotatePoint(centre, angle, axis, p);
            n->SetCoords(*this, p[0], p[1], p[2]);
            moved[static_cast<size_t>(end)] = true;
        }
    }
    CommitShowingTable(*this, edit, kGridMembers, kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews);
}

void CZUV3Doc::OnPinNodes()
{
    DocumentEdit edit(*this, EditResults::Discarded);
    std::vector<bool> selected(static_cast<size_t>(GetRecordCount<CNode>()), false);
    for (int n : SelectedNodes(*this))
        selected[static_cast<size_t>(n)] = true;
    auto isSelected = [&](int n) { return n >= 0 && n < static_cast<int>(selected.size()) && selected[static_cast<size_t>(n)]; };
    ForEachRecord<CMemb>([&](CMemb& m, int i) {
        for (char* code : {isSelected(m.m_nNodeI) ? m.m_szEndCodeI : nullptr,
                           isSelected(m.m_nNodeJ) ? m.m_szEndCodeJ : nullptr}) {
            if (!code)
                continue;
            RecordFields<&CMemb::m_szEndCodeI, &CMemb::m_szEndCodeJ>(edit, kUndoMembEndCodes, m, i);
            code[CMemb::kSlotAboutY] = CMemb::kEndPin;
            code[CMemb::kSlotAboutZ] = CMemb::kEndPin;
        }
    });
    CommitShowingTable(*this, edit, kGridMembers, kRefreshAllViews);
}
