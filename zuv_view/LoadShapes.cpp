/*
 * Turns a distributed load's type and parameters P into the corner points and value-label places
 * of a LineLoadOutline. Two small lambdas write into the outline: corners replaces the corner
 * list, and label appends to the label list, which is cleared before the switch. A false return
 * leaves the corner list as it was.
 */
#include "zuv_view/LoadShapes.h"

#include "zuv_common/loads/MemberLoadTypes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

bool GetLineLoadOutline(int type, const double* P, double Lt, LineLoadOutline& o, bool oneLabelWhenEqual)
{
    // Each call resets count, so only the last corner list survives; at most four pairs fit in x
    // and w.
    auto corners = [&o](std::initializer_list<std::pair<double, double>> c) {
        o.count = 0;
        for (const auto& [x, w] : c) {
            o.x[o.count] = x;
            o.w[o.count++] = w;
        }
    };
    auto label = [&o](double value, int at) {
        o.labelValue[o.labelCount] = value;
        o.labelAt[o.labelCount++] = at;
    };
    o.labelCount = 0;
    switch (type) {
    case memberload::kUniform:
        if (P[0] == 0)
            return false;
        // A rectangle over the whole length, with one label at the middle of its top edge.
        corners({{0, 0}, {0, P[0]}, {Lt, P[0]}, {Lt, 0}});
        label(P[0], -1);
        return true;
    case memberload::kPartial:
    case memberload::kMountain:
    case memberload::kMountain2: {
        if (P[0] == 0 && P[1] == 0)
            return false;
        // Where the shape starts and ends and where its two top corners are.
        double x0 = 0, x1 = P[2], x2 = Lt - P[3], x3 = Lt;
        if (type == memberload::kPartial) {
            x0 = x1 = P[2];
            x2 = x3 = Lt - P[3];
        } else if (type == memberload::kMountain2) {
            x0 = P[4];
            x1 = P[4] + P[2];
            x2 = Lt - P[5] - P[3];
            x3 = Lt - P[5];
        }
        corners({{x0, 0}, {x1, P[0]}, {x2, P[1]}, {x3, 0}});
        // Only a partial load collapses its two equal values into one middle label; mountain loads
        // keep a label at each top corner.
        if (oneLabelWhenEqual && type == memberload::kPartial && P[0] == P[1]) {
            label(P[0], -1);
            return true;
        }
        label(P[0], 1);
        label(P[1], 2);
        return true;
    }
    case memberload::kTriangle:
    case memberload::kTriangle2: {
        if (P[0] == 0)
            return false;
        const bool second = type == memberload::kTriangle2;
        // The peak lies P[1] from the start of the base, and the second kind starts its base at
        // P[2] and ends it P[3] short of Lt.
        const double x0 = second ? P[2] : 0, peak = second ? P[2] + P[1] : P[1], x3 = second ? Lt - P[3] : Lt;
        corners({{x0, 0}, {peak, P[0]}, {x3, 0}});
        label(P[0], 1);
        return true;
    }
    // Unknown types leave labelCount at 0 but keep the previous corner count.
    default: return false;
    }
}
