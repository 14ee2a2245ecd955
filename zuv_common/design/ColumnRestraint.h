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
#include <map>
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
// it has built and the columns it has visited.
template <ColumnFrameAccess Frame>
class ColumnRestraintWalk {
public:
    explicit ColumnRestraintWalk(Frame& frame) : m_frame(frame) {}

    // Adds the column's length to r and fills its end values; a column that
    // continues through a node without beams adds its length and lends its
    // far end, each column visited once. True when a beam was met.
    bool Walk(int column, ColumnRestraint& r)
    {
        m_visited.assign(static_cast<size_t>(std::max(m_frame.MemberCount(), 0)), false);
        return Visit(column, r);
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

    int EndAt(int m, int node) { return m_frame.NodeOf(m, 0) == node ? 0 : m_frame.NodeOf(m, 1) == node ? 1 : -1; }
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

    bool Visit(int column, ColumnRestraint& r)
    {
        m_visited[static_cast<size_t>(column)] = true;
        r.length += m_frame.Length(column);
        const int nodes[2] = {m_frame.NodeOf(column, 0), m_frame.NodeOf(column, 1)};
        bool beamMet = false;
        for (int o = 0; o < m_frame.MemberCount(); ++o) {
            if (o == column)
                continue;
            const int kind = m_frame.MemberKind(o);
            if (kind < 0)
                continue;
            for (int side = 0; side < 2; ++side) {
                if (EndAt(o, nodes[side]) < 0)
                    continue;
                if (kind == kRestraintColumnKind) {
                    if (RigidAt(o, nodes[side]))
                        r.continuing[side] = o;
                } else if (kind == kRestraintBeamKind) {
                    r.sum[side] += BeamStiffness(column, o, nodes[side]);
                    beamMet = true;
                }
            }
        }
        // Pinned ends, and rigid ends at nodes restrained against rotation.
        for (int side = 0; side < 2; ++side) {
            if (!m_frame.EndRigid(column, side)) {
                r.sum[side] = kRestraintPinned;
                r.continuing[side] = -1;
            } else if (m_frame.RotationFixed(nodes[side])) {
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
            if (!RigidAt(next, nodes[side]) || m_visited[static_cast<size_t>(next)]) {
                r.sum[side] = kRestraintPinned;
                continue;
            }
            ColumnRestraint further;
            further.length = r.length;
            beamMet = Visit(next, further) || beamMet;
            const int far = m_frame.NodeOf(next, 0) == nodes[side] ? 1 : 0;
            r.length = further.length;
            r.sum[side] = further.sum[far];
            r.continuing[side] = further.continuing[far];
        }
        return beamMet;
    }

    Frame& m_frame;
    std::vector<bool> m_visited;
    std::map<int, Entry> m_groups;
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
    std::map<int, ColumnRestraint> restraint;
    std::map<int, double> stiffness;
    for (int m : columns) {
        stiffness[m] = frame.ColumnInertia(m);
        walk.Walk(m, restraint[m]);
    }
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
