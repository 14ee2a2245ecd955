// The loads of the member-load types described from the meaning of their
// parameters, with their resultant, moments and simple-beam section forces
// computed independently of the load code.
#pragma once

#include <algorithm>
#include <vector>

// The load of a type as a set of linear line-load pieces, point forces and
// point moments along the member (positions from node i), described here
// from the meaning of the parameters.
struct LoadShape {
    double Lt = 0;
    struct Piece {
        double x1, x2, w1, w2;
    };
    struct Point {
        double x, v;
    };
    std::vector<Piece> pieces;
    std::vector<Point> forces, moments;

    double Resultant() const
    {
        double r = 0;
        for (const Piece& p : pieces)
            r += (p.w1 + p.w2) / 2 * (p.x2 - p.x1);
        for (const Point& f : forces)
            r += f.v;
        return r;
    }
    // Moment of the forces about node i (sum of x * F).
    double FirstMoment() const
    {
        double m = 0;
        for (const Piece& p : pieces) {
            const double l = p.x2 - p.x1;
            // A linear load over [x1, x2]: its rectangle and triangle parts.
            m += p.w1 * l * (p.x1 + l / 2) + (p.w2 - p.w1) * l / 2 * (p.x1 + 2 * l / 3);
        }
        for (const Point& f : forces)
            m += f.v * f.x;
        return m;
    }
    double MomentSum() const
    {
        double m = 0;
        for (const Point& c : moments)
            m += c.v;
        return m;
    }
    // The moment at mid-length of a simple beam of length Lt (positive under
    // a positive load), integrating each linear piece by Simpson's rule,
    // which is exact for the quadratic integrands.
    double SimpleMidMoment() const
    {
        auto simpson = [](auto f, double a, double b) {
            return b > a ? (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b)) : 0.0;
        };
        double Ri = 0, left = 0;
        for (const Point& f : forces) {
            Ri += f.v * (Lt - f.x) / Lt;
            if (f.x < Lt / 2)
                left += f.v * (Lt / 2 - f.x);
        }
        for (const Piece& p : pieces) {
            auto q = [&p](double x) { return p.w1 + (p.w2 - p.w1) * (x - p.x1) / (p.x2 - p.x1); };
            Ri += simpson([&](double x) { return q(x) * (Lt - x) / Lt; }, p.x1, p.x2);
            left += simpson([&](double x) { return q(x) * (Lt / 2 - x); }, p.x1, std::min(p.x2, Lt / 2));
        }
        return Ri * Lt / 2 - left;
    }
    // The section forces of the simple beam at x across the member: Q = -Ri
    // + (load between node i and x), M = Ri x - (its moment about x); a
    // point load at x counts as lying right of the section.
    void SimpleSectionForces(double x, double& Q, double& M) const
    {
        auto simpson = [](auto f, double a, double b) {
            return b > a ? (b - a) / 6 * (f(a) + 4 * f((a + b) / 2) + f(b)) : 0.0;
        };
        double Ri = 0, load = 0, moment = 0;
        for (const Point& f : forces) {
            Ri += f.v * (Lt - f.x) / Lt;
            if (f.x < x) {
                load += f.v;
                moment += f.v * (x - f.x);
            }
        }
        for (const Piece& p : pieces) {
            auto q = [&p](double t) { return p.w1 + (p.w2 - p.w1) * (t - p.x1) / (p.x2 - p.x1); };
            Ri += simpson([&](double t) { return q(t) * (Lt - t) / Lt; }, p.x1, p.x2);
            const double end = std::min(p.x2, x);
            load += simpson(q, p.x1, end);
            moment += simpson([&](double t) { return q(t) * (x - t); }, p.x1, end);
        }
        Q = -Ri + load;
        M = Ri * x - moment;
    }
};

inline LoadShape ShapeOf(int type, const double* P, double Lt)
{
    LoadShape s;
    s.Lt = Lt;
    auto piece = [&s](double x1, double x2, double w1, double w2) {
        if (x2 > x1)
            s.pieces.push_back({x1, x2, w1, w2});
    };
    switch (type) {
    case 1:
        s.forces = {{P[1], P[0]}, {P[3], P[2]}};
        break;
    case 2:
        s.moments = {{P[1], P[0]}, {P[3], P[2]}};
        break;
    case 3:
        piece(0, Lt, P[0], P[0]);
        break;
    case 4:
        piece(P[2], Lt - P[3], P[0], P[1]);
        break;
    case 5: {
        // Panels between secondary beams, each loaded by the strips of
        // depth d on both sides; the beams carry their share as forces.
        const int k = static_cast<int>(P[1]) + 1;
        const double p = Lt / k, o = std::min(P[0], p / 2), v = o * P[2];
        for (int i = 0; i < k; ++i) {
            piece(i * p, i * p + o, 0, v);
            piece(i * p + o, (i + 1) * p - o, v, v);
            piece((i + 1) * p - o, (i + 1) * p, v, 0);
            if (i > 0)
                s.forces.push_back({i * p, (2 * P[0] - o) * o * P[2] + P[0] * P[3]});
        }
        break;
    }
    case 6:
        piece(0, P[1], 0, P[0]);
        piece(P[1], Lt, P[0], 0);
        break;
    case 7:
        piece(0, P[2], 0, P[0]);
        piece(P[2], Lt - P[3], P[0], P[1]);
        piece(Lt - P[3], Lt, P[1], 0);
        break;
    case 8:
        piece(P[2], P[2] + P[1], 0, P[0]);
        piece(P[2] + P[1], Lt - P[3], P[0], 0);
        break;
    case 9:
        piece(P[4], P[4] + P[2], 0, P[0]);
        piece(P[4] + P[2], Lt - P[5] - P[3], P[0], P[1]);
        piece(Lt - P[5] - P[3], Lt - P[5], P[1], 0);
        break;
    }
    return s;
}

