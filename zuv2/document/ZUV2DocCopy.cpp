// Geometric editing of the plane frame's selection: a node from the kept
// template, parallel copies of nodes and members, mirror copies, rotation
// (as copies or in place) and pinning the member ends at the selected
// nodes. New points become nodes through the command's finder, so copies
// join the nodes and members already at their places. Every coordinate a
// command computes is checked before the first change: one outside the
// range of the stored integers refuses the command.
#include "zuv2/document/ZUV2Doc.h"

#include "framework/base/Services.h"
#include "framework/base/Util.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv2/document/RecordKinds.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/resources/strings/GeometryIds.h"
#include "zuv_common/document/SharedUndoSteps.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace zuv2 {

using namespace editcmd;

namespace {

using PlanePoint = std::array<int, 2>;

PlanePoint PlaneNodePoint(const CNode& n) { return {n.x, n.z}; }

// The point shifted by times the step; nullopt outside the range.
std::optional<PlanePoint> ShiftedPoint(const PlanePoint& p, const PlanePoint& step, int times)
{
    const std::optional<int> x =
        editkit::TruncatedInRange(static_cast<double>(p[0]) + static_cast<double>(step[0]) * times);
    const std::optional<int> z =
        editkit::TruncatedInRange(static_cast<double>(p[1]) + static_cast<double>(step[1]) * times);
    if (!x || !z)
        return std::nullopt;
    return PlanePoint{*x, *z};
}

// The copy dialog of the kind on what it showed last, which keeps what was
// confirmed. False when cancelled, when both increments are 0 (message
// 3105) or when an increment is no coordinate step (the range message).
bool AskPlaneCopy(int kind, PlanePoint& step, CopyInput& input)
{
    CopyInput& kept = kind == 0 ? GetCommandMemory().nodeCopy : GetCommandMemory().memberCopy;
    input = kept;
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.askCopy || !dialogs.askCopy(kind, input))
        return false;
    kept = input;
    if (input.increment[0] == 0 && input.increment[2] == 0) {
        AfxMessageBox(strid::kZeroIncrement, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    const std::optional<int> dx = CoordinateInRange(input.increment[0]), dz = CoordinateInRange(input.increment[2]);
    if (!dx || !dz) {
        editkit::CoordinateOutOfRange();
        return false;
    }
    step = {*dx, *dz};
    return true;
}

// The records of a table below its count at the start, listed by the node
// or member their key gives.
template <class T, class Key>
std::vector<std::vector<int>> PlaneRecordsBy(CZUV2Doc& doc, int keys, Key key)
{
    std::vector<std::vector<int>> by(static_cast<size_t>(std::max(keys, 0)));
    doc.ForEachRecord<T>([&](const T& r, int i) {
        const int k = key(r);
        if (k >= 0 && k < keys)
            by[static_cast<size_t>(k)].push_back(i);
    });
    return by;
}

// Commits an edit that recorded something since the mark, showing the
// table; otherwise says that nothing changed and lets the edit take its
// level back.
void CommitIfChanged(CZUV2Doc& doc, DocumentEdit& edit, size_t mark, int gridKind, unsigned refresh)
{
    if (edit.Mark() == mark) {
        NothingChanged();
        return;
    }
    doc.ShowGridTable(edit, gridKind);
    edit.Refresh(refresh);
    edit.Commit();
}

constexpr unsigned kGeometryRefresh = kRefreshExtents | kRefreshMemberGraph | kRefreshAllViews;

} // namespace

void CZUV2Doc::OnAddNode()
{
    std::optional<CNode>& kept = GetCommandMemory().node;
    if (!kept)
        kept.emplace();
    CNode values = *kept;
    // The dialog shows the number the new node will get.
    values.number = GetRecordCount<CNode>() + 1;
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.editRecord || !dialogs.editRecord(*this, ModelTable::Node, values, {}))
        return;
    *kept = values;
    DocumentEdit edit(*this, EditResults::Discarded);
    edit.Add<CNode>(values);
    ShowGridTable(edit, kGridNodes);
    edit.Refresh(kRefreshExtents | kRefreshMemberGraph | kRefreshRedraw);
    edit.Commit();
}

