/*
 * Computes the shifted, mirrored and turned points in double and returns them to integers through
 * editkit's range checks, giving nullopt when any axis falls outside the range.
 */
#include "zuv_common/document/GeometryCommands.h"

#include "zuv_common/geometry/GeometryHelpers.h"

namespace geomedit {

std::optional<Point3> Shifted(const Point3& p, const Point3& step, int times)
{
    Point3 q{};
    for (size_t a = 0; a < 3; ++a) {
        // Computed in double so step times times cannot overflow an int before the check; p 100,
        // step 50, times 3 gives 250.
        const std::optional<int> c =
            editkit::TruncatedInRange(static_cast<double>(p[a]) + static_cast<double>(step[a]) * times);
        if (!c)
            return std::nullopt;
        q[a] = *c;
    }
    return q;
}

std::optional<Point3> CopySteps(const CopyInput& input)
{
    Point3 step{};
    for (size_t a = 0; a < 3; ++a) {
        const std::optional<int> c = editkit::CoordinateInRange(input.increment[a]);
        if (!c)
            return std::nullopt;
        step[a] = *c;
    }
    return step;
}

std::optional<Point3> Mirrored(const Point3& p, int axis, int plane)
{
    Point3 q = p;
    const std::optional<int> c =
        editkit::TruncatedInRange(2.0 * plane - static_cast<double>(p[static_cast<size_t>(axis)]));
    if (!c)
        return std::nullopt;
    q[static_cast<size_t>(axis)] = *c;
    return q;
}

std::optional<Point3> Turned(const Point3& p, const Point3& centre, double angle, int u, int v)
{
    const size_t a = static_cast<size_t>(u), b = static_cast<size_t>(v);
    // Only axes u and v are turned; the third coordinate of p is kept.
    const PointD t = TurnPoint(p[a], p[b], centre[a], centre[b], angle);
    const std::optional<int> tu = editkit::TruncatedInRange(t.x), tv = editkit::TruncatedInRange(t.y);
    // Both results are checked before q is built, so a refused turn changes no axis.
    if (!tu || !tv)
        return std::nullopt;
    Point3 q = p;
    q[a] = *tu;
    q[b] = *tv;
    return q;
}

} // namespace geomedit
