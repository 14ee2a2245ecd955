#include "zuv_common/geometry/GeometryHelpers.h"

#include "zuv_common/units/Units.h"

#include <cmath>
#include <vector>

namespace {
constexpr double kTol = 0.00001;
} // namespace

bool IntersectLines(const int p1[3], const int p2[3], const int p3[3], const int p4[3], int out[3])
{
    double u[3], v[3], w[3];
    double uu = 0, vv = 0;
    for (int k = 0; k < 3; ++k) {
        u[k] = static_cast<double>(p2[k]) - p1[k];
        v[k] = static_cast<double>(p4[k]) - p3[k];
        w[k] = static_cast<double>(p3[k]) - p1[k];
        uu += u[k] * u[k];
        vv += v[k] * v[k];
    }
    if (uu == 0 || vv == 0)
        return false;
    const double lu = std::sqrt(uu), lv = std::sqrt(vv);
    double t = 0, wu = 0, wv = 0;
    for (int k = 0; k < 3; ++k) {
        u[k] /= lu;
        v[k] /= lv;
        t += u[k] * v[k];
    }
    const double den = 1 - t * t;
    if (den == 0)
        return false;
    for (int k = 0; k < 3; ++k) {
        wu += w[k] * u[k];
        wv += w[k] * v[k];
    }
    const double lambda = (wu - wv * t) / den;
    const double mu = (wu * t - wv) / den;
    double x1[3], gap = 0;
    for (int k = 0; k < 3; ++k) {
        x1[k] = p1[k] + lambda * u[k];
        const double d = p3[k] + mu * v[k] - x1[k];
        gap += d * d;
    }
    if (!(gap < 0.5))
        return false;
    // Nearly parallel lines may meet far outside the coordinate range.
    for (int k = 0; k < 3; ++k)
        if (!(std::fabs(x1[k]) < 2147483647.0))
            return false;
    // Truncated toward zero; a value a rounding error away from a whole
    // number is that number.
    for (int k = 0; k < 3; ++k) {
        const double whole = std::round(x1[k]);
        out[k] = static_cast<int>(std::fabs(x1[k] - whole) < 1e-6 ? whole : std::trunc(x1[k]));
    }
    return true;
}

bool SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         PointD& out)
{
    if (x1 == x2 && y1 == y2) {
        if (std::fabs(y3 - (x1 - x3) * (y3 - y4) / (x4 - x3) - y1) <= kTol) {
            out = {x1, y1};
            return true;
        }
        return false;
    }
    if (x3 == x4 && y3 == y4) {
        if (std::fabs(y1 - (x3 - x1) * (y1 - y2) / (x2 - x1) - y3) <= kTol) {
            out = {x3, y3};
            return true;
        }
        return false;
    }
    const double a1 = y1 - y2, b1 = x2 - x1, c1 = -x1 * a1 - b1 * y1;
    const double a2 = y3 - y4, b2 = x4 - x3, c2 = -x3 * a2 - b2 * y3;
    // Two vertical lines: parallel; coincident when they share their x.
    if (b1 == 0 && b2 == 0) {
        if (std::fabs(x1 - x3) <= kTol) {
            out = {x3, y3};
            return true;
        }
        return false;
    }
    if (b1 != 0 && b2 != 0 && std::fabs(a1 / b1 - a2 / b2) <= kTol) {
        if (std::fabs(c1 / b1 - c2 / b2) <= kTol) {
            out = {x3, y3};
            return true;
        }
        return false;
    }
    const double d = b2 * a1 - a2 * b1;
    if (d == 0)
        return false;
    out = {(c2 * b1 - b2 * c1) / d, (a2 * c1 - c2 * a1) / d};
    return true;
}

int GetBisectorPoint(double x0, double y0, double x1, double y1, double x2, double y2, PointD& out)
{
    double a0 = std::atan2(y0 - y1, x0 - x1);
    double a2 = std::atan2(y1 - y2, x1 - x2);
    if (a0 < 0)
        a0 += units::kTwoPi14;
    if (a2 < 0)
        a2 += units::kTwoPi14;
    double h = a2 - a0;
    if (std::fabs(h) < kTol)
        h = 0;
    if (h < 0)
        h += units::kTwoPi14;
    if (x0 == x1 && x1 == x2) {
        out = {x1 - 1, y1};
        return 1;
    }
    if (y0 == y1 && y1 == y2) {
        out = {x1, y1 - 1};
        return 1;
    }
    if (h < kTol) {
        out = {x1 - 10, y1 + 10 * (x0 - x1) / (y0 - y1)};
        return 1;
    }
    if (h > units::kPi14)
        return -1;
    const double b2 = std::atan2(y2 - y1, x2 - x1);
    const double t = std::tan((b2 + a0) / 2);
    double v, w, k;
    if (x0 != x2 && y0 != y2) {
        v = y0 - y2;
        w = x2 - x0;
        k = -((y0 - y1) * w + (x0 - x1) * v);
    } else if (x0 != x2) {
        v = 0;
        w = 1;
        k = -(y0 - y1);
    } else {
        v = 1;
        w = 0;
        k = -(x0 - x1);
    }
    const double X = -k / (t * w + v);
    const double Y = w != 0 ? -(X * v + k) / w : X * t;
    out = {x1 + X, y1 + Y};
    return 1;
}

