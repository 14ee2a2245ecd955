// The result drawing of an output load case of the plane frame, on a
// device and into the DXF export: member and wall force diagrams with their
// value labels (detailed along the member loads when the display asks for
// it), the deformed shape with the node displacements, and the support
// reactions as texts or arrows. Each superposes the case's results anew; the
// display settings (shown components, smallest values shown, scales,
// decimals) come from the document's current view.
#pragma once

class CDxfFile;
class DrawingContext;

namespace zuv2 {

class CComb;
class CMemb;
class CViewPos;
class CWall;
class CZUV2Doc;

// The label mask of a member's forces (display units): the components the
// view shows at the places the member outputs, large enough to show,
// reduced by the view's mode of the member's kind (0 column, 1 beam, 2
// brace, 3 other), the column's mid-span rule and the pinned rule.
int PlaneMemberStressMask(const CViewPos& view, const CMemb& memb, int memberKind, bool pinned, const double* V);
// The same for a wall (N, Q, M at i, M at j).
int PlaneWallStressMask(const CViewPos& view, const CWall& wall, const double* V);

// The result and load layers of the view on a device, in the order of the
// DXF export: the shown case's deformed shape, force diagrams and reactions
// (when its group is shown and there are results), then the loads with the
// case's factors (the loads the incremental analysis raised with its total
// load factor, to one decimal), each group with its pen, font and colour.
void DrawPlaneResultsAndLoads(DrawingContext& ctx, CZUV2Doc& doc);

// The device forms; the caller selects the stress pen and font.
void DrawCombMembStrs(DrawingContext& ctx, CZUV2Doc& doc, const CComb& comb);
void DrawCombWallStrs(DrawingContext& ctx, CZUV2Doc& doc, const CComb& comb);
void DrawCombDisp(DrawingContext& ctx, CZUV2Doc& doc, const CComb& comb);
void DrawCombReactions(DrawingContext& ctx, CZUV2Doc& doc, const CComb& comb);

// The DXF forms: the diagram scale and the reaction offset in drawing
// units; the deformed shape on "disp", reactions on "sprt".
void DrawCombMembStrsDxf(CDxfFile& dxf, CZUV2Doc& doc, const CComb& comb, double scale);
void DrawCombWallStrsDxf(CDxfFile& dxf, CZUV2Doc& doc, const CComb& comb, double scale);
void DrawCombDispDxf(CDxfFile& dxf, CZUV2Doc& doc, const CComb& comb);
void DrawCombReactionsDxf(CDxfFile& dxf, CZUV2Doc& doc, const CComb& comb, double offset);

} // namespace zuv2
