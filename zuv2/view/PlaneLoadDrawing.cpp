/*
 * Draws the loads of a plane frame: nodal loads, member loads, temperature loads, forced
 * displacements and wall self weights. Each is drawn either on a device context or into a DXF
 * file. The public entry points wrap the context or the file in a PlaneTarget, and each figure
 * function branches on whether Ctx() or Dxf() is set. ForEachShownLoad walks the load records with
 * the factor of the shown case and hands each one to a visitor. Wall self weights become temporary
 * member loads that are drawn like any other member load. Visibility, value labels and scales are
 * read from doc.m_ViewPos, and ShownPlaneComb may clear its output case.
 */
#include "zuv2/view/PlaneLoadDrawing.h"

#include "zuv2/document/ZUV2Doc.h"
#include "zuv2/loads/MLoad.h"
#include "zuv2/loads/NLoad.h"
#include "zuv2/loads/TLoad.h"
#include "zuv2/model/Comb.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/NDisp.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Wall.h"
#include "zuv2/view/PlaneDxf.h"
#include "zuv2/view/PlaneTarget.h"
#include "zuv_common/loads/EndForceFormulas.h"
#include "zuv_common/loads/MemberLoadTypes.h"
#include "zuv_common/records/DisplayMode.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_common/units/Units.h"
#include "zuv_view/LoadShapes.h"
#include "zuv2/document/RecordKinds.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace zuv2 {

