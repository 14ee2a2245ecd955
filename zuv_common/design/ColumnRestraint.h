// The end restraint of columns in a frame free to sway and the buckling-length
// factors that follow from it (the alignment chart), for both programs: the
// walk from a column through the beams and the continuing columns at its
// ends, and the rows of the "-lk" list. What differs between the programs
// (the end codes of a bending direction, the projection of a beam onto the
// column's plane of bending, the stiffness of a section) comes through a
// frame adapter (ColumnFrameAccess).
#pragma once

#include "framework/base/String.h"
#include "zuv_common/design/BucklingLength.h"
#include "zuv_common/design/DesignMember.h"
#include "zuv_common/design/GroupMemberList.h"
#include "zuv_common/design/GroupMembInfo.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <span>
#include <utility>
#include <vector>

// The member kinds of a section the walk tells apart.
inline constexpr int kRestraintColumnKind = 0;
inline constexpr int kRestraintBeamKind = 1;
// The sum of a pinned end, and of an end restrained against rotation.
inline constexpr double kRestraintPinned = 1.0e-5;
inline constexpr double kRestraintFixed = 9999.0;

// What the walk reads of a program's frame for one bending direction.
template <class F>
concept ColumnFrameAccess = requires(F& f, const F& cf, int m, int end, int node, const CString& code)
{
    // The model of the check groups (DesignModelAccess).
    requires DesignModelAccess<std::remove_cvref_t<decltype(f.Design())>>;
    {
        cf.MemberCount()
        } -> std::convertible_to<int>;
    // The member kind of the member's section, -1 when it has none.
    {
        f.MemberKind(m)
        } -> std::convertible_to<int>;
    {
        f.NodeOf(m, end)
        } -> std::convertible_to<int>;
    // The member's end is rigid for bending in the direction.
    {
        f.EndRigid(m, end)
        } -> std::same_as<bool>;
    // A beam end code text (a group's end codes) is rigid.
    {
        f.RigidCode(code)
        } -> std::same_as<bool>;
    {
        f.Length(m)
        } -> std::same_as<double>;
    // The support of the node holds the rotation of the direction.
    {
        f.RotationFixed(node)
        } -> std::same_as<bool>;
    // Bending stiffness of the member's section in the direction times the
    // member's stiffness factor (cm4), for a beam and for a column.
    {
        f.BeamInertia(m)
        } -> std::same_as<double>;
    {
        f.ColumnInertia(m)
        } -> std::same_as<double>;
    // The share of a beam's bending that restrains the column (the
    // projection of its axis of bending on the column's), 0 to 1.
    {
        f.Projection(m, m)
        } -> std::same_as<double>;
    // The name of the member's section.
    {
        f.SectionName(m)
        } -> std::same_as<CString>;
};

// The walk over the columns of one direction, with the check-group records
// it has built. The members at each node are indexed once, and what a column
// finds at its own two ends (the beams' stiffness sums, the continuing
// columns, its pins and fixed supports) is read once per column; a walk
// then moves from column to column without searching the frame.
template <ColumnFrameAccess Frame>
class ColumnRestraintWalk {
public:
    explicit ColumnRestraintWalk(Frame& frame) : m_frame(frame) {}

    // Adds the column's length to r and fills its end values; a column that
    // continues through a node without beams adds its length and lends its
    // far end, each column visited once. True when a beam was met.
    bool Walk(int column, ColumnRestraint& r)
    {
        if (++m_walk == 0) {
            std::fill(m_visitedIn.begin(), m_visitedIn.end(), 0u);
            m_walk = 1;
        }
        return Visit(column, r);
    }

