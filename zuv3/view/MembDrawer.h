// The drawer of members (CMemb): the member's screen geometry for picking
// and clipping, its drawing on the frame view (clear span, end conditions,
// rigid zones, labels, local axes), the fast sketch line, the weight label
// of the load display, the design-data information and the marks of a
// restraint change on the result diagrams.
//
// The screen geometry reads the nodes' screen points cached by the last
// drawing pass and the document's visible rectangle, so the view's picking
// uses it between passes too. The DXF forms sit beside the screen forms and
// share the geometry helpers at the end of this header.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "zuv_common/records/DisplayMode.h"

class CMemb;
class ModelContext;
class DrawContext;

class MembDrawer {
public:
    explicit MembDrawer(DrawContext& ctx) : m_ctx(ctx) {}

    // ---- screen geometry ----
    // The screen points of node i and node j; false (points untouched) when
    // an end node index is outside the node table.
    static bool GetScreenEnds(const ModelContext& model, const CMemb& memb, CPoint& pi, CPoint& pj);
    // Displayed and selected.
    static bool IsSelected(const CMemb& memb);
    // Displayed (flags bit 0) and the rectangle of its ends, enlarged by 2,
    // meets the visible rectangle.
    static bool IsVisible(const ModelContext& model, const CMemb& memb);
    // The rectangle of its ends enlarged by 50 (rubber band and picking).
    static CRect GetScreenRect(const ModelContext& model, const CMemb& memb);
    // -1 when the point lies outside the rectangle of the ends (a side
    // below 10 widened by 15 each way); else the point's distance from the
    // member's line.
    static int HitTest(const ModelContext& model, const CMemb& memb, int x, int y);
    // Direction of j from i on the screen: cosine, sine (upwards positive),
    // angle (device coordinates, y down).
    static double GetScreenCos(const ModelContext& model, const CMemb& memb);
    static double GetScreenSin(const ModelContext& model, const CMemb& memb);
    static double GetScreenAngle(const ModelContext& model, const CMemb& memb);
    // The device angle (up positive) of local axis k (0 x, 1 y, 2 z); false
    // when it points at the viewer.
    static bool GetScreenAxisAngle(ModelContext& model, const CMemb& memb, int k, double& angle);

    // ---- drawing ----
    // One line between the ends with the current pen (the sketch while
    // scrolling).
    void DrawLine(const CMemb& memb);
    // The member with its end conditions, rigid zones, labels and axes.
    void Draw(const CMemb& memb);
    // "%g(%s)" of the weight per length times the factor at three quarters
    // of the member.
    void DrawWeightLabel(const CMemb& memb, double factor);
    // Buckling factors, face and splice positions, haunches, lateral
    // restraint marks, or the design group number.
    void DrawInfo(const CMemb& memb);
    // The marks of a restraint change (its seven factors) on the member.
    void DrawReleaseMarks(const CMemb& memb, const float factors[7]);

private:
    DrawContext& m_ctx;
};

// ---- geometry shared by the screen and DXF forms ----

// The member bits of the frame display word (display group 1) and of the
// design display word (group 6), both programs' meaning.
namespace membbit {
using namespace framebit;
using namespace designbit;
} // namespace membbit
// The text id of the lateral-restraint spacing that does not fit.
constexpr unsigned kLateralTooLongText = 3162;

// The rigid-zone text of an end: "%g" when both values (hundredths of a
// cm) are equal and not 0, "%g/%g" when either is not 0, else empty.
CString RigidZoneText(int aboutY, int aboutZ);
// Whether an end code ("000", '1' pin, '2' semi-rigid) has a pin, a spring
// about y or z.
bool HasPinnedBending(const char* endCode);
bool HasSpringBending(const char* endCode);
// The section and material label: the section name ("?" without a section)
// with bit 2, "(material)" ("(?)" without one) with bit 4 of the frame
// display word.
CString SectionMaterialText(ModelContext& model, const CMemb& memb, int frameFlags);
// The buckling-factor text of the design bits 1 and 2; empty when neither.
CString BucklingFactorText(const CMemb& memb, int designFlags);
// "%g,%g,%g/%g,%g,%g" of the six stiffness ratios; empty when all are 1.
CString StiffnessRatioText(const CMemb& memb);
// The larger stiffness ratio of bending (phi Iy, phi Iz) is 30 or more and
// the frame display word asks to draw such members thick (bit 16).
bool IsDrawnThick(const CMemb& memb, int frameFlags);
