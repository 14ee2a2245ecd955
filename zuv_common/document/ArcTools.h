// Bending a member into a circular arc, for the arc commands of both
// documents: the arc through the member's two nodes in a plane of the
// member (the plane program's X-Z plane; the vertical plane through a space
// member), the points that cut it into pieces of equal angle, the chain of
// nodes those points became, and the member replaced by one piece per link
// of the chain. Coordinates are hundredths of a centimetre; (u, v) is the
// plane with v upwards.
#pragma once

#include "framework/base/Services.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/document/EditInputs.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace arctools {

// A circular arc from node i to node j: its centre and radius, the angle of
// node i seen from the centre and the angle swept from node i to node j
// (counter-clockwise positive).
struct ArcGeometry {
    double cu = 0, cv = 0;
    double radius = 0;
    double start = 0;
    double sweep = 0;
};

// The arc of the radius through (ui, vi) and (uj, vj) in the mode: 0 the
// short arc about a centre on the right of the chord from node i to node j,
// 1 the short arc about a centre on its left, 2 and 3 the long arcs about
// the centres of 0 and 1. Modes 0 and 3 run clockwise from node i to node j,
// 1 and 2 counter-clockwise, whatever side of the centre the angles of the
// two nodes fall on, so that a short arc is never taken the long way round
// and the two half circles of a chord of the diameter stay apart. twoPi is
// the full turn the program measures the long way with. Nullopt when the
// chord is 0 or longer than the diameter.
std::optional<ArcGeometry> ArcThrough(double ui, double vi, double uj, double vj, double radius, int mode,
                                      double twoPi);

// The count - 1 points (u, v) that cut the arc into count pieces of equal
// angle, from node i's side.
std::vector<std::array<double, 2>> ArcPiecePoints(const ArcGeometry& arc, int count);

// The nodes of the pieces: node i, the nodes the points became (a point on
// the node before it or on node j, or without a node, is passed over), node
// j. Empty when no point is left, so that the member stays as it is.
std::vector<int> ArcChain(int nodeI, int nodeJ, const std::vector<int>& pointNodes);

// The chain of the arc's nodes: each point made a point of the model by
// toPoint(u, v) (nullopt outside the coordinates' range), all of them
// before the first is found or added as a node by nodeAt(point) (its
// index), then ArcChain. Empty, with no node made, when a point is out of
// range.
template <class ToPoint, class NodeAt>
std::vector<int> ArcNodeChain(const ArcGeometry& arc, int count, int nodeI, int nodeJ, ToPoint toPoint, NodeAt nodeAt)
{
    using Point = typename std::invoke_result_t<ToPoint, double, double>::value_type;
    std::vector<Point> points;
    for (const auto& [u, v] : ArcPiecePoints(arc, count)) {
        const std::optional<Point> p = toPoint(u, v);
        if (!p)
            return {};
        points.push_back(*p);
    }
    std::vector<int> nodes;
    for (const Point& p : points)
        nodes.push_back(nodeAt(p));
    return ArcChain(nodeI, nodeJ, nodes);
}

// The member becomes the pieces of the chain: the member itself the first
// (its node j the chain's second node, its end j made plain by plainEndJ),
// and a copy of the member as it was each further piece, made plain at both
// ends by plainCopy, except that the last piece takes the member's former
// end j (takeEndJ(piece, original)). The member is recorded before it
// changes; the copies are appended through the edit.
template <auto NodeI, auto NodeJ, class Memb, class Doc, class PlainEndJ, class PlainCopy, class TakeEndJ>
void ReplaceByPieces(Doc& doc, BasicDocumentEdit<Doc>& edit, int member, const std::vector<int>& chain,
                     PlainEndJ plainEndJ, PlainCopy plainCopy, TakeEndJ takeEndJ)
{
    const Memb* source = doc.template PeekRecord<Memb>(member);
    if (!source || chain.size() < 3)
        return;
    const Memb original(*source);
    Memb& first = *edit.template Modify<Memb>(member);
    first.*NodeJ = chain[1];
    plainEndJ(first);
    for (size_t p = 2; p < chain.size(); ++p) {
        Memb piece(original);
        piece.*NodeI = chain[p - 1];
        piece.*NodeJ = chain[p];
        plainCopy(piece);
        if (p + 1 == chain.size())
            takeEndJ(piece, original);
        edit.template Add<Memb>(piece);
    }
}

// The arc command of both documents: the radius (cm), count and mode asked
// (Cancel: nothing), then each of the members (the selected ones, in order)
// no longer than the diameter (cm, truncated) is bent by bend(edit, member,
// radius in hundredths of a cm, input) and deselected; the undo level
// (results discarded) opens at the first one. A longer member, or one bend
// refuses, stays selected and the message tells so; otherwise no member
// counts as selected any more. finish(edit) commits the members bent;
// without any, the views are updated.
template <class Memb, class Doc, class Bend, class Finish>
void BendMembersToArcs(Doc& doc, const std::function<bool(ArcInput&)>& ask, const std::vector<int>& members,
                       unsigned refusedMessage, Bend bend, Finish finish)
{
    ArcInput input;
    if (!ask || !ask(input))
        return;
    const double diameter = std::trunc(2 * input.radius);
    const std::optional<int> radius = editkit::TruncatedInRange(input.radius * 100);
    editkit::LazyEdit<Doc> edit(doc, EditResults::Discarded);
    bool refused = false, bent = false;
    for (int m : members) {
        Memb* memb = doc.template PeekRecord<Memb>(m);
        if (!memb)
            continue;
        if (!radius || memb->GetLength(doc) > diameter || !bend(*edit, m, *radius, input)) {
            refused = true;
            continue;
        }
        doc.template PeekRecord<Memb>(m)->m_bSelected = false;
        bent = true;
    }
    if (refused)
        AfxMessageBox(refusedMessage, MB_OK | MB_ICONEXCLAMATION);
    else
        doc.m_nSelMemb = 0;
    if (bent)
        finish(*edit);
    else
        doc.UpdateAllViews();
}

} // namespace arctools