void CZUV2Doc::OnCopyNodes()
{
    CopyInput input;
    PlanePoint step{};
    if (!AskPlaneCopy(0, step, input))
        return;
    const std::vector<int> nodes = SelectedNodes(*this);
    const int nodeCount = GetRecordCount<CNode>();
    // Every place first: a copy outside the range refuses the command.
    std::vector<PlanePoint> targets;
    for (int source : nodes)
        for (int k = 1; k <= input.count; ++k) {
            const std::optional<PlanePoint> p = ShiftedPoint(PlaneNodePoint(*PeekRecord<CNode>(source)), step, k);
            if (!p) {
                editkit::CoordinateOutOfRange();
                return;
            }
            targets.push_back(*p);
        }
    // The loads of the nodes as they are before the copies.
    const auto nodalLoads = PlaneRecordsBy<CNLoad>(*this, nodeCount, [](const CNLoad& r) { return r.m_nNode; });
    const auto displacements = PlaneRecordsBy<CNDisp>(*this, nodeCount, [](const CNDisp& r) { return r.node; });
    DocumentEdit edit(*this, EditResults::Discarded);
    const size_t mark = edit.Mark();
    ModelFinder finder(*this);
    size_t next = 0;
    for (int source : nodes)
        for (int k = 1; k <= input.count; ++k) {
            const PlanePoint& p = targets[next++];
            const int copy = finder.FindOrAddNode(p[0], p[1]);
            if (copy < 0 || copy == source)
                continue;
            if (input.keepSame) {
                const int32_t restraint = PeekRecord<CNode>(source)->restraint;
                CNode& target = *PeekRecord<CNode>(copy);
                if (target.restraint != restraint) {
                    edit.Record(kUndoNodeRestraint, FieldValueOf<&CNode::restraint>(target), copy);
                    target.restraint = restraint;
                }
            }
            if (!input.copyLoads)
                continue;
            for (int l : nodalLoads[static_cast<size_t>(source)]) {
                CNLoad load(*PeekRecord<CNLoad>(l));
                load.m_nNode = copy;
                edit.Add(load);
            }
            for (int l : displacements[static_cast<size_t>(source)]) {
                CNDisp disp(*PeekRecord<CNDisp>(l));
                disp.node = copy;
                edit.Add(disp);
            }
        }
    CommitIfChanged(*this, edit, mark, kGridNodes, kGeometryRefresh);
}

void CZUV2Doc::OnCopyMembers()
{
    CopyInput input;
    PlanePoint step{};
    if (!AskPlaneCopy(1, step, input))
        return;
    const std::vector<int> members = SelectedMembers(*this);
    const int nodeCount = GetRecordCount<CNode>();
    const int memberCount = GetRecordCount<CMemb>();
    // Every end's place first: a copy outside the range refuses the command.
    for (int m : members)
        for (int end : {PeekRecord<CMemb>(m)->nodeI, PeekRecord<CMemb>(m)->nodeJ})
            if (const CNode* n = PeekRecord<CNode>(end))
                for (int k = 1; k <= input.count; ++k)
                    if (!ShiftedPoint(PlaneNodePoint(*n), step, k)) {
                        editkit::CoordinateOutOfRange();
                        return;
                    }
    // The loads as they are before the copies: copies are not copied again.
    const auto memberLoads = PlaneRecordsBy<CMLoad>(*this, memberCount, [](const CMLoad& r) { return r.m_nMember; });
    const auto tempLoads = PlaneRecordsBy<CTLoad>(*this, memberCount, [](const CTLoad& r) { return r.m_nMember; });
    const auto nodalLoads = PlaneRecordsBy<CNLoad>(*this, nodeCount, [](const CNLoad& r) { return r.m_nNode; });
    DocumentEdit edit(*this, EditResults::Discarded);
    const size_t mark = edit.Mark();
    ModelFinder finder(*this);
    for (int k = 1; k <= input.count; ++k) {
        // Each selected end node gives its nodal loads once per step.
        std::vector<bool> marked(static_cast<size_t>(nodeCount), true);
        for (int m : members) {
            const CMemb source = *PeekRecord<CMemb>(m);
            const int ends[2] = {source.nodeI, source.nodeJ};
            int copies[2] = {-1, -1};
            for (int e = 0; e < 2; ++e)
                if (const CNode* n = PeekRecord<CNode>(ends[e])) {
                    const PlanePoint p = *ShiftedPoint(PlaneNodePoint(*n), step, k);
                    copies[e] = finder.FindOrAddNode(p[0], p[1]);
                }
            if (copies[0] < 0 || copies[1] < 0)
                continue;
            const int copy =
                finder.FindOrAddMemb(copies[0], copies[1], input.keepSame ? source.section : m_nCurSect, source.weight);
            if (copy < 0 || copy == m || !input.copyLoads)
                continue;
            // A copy whose ends were put in order the other way round carries
            // its loads turned with it, so that they act where they did.
            const bool turned = PeekRecord<CMemb>(copy)->nodeI != copies[0];
            for (int l : memberLoads[static_cast<size_t>(m)]) {
                CMLoad load(*PeekRecord<CMLoad>(l));
                load.m_nMember = copy;
                load.m_nNodeI = copies[0];
                load.m_nNodeJ = copies[1];
                if (turned)
                    load.ReverseEnds(*this, 0.0);
                edit.Add(load);
            }
            for (int l : tempLoads[static_cast<size_t>(m)]) {
                CTLoad load(*PeekRecord<CTLoad>(l));
                load.m_nMember = copy;
                if (turned)
                    std::swap(load.m_dTU, load.m_dTB);
                edit.Add(load);
            }
            for (int e = 0; e < 2; ++e) {
                const CNode* n = PeekRecord<CNode>(ends[e]);
                if (n && n->IsSelected() && ends[e] < nodeCount && marked[static_cast<size_t>(ends[e])])
                    for (int l : nodalLoads[static_cast<size_t>(ends[e])]) {
                        CNLoad load(*PeekRecord<CNLoad>(l));
                        load.m_nNode = copies[e];
                        edit.Add(load);
                    }
            }
            for (int end : ends)
                if (end >= 0 && end < nodeCount)
                    marked[static_cast<size_t>(end)] = false;
        }
    }
    CommitIfChanged(*this, edit, mark, kGridMembers, kGeometryRefresh);
}

