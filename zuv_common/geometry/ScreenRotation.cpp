#include "zuv_common/geometry/ScreenRotation.h"

#include <cmath>

void RotateFourPoints(CPoint points[4], double angle, CPoint centre) { RotateScreenPoints(points, 4, angle, centre); }

void RotateScreenPoints(CPoint* points, int count, double angle, CPoint centre)
{
    const double c = std::cos(angle), s = std::sin(angle);
    for (int k = 0; k < count; ++k) {
        const double dx = points[k].x - centre.x, dy = points[k].y - centre.y;
        points[k].x = static_cast<int>(c * dx - s * dy + centre.x);
        points[k].y = static_cast<int>(c * dy + s * dx + centre.y);
    }
}