    // The restraint of each of the columns, as Walk gives it. Each line of
    // columns that continue one another is walked once for all its columns:
    // the far-end values of a column's side are those of its neighbour's
    // far side. The lengths of a line are summed from the column outwards,
    // on each side from the far end inwards. Where the columns do not form
    // simple lines (a ring, a node where the walk could branch, a column
    // from a node to itself) each column is walked on its own.
    std::map<int, ColumnRestraint> WalkAll(const std::vector<int>& columns)
    {
        std::map<int, ColumnRestraint> all;
        MarkSimpleLines(columns);
        for (int c : columns) {
            ColumnRestraint& r = all[c];
            if (!Simple(c)) {
                Walk(c, r);
                continue;
            }
            const Ends& e = EndsOf(c);
            r.length += e.length;
            if (Alone(e)) {
                r.sum[0] = r.sum[1] = kRestraintPinned;
                continue;
            }
            double beyond[2] = {0, 0};
            for (int side = 0; side < 2; ++side) {
                const Reach& far = ReachOf(c, side);
                r.sum[side] = far.sum;
                r.continuing[side] = far.continuing;
                beyond[side] = far.beyond;
            }
            r.length = r.length + beyond[0] + beyond[1];
        }
        return all;
    }

    // The member length, or the total length of its check group.
    double DesignLength(int member)
    {
        const int group = m_frame.Design().Member(member).GetCheckGroup();
        return group >= 0 ? Group(group).info.m_length : m_frame.Length(member);
    }

private:
    struct Entry {
        CGroupMembInfo info;
        bool valid = false;
    };
    // What a column finds at its two ends: its length and nodes, the sums of
    // the beams and the last continuing column (rigid there) at each end as
    // the search met them, whether a beam was met, and with the column's
    // pins and the supports restrained against rotation the values a walk
    // starts from at each end.
    struct Ends {
        bool read = false;
        double length = 0;
        int nodes[2] = {-1, -1};
        double found[2] = {0, 0};
        int foundContinuing[2] = {-1, -1};
        bool beamMet = false;
        bool rigid[2] = {false, false};
        bool fixed[2] = {false, false};
        double sum[2] = {0, 0};
        int continuing[2] = {-1, -1};
    };
    // Where a walk out of a column's side ends: the end values there and the
    // length of the columns it passed (the column's own not included).
    struct Reach {
        bool known = false;
        double sum = 0;
        int continuing = -1;
        double beyond = 0;
    };

    const Entry& Group(int group)
    {
        auto it = m_groups.find(group);
        if (it == m_groups.end()) {
            Entry e;
            e.info.Reset(group);
            e.valid = BuildGroupMemberList(m_frame.Design(), e.info);
            it = m_groups.emplace(group, std::move(e)).first;
        }
        return it->second;
    }

    bool RigidAt(int m, int node) { return m_frame.EndRigid(m, m_frame.NodeOf(m, 0) == node ? 0 : 1); }

    // The stiffness of beam b at the node of column c, with the factors of
    // its near and far end codes (a group's codes at the group's ends).
    double BeamStiffness(int c, int b, int node)
    {
        const auto& beam = m_frame.Design().Member(b);
        double length = m_frame.Length(b);
        const int near = m_frame.NodeOf(b, 0) == node ? 0 : 1;
        CString nearCode = beam.GetEndCodeText(near);
        CString farCode = beam.GetEndCodeText(1 - near);
        if (const int group = beam.GetCheckGroup(); group >= 0) {
            const Entry& g = Group(group);
            length = g.info.m_length;
            if (g.valid && (node == g.info.m_startNode || node == g.info.m_endNode)) {
                const bool atStart = node == g.info.m_startNode;
                nearCode = atStart ? g.info.m_startEndCode : g.info.m_endEndCode;
                farCode = atStart ? g.info.m_endEndCode : g.info.m_startEndCode;
            }
        }
        const double k = m_frame.BeamInertia(b) / length;
        const double r = m_frame.Projection(c, b);
        // A beam pinned at the column adds nothing, even one of length 0.
        if (!m_frame.RigidCode(nearCode))
            return 0.0;
        const double farFactor = m_frame.RigidCode(farCode) ? 2.0 / 3.0 : 0.5;
        return std::fabs(r) * k * farFactor;
    }