namespace {

// Index into doc.m_Pen. Only its colour is used: DrawMLoad takes it for the hatch brush of
// member-load shapes.
constexpr int kLoadShapePen = 4;
// Document pen selected for a selected nodal load on the screen, when not printing.
constexpr int kLoadSelectionPen = 10;
// Hatch spacing passed to the DXF polygon of a member-load shape, in drawn units.
constexpr double kLoadHatchSpacing = 150;

// One symbol at a node or on a member: an arrow pointing at the point along
// the angle (radians, counter-clockwise with y upward), or a moment arc.
struct LoadSymbol {
    // True draws a moment arc at the point; the angle is then ignored, and callers pass 0.
    bool moment;
    double angle;
    // Already carries the unit and the factor. Forces are unsigned because the arrow gives their
    // sense, while moments and rotations keep their sign.
    CString label;
};

// Draws on the device when the target has a context; otherwise it draws in the DXF. labelLayer
// matters only for the DXF, where an arrow's direction is given as the cosine and sine of the
// angle.
void DrawSymbol(const PlaneTarget& t, const LoadSymbol& s, bool values, int labelLayer, const PlanePoint& at)
{
    if (DrawingContext* ctx = t.Ctx()) {
        const CPoint p = t.Device(at);
        if (s.moment)
            DrawMomentArc(*ctx, s.label, values, p.x, p.y);
        else
            DrawLoadArrow(*ctx, values, s.label, true, kArrowBase, p.x, p.y, s.angle);
        return;
    }
    // Reached only when Ctx() is null, so the target is taken to hold a DXF file.
    if (s.moment)
        t.Dxf()->DrawMomentArrow(s.label, values, labelLayer, t.Drawing(at),
                                 CDxfFile::MomentSense::PositiveCounterClockwise);
    else
        t.Dxf()->DrawForceArrow(s.label, values, labelLayer, t.Drawing(at), std::cos(s.angle), std::sin(s.angle));
}

// A text (bottom and left, or centre) at the point: through the visible
// rectangle on the device, on the layer with the current colour in DXF.
void DrawLoadText(const PlaneTarget& t, const CString& text, bool centre, int layer, const PlanePoint& at)
{
    if (DrawingContext* ctx = t.Ctx()) {
        const CPoint p = t.Device(at);
        DrawLabelVisible(*ctx, (centre ? TA_CENTER : TA_LEFT) | TA_BOTTOM, text, p.x, p.y);
        return;
    }
    // Alignment code 1 for centred text, 0 for left, in the file's current colour.
    t.Dxf()->DrawText(text, centre ? 1 : 0, 1, layer, t.Dxf()->GetColor(), t.Drawing(at));
}

// The point of a node on the target; false for a bad index or, on the
// device, a node outside the visible rectangle.
bool NodeAt(const PlaneTarget& t, CZUV2Doc& doc, int index, PlanePoint& at)
{
    // On the screen, the node's stored screen point is turned back into target units with
    // FromDevice, so callers can offset it with Moved in the same way as in DXF.
    const CNode* node = doc.PeekRecord<CNode>(index);
    if (!node)
        return false;
    if (t.OnScreen()) {
        if (!node->IsOnScreen(doc))
            return false;
        at = t.FromDevice(node->m_ptScreen.x, node->m_ptScreen.y);
        return true;
    }
    const DxfPoint p = PlaneDxfPoint(*t.Dxf(), node->x, node->z);
    at = {p.x, p.y};
    return true;
}

// The arrow angle of a value along an axis angle: the axis when value x
// factor is positive, else the opposite.
double Sense(double axis, double valueTimesFactor) { return valueTimesFactor > 0 ? axis : axis + units::kPi; }

std::vector<LoadSymbol> NodalLoadSymbols(const CNLoad& load, double f, bool oneDecimal)
{
    const double kF = UnitSystem::Factor(UnitSystem::Force), kM = UnitSystem::Factor(UnitSystem::Moment);
    const wchar_t* format = oneDecimal ? L"%.1f%s" : L"%g%s";
    const CString force = UnitSystem::Label(UnitSystem::Force), moment = UnitSystem::Label(UnitSystem::Moment);
    std::vector<LoadSymbol> out;
    if (load.m_dPX != 0)
        out.push_back({false, Sense(0, load.m_dPX * f),
                       CString::Formatted(format, std::fabs(load.m_dPX / kF * f), static_cast<const wchar_t*>(force))});
    // Z forces use the π/2 axis, because angles are taken with y upward.
    if (load.m_dPZ != 0)
        out.push_back({false, Sense(units::kPi / 2, load.m_dPZ * f),
                       CString::Formatted(format, std::fabs(load.m_dPZ / kF * f), static_cast<const wchar_t*>(force))});
    if (load.m_dMY != 0)
        out.push_back({true, 0, CString::Formatted(format, load.m_dMY / kM * f, static_cast<const wchar_t*>(moment))});
    return out;
}

void NLoadFigure(const PlaneTarget& t, CZUV2Doc& doc, const CNLoad& load, double f, bool oneDecimal)
{
    PlanePoint at;
    if (!NodeAt(t, doc, load.m_nNode, at))
        return;
    // The value labels are shown only with the nodal-values bit of the load group.
    const bool values = (doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] & loadbit::kNodalValues) != 0;
    for (const LoadSymbol& s : NodalLoadSymbols(load, f, oneDecimal))
        DrawSymbol(t, s, values, dxflayer::nload_t, at);
}

void NDispFigure(const PlaneTarget& t, CZUV2Doc& doc, const CNDisp& disp, double f)
{
    PlanePoint at;
    if (!NodeAt(t, doc, disp.node, at))
        return;
    // Forced displacements have their own value bit. All three components share the node point and
    // the ndisp_t layer.
    const bool values = (doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] & loadbit::kForcedDispValues) != 0;
    // Translations are multiplied by 10 and labelled in mm. For example, d[0] = 0.25 with f = 2
    // gives " 5mm". The rotation d[2] keeps its sign and is labelled in rad.
    if (disp.d[0] != 0)
        DrawSymbol(t, {false, Sense(0, f * disp.d[0]), CString::Formatted(L" %gmm", std::fabs(disp.d[0] * 10 * f))},
                   values, dxflayer::ndisp_t, at);
    if (disp.d[1] != 0)
        DrawSymbol(t,
                   {false, Sense(units::kPi / 2, f * disp.d[1]),
                    CString::Formatted(L" %gmm", std::fabs(disp.d[1] * 10 * f))},
                   values, dxflayer::ndisp_t, at);
    if (disp.d[2] != 0)
        DrawSymbol(t, {true, 0, CString::Formatted(L" %grad", disp.d[2] * f)}, values, dxflayer::ndisp_t, at);
}

