// The stress diagrams of one member or wall on the frame view: the value
// labels at fixed places along the element and the diagrams of axial force,
// shear force and bending moment, each scaled against the largest value of
// its kind in the whole analysis (the model header's largest end forces), so
// that diagrams of different members and cases compare by eye.
//
// Forces are the 18 values of a MemberForceVector in display units. The
// component mask holds label bits 0..17 (N, Qy, Qz, T, My, Mz at end i in
// bits 0..5 and at end j in 6..11, My and Mz at mid-span in 16 and 17) and
// diagram bits 18 (N), 19 (Qy), 20 (Qz), 22 (My), 23 (Mz).
//
// The frame of the figure (label anchors, orientation) and the value labels
// are shared with the detailed diagrams drawn from the member loads
// (DetailStrsDrawer) and with the DXF forms.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "zuv3/loads/DetailStrs.h"
#include "zuv3/loads/MLoad.h"
#include "zuv_view/StressText.h"

#include <vector>

class CMemb;
class CViewPos;
class CWall;
class CZUV3Doc;
class DrawContext;

// Mask bits.
namespace stressbit {
constexpr int kNi = 1 << 0, kQyi = 1 << 1, kQzi = 1 << 2, kTi = 1 << 3, kMyi = 1 << 4, kMzi = 1 << 5;
constexpr int kNj = 1 << 6, kQyj = 1 << 7, kQzj = 1 << 8, kTj = 1 << 9, kMyj = 1 << 10, kMzj = 1 << 11;
constexpr int kMyc = 1 << 16, kMzc = 1 << 17;
constexpr int kDiagramN = 1 << 18, kDiagramQy = 1 << 19, kDiagramQz = 1 << 20, kDiagramMy = 1 << 22,
              kDiagramMz = 1 << 23;
} // namespace stressbit

// The place of the figure on the device: the ends p1 and p2, their midpoint
// m (integer halves), the label points Pi and Pj one fifth of the length
// from each end, the quarter points Ti and Tj, and the flip flag: 1 when the
// element runs upwards or to the left (its angle below 0 or above 3.141), so
// that labels keep to the same sides whichever way it was entered.
struct StressFrame {
    CPoint p1, p2, m, Pi, Pj, Ti, Tj;
    bool flip = false;
    // False when the two ends coincide (nothing is drawn).
    bool Make(CPoint a, CPoint b);
};

// Digit i of the view's decimals: 0 displacements, 1 stresses, 2
// reactions ('2' when the text has none there).
wchar_t DecimalsDigit(const CViewPos& view, int i);

// True when the view shows one axial value per member, the one of larger
// magnitude (stress display bit 11).
bool ShowsLargerAxialOnly(const CViewPos& view);

// What the member and wall diagrams scale with: the largest end forces of
// the analysis (axial, shear, moment; kN and kN cm), the unit factors and
// the value formats of the view's stress decimals.
struct DiagramScales {
    DiagramScales(const CZUV3Doc& doc, const CViewPos& view);
    const double* largest;
    double kF, kM;
    StressFormats formats;
};

// The screen angles of a member's y and z axes (alphaY, alphaZ), whether
// each axis shows (not pointing at the viewer), and the sign of the shear
// diagrams: the member's direction.
struct MemberDiagramAxes {
    MemberDiagramAxes(CZUV3Doc& doc, const CMemb& memb);
    double sigma;
    double alphaY = 0, alphaZ = 0;
    bool yShows, zShows;
};

// The section forces of a detailed diagram at its positions along the
// member, and where each position lies as a fraction of the member's length
// (0 when the length is 0).
struct DetailForcesAlong {
    DetailForcesAlong(CZUV3Doc& doc, const CDetailStrs& detail);
    double Fraction(int k) const;
    const CDetailStrs& detail;
    double L;
    int count;
    std::vector<SectionForces> forces;
};

// One value label of a stress figure: the point of the figure it stands at
// (Mid the midpoint, MomentMid the mid-span ordinate of the moment diagram),
// its alignment to that point, the kind of value (the DXF form writes each
// kind on its own layer) and its text. The screen and the DXF form place
// the same labels, each with its own points and text calls.
struct StressLabel {
    enum Place { Mid, Ti, Tj, Pi, Pj, MomentMid };
    enum Align { LT, RT, CT, LB, RB, CB };
    enum Kind { Axial, Shear, Moment };
    Place place;
    Align align;
    Kind kind;
    CString text;
};
using StressLabels = std::vector<StressLabel>;

// The N, T, Qy and Qz labels of a member, in this order (the larger-axial
// setting shows one axial value, the one of larger magnitude); flip is the
// figure's flip flag.
StressLabels MemberForceLabels(const StressFormats& formats, const MemberForceVector& V, int mask,
                               bool largerAxialOnly, bool flip);
// The three labels of My (axis 'y') or Mz ('z').
StressLabels MomentLabels(const StressFormats& formats, const MemberForceVector& V, int mask, char axis, bool flip);
// The N, Qz, My(i) and My(j) labels of a wall, all at the midpoint.
StressLabels WallForceLabels(const StressFormats& formats, const MemberForceVector& V, int mask, bool flip);

// The member's N, T and Q labels on the device.
void DrawMemberForceLabels(DrawContext& ctx, const StressFrame& frame, const StressFormats& formats,
                           const MemberForceVector& V, int mask, bool largerAxialOnly);
// The moment labels on the device; mid is the point of the mid-span value.
void DrawMomentLabels(DrawContext& ctx, const StressFrame& frame, const StressFormats& formats,
                      const MemberForceVector& V, int mask, char axis, CPoint mid);

// The ordinate of a value along a diagram direction: the offset
// (-trunc(o cos phi), trunc(o sin phi)) with o = value x sign x unit factor
// x S / largest value; none when the largest value is not positive.
struct DiagramDirection {
    double angle = 0;
    double scale = 0; // sign x unit factor x S / largest
    DiagramDirection(double phi, double sign, double unitFactor, double S, double largest);
    CSize Offset(double value) const;
};

// The member's diagrams and labels between the device points of its ends.
void DrawMemberStressDiagram(DrawContext& ctx, const MemberForceVector& V, int mask, int S, const CMemb& memb,
                             CPoint p1, CPoint p2);
// A wall's, between the device points of the ends of its equivalent member.
void DrawWallStressDiagram(DrawContext& ctx, const MemberForceVector& V, int mask, int S, const CWall& wall, CPoint p1,
                           CPoint p2);