    // The members with an end at the node, in index order, each once.
    std::span<const int> MembersAt(int node)
    {
        if (!m_indexed) {
            m_indexed = true;
            std::vector<std::pair<int, int>> at; // (node, member)
            const int count = m_frame.MemberCount();
            for (int m = 0; m < count; ++m) {
                const int i = m_frame.NodeOf(m, 0), j = m_frame.NodeOf(m, 1);
                at.emplace_back(i, m);
                if (j != i)
                    at.emplace_back(j, m);
            }
            std::sort(at.begin(), at.end());
            m_atNodes.reserve(at.size());
            for (const auto& [n, m] : at) {
                m_nodeOf.push_back(n);
                m_atNodes.push_back(m);
            }
        }
        const auto from = std::lower_bound(m_nodeOf.begin(), m_nodeOf.end(), node);
        const auto to = std::upper_bound(from, m_nodeOf.end(), node);
        return {m_atNodes.data() + (from - m_nodeOf.begin()), static_cast<size_t>(to - from)};
    }

    const Ends& EndsOf(int column)
    {
        const size_t c = static_cast<size_t>(column);
        if (c >= m_ends.size())
            m_ends.resize(c + 1);
        if (m_ends[c].read)
            return m_ends[c];
        Ends e;
        e.read = true;
        e.length = m_frame.Length(column);
        for (int side = 0; side < 2; ++side)
            e.nodes[side] = m_frame.NodeOf(column, side);
        for (int side = 0; side < 2; ++side)
            for (int o : MembersAt(e.nodes[side])) {
                if (o == column)
                    continue;
                const int kind = m_frame.MemberKind(o);
                if (kind == kRestraintColumnKind) {
                    if (RigidAt(o, e.nodes[side]))
                        e.foundContinuing[side] = o;
                } else if (kind == kRestraintBeamKind) {
                    e.found[side] += BeamStiffness(column, o, e.nodes[side]);
                    e.beamMet = true;
                }
            }
        // Pinned ends, and rigid ends at nodes restrained against rotation.
        for (int side = 0; side < 2; ++side) {
            e.rigid[side] = m_frame.EndRigid(column, side);
            e.fixed[side] = e.rigid[side] && m_frame.RotationFixed(e.nodes[side]);
            e.sum[side] = !e.rigid[side] ? kRestraintPinned : e.fixed[side] ? kRestraintFixed : e.found[side];
            e.continuing[side] = e.rigid[side] && !e.fixed[side] ? e.foundContinuing[side] : -1;
        }
        m_ends[c] = e;
        return m_ends[c];
    }

    // A column with neither beams nor continuing columns at its ends takes
    // both ends as pinned and lends nothing.
    static bool Alone(const Ends& e)
    {
        return std::fabs(e.sum[0]) < kRestraintPinned && std::fabs(e.sum[1]) < kRestraintPinned &&
               e.continuing[0] < 0 && e.continuing[1] < 0;
    }
    // The walk goes on from the column's side to the column continuing it.
    static bool GoesOn(const Ends& e, int side)
    {
        return !Alone(e) && std::fabs(e.sum[side]) < kRestraintPinned && e.continuing[side] >= 0;
    }

    bool Visit(int column, ColumnRestraint& r)
    {
        const size_t c = static_cast<size_t>(column);
        if (c >= m_visitedIn.size())
            m_visitedIn.resize(std::max<size_t>(c + 1, static_cast<size_t>(std::max(m_frame.MemberCount(), 0))), 0u);
        m_visitedIn[c] = m_walk;
        const Ends& e = EndsOf(column);
        r.length += e.length;
        for (int side = 0; side < 2; ++side) {
            r.sum[side] += e.found[side];
            if (e.foundContinuing[side] >= 0)
                r.continuing[side] = e.foundContinuing[side];
        }
        bool beamMet = e.beamMet;
        for (int side = 0; side < 2; ++side) {
            if (!e.rigid[side]) {
                r.sum[side] = kRestraintPinned;
                r.continuing[side] = -1;
            } else if (e.fixed[side]) {
                r.sum[side] = kRestraintFixed;
                r.continuing[side] = -1;
            }
        }
        if (std::fabs(r.sum[0]) < kRestraintPinned && std::fabs(r.sum[1]) < kRestraintPinned && r.continuing[0] < 0 &&
            r.continuing[1] < 0) {
            r.sum[0] = r.sum[1] = kRestraintPinned;
            return beamMet;
        }
        // An end without beams takes its restraint at the far end of the
        // column that continues it; a column met before ends the walk.
        for (int side = 0; side < 2; ++side) {
            if (std::fabs(r.sum[side]) >= kRestraintPinned || r.continuing[side] < 0)
                continue;
            const int next = r.continuing[side];
            r.continuing[side] = -1;
            if (!RigidAt(next, e.nodes[side]) || Visited(next)) {
                r.sum[side] = kRestraintPinned;
                continue;
            }
            ColumnRestraint further;
            further.length = r.length;
            beamMet = Visit(next, further) || beamMet;
            const int far = m_frame.NodeOf(next, 0) == e.nodes[side] ? 1 : 0;
            r.length = further.length;
            r.sum[side] = further.sum[far];
            r.continuing[side] = further.continuing[far];
        }
        return beamMet;
    }