// Shows the difference of each face temperature from m_dT0, times f. For example, TU = 30, TB =
// 10, T0 = 20 and f = 1 gives " 10 ~ -10℃". Equal faces give a single value.
CString TemperatureText(const CTLoad& load, double f)
{
    if (load.m_dTU == load.m_dTB)
        return CString::Formatted(L" %g℃", (load.m_dTU - load.m_dT0) * f);
    return CString::Formatted(L" %g ~ %g℃", (load.m_dTU - load.m_dT0) * f, (load.m_dTB - load.m_dT0) * f);
}

// The two end points of a member on the target; false for a bad index or,
// on the device, a member outside the view.
bool MembEnds(const PlaneTarget& t, CZUV2Doc& doc, const CMemb& memb, PlanePoint& a, PlanePoint& b)
{
    // On the screen, a member must be visible and have screen ends; in DXF, both end nodes need
    // only exist.
    if (t.OnScreen()) {
        CPoint pi, pj;
        if (!memb.IsVisible(doc) || !memb.GetScreenEnds(doc, pi, pj))
            return false;
        a = t.FromDevice(pi.x, pi.y);
        b = t.FromDevice(pj.x, pj.y);
        return true;
    }
    const CNode* ni = doc.PeekRecord<CNode>(memb.nodeI);
    const CNode* nj = doc.PeekRecord<CNode>(memb.nodeJ);
    if (!ni || !nj)
        return false;
    const DxfPoint pi = PlaneDxfPoint(*t.Dxf(), ni->x, ni->z), pj = PlaneDxfPoint(*t.Dxf(), nj->x, nj->z);
    a = {pi.x, pi.y};
    b = {pj.x, pj.y};
    return true;
}

void TLoadFigure(const PlaneTarget& t, CZUV2Doc& doc, const CTLoad& load, double f)
{
    const CMemb* memb = doc.PeekRecord<CMemb>(load.m_nMember);
    PlanePoint a, b;
    if (!memb || !MembEnds(t, doc, *memb, a, b))
        return;
    const PlanePoint at = t.Moved(a, (b.x - a.x) / 5, (b.y - a.y) / 5);
    DrawLoadText(t, TemperatureText(load, f), false, dxflayer::tload_t, at);
}

// ---- member loads ----

// A member load's line on the target: its ends, its length in cm and the
// figure's scales.
struct LoadLine {
    // p is at x = 0 and q at x = L. Positions along the line (x) are in the same unit as L.
    PlanePoint p, q;
    double L = 0;     // cm
    double theta = 0; // of the line, y upward
    // The unit offset of a positive value by the direction code (the side
    // the load comes from) and the height per stored intensity (kN/cm).
    double ux = 0, uy = 0, h = 0;

    // Interpolates linearly by x / L; a zero length returns p.
    PlanePoint At(const PlaneTarget& t, double x) const
    {
        const double r = L > 0 ? x / L : 0;
        return t.Moved(p, (q.x - p.x) * r, (q.y - p.y) * r);
    }
    // Offsets the point at x by v·h along (ux, uy), so the sign of v and the sign of h choose the
    // side.
    PlanePoint Raised(const PlaneTarget& t, double x, double v) const
    {
        return t.Moved(At(t, x), v * h * ux, v * h * uy);
    }
};

