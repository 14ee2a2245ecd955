#include "zuv_common/document/ArcTools.h"

#include <algorithm>
#include <cmath>

namespace arctools {

std::optional<ArcGeometry> ArcThrough(double ui, double vi, double uj, double vj, double radius, int mode, double twoPi)
{
    const double du = uj - ui, dv = vj - vi;
    const double c = std::sqrt(du * du + dv * dv);
    const double R = radius;
    if (!(c > 0) || !(c <= 2 * R))
        return std::nullopt;
    // The centre lies on the chord's perpendicular bisector, on the right of
    // the chord for the modes 0 and 2.
    const double s = mode == 1 || mode == 3 ? -1.0 : 1.0;
    const double a = s * std::sqrt(std::max(0.0, R * R - c * c / 4)) / c;
    ArcGeometry arc;
    arc.radius = R;
    arc.cu = (ui + uj) / 2 + a * dv;
    arc.cv = (vi + vj) / 2 - a * du;
    const double ti = std::atan2(vi - arc.cv, ui - arc.cu);
    const double tj = std::atan2(vj - arc.cv, uj - arc.cu);
    arc.start = ti;
    // The difference of the two angles runs the way of the mode unless the
    // arc crosses the angle where they jump by a full turn (or the chord is
    // a diameter): it is then taken the other way round.
    const bool clockwise = mode == 0 || mode == 3;
    arc.sweep = tj - ti;
    if (clockwise ? arc.sweep > 0 : arc.sweep < 0)
        arc.sweep = tj < ti ? tj + twoPi - ti : tj - twoPi - ti;
    return arc;
}

std::vector<std::array<double, 2>> ArcPiecePoints(const ArcGeometry& arc, int count)
{
    std::vector<std::array<double, 2>> points;
    for (int k = 1; k < count; ++k) {
        const double theta = arc.start + arc.sweep * k / count;
        points.push_back({arc.cu + arc.radius * std::cos(theta), arc.cv + arc.radius * std::sin(theta)});
    }
    return points;
}

std::vector<int> ArcChain(int nodeI, int nodeJ, const std::vector<int>& pointNodes)
{
    std::vector<int> chain{nodeI};
    for (int n : pointNodes)
        if (n >= 0 && n != chain.back() && n != nodeJ)
            chain.push_back(n);
    if (chain.size() < 2)
        return {};
    chain.push_back(nodeJ);
    return chain;
}

} // namespace arctools