int PointLineDistance(int px, int py, int ax, int ay, int bx, int by)
{
    const double dx = px - ax, dy = py - ay;
    const double len = std::hypot(dx, dy);
    const double angle = std::atan2(static_cast<double>(by - ay), static_cast<double>(bx - ax)) - std::atan2(dy, dx);
    return static_cast<int>(len * std::sin(angle));
}

PointD TurnPoint(int u, int v, int cu, int cv, double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double du = u - static_cast<double>(cu), dv = v - static_cast<double>(cv);
    return {du * c - dv * s + cu, du * s + dv * c + cv};
}

void MultiplyTransposedMatrix3(double* C, const double* A, const double* B)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            s += A[0 * 3 + i] * B[0 * 3 + j];
            s += A[1 * 3 + i] * B[1 * 3 + j];
            s += A[2 * 3 + i] * B[2 * 3 + j];
            C[i * 3 + j] = s;
        }
}

void MultiplyMatrixRight(double* A, const double* B, int n)
{
    if (n <= 0)
        return;
    std::vector<double> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double* row = A + static_cast<size_t>(i) * n;
        for (int k = 0; k < n; ++k) {
            double sum = 0;
            for (int j = 0; j < n; ++j)
                sum += row[j] * B[static_cast<size_t>(j) * n + k];
            s[static_cast<size_t>(k)] = sum;
        }
        for (int k = 0; k < n; ++k)
            row[k] = s[static_cast<size_t>(k)];
    }
}

void MultiplyMatrixLeftTransposed(double* A, const double* B, int n)
{
    if (n <= 0)
        return;
    std::vector<double> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < n; ++k) {
            double sum = 0;
            for (int j = 0; j < n; ++j)
                sum += B[static_cast<size_t>(j) * n + k] * A[static_cast<size_t>(j) * n + i];
            s[static_cast<size_t>(k)] = sum;
        }
        for (int k = 0; k < n; ++k)
            A[static_cast<size_t>(k) * n + i] = s[static_cast<size_t>(k)];
    }
}

namespace {

// Two doubles, the vector every x86-64 processor has; the same rounding as
// two scalar operations.
typedef double Pair __attribute__((vector_size(16)));

// A := T A T^T for N (even) unknowns. Every entry is a sum over k in
// ascending order, as written out, so the result is that of the plain loops;
// the loops run along rows two entries at a time, with the sizes fixed for
// the element stiffnesses (12 and 24 unknowns, transformed by the hundred
// thousand in a large frame).
template <int N>
void TransformFixed(double* __restrict A, const double* __restrict T)
{
    constexpr int P = N / 2;
    Pair Tt[N * P], R[N * P];
    for (int k = 0; k < N; ++k)
        for (int p = 0; p < P; ++p)
            Tt[k * P + p] = Pair{T[(2 * p) * N + k], T[(2 * p + 1) * N + k]};
    // R := A T^T, row by row: R(i, j) = sum_k A(i, k) T(j, k).
    for (int i = 0; i < N; ++i) {
        Pair r[P] = {};
        for (int k = 0; k < N; ++k) {
            const Pair a = A[i * N + k] - Pair{};
#pragma GCC unroll 12
            for (int p = 0; p < P; ++p)
                r[p] += a * Tt[k * P + p];
        }
        for (int p = 0; p < P; ++p)
            R[i * P + p] = r[p];
    }
    // A := T R: A(j, i) = sum_k T(j, k) R(k, i).
    for (int j = 0; j < N; ++j) {
        Pair out[P] = {};
        for (int k = 0; k < N; ++k) {
            const Pair t = T[j * N + k] - Pair{};
#pragma GCC unroll 12
            for (int p = 0; p < P; ++p)
                out[p] += t * R[k * P + p];
        }
        for (int p = 0; p < P; ++p) {
            A[j * N + 2 * p] = out[p][0];
            A[j * N + 2 * p + 1] = out[p][1];
        }
    }
}

} // namespace

void TransformMatrix(double* A, const double* T, int n)
{
    if (n == 12)
        return TransformFixed<12>(A, T);
    if (n == 24)
        return TransformFixed<24>(A, T);
    if (n <= 0)
        return;
    std::vector<double> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double* row = A + static_cast<size_t>(i) * n;
        for (int j = 0; j < n; ++j) {
            double sum = 0;
            for (int k = 0; k < n; ++k)
                sum += row[k] * T[static_cast<size_t>(j) * n + k];
            s[static_cast<size_t>(j)] = sum;
        }
        for (int j = 0; j < n; ++j)
            row[j] = s[static_cast<size_t>(j)];
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            double sum = 0;
            for (int k = 0; k < n; ++k)
                sum += T[static_cast<size_t>(j) * n + k] * A[static_cast<size_t>(k) * n + i];
            s[static_cast<size_t>(j)] = sum;
        }
        for (int j = 0; j < n; ++j)
            A[static_cast<size_t>(j) * n + i] = s[static_cast<size_t>(j)];
    }
}

void MultiplyMatrix12(const double* A, const double* x, double* y)
{
    for (int i = 0; i < 12; ++i) {
        double s = 0;
        for (int j = 0; j < 12; ++j)
            s += A[i * 12 + j] * x[j];
        y[i] = s;
    }
}