// Takes line by value because it fills in theta, the offset direction and the height scale for
// this load only.
void MLoadAlong(const PlaneTarget& t, CZUV2Doc& doc, const CMLoad& load, LoadLine line, double f)
{
    const CViewPos& view = doc.m_ViewPos;
    const bool values = (view.m_nGroup[CViewPos::LoadGroup] & loadbit::kMemberValues) != 0;
    // The direction code is clamped to 0..3: X, Z, along the member and across it. The same clamp
    // picks the hatch style in DrawMLoad.
    const int code = std::clamp<int>(load.m_nDirection, 0, 3);
    line.theta = std::atan2(line.q.y - line.p.y, line.q.x - line.p.x);
    const double c = std::cos(line.theta), s = std::sin(line.theta);
    // A positive load along X stands to the left of the point, along Z
    // below it, across the member on its right: the side it comes from.
    static const double kFixed[2][2] = {{-1, 0}, {0, -1}};
    // Codes 2 and 3 both raise shapes perpendicular to the line at (sin θ, −cos θ), which is its
    // right side. Only the concentrated-load axis differs between them.
    line.ux = code < 2 ? kFixed[code][0] : s;
    line.uy = code < 2 ? kFixed[code][1] : -c;
    // The direction of a positive concentrated load.
    const double axis = code == 0 ? 0 : code == 1 ? units::kPi / 2 : code == 2 ? line.theta : line.theta + units::kPi / 2;
    // The scale is at least 1, so neither height formula divides by zero.
    const int scale = std::max(1, view.m_nLength[CViewPos::LineLoadScale]);
    if (DrawingContext* ctx = t.Ctx())
        line.h = MulDiv(10000, ctx->DpiX(), scale * 254);
    else
        line.h = 100000.0 / scale;
    // A negative case factor flips every raised shape to the other side of the line, matching the
    // sign already folded into the labels.
    if (f < 0)
        line.h = -line.h;

    CDxfFile* dxf = t.Dxf();
    if (dxf) {
        dxf->SetLayer(dxflayer::mload);
        const double dx = line.q.x - line.p.x, dy = line.q.y - line.p.y;
        // Uses atan of the slope, not atan2, so the text angle stays within −90..90 degrees and
        // stays readable. A vertical line gives 90.
        dxf->SetTextRotation(dx == 0 ? 90 : std::atan(dy / dx) * 180 / units::kPi);
    }
    const double hatch = code == 0 ? 0 : code == 1 ? units::kPi / 2 : code == 2 ? line.theta : line.theta + units::kPi / 2;
    // On the screen, the polygon is filled with the brush currently selected in the DC, which
    // DrawMLoad sets up. In DXF it is hatched at the direction angle with kLoadHatchSpacing.
    auto polygon = [&](const std::vector<PlanePoint>& pts) {
        if (DrawingContext* ctx = t.Ctx()) {
            std::vector<CPoint> d;
            for (const PlanePoint& p : pts)
                d.push_back(t.Device(p));
            ctx->DC().Polygon(d.data(), static_cast<int>(d.size()));
            return;
        }
        std::vector<DxfPoint> d;
        for (const PlanePoint& p : pts)
            d.push_back(t.Drawing(p));
        dxf->DrawPolygon(d, hatch, hatch, kLoadHatchSpacing);
    };
    auto text = [&](const CString& s, const PlanePoint& at) { DrawLoadText(t, s, true, dxflayer::mload_t, at); };
    const double kF = UnitSystem::Factor(UnitSystem::Force), kM = UnitSystem::Factor(UnitSystem::Moment);
    const double kL = UnitSystem::Factor(UnitSystem::ForcePerLength);
    const double kA = UnitSystem::Factor(UnitSystem::ForcePerArea);
    const CString forceUnit = UnitSystem::Label(UnitSystem::Force), momentUnit = UnitSystem::Label(UnitSystem::Moment);
    const CString lengthUnit = UnitSystem::Label(UnitSystem::ForcePerLength);
    // Writes nothing for a zero intensity or when member values are hidden.
    auto lengthLabel = [&](double w, const PlanePoint& at) {
        if (values && w != 0)
            text(CString::Formatted(L"%g%s", std::fabs(w / kL * f), static_cast<const wchar_t*>(lengthUnit)), at);
    };
    const double* P = load.m_dP;
    const double Lt = line.L;

    switch (load.m_nType) {
    // A direct end-force load has no shape, only the "CMQ" text at mid-length.
    case memberload::kDirect:
        text(L"CMQ", line.At(t, Lt / 2));
        break;
    case memberload::kPoint:
        // P holds two (value, position) pairs, P[0]/P[1] and P[2]/P[3]. A pair with a zero value
        // is skipped.
        for (int k = 0; k < 2; ++k) {
            const double v = P[2 * k];
            if (v != 0)
                DrawSymbol(t,
                           {false, Sense(axis, v * f),
                            CString::Formatted(L"%g%s", std::fabs(v / kF * f), static_cast<const wchar_t*>(forceUnit))},
                           values, dxflayer::mload_t, line.At(t, P[2 * k + 1]));
        }
        break;
    case memberload::kMoment:
        for (int k = 0; k < 2; ++k) {
            const double v = P[2 * k];
            if (v != 0)
                DrawSymbol(t, {true, 0, CString::Formatted(L"%g%s", v / kM * f, static_cast<const wchar_t*>(momentUnit))},
                           values, dxflayer::mload_t, line.At(t, P[2 * k + 1]));
        }
        break;
    case memberload::kSlab: {
        // Nothing is drawn when neither the product P[2]·P[0] nor P[1]·P[0]·P[3] is non-zero. The
        // DXF additionally needs both P[0] and P[2] non-zero.
        if (P[2] * P[0] == 0 && P[1] * P[0] * P[3] == 0)
            break;
        if (dxf && (P[0] == 0 || P[2] == 0))
            break;
        // The sketch of the slab: bays between the secondary beams, each the
        // area the beam line takes (45-degree lines from the corners), S
        // high on the side of the area load, and an arrow of the beam load
        // at each secondary beam. Its sizes are drawn units; the bay's
        // drawn length U is taken at 1:100.
        const int bays = SlabBeamCount(P[1]) + 1;
        const double bay = Lt / bays;
        const int dpi = t.Ctx() ? t.Ctx()->DpiX() : 0;
        // S in drawn units: on the screen, the slab length ×10 × dpi / 254 with integer arithmetic
        // (10 at 96 dpi gives 37); in DXF, the length ×100.
        double S = t.Ctx() ? static_cast<double>(view.m_nLength[CViewPos::SlabLoadLength] * 10LL * dpi / 254)
                           : view.m_nLength[CViewPos::SlabLoadLength] * 100.0;
        const double U = t.Ctx() ? bay * dpi / 254 : bay * 10;
        // The side follows the product of the signs of f and P[2].
        const double side = (f < 0 ? -1.0 : 1.0) * (P[2] < 0 ? -1.0 : 1.0);
        LoadLine unit = line;
        // With h = 1, Raised moves by the height in drawn units directly rather than by intensity.
        unit.h = 1;
        auto up = [&](double x, double height) { return unit.Raised(t, x, side * height); };
        const bool areas = P[2] * P[0] != 0;
        const CString beamLoad =
            CString::Formatted(L"%g%s", std::fabs(P[3] / kL * f), static_cast<const wchar_t*>(lengthUnit));
        // When P[0] is at most half a bay, each bay gets a trapezoid whose sloped ends run S drawn
        // units along the line. Each interior beam gets an inverted triangle that closes the V
        // between neighbouring trapezoids.
        if (P[0] <= bay / 2) {
            // Caps S at half the drawn bay length, so the two ramps of a bay never cross.
            S = std::min(S, U / 2);
            // Converts S from drawn units to cm along the line. For example, bay = 300 and U =
            // 113.4 (96 dpi) with S = 37 give a ramp of about 97.9 cm.
            const double ramp = U > 0 ? S * bay / U : 0; // S drawn units along the line, in cm
            for (int k = 0; k < bays && areas; ++k)
                polygon({line.At(t, k * bay), up(k * bay + ramp, S), up((k + 1) * bay - ramp, S),
                         line.At(t, (k + 1) * bay)});
            for (int k = 1; k < bays; ++k) {
                if (P[3] != 0)
                    DrawSymbol(t, {false, Sense(axis, P[3] * f), beamLoad}, values, dxflayer::mload_t,
                               line.At(t, k * bay));
                if (areas)
                    polygon({up(k * bay - ramp, S), up(k * bay + ramp, S), line.At(t, k * bay)});
            }
        } else {
            // r equals bay / (2·P[0]), which is below 1 here. For example, bay = 300 and P[0] =
            // 250 give r = 0.6. Each bay becomes a triangle of height r·S, and each interior beam
            // a pentagon from half-bay to half-bay rising from r·S to S.
            const double r = Lt / (bays * P[0] * 2);
            for (int k = 0; k < bays && areas; ++k)
                polygon({line.At(t, k * bay), up((k + 0.5) * bay, r * S), line.At(t, (k + 1) * bay)});
            for (int k = 1; k < bays; ++k) {
                if (P[3] != 0)
                    DrawSymbol(t, {false, Sense(axis, P[3] * f), beamLoad}, values, dxflayer::mload_t,
                               line.At(t, k * bay));
                if (areas)
                    polygon({up((k - 0.5) * bay, r * S), up((k - 0.5) * bay, S), up((k + 0.5) * bay, S),
                             up((k + 0.5) * bay, r * S), line.At(t, k * bay)});
            }
        }
        // The area-load value goes at mid-length, at height S on the shape's side.
        if (values && P[2] != 0)
            text(CString::Formatted(L"%g%s", std::fabs(P[2] / kA * f),
                                    static_cast<const wchar_t*>(UnitSystem::Label(UnitSystem::ForcePerArea))),
                 up(Lt / 2, S));
        break;
    }
    default: {
        // GetLineLoadOutline supplies the outline as (x, w) points plus label positions. When it
        // fails, the load is not drawn.
        LineLoadOutline o;
        if (!GetLineLoadOutline(load.m_nType, P, Lt, o, true))
            break;
        std::vector<PlanePoint> pts;
        for (int k = 0; k < o.count; ++k)
            pts.push_back(o.w[k] == 0 ? line.At(t, o.x[k]) : line.Raised(t, o.x[k], o.w[k]));
        polygon(pts);
        for (int k = 0; k < o.labelCount; ++k)
            lengthLabel(o.labelValue[k], o.labelAt[k] < 0 ? t.Mid(pts[1], pts[2]) : pts[static_cast<size_t>(o.labelAt[k])]);
        break;
    }
    }
}

