// The work of the node and member geometry commands of both documents, after
// their dialogs: setting and moving node coordinates, floor heights,
// parallel copies of nodes and members with their supports and loads,
// mirror and rotated copies, rotation in place and pinning the member ends
// at nodes. Points have three coordinates (hundredths of a cm); the plane
// program's Y is 0 and its plane is X-Z. Every coordinate a command computes
// is checked before its first change: one outside the range of the stored
// integers refuses the whole command with a message. New points become
// nodes through the command's finder (bulk::ModelFinder), so copies join
// the nodes and members already at their places.
//
// The form of the model (the ModelFinder's, ModelFinder.h) also has
//   using NLoad, NDisp, MLoad, TLoad;
//   static int Section(const Memb&), static double Weight(const Memb&)
//   static int DispNode(const NDisp&), static void SetDispNode(NDisp&, int)
//                                                    the node of a forced displacement
//   static int32_t& FloorHeight(Node&)
//   static void RecordPoint(Edit&, const Node&, int index)       undo step of the coordinates
//   static void SetPoint(const Doc&, Node&, const Point3&)       with the screen position
//   static void RecordFloorHeight(Edit&, const Node&, int index)
//   static void CopyRestraint(Edit&, const Node& from, Node& to, int index)
//                                                    recorded when it differs
//   static void TurnTemperatureLoad(TLoad&)           the faces of a member turned end for end
//   static void PinEnds(Edit&, Memb&, int index, bool i, bool j)
//                                                    the ends at the nodes pinned, recorded
//                                                    once when one changes
//   static void SetNumber(Node&, int)                the number a node dialog shows
//   static int MirrorAxis(int direction)             the axis of the mirror dialog's direction
//   static std::array<int, 2> TurnAxes(int axis)     the axes u, v turned about the
//                                                    rotation dialog's axis
// and each finishing step is given the edit and the place of its first
// record (Edit::Mark), to commit or to let go.
#pragma once

#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/document/EditInputs.h"
#include "zuv_common/document/ModelFinder.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv_common/units/Units.h"
#include "framework/base/Services.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace geomedit {

using Point3 = std::array<int, 3>;

// The point shifted by times the step on every axis; nullopt outside the range.
std::optional<Point3> Shifted(const Point3& p, const Point3& step, int times);
// The copy increments (cm) as coordinate steps, truncated; nullopt when one
// is outside the range.
std::optional<Point3> CopySteps(const CopyInput& input);
// The point mirrored on the axis about the plane at the position
// (hundredths of a cm); nullopt outside the range.
std::optional<Point3> Mirrored(const Point3& p, int axis, int plane);
// The point turned about the centre by the angle (radians) from axis u
// towards axis v, truncated toward zero; nullopt outside the range.
std::optional<Point3> Turned(const Point3& p, const Point3& centre, double angle, int u, int v);

// The records of a table listed by the node or member their key gives,
// for the keys 0 .. keys - 1: the records as they are now.
template <class T, class Doc, class Key>
std::vector<std::vector<int>> RecordsBy(Doc& doc, int keys, Key key)
{
    std::vector<std::vector<int>> by(static_cast<size_t>(std::max(keys, 0)));
    doc.template ForEachRecord<T>([&](const T& r, int i) {
        const int k = key(r);
        if (k >= 0 && k < keys)
            by[static_cast<size_t>(k)].push_back(i);
    });
    return by;
}

// The end nodes of the members, each once, in index order.
template <class Form, class Doc>
std::vector<int> EndNodes(Doc& doc, const std::vector<int>& members)
{
    std::vector<bool> marked(static_cast<size_t>(doc.template GetRecordCount<typename Form::Node>()), false);
    for (int m : members)
        for (int n : Form::Ends(*doc.template PeekRecord<typename Form::Memb>(m)))
            if (n >= 0 && n < static_cast<int>(marked.size()))
                marked[static_cast<size_t>(n)] = true;
    std::vector<int> nodes;
    for (size_t n = 0; n < marked.size(); ++n)
        if (marked[n])
            nodes.push_back(static_cast<int>(n));
    return nodes;
}

