// The cutting of members that both documents share: where a cut lies and
// when it is refused, the division dialog's values checked and laid out as
// cuts along a member, the crossing of two members, and the division and
// crossing-join commands around each program's own cut of one member.
// Points have three coordinates (hundredths of a cm); the plane program's Y
// is 0.
//
// A program's cut is called as cut(edit, member, distance) with the distance
// in cm from the member's node i: it answers the index of the piece it made
// from the cut node to the member's former node j, or a negative number when
// it cut nothing (IsCutRefused). The form of the model is the ModelFinder's
// (Node, Memb, Point, Ends); both programs' members answer GetLength and
// carry the selected flag of CElement.
#pragma once

#include "framework/base/Services.h"
#include "zuv_common/document/DocumentEdit.h"
#include "zuv_common/document/EditCommandKit.h"
#include "zuv_common/document/EditInputs.h"
#include "zuv_common/messages/SharedMessageIds.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace membersplit {

using Point3 = std::array<int, 3>;

// A piece of this length (cm) or shorter is never cut off.
inline constexpr double kShortestPiece = 1.0;

// Whether a cut at d cm from node i of a member of L cm is refused: within
// 1 cm of either end (inclusive), before node i or beyond node j.
bool IsCutRefused(double d, double L);

// The cut point d cm from a towards b, which lie L cm apart: on each axis
// a + (b - a) * d / L, the product truncated toward zero.
Point3 CutPoint(const Point3& a, const Point3& b, double d, double L);

// The records of a table that belong to each member (restraint changes,
// temperature loads), in table order, kept up to date by the cuts of one
// command, so that a cut reads those of its member without a search
// through the table.
class MemberRecords {
public:
    // The records of table T by the member memberOf(record) gives.
    template <class T, class Doc, class MemberOf>
    static MemberRecords Of(Doc& doc, MemberOf memberOf)
    {
        MemberRecords by;
        doc.template ForEachRecord<T>([&by, &memberOf](const T& r, int i) { by.Add(memberOf(r), i); });
        return by;
    }
    // The records of the member, in table order.
    std::vector<int> Of(int member) const;
    // The record now belongs to the member.
    void Add(int member, int record);
    // The record went from one member to another.
    void Move(int record, int from, int to);

private:
    std::vector<std::vector<int>> m_by;
};

// What the cuts of one command find through indexes built once: the nodes
// and members (the program's finder, bulk::ModelFinder), the restraint
// changes (Hinji, member through HinjiMember) and the temperature loads
// (m_nMember) of each member. The cuts keep them up to date.
template <class Finder, class Hinji, class TLoad, auto HinjiMember>
struct CutIndexes {
    template <class Doc>
    explicit CutIndexes(Doc& doc)
        : finder(doc), releases(MemberRecords::Of<Hinji>(doc, [](const Hinji& h) { return h.*HinjiMember; })),
          temperatures(MemberRecords::Of<TLoad>(doc, [](const TLoad& t) { return t.m_nMember; }))
    {
    }
    Finder finder;
    MemberRecords releases;
    MemberRecords temperatures;
};

// What a cut hands on to the piece from the cut node to the member's former
// node j (piece), recorded into the edit. pieceFromOldJ: the piece's end i
// lies at the old node j (a new cut node has the highest number); else the
// piece runs the member's way.
//
// The restraint changes of the member released at its end j follow that
// end: the record itself when it releases nothing at end i, else a copy,
// the record keeping only its release at end i. A record without a release
// at end j is passed over. Ends gives a record's member and the factors of
// one end (0 i, 1 j), a release being a factor other than 1:
//   using Factors = std::array<float, n>;
//   static int32_t& Member(Hinji&)
//   static Factors Get(const Hinji&, int end), static void Set(Hinji&, int end, const Factors&)
template <class Hinji, class Ends, class Doc>
void CarryEndJReleases(Doc& doc, BasicDocumentEdit<Doc>& edit, MemberRecords& releases, int member, int piece,
                       bool pieceFromOldJ)
{
    using Factors = typename Ends::Factors;
    Factors none;
    none.fill(1.0f);
    const int atOldJ = pieceFromOldJ ? 0 : 1;
    for (int h : releases.Of(member)) {
        Hinji* r = doc.template PeekRecord<Hinji>(h);
        if (!r || Ends::Member(*r) != member || Ends::Get(*r, 1) == none)
            continue;
        Hinji* change = edit.template Modify<Hinji>(h);
        const Factors released = Ends::Get(*change, 1);
        const bool move = Ends::Get(*change, 0) == none;
        Hinji added(*change);
        Hinji& target = move ? *change : added;
        Ends::Member(target) = piece;
        Ends::Set(target, 1 - atOldJ, none);
        Ends::Set(target, atOldJ, released);
        if (move) {
            releases.Move(h, member, piece);
        } else {
            Ends::Set(*change, 1, none);
            if (edit.template Add<Hinji>(added))
                releases.Add(piece, doc.template GetRecordCount<Hinji>() - 1);
        }
    }
}