void MLoadFigure(const PlaneTarget& t, CZUV2Doc& doc, const CMLoad& load, double f)
{
    // A negative member index means the load runs between the nodes m_nNodeI and m_nNodeJ.
    if (load.m_nMember < 0) {
        // Pieces are drawn instead of the whole load only when piece flag bit 0 is set and the
        // chain-pieces view bit is on. Each piece goes through this same function.
        const bool pieces = (load.m_nPiecesFlag & 1) &&
                            (doc.m_ViewPos.m_nGroup[CViewPos::LoadGroup] & loadbit::kChainPieces);
        if (pieces) {
            for (int k = 0; k < load.GetPieceCount(); ++k)
                if (const CMLoad* piece = load.GetPiece(k))
                    MLoadFigure(t, doc, *piece, f);
            return;
        }
        const CNode* ni = doc.PeekRecord<CNode>(load.m_nNodeI);
        const CNode* nj = doc.PeekRecord<CNode>(load.m_nNodeJ);
        if (!ni || !nj)
            return;
        LoadLine line;
        // The node-coordinate distance is divided by 100 to get the load length. For example,
        // nodes (0, 0) and (60000, 80000) give L = 1000.
        line.L = std::hypot(static_cast<double>(nj->x) - ni->x, static_cast<double>(nj->z) - ni->z) / 100.0;
        if (t.OnScreen()) {
            // This screen path uses the stored node points directly, without the visibility check
            // NodeAt would apply.
            line.p = t.FromDevice(ni->m_ptScreen.x, ni->m_ptScreen.y);
            line.q = t.FromDevice(nj->m_ptScreen.x, nj->m_ptScreen.y);
        } else if (!NodeAt(t, doc, load.m_nNodeI, line.p) || !NodeAt(t, doc, load.m_nNodeJ, line.q)) {
            return;
        }
        // Zero-length lines are skipped. In DXF, so are lines whose two ends land on the same
        // drawn point, where the text rotation's slope would be undefined.
        if (line.L <= 0 || (!t.OnScreen() && line.p.x == line.q.x && line.p.y == line.q.y))
            return;
        MLoadAlong(t, doc, load, line, f);
        return;
    }
    const CMemb* memb = doc.PeekRecord<CMemb>(load.m_nMember);
    LoadLine line;
    if (!memb || !MembEnds(t, doc, *memb, line.p, line.q))
        return;
    line.L = memb->GetLength(doc);
    if (line.L <= 0 || (!t.OnScreen() && line.p.x == line.q.x && line.p.y == line.q.y))
        return;
    MLoadAlong(t, doc, load, line, f);
}

} // namespace

