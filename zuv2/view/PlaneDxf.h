// The DXF forms of the plane frame's records and the DXF export of the
// frame window's drawing. Drawing units are stored coordinates (hundredths
// of a cm) x 10 / n at the scale 1:n, X to the right and Z up, so that at
// 1:100 one unit is one millimetre of the structure. Each form reads the
// writer's current pen and text settings that the export sets per step and
// chooses its own layers from the writer's layer table.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/dxf/DxfExportQuestion.h"
#include "zuv_common/dxf/DxfFile.h"

namespace zuv2 {

class CGroup;
class CMemb;
class CNode;
class CSprg;
class CWall;
class CViewPos;
class CZUV2Doc;

// A stored model point (hundredths of a cm) on the writer's drawing at its
// scale 1:n, taken in double: a stored coordinate times 10 passes the int
// range past 21.5 km.
DxfPoint PlaneDxfPoint(const CDxfFile& dxf, double x, double z);

// One export's drawing: the document, its current display and the writer.
class PlaneDxfDrawing {
public:
    PlaneDxfDrawing(CZUV2Doc& doc, CDxfFile& dxf) : m_doc(doc), m_dxf(dxf) {}

    CZUV2Doc& Doc() const { return m_doc; }
    CDxfFile& Dxf() const { return m_dxf; }
    const CViewPos& View() const;
    // A stored model point (hundredths of a cm) on the drawing.
    DxfPoint ModelPoint(double x, double z) const;
    // The drawing point of node index i; false for a bad index.
    bool NodePoint(int i, DxfPoint& p) const;

private:
    CZUV2Doc& m_doc;
    CDxfFile& m_dxf;
};

// The node mark, its number and its support symbol.
void DrawPlaneNodeDxf(PlaneDxfDrawing& d, const CNode& node, int index);
// The member line on the layer of its section's kind, with (frame drawing
// on) its labels, rigid zones, end marks and stiffness ratios.
void DrawPlaneMembDxf(PlaneDxfDrawing& d, const CMemb& memb);

// The spring symbols of a node's constants, with their values (frame bit 5)
// on "sprg_t".
void DrawPlaneSprgDxf(PlaneDxfDrawing& d, const CSprg& sprg);
// A circle and the group's name at each node of a valid list.
void DrawPlaneGroupDxf(PlaneDxfDrawing& d, const CGroup& group);
// The wall's substitute on layer "wall" and its name (frame bit 12) at the
// mean of its corners.
void DrawPlaneWallDxf(PlaneDxfDrawing& d, const CWall& wall);
// The self-weight labels: a member's per length at a quarter of the way
// from node j, a wall's per area at its centre, on "mload_t".
void DrawPlaneMembWeightLabelDxf(PlaneDxfDrawing& d, const CMemb& memb, double factor);
void DrawPlaneWallWeightTextDxf(PlaneDxfDrawing& d, const CWall& wall, double factor);

// Draws the whole export into the writer: its line type scale becomes the
// view's scale denominator, its extents those of the model with room for
// the dimension lines.
void DrawPlaneDxf(CZUV2Doc& doc, CDxfFile& dxf);
// Draws and writes the file in one step (beside the target, then renamed
// over it); on failure an existing file stays as it was.
DxfStatus WritePlaneDxf(CZUV2Doc& doc, const CString& path);

// The command is offered while the model has a node.
bool CanExportPlaneDxf(CZUV2Doc& doc);
// The command with the shared question, overwrite question and CAD start.
void OnPlaneDxfExport(CZUV2Doc& doc, const DxfExportQuestion& ask);

} // namespace zuv2