void CZUV2Doc::OnMirrorMembers()
{
    MirrorInput& kept = GetCommandMemory().mirror;
    MirrorInput input = kept;
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.askMirror || !dialogs.askMirror(input))
        return;
    kept = input;
    // Direction 0 mirrors X; any other Z (the plane dialog's second radio).
    const size_t axis = input.direction == 0 ? 0 : 1;
    const std::optional<int> plane = editkit::RoundedInRange(input.position * 100.0);
    const std::vector<int> members = SelectedMembers(*this);
    std::vector<std::array<PlanePoint, 2>> targets;
    for (int m : members) {
        const CMemb& source = *PeekRecord<CMemb>(m);
        std::array<PlanePoint, 2> ends{};
        int e = 0;
        for (int end : {source.nodeI, source.nodeJ}) {
            const CNode* n = PeekRecord<CNode>(end);
            PlanePoint p = n ? PlaneNodePoint(*n) : PlanePoint{};
            const std::optional<int> c =
                plane ? editkit::TruncatedInRange(2.0 * *plane - static_cast<double>(p[axis])) : std::nullopt;
            if (!c) {
                editkit::CoordinateOutOfRange();
                return;
            }
            p[axis] = *c;
            ends[static_cast<size_t>(e++)] = p;
        }
        targets.push_back(ends);
    }
    DocumentEdit edit(*this, EditResults::Discarded);
    const size_t mark = edit.Mark();
    ModelFinder finder(*this);
    for (size_t k = 0; k < members.size(); ++k) {
        const int i = finder.FindOrAddNode(targets[k][0][0], targets[k][0][1]);
        const int j = finder.FindOrAddNode(targets[k][1][0], targets[k][1][1]);
        if (i >= 0 && j >= 0)
            finder.FindOrAddMemb(i, j, PeekRecord<CMemb>(members[k])->section, 0.0);
    }
    CommitIfChanged(*this, edit, mark, kGridMembers, kGeometryRefresh);
}

