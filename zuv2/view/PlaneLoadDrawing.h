// The drawing of the plane frame's loads on a device and into the DXF
// export: nodal loads, member loads, temperature loads and forced
// displacements. The factor is 1 for a basic load, the shown output load
// case's factor of the load's number otherwise; values are shown times the
// factor. One code per record computes the figure for both targets
// (PlaneTarget.h). A record with a bad index draws nothing.
//
// Device drawings read the nodes' kept device points (CZUV::ComputeExtents)
// and the document's visible rectangle; the caller selects the load pen and
// the load value font.
#pragma once

#include <functional>

class CDxfFile;
class DrawingContext;

namespace zuv2 {

class CComb;
class CMLoad;
class CNDisp;
class CNLoad;
class CTLoad;
class CWall;
class CZUV2Doc;

// The output load case whose results and loads are drawn: the view's, when
// it exists and all its load numbers have results; otherwise the view is set
// to show none and the answer is null.
const CComb* ShownPlaneComb(CZUV2Doc& doc);
// Whether a load of the number is drawn and with which factor: every load
// with 1 when no case is shown, else those the case holds with a factor
// other than 0, with the sum of the case's factors of the number.
bool PlaneLoadFactor(const CComb* comb, int loadNo, double& factor);
// Whether a nodal load stands for the loads the incremental analysis
// raised: the case shown is that analysis's result and the load has its
// increment load number; it is drawn with the total load factor reached.
bool IsIncrementLoad(CZUV2Doc& doc, const CComb* comb, int loadNo);

// The loads a view draws, each with its factor: nodal loads (with the
// one-decimal flag of the increment loads), member loads, temperature loads
// and forced displacements, in this order.
struct ShownLoadVisitor {
    std::function<void(const CNLoad&, double factor, bool oneDecimal)> nodal;
    std::function<void(const CMLoad&, double factor)> member;
    std::function<void(const CTLoad&, double factor)> temperature;
    std::function<void(const CNDisp&, double factor)> forced;
};
void ForEachShownLoad(CZUV2Doc& doc, const CComb* comb, const ShownLoadVisitor& visit);

// Arrows along X and Z and the moment arc at the node with "%g%s" labels
// (values in the unit shown); oneDecimal writes "%.1f%s" instead (the loads
// of the incremental analysis times its load factor) and, on the device,
// uses no selection pen.
void DrawNLoad(DrawingContext& ctx, CZUV2Doc& doc, const CNLoad& load, double factor, bool oneDecimal = false);
// The symbols on the current layer, the labels on "nload_t".
void DrawNLoadDxf(CDxfFile& dxf, CZUV2Doc& doc, const CNLoad& load, double factor, bool oneDecimal = false);

// " %g℃" (or " %g ~ %g℃" for two face temperatures) one fifth of the way
// from node i, bottom-left ("tload_t" in DXF).
void DrawTLoad(DrawingContext& ctx, CZUV2Doc& doc, const CTLoad& load, double factor);
void DrawTLoadDxf(CDxfFile& dxf, CZUV2Doc& doc, const CTLoad& load, double factor);

// Arrows of the displacements " %gmm" and the arc of the rotation " %grad"
// ("ndisp_t" in DXF).
void DrawNDisp(DrawingContext& ctx, CZUV2Doc& doc, const CNDisp& disp, double factor);
void DrawNDispDxf(CDxfFile& dxf, CZUV2Doc& doc, const CNDisp& disp, double factor);

// The load's shape along its member (or between its nodes for a chain
// load, or piece by piece when the display asks for it), hatched by its
// direction, with its value labels; shapes on "mload", texts on "mload_t"
// with the text rotation of the line (kept after the load).
void DrawMLoad(DrawingContext& ctx, CZUV2Doc& doc, const CMLoad& load, double factor);
void DrawMLoadDxf(CDxfFile& dxf, CZUV2Doc& doc, const CMLoad& load, double factor);

// A wall's weight as the member loads it hands to its boundary members (on
// the frame as it stands), drawn as member loads with the factor; nothing
// for a wall whose corners are not distinct or whose loads find no member.
void DrawWallWeightLoads(DrawingContext& ctx, CZUV2Doc& doc, const CWall& wall, double factor);
void DrawWallWeightLoadsDxf(CDxfFile& dxf, CZUV2Doc& doc, const CWall& wall, double factor);

} // namespace zuv2