    bool Visited(int column) const
    {
        const size_t c = static_cast<size_t>(column);
        return c < m_visitedIn.size() && m_visitedIn[c] == m_walk;
    }

    // The side of the next column that leads on from the node the walk
    // entered it by.
    int FarSide(int next, int node) { return m_frame.NodeOf(next, 0) == node ? 1 : 0; }

    // Which columns lie on simple lines: joined by the steps of the walk
    // (a column's side that goes on, to the column continuing it), the
    // columns of a group form a tree, no column has both ends at one node,
    // and the column entered by a step never goes on from the side it was
    // entered by to another column than the one it came from. There a walk
    // visits no column twice and never turns back, so that each column's
    // result follows from its neighbours'.
    void MarkSimpleLines(const std::vector<int>& columns)
    {
        std::map<int, int> parent; // the columns' groups (union-find)
        auto root = [&parent](int c) {
            auto it = parent.try_emplace(c, c).first;
            while (it->second != c) {
                const int up = it->second;
                auto upIt = parent.try_emplace(up, up).first;
                it->second = upIt->second; // halving
                c = up;
                it = upIt;
            }
            return c;
        };
        std::set<std::array<int, 3>> links; // (lower column, higher column, node)
        std::set<int> broken;               // columns whose group is no simple line
        std::vector<int> reached = columns;
        for (size_t k = 0; k < reached.size(); ++k) {
            const int c = reached[k];
            if (parent.count(c) && k >= columns.size())
                continue;
            root(c);
            const Ends& e = EndsOf(c);
            if (e.nodes[0] == e.nodes[1])
                broken.insert(c);
            for (int side = 0; side < 2; ++side) {
                if (!GoesOn(e, side))
                    continue;
                const int next = e.continuing[side];
                const int node = e.nodes[side];
                const bool known = parent.count(next) != 0;
                parent[root(next)] = root(c);
                if (!known)
                    reached.push_back(next);
                links.insert({std::min(c, next), std::max(c, next), node});
                const Ends& n = EndsOf(next);
                const int near = 1 - FarSide(next, node);
                if (GoesOn(n, near) && n.continuing[near] != c)
                    broken.insert(c);
            }
        }
        std::map<int, std::array<int, 2>> size; // group -> columns, links
        for (const auto& [c, up] : parent)
            ++size[root(c)][0];
        for (const auto& link : links)
            ++size[root(link[0])][1];
        for (int c : broken)
            size[root(c)][1] = -1;
        m_simple.clear();
        for (const auto& [c, up] : parent) {
            const auto& s = size[root(c)];
            if (s[1] == s[0] - 1)
                m_simple.insert(c);
        }
    }
    bool Simple(int column) const { return m_simple.count(column) != 0; }

    // The walk out of a simple column's side (iteratively, a line may be
    // long): the values at the far end of the line and the length passed.
    const Reach& ReachOf(int column, int side)
    {
        std::vector<std::pair<int, int>> path;
        int c = column, s = side;
        const Reach* known = nullptr;
        for (;;) {
            Reach& r = m_reach[{c, s}];
            if (r.known) {
                known = &r;
                break;
            }
            path.emplace_back(c, s);
            const Ends& e = EndsOf(c);
            if (!GoesOn(e, s))
                break;
            const int next = e.continuing[s];
            const int far = FarSide(next, e.nodes[s]);
            c = next;
            s = far;
        }
        for (size_t k = path.size(); k-- > 0;) {
            const auto [pc, ps] = path[k];
            Reach& r = m_reach[{pc, ps}];
            const Ends& e = EndsOf(pc);
            if (!GoesOn(e, ps)) {
                r.sum = e.sum[ps];
                r.continuing = e.continuing[ps];
                r.beyond = 0;
            } else {
                const int next = e.continuing[ps];
                const Reach& after = *known;
                r.sum = after.sum;
                r.continuing = after.continuing;
                r.beyond = EndsOf(next).length + after.beyond;
            }
            r.known = true;
            known = &r;
        }
        return *known;
    }