void CZUV2Doc::OnRotateMembers()
{
    RotationInput& kept = GetCommandMemory().rotation;
    const CNode* first = FindFirstSelectedNode();
    if (first) {
        kept.centre[0] = first->x / 100.0;
        kept.centre[2] = first->z / 100.0;
    }
    RotationInput input = kept;
    const CommandDialogs& dialogs = GetCommandDialogs();
    if (!dialogs.askRotation || !dialogs.askRotation(first != nullptr, input))
        return;
    kept = input;
    const double angle = units::DegToRad(input.angle, units::kPi14);
    if (angle == 0) {
        AfxMessageBox(strid::kZeroAngle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const int nodeCount = GetRecordCount<CNode>();
    if (nodeCount == 0)
        return;
    const std::optional<int> cx = CoordinateInRange(input.centre[0]), cz = CoordinateInRange(input.centre[2]);
    if (!cx || !cz) {
        editkit::CoordinateOutOfRange();
        return;
    }
    const std::vector<int> members = SelectedMembers(*this);
    // Every turned point first: one outside the range refuses the command.
    // Copies: per member and step both ends; in place: each end node once.
    std::vector<PlanePoint> points;
    std::vector<int> turnedNodes;
    std::vector<bool> turned(static_cast<size_t>(nodeCount), false);
    for (int m : members) {
        const CMemb& source = *PeekRecord<CMemb>(m);
        const int ends[2] = {source.nodeI, source.nodeJ};
        for (int step = 1; input.keep && step <= input.count; ++step)
            for (int end : ends) {
                const CNode* n = PeekRecord<CNode>(end);
                const std::optional<PlanePoint> p =
                    n ? RotatePoint(n->x, n->z, angle * step, *cx, *cz) : std::optional<PlanePoint>(PlanePoint{});
                if (!p) {
                    editkit::CoordinateOutOfRange();
                    return;
                }
                points.push_back(*p);
            }
        if (input.keep)
            continue;
        for (int end : ends) {
            const CNode* n = PeekRecord<CNode>(end);
            if (!n || end >= nodeCount || turned[static_cast<size_t>(end)])
                continue;
            const std::optional<PlanePoint> p = RotatePoint(n->x, n->z, angle, *cx, *cz);
            if (!p) {
                editkit::CoordinateOutOfRange();
                return;
            }
            turned[static_cast<size_t>(end)] = true;
            turnedNodes.push_back(end);
            points.push_back(*p);
        }
    }
    DocumentEdit edit(*this, EditResults::Discarded);
    const size_t mark = edit.Mark();
    if (input.keep) {
        // Rotated copies; the copies are not selected, so none is turned again.
        ModelFinder finder(*this);
        size_t next = 0;
        for (int m : members)
            for (int step = 1; step <= input.count; ++step) {
                const PlanePoint& a = points[next++];
                const PlanePoint& b = points[next++];
                const int i = finder.FindOrAddNode(a[0], a[1]);
                const int j = finder.FindOrAddNode(b[0], b[1]);
                if (i >= 0 && j >= 0)
                    finder.FindOrAddMemb(i, j, PeekRecord<CMemb>(m)->section, 0.0);
            }
    } else {
        // In place: the nodes keep their numbers and are not merged with
        // nodes they may meet.
        for (size_t k = 0; k < turnedNodes.size(); ++k) {
            CNode& node = *PeekRecord<CNode>(turnedNodes[k]);
            edit.Record(kUndoNodeCoords, FieldValueOf<&CNode::x, &CNode::z>(node), turnedNodes[k]);
            node.SetCoords(points[k][0], points[k][1]);
            node.UpdateScreenPos(*this);
        }
    }
    CommitIfChanged(*this, edit, mark, kGridMembers, kGeometryRefresh);
}

void CZUV2Doc::OnPinNodes()
{
    std::vector<bool> selected(static_cast<size_t>(GetRecordCount<CNode>()), false);
    for (int n : SelectedNodes(*this))
        selected[static_cast<size_t>(n)] = true;
    auto isSelected = [&](int n) {
        return n >= 0 && n < static_cast<int>(selected.size()) && selected[static_cast<size_t>(n)];
    };
    DocumentEdit edit(*this, EditResults::Discarded);
    const size_t mark = edit.Mark();
    ForEachRecord<CMemb>([&](CMemb& m, int i) {
        const bool pinI = isSelected(m.nodeI) && m.endCode[0] != CMemb::kPin;
        const bool pinJ = isSelected(m.nodeJ) && m.endCode[1] != CMemb::kPin;
        if (!pinI && !pinJ)
            return;
        edit.Record(kUndoMembEndCodes, FieldValueOf<&CMemb::endCode>(m), i);
        if (pinI)
            m.endCode[0] = CMemb::kPin;
        if (pinJ)
            m.endCode[1] = CMemb::kPin;
    });
    // The all-ends-pinned marks follow the members' ends (a rigid zone at a
    // pinned end keeps its node's rotation).
    UpdatePinnedNodeMarks();
    CommitIfChanged(*this, edit, mark, kGridMembers, kRefreshAllViews);
}

} // namespace zuv2
