// Plane geometry and dense matrix products shared by the model, the loads and
// the analysis. Matrices are row-major: element (i, j) of an n x n matrix is
// at i * n + j.
#pragma once

#include <cmath>

#include "zuv_common/geometry/FixedMatrix.h"

struct PointD {
    double x = 0, y = 0;
};

inline double Distance(const PointD& a, const PointD& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Intersection of the infinite lines P1P2 and P3P4 (tolerance 1e-5). Coincident
// lines give P3; parallel distinct lines give false.
bool SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                         PointD& out);

// The crossing of two lines in space given by integer points (node
// coordinates): the line P1P2 and the line P3P4. True when the closest points
// of the two lines lie within sqrt(0.5) units of each other; the point on
// the first line is written, each axis truncated toward zero. False for a
// line of no length and for parallel lines.
bool IntersectLines(const int p1[3], const int p2[3], const int p3[3], const int p4[3], int out[3]);

// The point where the bisector of the corner at P1 (between the edges to P0 and
// to P2) meets the chord P0P2. 1 when written, -1 for a corner wider than pi.
int GetBisectorPoint(double x0, double y0, double x1, double y1, double x2, double y2, PointD& out);

// Signed distance of P from the line AB, truncated to an integer; the sign
// tells the side.
int PointLineDistance(int px, int py, int ax, int ay, int bx, int by);

// The integer point (u, v) turned about the integer centre (cu, cv) by the
// angle (radians, from the u axis towards the v axis), before the caller
// truncates it: u' = cu + cos(a)(u - cu) - sin(a)(v - cv),
// v' = cv + sin(a)(u - cu) + cos(a)(v - cv). The rotation of nodes of both
// programs, so that both turn a point to the same bits.
PointD TurnPoint(int u, int v, int cu, int cv, double angle);

// C := A^T * B (3 x 3); C must be distinct from A and B.
void MultiplyTransposedMatrix3(double* C, const double* A, const double* B);
// A := A * B (n x n); B must not be A.
void MultiplyMatrixRight(double* A, const double* B, int n);
// A := B^T * A (n x n).
void MultiplyMatrixLeftTransposed(double* A, const double* B, int n);
// A := T * A * T^T (n x n).
void TransformMatrix(double* A, const double* T, int n);
template <int N>
void TransformMatrix(FixedMatrix<N>& A, const FixedMatrix<N>& T)
{
    TransformMatrix(A.data(), T.data(), N);
}
// y := A * x for a 12 x 12 matrix.
void MultiplyMatrix12(const double* A, const double* x, double* y);
inline void MultiplyMatrix12(const Matrix12& A, const Vector12& x, Vector12& y)
{
    MultiplyMatrix12(A.data(), x.data(), y.data());
}