// The temperature loads of the member copied onto the piece, turned end for
// end (Form::TurnTemperatureLoad) when it runs against the member.
template <class Form, class Doc>
void CopyTemperatureLoads(Doc& doc, BasicDocumentEdit<Doc>& edit, MemberRecords& temperatures, int member, int piece,
                          bool turn)
{
    using TLoad = typename Form::TLoad;
    for (int t : temperatures.Of(member)) {
        const TLoad* load = doc.template PeekRecord<TLoad>(t);
        if (!load || load->m_nMember != member)
            continue;
        TLoad added(*load);
        added.m_nMember = piece;
        if (turn)
            Form::TurnTemperatureLoad(added);
        if (edit.template Add<TLoad>(added))
            temperatures.Add(piece, doc.template GetRecordCount<TLoad>() - 1);
    }
}

// The division dialog's values ready to cut with: equal pieces of a count,
// or the listed values (at most 99) with their sum. Values summing above 1
// are lengths in cm, otherwise fractions of the member's length.
struct DivisionPlan {
    bool equal = true;
    int count = 2;
    std::vector<double> values;
    double sum = 0;
    // Nothing to divide with: fewer than two pieces, or an empty list.
    bool IsEmpty() const { return equal ? count < 2 : values.empty(); }
};
DivisionPlan PlanDivision(const DivisionInput& input);
// The message that refuses to divide a member of L cm with the plan
// (strid::kMsgDivisionTooLong, strid::kMsgPieceTooShort); 0 when it may be
// divided.
unsigned DivisionRefusal(const DivisionPlan& plan, double L);

// What a division does when a cut of a member is refused (a piece of 1 cm
// that the plan's checks let through). PassOver: that piece stays with the
// rest and the later pieces are still cut from it; a refused first cut (or
// any cut of equal pieces) leaves the rest of that member as it is. Stop:
// the command stops there with the short-piece message.
enum class RefusedCut { PassOver, Stop };

// Divides one member of L cm into the plan's pieces, laid from its node i.
// Equal pieces: each cut takes a piece off the part the previous cut made.
// Listed pieces: the first cut takes the first piece off the member; each
// later piece is cut at the near end of the rest, the part that runs to the
// member's far node (farNode, its former node j). length(m) and nodeI(m)
// read a member as it is now. False when a refused cut stops the division.
template <class Cut, class Length, class NodeI>
bool DivideMember(const DivisionPlan& plan, int member, double L, int farNode, RefusedCut refused, Cut cut,
                  Length length, NodeI nodeI)
{
    const bool goOn = refused == RefusedCut::PassOver;
    if (plan.equal) {
        const double piece = L / plan.count;
        for (int k = 1, part = member; k < plan.count; ++k) {
            part = cut(part, piece);
            if (part < 0)
                return goOn;
        }
        return true;
    }
    const double scale = plan.sum > 1.0 ? 1.0 : L;
    int rest = cut(member, plan.values[0] * scale);
    if (rest < 0)
        return goOn;
    for (size_t v = 1; v < plan.values.size(); ++v) {
        const double piece = plan.values[v] * scale;
        // The rest runs from the far node unless a cut took an existing
        // node numbered below it; the piece is measured from the near end.
        const bool fromFar = nodeI(rest) == farNode;
        const int made = cut(rest, fromFar ? length(rest) - piece : piece);
        if (made < 0) {
            if (!goOn)
                return false;
            continue;
        }
        if (!fromFar)
            rest = made;
    }
    return true;
}

// How a program's division goes: checkAllFirst refuses the whole command
// before its first cut when the plan cannot divide one of the members;
// otherwise each member is checked when its turn comes and a refusal keeps
// the members divided before it.
struct DivisionRules {
    bool checkAllFirst = true;
    RefusedCut refusedCut = RefusedCut::PassOver;
};

