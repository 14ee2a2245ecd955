// The DXF forms of the records: the frame, its loads and the result
// diagrams written into a CDxfFile as the frame view shows them under the
// document's current display settings. Points are drawing units (a stored
// coordinate, hundredths of a cm, becomes 10 x coordinate / n at the scale
// 1:n) turned by the view's three angles, y up.
//
// Every form reads the writer's current pen and text settings that the
// export sets per step (DxfExport.h) and chooses its own layers as listed by
// the writer's layer table (zuv_common/dxf/DxfFile.h).
#pragma once

#include "framework/base/String.h"
#include "zuv3/loads/MLoad.h"
#include "zuv_common/dxf/DxfFile.h"

class CComb;
class CDetailStrs;
class CGLoad;
class CGroup;
class CMemb;
class CNDisp;
class CNLoad;
class CNode;
class CSLoad;
class CSlab;
class CSprg;
class CTLoad;
class CViewPos;
class CWall;
class CZUV3Doc;

// Drawing points closer than this are one point (an element seen end-on,
// up to the rounding of the view's turn): such an element draws nothing.
inline constexpr double kDxfCoincident = 1e-3;

// One export's drawing: the document, its current display and the writer.
class DxfDrawing {
public:
    DxfDrawing(CZUV3Doc& doc, CDxfFile& dxf) : m_doc(doc), m_dxf(dxf) {}

    CZUV3Doc& Doc() const { return m_doc; }
    CDxfFile& Dxf() const { return m_dxf; }
    const CViewPos& View() const;
    // The divisor of stored coordinates: the writer's scale / 10.
    double Divisor() const { return m_dxf.GetLineTypeScale() / 10.0; }
    // A stored model point (hundredths of a cm) on the drawing.
    DxfPoint ModelPoint(double x, double y, double z) const;
    DxfPoint NodePoint(const CNode& node) const;
    // The drawing point of node index i; false for a bad index.
    bool NodePoint(int i, DxfPoint& p) const;
    // The drawing-plane direction of global axis 0, 1, 2 (X, Y, Z) as a unit
    // of model length; false when it points at the viewer (both components
    // below 1e-5).
    bool AxisDirection(int axis, double& dx, double& dy) const;

private:
    CZUV3Doc& m_doc;
    CDxfFile& m_dxf;
};

// ---- records ----

void DrawNodeDxf(DxfDrawing& d, const CNode& node, int index);
void DrawSprgDxf(DxfDrawing& d, const CSprg& spring);
void DrawGroupDxf(DxfDrawing& d, const CGroup& group);
void DrawNLoadDxf(DxfDrawing& d, const CNLoad& load, double factor);
void DrawNDispDxf(DxfDrawing& d, const CNDisp& disp, double factor);
void DrawGLoadDxf(DxfDrawing& d, const CGLoad& load, double factor);
void DrawTLoadDxf(DxfDrawing& d, const CTLoad& load, double factor);
// A member load's shape and values along its member (or its chain); walls
// draw their weight loads with it.
void DrawMLoadDxf(DxfDrawing& d, const CMLoad& load, double factor);
void DrawWallDxf(DxfDrawing& d, const CWall& wall);
// Floor loads: the tributary lines and the value (values, lines: the load
// display's switches), the name; framings: the tributary lines of the floor
// loads their strips carry, the name, the secondary beams with their
// weights and the names of the strips' floor loads.
void DrawSLoadDxf(DxfDrawing& d, const CSLoad& load, bool values, bool lines, double factor);
void DrawSLoadNameDxf(DxfDrawing& d, const CSLoad& load);
void DrawSlabDxf(DxfDrawing& d, const CSlab& slab, bool values, bool lines, double factor);
void DrawSlabNameDxf(DxfDrawing& d, const CSlab& slab);
void DrawSecondaryBeamsDxf(DxfDrawing& d, const CSlab& slab, double factor, bool values);
void DrawWallWeightLabelDxf(DxfDrawing& d, const CWall& wall, double factor);

// ---- members ----

// The drawing points of the member's ends; false for a bad node index.
bool GetMembDxfEnds(const DxfDrawing& d, const CMemb& memb, DxfPoint& pi, DxfPoint& pj);
// Local axis k (0 x, 1 y, 2 z) times the length, turned into the drawing
// plane; false when both components are below 1e-5.
bool GetMembDxfAxisAngle(const DxfDrawing& d, const CMemb& memb, int k, double& dx, double& dy, double length);
void DrawMembDxf(DxfDrawing& d, const CMemb& memb);
void DrawMembWeightLabelDxf(DxfDrawing& d, const CMemb& memb, double factor);
void DrawMembInfoDxf(DxfDrawing& d, const CMemb& memb);
// The marks of a restraint change (its seven factors) on the writer's
// current layer.
void DrawReleaseMarksDxf(DxfDrawing& d, const CMemb& memb, const float factors[7]);
// The writer's text rotation for texts along the segment: 90 when both
// points have the same x, 0 when they have the same y, else the direction
// kept within -90..90 degrees.
double DxfTextAngleAlong(const DxfPoint& a, const DxfPoint& b);

// ---- model header ----

// The dimension lines of the axes whose flags are set, on the writer's
// current layer, line type and colour; the spacing texts on "span_t".
void DrawGridLinesDxf(DxfDrawing& d, bool x, bool y, bool z);
// The section-check marks of the member groups (lateral ties, buckling
// factors, face, splice and haunch positions).
void DrawFrameDxf(DxfDrawing& d);

// ---- result diagrams ----

// The member's stress diagram and labels between its drawing points; S is
// the drawing length of a value equal to its largest.
void DrawMemberStressDxf(DxfDrawing& d, const MemberForceVector& V, int mask, const CMemb& memb, const DxfPoint& p1,
                         const DxfPoint& p2, double S);
// The same with the member loads taken into account: the section forces at
// the detail's positions.
void DrawDetailStrsDxf(DxfDrawing& d, const CDetailStrs& detail, const MemberForceVector& V, int mask,
                       const CMemb& memb, const DxfPoint& pi, const DxfPoint& pj, double S);
void DrawWallStressDxf(DxfDrawing& d, const MemberForceVector& V, int mask, const CWall& wall, const DxfPoint& p1,
                       const DxfPoint& p2, double S);
// The output load case's diagrams: deformed shape (b: the drawing length of
// the largest displacement), member and wall forces (S as above), reactions.
void DrawCombDispDxf(DxfDrawing& d, const CComb& comb, double b);
void DrawCombMembStrsDxf(DxfDrawing& d, const CComb& comb, double S);
void DrawCombWallStrsDxf(DxfDrawing& d, const CComb& comb, double S);
void DrawCombReactionsDxf(DxfDrawing& d, const CComb& comb);