const CComb* ShownPlaneComb(CZUV2Doc& doc)
{
    CViewPos& view = doc.m_ViewPos;
    // A negative output load means no case is shown, and loads are drawn with factor 1.
    if (view.m_nOutputLoad < 0)
        return nullptr;
    const CComb* comb = doc.GetComb(view.m_nOutputLoad);
    // A missing case, or one that is not made only of basic loads, resets m_nOutputLoad to -1.
    // Every later call then sees no shown case.
    if (!comb || !comb->IsBasicOnly(doc)) {
        view.m_nOutputLoad = -1;
        return nullptr;
    }
    return comb;
}

bool PlaneLoadFactor(const CComb* comb, int loadNo, double& factor)
{
    return ShownLoadFactor(comb, loadNo, factor);
}

bool IsIncrementLoad(CZUV2Doc& doc, const CComb* comb, int loadNo)
{
    // Only the doc's increment load of an incremental case with at least one step qualifies.
    return comb && comb->m_bIncremental && doc.m_nIncrementSteps > 0 && loadNo == doc.GetIncLoad();
}

void ForEachShownLoad(CZUV2Doc& doc, const CComb* comb, const ShownLoadVisitor& visit)
{
    // f is shared by all the callbacks. PlaneLoadFactor sets it for each record before it is
    // passed on.
    double f = 1.0;
    doc.ForEachRecord<CNLoad>([&](const CNLoad& load, int) {
        // The increment load is passed with the total increment factor and one-decimal labels,
        // whether or not PlaneLoadFactor would include it.
        if (IsIncrementLoad(doc, comb, load.m_nLoadNo))
            visit.nodal(load, doc.GetIncTotalFactor(), true);
        else if (PlaneLoadFactor(comb, load.m_nLoadNo, f))
            visit.nodal(load, f, false);
    });
    // Records whose load number the case does not include, according to PlaneLoadFactor, are
    // skipped. The order is nodal, member, temperature, then forced displacements.
    doc.ForEachRecord<CMLoad>([&](const CMLoad& load, int) {
        if (PlaneLoadFactor(comb, load.m_nLoadNo, f))
            visit.member(load, f);
    });
    doc.ForEachRecord<CTLoad>([&](const CTLoad& load, int) {
        if (PlaneLoadFactor(comb, load.m_nLoadNo, f))
            visit.temperature(load, f);
    });
    doc.ForEachRecord<CNDisp>([&](const CNDisp& disp, int) {
        if (PlaneLoadFactor(comb, disp.loadNo, f))
            visit.forced(disp, f);
    });
}