// The nodes moved by the increment (cm, rounded) along the axis, each
// recorded once.
template <class Form, class Doc, class Finish>
void MoveNodes(Doc& doc, const std::vector<int>& nodes, int axis, double increment, Finish finish)
{
    Point3 step{0, 0, 0};
    const std::optional<int> amount = editkit::RoundedInRange(increment * 100.0);
    step[static_cast<size_t>(axis)] = amount.value_or(0);
    std::vector<Point3> moved;
    for (int n : nodes) {
        const std::optional<Point3> p =
            amount ? Shifted(Form::Point(*doc.template PeekRecord<typename Form::Node>(n)), step, 1) : std::nullopt;
        if (!p) {
            editkit::CoordinateOutOfRange();
            return;
        }
        moved.push_back(*p);
    }
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    const size_t mark = edit.Mark();
    for (size_t k = 0; k < nodes.size(); ++k) {
        auto& node = *doc.template PeekRecord<typename Form::Node>(nodes[k]);
        Form::RecordPoint(edit, node, nodes[k]);
        Form::SetPoint(doc, node, moved[k]);
    }
    finish(edit, mark);
}

// One coordinate of the nodes set to the value typed (cm, rounded) where it
// differs; nothing changed: message 3000, no undo level.
template <class Form, class Doc, class Finish>
void SetCoordinate(Doc& doc, const std::vector<int>& nodes, int axis, double value, Finish finish)
{
    std::vector<int> changed;
    for (int n : nodes)
        if (Form::Point(*doc.template PeekRecord<typename Form::Node>(n))[static_cast<size_t>(axis)] / 100.0 != value)
            changed.push_back(n);
    if (changed.empty()) {
        editkit::NothingChanged();
        return;
    }
    const std::optional<int> stored = editkit::RoundedInRange(value * 100.0);
    if (!stored) {
        editkit::CoordinateOutOfRange();
        return;
    }
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    const size_t mark = edit.Mark();
    for (int n : changed) {
        auto& node = *doc.template PeekRecord<typename Form::Node>(n);
        Point3 p = Form::Point(node);
        p[static_cast<size_t>(axis)] = *stored;
        Form::RecordPoint(edit, node, n);
        Form::SetPoint(doc, node, p);
    }
    finish(edit, mark);
}

// The height to the floor (hundredths of a cm) of the nodes where it
// differs, the results kept; nothing changed: message 3000, no undo level.
template <class Form, class Doc, class Finish>
void SetFloorHeight(Doc& doc, const std::vector<int>& nodes, int32_t height, Finish finish)
{
    editkit::LazyEdit<Doc> edit(doc, EditResults::Kept);
    for (int n : nodes) {
        auto& node = *doc.template PeekRecord<typename Form::Node>(n);
        if (Form::FloorHeight(node) == height)
            continue;
        Form::RecordFloorHeight(*edit, node, n);
        Form::FloorHeight(node) = height;
    }
    if (!edit.IsOpen()) {
        editkit::NothingChanged();
        return;
    }
    finish(*edit, size_t(0));
}

// ---- the commands through the one-value input (ask: the program's
// one-value input, with the prompt given and the help context 0x10000 +
// the command) ----

// The commands' ids, the same in both programs; each axis adds 1 to the
// first.
inline constexpr unsigned kCmdChangeNodeX = 32834;
inline constexpr unsigned kCmdMoveNodesX = 32831;
inline constexpr unsigned kCmdMoveMembersX = 32820;
inline constexpr unsigned kCmdFloorHeight = 32830;
inline constexpr unsigned kHelpOfInput = 0x10000;

// X, Y or Z of the selected nodes: the input proposes their common value;
// a model without nodes changes nothing.
template <class Form, class Doc, class Finish>
void ChangeNodeCoordinateCommand(Doc& doc, const ValueQuestion& ask, const std::vector<int>& nodes, int axis,
                                 const CString& prompt, unsigned command, Finish finish)
{
    std::vector<int32_t> values;
    for (int n : nodes)
        values.push_back(Form::Point(*doc.template PeekRecord<typename Form::Node>(n))[static_cast<size_t>(axis)]);
    double v = 0;
    if (!editkit::AskNumber(
            ask, editkit::CentimetreRequest(prompt, editkit::CommonCoordinateText(values), kHelpOfInput + command), v))
        return;
    if (doc.template GetRecordCount<typename Form::Node>() == 0) {
        editkit::NothingChanged();
        return;
    }
    SetCoordinate<Form>(doc, nodes, axis, v, finish);
}