    Frame& m_frame;
    unsigned m_walk = 0;
    std::vector<unsigned> m_visitedIn; // the walk that visited each column last
    std::map<int, Entry> m_groups;
    bool m_indexed = false;
    std::vector<int> m_nodeOf, m_atNodes; // members by node, sorted by node
    std::deque<Ends> m_ends; // by column; a deque keeps references as it grows
    std::set<int> m_simple;
    std::map<std::pair<int, int>, Reach> m_reach;
};

// G limited to 1 .. 10; a value that is no number (infinite stiffnesses on
// both sides of the fraction) is taken as the weakest restraint.
inline double LimitRestraintRatio(double g) { return std::isnan(g) ? 10.0 : std::clamp(g, 1.0, 10.0); }

// The buckling-length factor of one column (thousandths of its member or
// group length) and its line of the "-lk" list.
struct SwayColumnFactor {
    int member = -1;
    int32_t factor = 0;
    CString line;
};

// The factors of the chosen columns in the frame's direction, from the walk
// of every column (columns: every member of the column kind). Side A is the
// column's j end, side B its i end: GA = (Ic/lc + Ic/lc of the column above
// A) / ΣA, GB likewise below B, each limited to 1 .. 10; K from the
// alignment chart, lk = K lc, the factor lk / L x 1000 rounded (L the member
// length, or its group's). Each line begins with the prefix.
template <ColumnFrameAccess Frame>
std::vector<SwayColumnFactor> ComputeSwayColumnFactors(Frame& frame, const std::vector<int>& columns,
                                                       const std::vector<int>& chosen, const CString& prefix)
{
    ColumnRestraintWalk<Frame> walk(frame);
    std::map<int, ColumnRestraint> restraint = walk.WalkAll(columns);
    std::map<int, double> stiffness;
    for (int m : columns)
        stiffness[m] = frame.ColumnInertia(m);
    std::vector<SwayColumnFactor> rows;
    for (int m : chosen) {
        const ColumnRestraint& r = restraint[m];
        const double ic = stiffness[m], own = ic / r.length;
        auto continuing = [&](int side, double& icOther, double& lOther) {
            const int o = r.continuing[side];
            icOther = o >= 0 ? stiffness[o] : 0.0;
            lOther = o >= 0 ? restraint[o].length : 0.0;
            return o >= 0;
        };
        double icA, lA, icB, lB;
        const bool hasA = continuing(1, icA, lA), hasB = continuing(0, icB, lB);
        const double ga = LimitRestraintRatio((own + (hasA ? icA / lA : 0.0)) / r.sum[1]);
        const double gb = LimitRestraintRatio((own + (hasB ? icB / lB : 0.0)) / r.sum[0]);
        const double k = BucklingLengthFactor(ga, gb);
        const double kl = k * r.length;
        SwayColumnFactor row;
        row.member = m;
        row.factor = static_cast<int32_t>(kl / walk.DesignLength(m) * 1000.0 + 0.5);
        row.line = prefix +
            CString::Formatted(L"%3i-%-3i (%s) %6.1f %6.1f %6.3f %6.3f %6.3f %6.0f %6.1f ", frame.NodeOf(m, 0) + 1,
                               frame.NodeOf(m, 1) + 1, frame.SectionName(m), kl, r.length, k, ga, gb, ic, r.length);
        row.line += hasA ? CString::Formatted(L"%6.0f %6.1f", icA, lA) : CString(L"    0     0  ");
        row.line += hasB ? CString::Formatted(L"%6.0f %6.1f", icB, lB) : CString(L"    0     0  ");
        row.line += CString::Formatted(L"   %6.3f    %6.3f\r\n", r.sum[1], r.sum[0]);
        rows.push_back(std::move(row));
    }
    return rows;
}