// The division command: the division dialog (ask, the program's
// askDivision hook; none installed or Cancel: nothing), then the selected
// members (index order, taken before the first cut) divided by its values
// in one edit that discards the results, each deselected once divided.
// Without a member or with nothing to divide with it says that nothing
// changed. A refusal shows its message. finish(edit, mark) commits what the
// edit recorded since the mark, or lets it go when nothing was cut; it is
// called after a stop too, so that the members divided before it stay
// divided.
template <class Form, class Doc, class Ask, class Cut, class Finish>
void DivideMembers(Doc& doc, const Ask& ask, const std::vector<int>& members, DivisionRules rules, Cut cut,
                   Finish finish)
{
    DivisionInput input;
    if (!ask || !ask(input))
        return;
    const DivisionPlan plan = PlanDivision(input);
    if (members.empty() || plan.IsEmpty()) {
        editkit::NothingChanged();
        return;
    }
    using Memb = typename Form::Memb;
    const auto lengthOf = [&doc](int m) { return doc.template PeekRecord<Memb>(m)->GetLength(doc); };
    const auto refuse = [](unsigned message) { AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION); };
    if (rules.checkAllFirst)
        for (int m : members)
            if (const unsigned refusal = DivisionRefusal(plan, lengthOf(m))) {
                refuse(refusal);
                return;
            }

    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    const size_t mark = edit.Mark();
    for (int m : members) {
        const double L = lengthOf(m);
        if (const unsigned refusal = DivisionRefusal(plan, L)) {
            refuse(refusal);
            break;
        }
        const int farNode = Form::Ends(*doc.template PeekRecord<Memb>(m))[1];
        const bool done = DivideMember(
            plan, m, L, farNode, rules.refusedCut, [&](int part, double d) { return cut(edit, part, d); }, lengthOf,
            [&doc](int part) { return Form::Ends(*doc.template PeekRecord<Memb>(part))[0]; });
        if (!done) {
            refuse(strid::kMsgPieceTooShort);
            break;
        }
        doc.template PeekRecord<Memb>(m)->m_bSelected = false;
    }
    finish(edit, mark);
}

// The distances (cm) from node i of each of two members to the point where
// their lines cross, that point truncated toward zero; nullopt when the
// members share a node, are parallel (or of no length), or cross outside the
// box of either (its ends included). nodes: i and j of the first member,
// then of the second; points: their coordinates.
std::optional<std::array<double, 2>> CrossingCuts(const std::array<int, 4>& nodes, const std::array<Point3, 4>& points);

// The crossing join after its menu choice: the first two of the selected
// members (index order) are deselected; a third one asks whether to go on
// with the first two (No ends the command). Members that do not cross, or
// fewer than two, are refused with a message. Both are cut where they cross
// in one edit that discards the results; a cut within 1 cm of a member's
// end leaves that member whole (where one ends on the other only the other
// is cut). finish(edit) commits when something was cut; otherwise, and
// after a refusal, every view is updated.
template <class Form, class Doc, class Cut, class Finish>
void JoinCrossingMembers(Doc& doc, const std::vector<int>& selected, Cut cut, Finish finish)
{
    using Memb = typename Form::Memb;
    using Node = typename Form::Node;
    std::vector<int> taken;
    for (int m : selected) {
        if (taken.size() == 2) {
            if (AfxMessageBox(strid::kMsgMoreThanTwoMembers, MB_YESNO | MB_ICONQUESTION) != IDYES)
                return;
            break;
        }
        doc.template PeekRecord<Memb>(m)->m_bSelected = false;
        taken.push_back(m);
    }
    const auto refuse = [&doc] {
        AfxMessageBox(strid::kMsgMembersDoNotCross, MB_OK | MB_ICONEXCLAMATION);
        doc.UpdateAllViews();
    };
    if (taken.size() < 2)
        return refuse();
    std::array<int, 4> nodes{};
    std::array<Point3, 4> points{};
    for (size_t k = 0; k < 2; ++k) {
        const std::array<int, 2> ends = Form::Ends(*doc.template PeekRecord<Memb>(taken[k]));
        for (size_t e = 0; e < 2; ++e) {
            const Node* node = doc.template PeekRecord<Node>(ends[e]);
            if (!node)
                return refuse();
            nodes[2 * k + e] = ends[e];
            points[2 * k + e] = Form::Point(*node);
        }
    }
    const std::optional<std::array<double, 2>> at = CrossingCuts(nodes, points);
    if (!at)
        return refuse();
    BasicDocumentEdit<Doc> edit(doc, EditResults::Discarded);
    const size_t mark = edit.Mark();
    cut(edit, taken[0], (*at)[0]);
    cut(edit, taken[1], (*at)[1]);
    if (edit.Mark() == mark) {
        // Both cuts fell within 1 cm of an end: nothing changed.
        doc.UpdateAllViews();
        return;
    }
    finish(edit);
}

} // namespace membersplit