// A move of the nodes along the axis by the increment typed, proposing the
// kept one, which then keeps the value typed; 0 or no node changes nothing.
template <class Form, class Doc, class Finish>
void MoveNodesCommand(Doc& doc, const ValueQuestion& ask, double& kept, const std::vector<int>& nodes, int axis,
                      const CString& prompt, unsigned command, Finish finish)
{
    double v = 0;
    if (!editkit::AskNumber(ask, editkit::CentimetreRequest(prompt, CString::Formatted(L"%g", kept), kHelpOfInput + command),
                            v))
        return;
    kept = v;
    if (v == 0 || nodes.empty()) {
        editkit::NothingChanged();
        return;
    }
    MoveNodes<Form>(doc, nodes, axis, v, finish);
}

// The height to the floor of the selected nodes, proposing the kept one
// (hundredths of a cm), which then keeps the value typed, rounded.
template <class Form, class Doc, class Finish>
void FloorHeightCommand(Doc& doc, const ValueQuestion& ask, int32_t& kept, const std::vector<int>& nodes,
                        const CString& prompt, Finish finish)
{
    double v = 0;
    if (!editkit::AskNumber(
            ask, editkit::CentimetreRequest(prompt, CString::Formatted(L"%g", kept / 100.0), kHelpOfInput + kCmdFloorHeight),
            v))
        return;
    const std::optional<int> h = editkit::RoundedInRange(v * 100.0);
    if (!h) {
        editkit::CoordinateOutOfRange();
        return;
    }
    kept = *h;
    if (doc.template GetRecordCount<typename Form::Node>() == 0) {
        editkit::NothingChanged();
        return;
    }
    SetFloorHeight<Form>(doc, nodes, *h, finish);
}

// Parallel copies of the nodes: for each node and k = 1 .. count the node
// at k steps away, found or added; with keepSame it gets the source's
// restraints, with copyLoads the source's nodal loads and forced
// displacements (those before the command).
template <class Form, class Doc, class Finish>
void CopyNodes(Doc& doc, const std::vector<int>& nodes, const CopyInput& input, const Point3& step, Finish finish)
{
    using Node = typename Form::Node;
    std::vector<Point3> targets;
    for (int source : nodes)
        for (int k = 1; k <= input.count; ++k) {
            const std::optional<Point3> p = Shifted(Form::Point(*doc.template PeekRecord<Node>(source)), step, k);
            if (!p) {
                editkit::CoordinateOutOfRange();
                return;
            }
            targets.push_back(*p);
        }
    const int nodeCount = doc.template GetRecordCount<Node>();
    const auto nodalLoads =
        RecordsBy<typename Form::NLoad>(doc, nodeCount, [](const typename Form::NLoad& r) { return r.m_nNode; });
    const auto displacements =
        RecordsBy<typename Form::NDisp>(doc, nodeCount, [](const typename Form::NDisp& r) { return Form::DispNode(r); });
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    const size_t mark = edit.Mark();
    bulk::ModelFinder<Doc, Form> finder(doc);
    size_t next = 0;
    for (int source : nodes)
        for (int k = 1; k <= input.count; ++k) {
            const int copy = finder.FindOrAddNode(targets[next++]);
            // A copy that falls on its source node adds nothing to it.
            if (copy < 0 || copy == source)
                continue;
            if (input.keepSame)
                Form::CopyRestraint(edit, *doc.template PeekRecord<Node>(source), *doc.template PeekRecord<Node>(copy),
                                    copy);
            if (!input.copyLoads)
                continue;
            for (int l : nodalLoads[static_cast<size_t>(source)]) {
                typename Form::NLoad load(*doc.template PeekRecord<typename Form::NLoad>(l));
                load.m_nNode = copy;
                edit.Add(load);
            }
            for (int l : displacements[static_cast<size_t>(source)]) {
                typename Form::NDisp disp(*doc.template PeekRecord<typename Form::NDisp>(l));
                Form::SetDispNode(disp, copy);
                edit.Add(disp);
            }
        }
    finish(edit, mark);
}