void DrawNLoad(DrawingContext& ctx, CZUV2Doc& doc, const CNLoad& load, double factor, bool oneDecimal)
{
    std::optional<ScopedSelect<CPen>> selection;
    // The selection pen is never used for increment loads or when printing. The optional keeps it
    // selected only during this figure.
    if (!oneDecimal && load.IsSelected() && !ctx.IsPrinting())
        selection.emplace(ctx.DC(), &ctx.DocumentPen(kLoadSelectionPen));
    NLoadFigure(PlaneTarget(ctx), doc, load, factor, oneDecimal);
}

void DrawNLoadDxf(CDxfFile& dxf, CZUV2Doc& doc, const CNLoad& load, double factor, bool oneDecimal)
{
    NLoadFigure(PlaneTarget(dxf), doc, load, factor, oneDecimal);
}

void DrawTLoad(DrawingContext& ctx, CZUV2Doc& doc, const CTLoad& load, double factor)
{
    TLoadFigure(PlaneTarget(ctx), doc, load, factor);
}

void DrawTLoadDxf(CDxfFile& dxf, CZUV2Doc& doc, const CTLoad& load, double factor)
{
    TLoadFigure(PlaneTarget(dxf), doc, load, factor);
}

void DrawNDisp(DrawingContext& ctx, CZUV2Doc& doc, const CNDisp& disp, double factor)
{
    NDispFigure(PlaneTarget(ctx), doc, disp, factor);
}

