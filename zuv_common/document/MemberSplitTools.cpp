/*
 * Holds the arithmetic of splitting members. It checks a cut distance and places the cut point
 * between integer end points. It keeps each member's record indices as sorted lists, which Move
 * transfers when a record changes member. It parses and checks a division into equal or listed
 * pieces. It also finds where two members cross, as distances along each.
 */
#include "zuv_common/document/MemberSplitTools.h"

#include "framework/base/TextUtil.h"
#include "zuv_common/geometry/GeometryHelpers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace membersplit {

// The cut is accepted only when d lies strictly between kShortestPiece and L - kShortestPiece.
bool IsCutRefused(double d, double L)
{
    // A cut beyond node j would lengthen the member: refused like one at
    // the end. A distance that is no number is refused too.
    return !(d > kShortestPiece && d < L - kShortestPiece);
}

Point3 CutPoint(const Point3& a, const Point3& b, double d, double L)
{
    Point3 p{};
    for (size_t k = 0; k < 3; ++k)
        p[k] = static_cast<int>(std::trunc((static_cast<double>(b[k]) - a[k]) * d / L)) + a[k];
    return p;
}

std::vector<int> MemberRecords::Of(int member) const
{
    // A member without an entry gives an empty list. The list is returned by value.
    if (member < 0 || member >= static_cast<int>(m_by.size()))
        return {};
    return m_by[static_cast<size_t>(member)];
}

void MemberRecords::Add(int member, int record)
{
    if (member < 0)
        return;
    if (member >= static_cast<int>(m_by.size()))
        m_by.resize(static_cast<size_t>(member) + 1);
    std::vector<int>& records = m_by[static_cast<size_t>(member)];
    // The list stays ascending, and a duplicate record is inserted after its equals.
    records.insert(std::upper_bound(records.begin(), records.end(), record), record);
}

void MemberRecords::Move(int record, int from, int to)
{
    if (from >= 0 && from < static_cast<int>(m_by.size())) {
        std::vector<int>& records = m_by[static_cast<size_t>(from)];
        const auto at = std::lower_bound(records.begin(), records.end(), record);
        // Only one occurrence is removed. The record is added to the target even when it was not
        // found under from.
        if (at != records.end() && *at == record)
            records.erase(at);
    }
    Add(to, record);
}

DivisionPlan PlanDivision(const DivisionInput& input)
{
    DivisionPlan plan;
    // Mode 0 means equal pieces. Any other mode reads the listed values from the text and sums
    // them.
    plan.equal = input.mode == 0;
    plan.count = input.count;
    if (!plan.equal) {
        // A number beyond the double range is refused as any too long.
        ParseDoubles(input.text, plan.values, &ToDoubleSaturated);
        plan.sum = std::accumulate(plan.values.begin(), plan.values.end(), 0.0);
    }
    return plan;
}

unsigned DivisionRefusal(const DivisionPlan& plan, double L)
{
    // For example, L 100 with count 4 gives pieces of 25, which must be at least kShortestPiece.
    if (plan.equal)
        return L / plan.count < kShortestPiece ? unsigned{strid::kMsgPieceTooShort} : 0u;
    const double S = plan.sum;
    // A sum above 1 must leave at least kShortestPiece of L. A sum within 0.01 of 1 is refused in
    // any case.
    if ((S > 1.0 && S > L - kShortestPiece) || (0.99 < S && S < 1.01))
        return strid::kMsgDivisionTooLong;
    for (double a : plan.values)
        if ((S < 1.0 && a < 0.01) || (S > 1.0 && a < kShortestPiece))
            return strid::kMsgPieceTooShort;
    return 0;
}

std::optional<std::array<double, 2>> CrossingCuts(const std::array<int, 4>& nodes, const std::array<Point3, 4>& points)
{
    // Two members that share an end node are not treated as crossing.
    if (nodes[0] == nodes[2] || nodes[0] == nodes[3] || nodes[1] == nodes[2] || nodes[1] == nodes[3])
        return std::nullopt;
    int x[3];
    if (!IntersectLines(points[0].data(), points[1].data(), points[2].data(), points[3].data(), x))
        return std::nullopt;
    // The intersection must lie, on each axis, within the range of both members' end coordinates.
    for (size_t k = 0; k < 3; ++k)
        for (size_t first : {size_t{0}, size_t{2}})
            if (x[k] < std::min(points[first][k], points[first + 1][k]) ||
                x[k] > std::max(points[first][k], points[first + 1][k]))
                return std::nullopt;
    const auto distance = [&x](const Point3& from) {
        return std::hypot(static_cast<double>(x[0]) - from[0], static_cast<double>(x[1]) - from[1],
                          static_cast<double>(x[2]) - from[2]) /
            100.0;
    };
    // Each distance is measured from the first end of its member, points[0] and points[2], and is
    // divided by 100.
    return std::array<double, 2>{distance(points[0]), distance(points[2])};
}

} // namespace membersplit