// Parallel copies of the members: for k = 1 .. count the member between the
// nodes k steps away from its ends, found or added, on its own section with
// keepSame (else the current one) and with its weight; with copyLoads its
// member and temperature loads (turned with a copy whose ends were put in
// order the other way round) and, once per step, the nodal loads of its
// selected end nodes.
template <class Form, class Doc, class Finish>
void CopyMembers(Doc& doc, const std::vector<int>& members, const CopyInput& input, const Point3& step, Finish finish)
{
    using Node = typename Form::Node;
    using Memb = typename Form::Memb;
    for (int m : members)
        for (int end : Form::Ends(*doc.template PeekRecord<Memb>(m)))
            if (const Node* n = doc.template PeekRecord<Node>(end))
                for (int k = 1; k <= input.count; ++k)
                    if (!Shifted(Form::Point(*n), step, k)) {
                        editkit::CoordinateOutOfRange();
                        return;
                    }
    const int nodeCount = doc.template GetRecordCount<Node>();
    const int memberCount = doc.template GetRecordCount<Memb>();
    const auto memberLoads =
        RecordsBy<typename Form::MLoad>(doc, memberCount, [](const typename Form::MLoad& r) { return r.m_nMember; });
    const auto tempLoads =
        RecordsBy<typename Form::TLoad>(doc, memberCount, [](const typename Form::TLoad& r) { return r.m_nMember; });
    const auto nodalLoads =
        RecordsBy<typename Form::NLoad>(doc, nodeCount, [](const typename Form::NLoad& r) { return r.m_nNode; });
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    const size_t mark = edit.Mark();
    bulk::ModelFinder<Doc, Form> finder(doc);
    for (int k = 1; k <= input.count; ++k) {
        // Each selected end node gives its nodal loads once per step.
        std::vector<bool> marked(static_cast<size_t>(nodeCount), true);
        for (int m : members) {
            const Memb source = *doc.template PeekRecord<Memb>(m);
            const std::array<int, 2> ends = Form::Ends(source);
            int copies[2] = {-1, -1};
            for (size_t e = 0; e < 2; ++e)
                if (const Node* n = doc.template PeekRecord<Node>(ends[e]))
                    copies[e] = finder.FindOrAddNode(*Shifted(Form::Point(*n), step, k));
            if (copies[0] < 0 || copies[1] < 0)
                continue;
            const int copy = finder.FindOrAddMemb(copies[0], copies[1], input.keepSame ? Form::Section(source) : -1,
                                                  Form::Weight(source));
            if (copy < 0 || copy == m || !input.copyLoads)
                continue;
            // A copy whose ends were put in order the other way round carries
            // its loads turned with it, so that they act where they did.
            const bool turned = Form::Ends(*doc.template PeekRecord<Memb>(copy))[0] != copies[0];
            for (int l : memberLoads[static_cast<size_t>(m)]) {
                typename Form::MLoad load(*doc.template PeekRecord<typename Form::MLoad>(l));
                load.m_nMember = copy;
                load.m_nNodeI = copies[0];
                load.m_nNodeJ = copies[1];
                if (turned)
                    load.ReverseEnds(doc, 0.0);
                edit.Add(load);
            }
            for (int l : tempLoads[static_cast<size_t>(m)]) {
                typename Form::TLoad load(*doc.template PeekRecord<typename Form::TLoad>(l));
                load.m_nMember = copy;
                if (turned)
                    Form::TurnTemperatureLoad(load);
                edit.Add(load);
            }
            for (size_t e = 0; e < 2; ++e) {
                const Node* n = doc.template PeekRecord<Node>(ends[e]);
                if (n && n->IsSelected() && ends[e] < nodeCount && marked[static_cast<size_t>(ends[e])])
                    for (int l : nodalLoads[static_cast<size_t>(ends[e])]) {
                        typename Form::NLoad load(*doc.template PeekRecord<typename Form::NLoad>(l));
                        load.m_nNode = copies[e];
                        edit.Add(load);
                    }
            }
            for (int end : ends)
                if (end >= 0 && end < nodeCount)
                    marked[static_cast<size_t>(end)] = false;
        }
    }
    finish(edit, mark);
}