void DrawNDispDxf(CDxfFile& dxf, CZUV2Doc& doc, const CNDisp& disp, double factor)
{
    NDispFigure(PlaneTarget(dxf), doc, disp, factor);
}

void DrawMLoad(DrawingContext& ctx, CZUV2Doc& doc, const CMLoad& load, double factor)
{
    // The hatch colour is the document pen's colour mapped through the context. The hatch style
    // follows the clamped direction code.
    const LOGPEN& pen = doc.m_Pen[kLoadShapePen];
    CBrush hatch;
    static const int kHatches[4] = {HS_HORIZONTAL, HS_VERTICAL, HS_DIAGCROSS, HS_CROSS};
    hatch.CreateHatchBrush(kHatches[std::clamp<int>(load.m_nDirection, 0, 3)], ctx.Colour(pen.lopnColor));
    // Keeps the hatch brush selected while the figure is drawn, so the screen polygons of
    // MLoadAlong are filled with it.
    ScopedSelect<CBrush> brush(ctx.DC(), &hatch);
    MLoadFigure(PlaneTarget(ctx), doc, load, factor);
}

void DrawMLoadDxf(CDxfFile& dxf, CZUV2Doc& doc, const CMLoad& load, double factor)
{
    MLoadFigure(PlaneTarget(dxf), doc, load, factor);
}

namespace {

// The weight loads of a wall of distinct corners, placed on the frame as it
// stands; none when they cannot be placed.
std::vector<std::unique_ptr<CMLoad>> PlaneWallWeightLoads(CZUV2Doc& doc, const CWall& wall)
{
    // The loads are owned by the returned vector and destroyed after the caller has drawn them. A
    // wall without distinct corners yields none.
    std::vector<std::unique_ptr<CMLoad>> loads;
    if (wall.HasDistinctCorners(doc))
        wall.MakeWeightMemberLoads(doc, loads);
    return loads;
}

} // namespace

void DrawWallWeightLoads(DrawingContext& ctx, CZUV2Doc& doc, const CWall& wall, double factor)
{
    // Each weight load goes through DrawMLoad, so it gets the same hatch, scale and factor
    // handling as a stored member load.
    for (const auto& load : PlaneWallWeightLoads(doc, wall))
        DrawMLoad(ctx, doc, *load, factor);
}

void DrawWallWeightLoadsDxf(CDxfFile& dxf, CZUV2Doc& doc, const CWall& wall, double factor)
{
    // Same as on the screen, through the DXF member-load path.
    for (const auto& load : PlaneWallWeightLoads(doc, wall))
        DrawMLoadDxf(dxf, doc, *load, factor);
}

} // namespace zuv2
