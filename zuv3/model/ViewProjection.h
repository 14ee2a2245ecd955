// The projection of the three-dimensional model onto a device and back:
// model points (hundredths of a centimetre, z up) become device points (y
// down) under the view's tilt A, roll B and plan rotation C, its scale 1 : n
// and origin (tenths of a millimetre on the device) and the device's
// resolution. Also the screen directions of the global axes and the small
// rotations the drawings use. A projection is a value made for one drawing
// pass; the document makes one from its current display and the resolution
// of the device being drawn on.
#pragma once

#include "framework/base/Geometry.h"
#include "zuv_common/geometry/ScreenRotation.h"

class CViewPos;

// An integer model point.
struct ModelPoint {
    int x = 0, y = 0, z = 0;
    bool operator==(const ModelPoint&) const = default;
};

class ViewProjection {
public:
    // The model coordinate that ScreenToModel keeps: x in side views, y in
    // front and back views, z in plan and oblique views.
    enum class Given { X, Y, Z };

    // The default view (-15, 0, -15), scale 100, origin (-400, 850) at 96 dpi.
    ViewProjection();
    ViewProjection(const CViewPos& view, int dpiX, int dpiY);
    // Angles in degrees; a scale below 1 counts as 1, a resolution below 1
    // as 96.
    ViewProjection(int tilt, int roll, int plan, int scale, CPoint origin, int dpiX, int dpiY);

    // The device point of a model point; every conversion truncates toward
    // zero and keeps the point within the device range (TruncToDevice).
    CPoint ProjectToScreen(int x, int y, int z) const;
    CPoint ProjectToScreen(const ModelPoint& p) const { return ProjectToScreen(p.x, p.y, p.z); }
    // The projected horizontal value P (device right) and vertical value Q
    // (device up) of a model point, in model units.
    void Project(double x, double y, double z, double& P, double& Q) const;

    // Which coordinate ScreenToModel keeps under these angles.
    Given GetGivenCoordinate() const;
    // The model point of a device point whose given coordinate (see
    // GetGivenCoordinate) is known: the given value is kept, the other two
    // are solved and truncated (within +-1e9, the range of coordinates).
    // False, and the point untouched, when the two equations left are
    // singular (the working plane lies edge-on).
    bool ScreenToModel(int given, int deviceX, int deviceY, ModelPoint& out) const;

    // The coefficients (p, q) of a global axis (0 X, 1 Y, 2 Z) in P and Q;
    // its device direction is (p, -q). False when the axis points at the
    // viewer (both below 1e-5).
    bool GetAxisScreenVector(int axis, double& p, double& q) const;
    // The axis' angle on the device in radians, from the right and
    // counter-clockwise as seen; -pi for an axis pointing straight left.
    // False, with angle 0, when the axis points at the viewer.
    bool GetAxisScreenAngle(int axis, double& angle) const;

    int GetDpiX() const { return m_dpiX; }
    int GetDpiY() const { return m_dpiY; }
    int GetScale() const { return m_scale; }
    int GetTilt() const { return m_tilt; }
    int GetRoll() const { return m_roll; }
    int GetPlan() const { return m_plan; }

private:
    int m_tilt, m_roll, m_plan;
    int m_scale;
    int m_originX, m_originY;
    int m_dpiX, m_dpiY;
    double m_sinA, m_cosA, m_sinB, m_cosB, m_sinC, m_cosC;
};

// Turns a model point about a centre by three angles (about x, y, z in the
// order of the projection: plan, tilt, roll), truncating the result (within
// +-1e9, the range of coordinates).
ModelPoint RotatePoint3D(const double angles[3], const ModelPoint& point, const ModelPoint& centre);