// Copies of the members mirrored on the axis about the plane at the
// position (hundredths of a cm), on their sections with weight 0; loads
// are not copied.
template <class Form, class Doc, class Finish>
void MirrorMembers(Doc& doc, const std::vector<int>& members, int axis, int plane, Finish finish)
{
    using Node = typename Form::Node;
    std::vector<std::array<Point3, 2>> targets;
    for (int m : members) {
        std::array<Point3, 2> ends{};
        size_t e = 0;
        for (int end : Form::Ends(*doc.template PeekRecord<typename Form::Memb>(m))) {
            const Node* n = doc.template PeekRecord<Node>(end);
            const std::optional<Point3> p = n ? Mirrored(Form::Point(*n), axis, plane) : std::nullopt;
            if (!p) {
                editkit::CoordinateOutOfRange();
                return;
            }
            ends[e++] = *p;
        }
        targets.push_back(ends);
    }
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    const size_t mark = edit.Mark();
    bulk::ModelFinder<Doc, Form> finder(doc);
    for (size_t k = 0; k < members.size(); ++k) {
        const int i = finder.FindOrAddNode(targets[k][0]);
        const int j = finder.FindOrAddNode(targets[k][1]);
        if (i >= 0 && j >= 0)
            finder.FindOrAddMemb(i, j, Form::Section(*doc.template PeekRecord<typename Form::Memb>(members[k])), 0.0);
    }
    finish(edit, mark);
}

// The members turned about the centre by the angle (radians) from axis u
// towards axis v: with keep, rotated copies by 1 .. count times the angle
// (found or added, on their sections with weight 0; the copies are not
// turned again); without, each end node turned once in place, not merged
// with a node it meets.
template <class Form, class Doc, class Finish>
void RotateMembers(Doc& doc, const std::vector<int>& members, const Point3& centre, double angle, int u, int v,
                   bool keep, int count, Finish finish)
{
    using Node = typename Form::Node;
    using Memb = typename Form::Memb;
    const int nodeCount = doc.template GetRecordCount<Node>();
    std::vector<Point3> points;
    std::vector<int> turnedNodes;
    std::vector<bool> turned(static_cast<size_t>(nodeCount), false);
    for (int m : members) {
        const std::array<int, 2> ends = Form::Ends(*doc.template PeekRecord<Memb>(m));
        for (int times = 1; keep && times <= count; ++times)
            for (int end : ends) {
                const Node* n = doc.template PeekRecord<Node>(end);
                const std::optional<Point3> p = n ? Turned(Form::Point(*n), centre, angle * times, u, v) : std::nullopt;
                if (!p) {
                    editkit::CoordinateOutOfRange();
                    return;
                }
                points.push_back(*p);
            }
        for (int end : ends) {
            const Node* n = doc.template PeekRecord<Node>(end);
            if (keep || !n || end >= nodeCount || turned[static_cast<size_t>(end)])
                continue;
            const std::optional<Point3> p = Turned(Form::Point(*n), centre, angle, u, v);
            if (!p) {
                editkit::CoordinateOutOfRange();
                return;
            }
            turned[static_cast<size_t>(end)] = true;
            turnedNodes.push_back(end);
            points.push_back(*p);
        }
    }
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    const size_t mark = edit.Mark();
    if (keep) {
        bulk::ModelFinder<Doc, Form> finder(doc);
        size_t next = 0;
        for (int m : members)
            for (int times = 1; times <= count; ++times) {
                const int i = finder.FindOrAddNode(points[next++]);
                const int j = finder.FindOrAddNode(points[next++]);
                if (i >= 0 && j >= 0)
                    finder.FindOrAddMemb(i, j, Form::Section(*doc.template PeekRecord<Memb>(m)), 0.0);
            }
    } else {
        for (size_t k = 0; k < turnedNodes.size(); ++k) {
            Node& node = *doc.template PeekRecord<Node>(turnedNodes[k]);
            Form::RecordPoint(edit, node, turnedNodes[k]);
            Form::SetPoint(doc, node, points[k]);
        }
    }
    finish(edit, mark);
}

// Every member end at one of the nodes pinned.
template <class Form, class Doc, class Finish>
void PinNodes(Doc& doc, const std::vector<int>& nodes, Finish finish)
{
    std::vector<bool> selected(static_cast<size_t>(doc.template GetRecordCount<typename Form::Node>()), false);
    for (int n : nodes)
        selected[static_cast<size_t>(n)] = true;
    auto isSelected = [&](int n) {
        return n >= 0 && n < static_cast<int>(selected.size()) && selected[static_cast<size_t>(n)];
    };
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    const size_t mark = edit.Mark();
    doc.template ForEachRecord<typename Form::Memb>([&](typename Form::Memb& m, int i) {
        const std::array<int, 2> ends = Form::Ends(m);
        Form::PinEnds(edit, m, i, isSelected(ends[0]), isSelected(ends[1]));
    });
    finish(edit, mark);
}

