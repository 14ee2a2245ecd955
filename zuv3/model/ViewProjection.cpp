#include "zuv3/model/ViewProjection.h"

#include "zuv3/model/ViewPos.h"

#include <cmath>

namespace {

constexpr double kAxisTolerance = 1e-5;
// The views whose working plane is vertical: tilt and roll below this sine.
constexpr double kUprightTolerance = 0.02;
constexpr int kDefaultDpi = 96;

double Radians(int degrees) { return degrees * kDrawingPi / 180; }

} // namespace

ViewProjection::ViewProjection() : ViewProjection(-15, 0, -15, 100, CPoint(-400, 850), kDefaultDpi, kDefaultDpi) {}

ViewProjection::ViewProjection(const CViewPos& view, int dpiX, int dpiY)
    : ViewProjection(view.m_nTilt, view.m_nInPlane, view.m_nPlan, view.m_nScale, view.m_ptOrigin, dpiX, dpiY)
{
}

ViewProjection::ViewProjection(int tilt, int roll, int plan, int scale, CPoint origin, int dpiX, int dpiY)
    : m_tilt(tilt), m_roll(roll), m_plan(plan), m_scale(scale < 1 ? 1 : scale), m_originX(origin.x),
      m_originY(origin.y), m_dpiX(dpiX < 1 ? kDefaultDpi : dpiX), m_dpiY(dpiY < 1 ? kDefaultDpi : dpiY)
{
    const double A = Radians(tilt), B = Radians(roll), C = Radians(plan);
    m_sinA = std::sin(A);
    m_cosA = std::cos(A);
    m_sinB = std::sin(B);
    m_cosB = std::cos(B);
    m_sinC = std::sin(C);
    m_cosC = std::cos(C);
}

void ViewProjection::Project(double x, double y, double z, double& P, double& Q) const
{
    // Plan rotation about the vertical axis, tilt, then roll.
    const double x1 = x * m_cosC + y * m_sinC;
    const double y1 = y * m_cosC - x * m_sinC;
    const double z2 = z * m_cosA - y1 * m_sinA;
    P = z2 * m_sinB + x1 * m_cosB;
    Q = z2 * m_cosB - x1 * m_sinB;
}

CPoint ViewProjection::ProjectToScreen(int x, int y, int z) const
{
    double P, Q;
    Project(x, y, z, P, Q);
    const double n = m_scale;
    return CPoint(TruncToDevice((P / n - m_originX) * m_dpiX / 254), TruncToDevice((m_originY - Q / n) * m_dpiY / 254));
}

ViewProjection::Given ViewProjection::GetGivenCoordinate() const
{
    const bool upright = std::fabs(m_sinA) < kUprightTolerance && std::fabs(m_sinB) < kUprightTolerance;
    if (upright && std::fabs(m_cosC) < kUprightTolerance)
        return Given::X;
    if (upright)
        return Given::Y;
    return Given::Z;
}

bool ViewProjection::ScreenToModel(int given, int deviceX, int deviceY, ModelPoint& out) const
{
    const int u = MulDiv(deviceX, 254, m_dpiX);
    const int v = MulDiv(-deviceY, 254, m_dpiY);
    const double Pn = static_cast<double>(static_cast<int64_t>(m_originX + u) * m_scale);
    const double Qn = static_cast<double>(static_cast<int64_t>(m_originY + v) * m_scale);
    // P and Q are linear in x, y, z with the axes' coefficients.
    double p[3], q[3];
    for (int k = 0; k < 3; ++k)
        GetAxisScreenVector(k, p[k], q[k]);
    const Given kind = GetGivenCoordinate();
    const int g = kind == Given::X ? 0 : kind == Given::Y ? 1 : 2;
    const int a = g == 0 ? 1 : 0;
    const int b = g == 2 ? 1 : 2;
    const double rp = Pn - p[g] * given;
    const double rq = Qn - q[g] * given;
    const double det = p[a] * q[b] - p[b] * q[a];
    if (std::fabs(det) < 1e-12)
        return false;
    int solved[3];
    solved[g] = given;
    solved[a] = TruncToDevice((rp * q[b] - p[b] * rq) / det);
    solved[b] = TruncToDevice((p[a] * rq - rp * q[a]) / det);
    out = {solved[0], solved[1], solved[2]};
    return true;
}

bool ViewProjection::GetAxisScreenVector(int axis, double& p, double& q) const
{
    switch (axis) {
    case 0:
        p = m_sinA * m_sinB * m_sinC + m_cosB * m_cosC;
        q = m_sinA * m_cosB * m_sinC - m_sinB * m_cosC;
        break;
    case 1:
        p = m_cosB * m_sinC - m_sinA * m_sinB * m_cosC;
        q = -m_sinB * m_sinC - m_sinA * m_cosB * m_cosC;
        break;
    default:
        p = m_cosA * m_sinB;
        q = m_cosA * m_cosB;
        break;
    }
    return !(std::fabs(p) < kAxisTolerance && std::fabs(q) < kAxisTolerance);
}

bool ViewProjection::GetAxisScreenAngle(int axis, double& angle) const
{
    double p, q;
    if (!GetAxisScreenVector(axis, p, q)) {
        angle = 0;
        return false;
    }
    if (std::fabs(q) <= kAxisTolerance)
        angle = p > 0 ? 0.0 : -kDrawingPi;
    else
        angle = std::atan2(q, p);
    return true;
}

ModelPoint RotatePoint3D(const double angles[3], const ModelPoint& point, const ModelPoint& centre)
{
    const double dx = static_cast<double>(point.x) - centre.x;
    const double dy = static_cast<double>(point.y) - centre.y;
    const double dz = static_cast<double>(point.z) - centre.z;
    const double c0 = std::cos(angles[0]), s0 = std::sin(angles[0]);
    const double c1 = std::cos(angles[1]), s1 = std::sin(angles[1]);
    const double c2 = std::cos(angles[2]), s2 = std::sin(angles[2]);
    const double x1 = dx * c2 + dy * s2;
    const double y1 = dy * c2 - dx * s2;
    const double y2 = y1 * c0 + dz * s0;
    const double z1 = dz * c0 - y1 * s0;
    const double x2 = x1 * c1 + z1 * s1;
    const double z2 = z1 * c1 - x1 * s1;
    return {TruncToDevice(x2 + centre.x), TruncToDevice(y2 + centre.y), TruncToDevice(z2 + centre.z)};
}
