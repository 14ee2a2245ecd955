// Small numeric pieces shared by the fixed-end and section-force formulas.
#pragma once

#include <cmath>

// The integral of f over [x1, x2] by three-point Gauss-Legendre quadrature,
// exact for polynomials up to degree five: the products of a linear line
// load with the cubic influence functions of a fixed-end beam are integrated
// exactly (up to rounding).
template <class F>
double Integrate(F f, double x1, double x2)
{
    static const double r = std::sqrt(0.6);
    const double c = 0.5 * (x1 + x2), h = 0.5 * (x2 - x1);
    return h * (5.0 / 9.0 * (f(c - h * r) + f(c + h * r)) + 8.0 / 9.0 * f(c));
}

// A line load varying linearly from w1 at x = s to w2 at x = end.
struct LinearLoad {
    double w1, w2, s, end;
    double operator()(double x) const { return w1 + (w2 - w1) * (x - s) / (end - s); }
    // The load over [x1, x2] (a part of [s, end]).
    double Resultant(double x1, double x2) const { return 0.5 * ((*this)(x1) + (*this)(x2)) * (x2 - x1); }
};