// ---- the commands through their dialogs (the hooks of the program's
// installed dialogs; kept: what the dialog showed last, which keeps what
// the user confirmed) ----

// A node from the kept template (a default node at the first use), edited
// in the node dialog (edit: false when cancelled), which shows the number
// it will get.
template <class Form, class Doc, class EditNode, class Finish>
void AddNodeCommand(Doc& doc, std::optional<typename Form::Node>& kept, EditNode edit, Finish finish)
{
    if (!kept)
        kept.emplace();
    typename Form::Node values = *kept;
    Form::SetNumber(values, doc.template GetRecordCount<typename Form::Node>() + 1);
    if (!edit(values))
        return;
    *kept = values;
    BasicDocumentEdit<Doc> e(doc, EditResults::Discarded);
    const size_t mark = e.Mark();
    e.Add(values);
    finish(e, mark);
}

// The parallel copy of the selected nodes (kind 0) or members (kind 1):
// message 3105 when every increment is 0.
template <class Form, class Doc, class Finish>
void CopyCommand(Doc& doc, const std::function<bool(int, CopyInput&)>& ask, int kind, CopyInput& kept,
                 const std::vector<int>& selection, Finish finish)
{
    CopyInput input = kept;
    if (!ask || !ask(kind, input))
        return;
    kept = input;
    if (input.increment[0] == 0 && input.increment[1] == 0 && input.increment[2] == 0) {
        AfxMessageBox(strid::kMsgZeroIncrement, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const std::optional<Point3> step = CopySteps(input);
    if (!step) {
        editkit::CoordinateOutOfRange();
        return;
    }
    if (kind == 0)
        CopyNodes<Form>(doc, selection, input, *step, finish);
    else
        CopyMembers<Form>(doc, selection, input, *step, finish);
}

// Mirror copies of the selected members about the position (cm, rounded).
template <class Form, class Doc, class Finish>
void MirrorCommand(Doc& doc, const std::function<bool(MirrorInput&)>& ask, MirrorInput& kept,
                   const std::vector<int>& members, Finish finish)
{
    MirrorInput input = kept;
    if (!ask || !ask(input))
        return;
    kept = input;
    const std::optional<int> plane = editkit::RoundedInRange(input.position * 100.0);
    if (!plane) {
        editkit::CoordinateOutOfRange();
        return;
    }
    MirrorMembers<Form>(doc, members, Form::MirrorAxis(input.direction), *plane, finish);
}

// The rotation of the selected members: the dialog opens on the first
// selected node as the centre when there is one; an angle of 0 gives
// message 3108, a model without nodes nothing. The angle is turned into
// radians with pi to 14 decimals; the centre is truncated.
template <class Form, class Doc, class Finish>
void RotateCommand(Doc& doc, const std::function<bool(bool, RotationInput&)>& ask, RotationInput& kept,
                   const std::vector<int>& nodes, const std::vector<int>& members, Finish finish)
{
    if (!nodes.empty()) {
        const Point3 first = Form::Point(*doc.template PeekRecord<typename Form::Node>(nodes.front()));
        for (size_t a = 0; a < 3; ++a)
            kept.centre[a] = first[a] / 100.0;
    }
    RotationInput input = kept;
    if (!ask || !ask(!nodes.empty(), input))
        return;
    kept = input;
    const double angle = units::DegToRad(input.angle, units::kPi14);
    if (angle == 0) {
        AfxMessageBox(strid::kMsgZeroAngle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (doc.template GetRecordCount<typename Form::Node>() == 0)
        return;
    Point3 centre{};
    for (size_t a = 0; a < 3; ++a) {
        const std::optional<int> c = editkit::CoordinateInRange(input.centre[a]);
        if (!c) {
            editkit::CoordinateOutOfRange();
            return;
        }
        centre[a] = *c;
    }
    const std::array<int, 2> axes = Form::TurnAxes(input.axis);
    RotateMembers<Form>(doc, members, centre, angle, axes[0], axes[1], input.keep, input.count, finish);
}

} // namespace geomedit
