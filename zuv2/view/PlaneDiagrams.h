// The plane program's drawing primitives of loads and results: the moment
// arc of the plane (its sense from the sign of the label), and the member
// and wall force diagrams with their value labels, on a device and into the
// DXF writer, with the detailed member diagrams that follow the section
// forces of the member loads.
//
// The nine values of a force record are in display units: N, Q, M at end i,
// N, Q, M at end j, two values not used here, the mid-span moment. The
// diagram kind is 0 axial force, 1 shear, 2 moment; the scale is the length
// (device or drawing units) given to the largest value of that kind in the
// results. One code computes the figure for both targets: device points
// have y downward and truncate every offset, drawing points have y upward.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "zuv_common/dxf/DxfFile.h"

#include <vector>

class DrawingContext;

namespace zuv2 {

class CDetailStrs;
class CZUV2Doc;
struct SectionForces;

// The label mask of a force record.
namespace diagrambit {
constexpr int kNi = 0x01, kQi = 0x02, kMi = 0x04, kNj = 0x08, kQj = 0x10, kMj = 0x20, kMc = 0x40;
// With the both-ends-pinned flag: no shear and moment labels.
constexpr int kPinnedQuiet = 0x80;
} // namespace diagrambit

// What the diagrams read of the display and the results: the decimals digit
// of the stress values, the one-axial-label option (stress word bit 0x800)
// and the largest absolute N, Q, M of the results in stored units.
struct StressStyle {
    wchar_t digit = L'2';
    bool largerAxialOnly = false;
    double maxima[3] = {};
};
// The style of the document's current display and results.
StressStyle CurrentStressStyle(const CZUV2Doc& doc);
// Character k of the view's decimals text ('2' when it has none there): 0
// displacements, 1 stresses, 2 reactions.
wchar_t PlaneDecimalsDigit(const CZUV2Doc& doc, int k);

// The moment arc of the plane: counter-clockwise with its head at the left
// point, or, for a label beginning with "-", clockwise with its head at the
// right point and the label shown without its "-"; the label at
// (x, y - 15 Factor96), bottom-left, when showLabel is set. True.
bool DrawMomentArc(DrawingContext& ctx, const CString& label, bool showLabel, int x, int y);

// ---- force diagrams ----
using ForceRecord = double[9];

void DrawMemberStressDiagram(DrawingContext& ctx, const StressStyle& style, const double* V, int mask, int scale,
                             int kind, bool pinned, int x1, int y1, int x2, int y2);
// The same with the labels placed for a font turned along the member.
void DrawMemberStressDiagramAlongMember(DrawingContext& ctx, const StressStyle& style, const double* V, int mask,
                                        int scale, int kind, bool pinned, int x1, int y1, int x2, int y2);
// A wall's diagram from the foot-edge midpoint to the head-edge midpoint;
// labels N, Q, M at i and M at j (bits 0x01, 0x02, 0x04, 0x20) at the mid
// point.
void DrawWallStressDiagram(DrawingContext& ctx, const StressStyle& style, const double* V, int mask, int scale,
                           int kind, int x1, int y1, int x2, int y2);
// The DXF forms: lines on the layer "strs" (left current) with the current
// line type and colour, labels in colour 2 on "axis_t", "shear_t" or
// "bend_t" with the writer's text height and rotation (the wall form sets
// the rotation to 0).
void DrawMemberStressDxf(CDxfFile& dxf, const StressStyle& style, const double* V, int mask, double scale, int kind,
                         bool pinned, const DxfPoint& pi, const DxfPoint& pj);
void DrawMemberStressDxfAlongMember(CDxfFile& dxf, const StressStyle& style, const double* V, int mask, double scale,
                                    int kind, bool pinned, const DxfPoint& pi, const DxfPoint& pj);
void DrawWallStressDxf(CDxfFile& dxf, const StressStyle& style, const double* V, int mask, double scale, int kind,
                       const DxfPoint& start, const DxfPoint& end);

// ---- detailed member diagrams ----
// One member's diagram of one kind through the section forces at the
// positions of its CDetailStrs (built for diagrams), curved where member
// loads act, with the labels at the ends and the centre. The upright forms
// write the labels upright, the along-member forms for a font (screen) or
// text rotation (DXF) that the caller turned to the member.
void DrawDetailStrs(DrawingContext& ctx, CZUV2Doc& doc, const CDetailStrs& detail, const StressStyle& style,
                    const double* V, int mask, int scale, int kind, bool pinned, CPoint pi, CPoint pj);
void DrawDetailStrsAlongMember(DrawingContext& ctx, CZUV2Doc& doc, const CDetailStrs& detail,
                               const StressStyle& style, const double* V, int mask, int scale, int kind, bool pinned,
                               CPoint pi, CPoint pj);
void DrawDetailStrsDxf(CDxfFile& dxf, CZUV2Doc& doc, const CDetailStrs& detail, const StressStyle& style,
                       const double* V, int mask, double scale, int kind, bool pinned, const DxfPoint& pi,
                       const DxfPoint& pj);
void DrawDetailStrsDxfAlongMember(CDxfFile& dxf, CZUV2Doc& doc, const CDetailStrs& detail, const StressStyle& style,
                                  const double* V, int mask, double scale, int kind, bool pinned, const DxfPoint& pi,
                                  const DxfPoint& pj);

// ---- the labels, for tests and both targets ----
// One value label: where it stands, its alignment (horizontal 0 left, 1
// centre, 2 right; top or bottom), the kind of value and its text.
struct DiagramLabel {
    enum Anchor { Mid, NearI, NearJ, MomentI, MomentJ, MomentMid };
    Anchor anchor;
    int horizontal;
    bool top;
    int kind; // 0 N, 1 Q, 2 M
    CString text;
};
// The label rules: of the force diagram primitives (upright or along the
// member) and of the detailed diagrams' upright forms on the screen and in
// DXF, which place the shear labels on other sides.
enum class LabelRules { Upright, Along, DetailScreen, DetailDxf };
// The member labels of the mask for a member at the angle theta (radians,
// counter-clockwise with y upward, from end i to end j).
std::vector<DiagramLabel> MemberDiagramLabels(const StressStyle& style, const double* V, int mask, bool pinned,
                                              double theta, LabelRules rules);

} // namespace zuv2
