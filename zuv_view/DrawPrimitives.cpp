/*
 * Draws the shared symbols of the graphic views (arrows, moment arcs, supports, springs, marks,
 * dimension lines and labels) through a DrawingContext, and builds some of their label texts.
 * Symbol shapes are given in local units along a direction. PlaceLocalPoint turns them and moves
 * them onto the screen, scaled by Factor96 or by dpi / 96. Text goes through TextOutVisible, which
 * writes only when the anchor point lies in the context's visible area and restores the DC's
 * alignment afterwards. The length of a load arrow comes from the label's unit and the context's
 * arrow scales.
 */
#include "zuv_view/DrawPrimitives.h"

#include "zuv_common/records/SectBase.h"

#include "framework/base/TextUtil.h"
#include "zuv_common/geometry/ScreenRotation.h"
#include "zuv_common/text/LabelTexts.h"
#include "zuv_common/units/UnitSystem.h"
#include "zuv_view/DrawingContext.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace {

// Below this size both spring components count as zero, and DrawSpringSymbol draws nothing.
constexpr double kAxisTolerance = 1e-5;

// An empty tail matches every text. LoadArrowLength uses this to tell the label's kind.
bool EndsWith(const CString& text, const wchar_t* tail)
{
    const int n = static_cast<int>(std::wcslen(tail));
    return text.GetLength() >= n && text.Right(n) == CString(tail);
}

// A polyline of local points (u, v) scaled by f, placed at the point.
std::vector<CPoint> PlacedPolyline(int x, int y, double angle, double f, const double (*local)[2], int count)
{
    // Each local point is scaled by f before it is turned, so the shape keeps its proportions at
    // any angle.
    std::vector<CPoint> pts;
    pts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        pts.push_back(PlaceLocalPoint(x, y, angle, local[i][0] * f, local[i][1] * f));
    return pts;
}

// |trunc(v)| * dpi / (scale * 254) device units, the halves rounded up as
// MulDiv rounds them, kept within the device range: exact in 64 bits where
// the product fits, in double beyond (an arrow reaching past any page).
int ScaledArrowLength(double v, int dpi, int scale)
{
    // The guard keeps t * dpi below 1e18, within a signed 64-bit value. For v = 1000.7, dpi 96 and
    // scale 100: (96000 + 12700) / 25400 = 4.
    const double t = std::fabs(std::trunc(v));
    const long long den = 254LL * scale;
    if (t < 1e12 && dpi > 0 && dpi < 1000000) {
        const long long num = static_cast<long long>(t) * dpi;
        return TruncToDevice(static_cast<double>((num + den / 2) / den));
    }
    return TruncToDevice(t * dpi / static_cast<double>(den));
}

// The arc and arrowhead of the moment symbols of the frame seen in space.
void DrawMomentArc(DrawingContext& ctx, int x, int y) { DrawMomentArcSymbol(ctx, x, y, MomentArcShape::Frame); }

// The text lines of DrawMultilineText: leading line breaks skipped, the first
// line ended by its first CR or LF, every later line running from the next
// character that is not LF to the next LF (a CR of CR LF text stays on its
// line, so an empty line keeps its place).
std::vector<CString> SplitLabelLines(const CString& text)
{
    // For "A\r\n\r\nB" the lines are "A", "\r" and "B".
    std::vector<CString> lines;
    const std::wstring& s = text.str();
    const size_t n = s.size();
    size_t pos = 0;
    while (pos < n && (s[pos] == L'\r' || s[pos] == L'\n'))
        ++pos;
    if (pos >= n)
        return lines;
    size_t start = pos;
    while (pos < n && s[pos] != L'\r' && s[pos] != L'\n')
        ++pos;
    lines.emplace_back(s.substr(start, pos - start));
    if (pos < n)
        ++pos;
    for (;;) {
        while (pos < n && s[pos] == L'\n')
            ++pos;
        if (pos >= n)
            break;
        start = pos;
        while (pos < n && s[pos] != L'\n')
            ++pos;
        lines.emplace_back(s.substr(start, pos - start));
        if (pos < n)
            ++pos;
    }
    return lines;
}

} // namespace

void DrawMomentArcSymbol(DrawingContext& ctx, int x, int y, MomentArcShape shape)
{
    // At 96 dpi, with a factor of 1, the radius is 12. The head's tip is at (x + 12, y) and its
    // two ends are at (x + 14, y - 6) and (x + 7, y - 6).
    const float f = ctx.Factor96();
    const int r = static_cast<int>(12 * f);
    const int far = static_cast<int>(14 * f), near = static_cast<int>(7 * f), up = static_cast<int>(6 * f);
    CDC& dc = ctx.DC();
    // The head stands at the right point for the frame's arc and the
    // clockwise one, at the left point for the counter-clockwise one.
    const int side = shape == MomentArcShape::CounterClockwise ? -1 : 1;
    switch (shape) {
    case MomentArcShape::Frame: dc.Arc(x - r, y - r, x + r, y + r, x + r, y, x - r, y + r); break;
    case MomentArcShape::CounterClockwise: dc.Arc(x - r, y - r, x + r, y + r, x, y + r, x - r, y); break;
    case MomentArcShape::Clockwise: dc.Arc(x - r, y - r, x + r, y + r, x + r, y, x, y + r); break;
    }
    const CPoint head[3] = {CPoint(x + side * far, y - up), CPoint(x + side * r, y), CPoint(x + side * near, y - up)};
    dc.Polyline(head, 3);
}

void DrawArrow(DrawingContext& ctx, int length, double angle, int x, int y)
{
    const double L = length;
    const double f = ctx.Factor96();
    // The polyline runs from the tail at -L to the shaft's end, out to one barb, in to the tip one
    // unit short of (x, y), out to the other barb and back. The tip therefore stops just before
    // the point.
    const double arrow[6][2] = {{-L, 0}, {-5 * f, 0}, {-9 * f, 4 * f}, {-f, 0}, {-9 * f, -4 * f}, {-5 * f, 0}};
    const std::vector<CPoint> pts = PlacedPolyline(x, y, angle, 1.0, arrow, 6);
    ctx.DC().Polyline(pts.data(), 6);
}

CPoint PlaceLocalPoint(int x, int y, double angle, double u, double v)
{
    // u runs along the angle and v across it, with screen y reversed. At angle 0 the point is (x +
    // u, y + v); at a quarter turn it is (x + v, y - u), so u points up.
    const double c = std::cos(angle), s = std::sin(angle);
    return CPoint(SaturatedSum(x, TruncToDevice(u * c + v * s)), SaturatedSum(y, TruncToDevice(v * c - u * s)));
}

CPoint PointAlongMember(CPoint from, double length, double cs, double sn, double perDevice, int sign)
{
    // The length is divided by perDevice to give device units. The y part is negated because
    // device y grows downward, and sign picks the direction along the member.
    return CPoint(SaturatedSum(from.x, static_cast<long long>(sign) * TruncToDevice(length * cs / perDevice)),
                  SaturatedSum(from.y, -static_cast<long long>(sign) * TruncToDevice(length * sn / perDevice)));
}

bool TextOutVisible(DrawingContext& ctx, int x, int y, const CString& text, UINT align)
{
    // Only the anchor point is tested. A text whose anchor is visible is written whole, and one
    // whose anchor is outside is dropped even if it would show.
    if (!ctx.InVisible(CPoint(x, y)))
        return false;
    CDC& dc = ctx.DC();
    const UINT old = dc.SetTextAlign(align);
    dc.TextOut(x, y, text);
    dc.SetTextAlign(old);
    return true;
}

bool DrawLabelVisible(DrawingContext& ctx, UINT align, const CString& text, int x, int y)
{
    return TextOutVisible(ctx, x, y, text, align);
}

void DrawNumberLabel(DrawingContext& ctx, int number, int x, int y)
{
    // The leading space keeps the number off the mark it labels.
    TextOutVisible(ctx, x, y, CString::Formatted(L" %i", number), TA_LEFT | TA_TOP);
}

void DrawCircleMark(DrawingContext& ctx, int r, int x, int y) { ctx.DC().Ellipse(x - r, y - r, x + r, y + r); }

void DrawSquareMark(DrawingContext& ctx, int x, int y, int h)
{
    const CPoint p[4] = {CPoint(x - h, y - h), CPoint(x + h, y - h), CPoint(x + h, y + h), CPoint(x - h, y + h)};
    ctx.DC().Polygon(p, 4);
}

void DrawNodeMarker(DrawingContext& ctx, int h, int x, int y) { DrawSquareMark(ctx, x, y, h); }

void DrawDimensionLine(DrawingContext& ctx, std::span<const CPoint> stations, std::span<const CString> spanTexts,
                       CSize offset, CSize tick, int markHalf, bool visibleOnly)
{
    // Pairs are drawn up to the fewer of stations - 1 and texts. A segment shows when its end, its
    // start or its middle is visible. The start tick is drawn only at the first pair, because each
    // later start shares the previous pair's end tick.
    for (size_t k = 0; k + 1 < stations.size() && k < spanTexts.size(); ++k) {
        const CPoint a1 = stations[k] + offset;
        const CPoint b1 = stations[k + 1] + offset;
        const CPoint middle((a1.x + b1.x) / 2, (a1.y + b1.y) / 2);
        if (!visibleOnly || ctx.InVisible(a1) || ctx.InVisible(b1) || ctx.InVisible(middle))
            DrawLine(ctx, a1.x, a1.y, b1.x, b1.y);
        if (!visibleOnly || (k == 0 && ctx.InVisible(a1)))
            DrawLine(ctx, a1.x, a1.y, a1.x + tick.cx, a1.y + tick.cy);
        if (!visibleOnly || ctx.InVisible(b1))
            DrawLine(ctx, b1.x, b1.y, b1.x + tick.cx, b1.y + tick.cy);
        TextOutVisible(ctx, middle.x, middle.y, spanTexts[k], TA_CENTER | TA_BOTTOM);
        // The visibility test uses the station itself, while the mark is drawn at the offset
        // point.
        if (ctx.InVisible(stations[k]))
            DrawSquareMark(ctx, a1.x, a1.y, markHalf);
    }
    // The last mark is drawn only when every span had a text, that is, when the loop reached the
    // final station.
    if (stations.size() >= 2 && spanTexts.size() + 1 >= stations.size() && ctx.InVisible(stations.back())) {
        const CPoint last = stations.back() + offset;
        DrawSquareMark(ctx, last.x, last.y, markHalf);
    }
}

void DrawCrossMark(DrawingContext& ctx, int x, int y, int half)
{
    CDC& dc = ctx.DC();
    dc.MoveTo(x - half, y - half);
    dc.LineTo(x + half, y + half);
    dc.MoveTo(x - half, y + half);
    dc.LineTo(x + half, y - half);
}

void DrawLine(DrawingContext& ctx, int x1, int y1, int x2, int y2)
{
    CDC& dc = ctx.DC();
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void DrawLineStrip(DrawingContext& ctx, const CPoint points[3])
{
    DrawLine(ctx, points[0].x, points[0].y, points[1].x, points[1].y);
    DrawLine(ctx, points[1].x, points[1].y, points[2].x, points[2].y);
}

void DrawRotatedSquareMark(DrawingContext& ctx, double angle, int x, int y)
{
    // The corners are a fixed ±5 device units and are not scaled by dpi before RotateFourPoints
    // turns them about the centre.
    CPoint p[4] = {CPoint(x - 5, y - 5), CPoint(x + 5, y - 5), CPoint(x - 5, y + 5), CPoint(x + 5, y + 5)};
    RotateFourPoints(p, angle, CPoint(x, y));
    ctx.DC().Polygon(p, 4);
}

void DrawNodeGroupMark(DrawingContext& ctx, CPoint p, int r, const CString& name)
{
    ctx.DC().Ellipse(p.x - r, p.y - r, p.x + r, p.y + r);
    TextOutVisible(ctx, p.x, p.y + r, name, TA_RIGHT | TA_TOP);
}

namespace {
// An offset of k units of dpi / 96, truncated.
int SupportUnits(const DrawingContext& ctx, double k) { return static_cast<int>(k * (ctx.DpiX() / 96.0)); }
} // namespace

void DrawRollerSupport(DrawingContext& ctx, int x, int y)
{
    // At 144 dpi, D(4) is 6 and D(8) is 12.
    auto D = [&](double k) { return SupportUnits(ctx, k); };
    const CPoint tri[3] = {CPoint(x, y), CPoint(x - D(4), y + D(8)), CPoint(x + D(4), y + D(8))};
    ctx.DC().Polygon(tri, 3);
    DrawLine(ctx, x - D(8), y + D(11), x + D(8), y + D(11));
}

void DrawPinSupport(DrawingContext& ctx, int x, int y)
{
    auto D = [&](double k) { return SupportUnits(ctx, k); };
    const CPoint tri[3] = {CPoint(x, y), CPoint(x - D(5), y + D(10)), CPoint(x + D(5), y + D(10))};
    ctx.DC().Polygon(tri, 3);
}

void DrawFixedSupport(DrawingContext& ctx, int x, int y)
{
    auto D = [&](double k) { return SupportUnits(ctx, k); };
    DrawLine(ctx, x - D(8), y, x + D(8), y);
    // Four strokes run down and to the left below the base line, each 4 units across and 5 down.
    for (int k : {-6, -2, 2, 6})
        DrawLine(ctx, x + D(k), y, x + D(k - 4), y + D(5));
}

bool DrawDirectionArrow(DrawingContext& ctx, const CString& text, UINT align, int x, int y, double angle)
{
    // The shaft runs from the point to 25, with the tip at 30. The label is written at the shaft's
    // end, 25 units out.
    static const double kArrow[6][2] = {{0, 0}, {25, 0}, {21, 4}, {30, 0}, {21, -4}, {25, 0}};
    const std::vector<CPoint> pts = PlacedPolyline(x, y, angle, ctx.Factor96(), kArrow, 6);
    ctx.DC().Polyline(pts.data(), 6);
    if (!text.IsEmpty())
        TextOutVisible(ctx, pts[5].x, pts[5].y, text, align);
    return true;
}

int LoadArrowLength(const DrawingContext& ctx, const CString& label, int base)
{
    const int dpi = ctx.DpiX();
    // The fallback is base/254 of an inch, whatever the value. It is used for labels ending in a
    // space and when the matching scale is below 1.
    const int fixed = MulDiv(base, dpi, 254);
    const LoadArrowScales& scales = ctx.ArrowScales();
    // A label ending in "mm" is scaled by the forced-displacement scale. Any other label is scaled
    // by the point-load scale after converting with the force factor. With label 10, base 100,
    // factor 1, dpi 96 and scale 100, the length is 4.
    if (EndsWith(label, L"mm")) {
        const int s = scales.forcedDisp;
        if (s < 1)
            return fixed;
        return ScaledArrowLength(ToDouble(label) * base, dpi, s);
    }
    if (EndsWith(label, L" "))
        return fixed;
    const int s = scales.pointLoad;
    if (s < 1)
        return fixed;
    return ScaledArrowLength(ToDouble(label) * base * UnitSystem::Factor(UnitSystem::Force), dpi, s);
}

bool DrawLoadArrow(DrawingContext& ctx, bool showLabel, const CString& label, bool drawArrow, int base, int x, int y,
                   double angle)
{
    CPoint labelAt(x, y);
    if (drawArrow) {
        const int L = LoadArrowLength(ctx, label, base);
        DrawArrow(ctx, L, angle, x, y);
        // The label goes at the arrow's tail, L units back along the angle, and is right-aligned
        // when the label starts with a minus sign.
        labelAt = PlaceLocalPoint(x, y, angle, -static_cast<double>(L), 0);
    }
    if (showLabel) {
        const UINT align = !label.IsEmpty() && label[0] == L'-' ? (TA_RIGHT | TA_BOTTOM) : (TA_LEFT | TA_BOTTOM);
        DrawLabelVisible(ctx, align, label, labelAt.x, labelAt.y);
    }
    return true;
}

bool DrawMomentLoad(DrawingContext& ctx, int code, const CString& unit, bool showLabel, int x, int y, double value)
{
    // A zero moment draws nothing and returns false. A code outside 0 to 5 draws the arc with an
    // empty text; codes 0 to 2 give the upper-case names.
    if (value == 0)
        return false;
    DrawMomentArc(ctx, x, y);
    if (showLabel) {
        static const wchar_t* const kFormats[6] = {L"MX:%g%s", L"MY:%g%s", L"MZ:%g%s",
                                                   L"Mx:%g%s", L"My:%g%s", L"Mz:%g%s"};
        const CString text = code >= 0 && code < 6 ? CString::Formatted(kFormats[code], value, unit) : CString();
        TextOutVisible(ctx, x + static_cast<int>(15 * ctx.Factor96()), y, text, TA_LEFT | TA_TOP);
    }
    return true;
}

CString WeightText(double value, double factor, int quantity)
{
    return CString::Formatted(L"%g(%s)", value * factor / UnitSystem::Factor(quantity), UnitSystem::Label(quantity));
}

CString NodalMomentText(const CString& unit, double mx, double my, double mz)
{
    // mx = 5, my = 0, mz = -2 with unit "kNm" give "Mx:5 Mz:-2 kNm". Zero components are left out.
    CString text;
    if (mx != 0)
        text += CString::Formatted(L"Mx:%g ", mx);
    if (my != 0)
        text += CString::Formatted(L"My:%g ", my);
    if (mz != 0)
        text += CString::Formatted(L"Mz:%g ", mz);
    return text + unit;
}

bool DrawNodalMoment(DrawingContext& ctx, bool showLabel, const CString& unit, int x, int y, double mx, double my,
                     double mz)
{
    if (mx == 0 && my == 0 && mz == 0)
        return false;
    DrawMomentArc(ctx, x, y);
    if (showLabel)
        TextOutVisible(ctx, x + static_cast<int>(15 * ctx.Factor96()), y, NodalMomentText(unit, mx, my, mz),
                       TA_LEFT | TA_TOP);
    return true;
}

void DrawSpringSymbol(DrawingContext& ctx, double p, double q, const CString& label, int x, int y)
{
    if (std::fabs(p) < kAxisTolerance && std::fabs(q) < kAxisTolerance)
        return;
    // Adding pi points the spring away from the (p, q) direction.
    DrawSpringSymbolAt(ctx, std::atan2(q, p) + kDrawingPi, label, x, y);
}

void DrawSpringSymbolAt(DrawingContext& ctx, double angle, const CString& label, int x, int y)
{
    // The spring starts 3 units from the point, zigzags from 6 to 14 and ends at 28, where the
    // label is written.
    static const double kSpring[7][2] = {{3, 0}, {6, 0}, {8, 4}, {10, -4}, {12, 4}, {14, 0}, {28, 0}};
    const std::vector<CPoint> pts = PlacedPolyline(x, y, angle, ctx.Factor96(), kSpring, 7);
    ctx.DC().Polyline(pts.data(), 7);
    if (!label.IsEmpty())
        TextOutVisible(ctx, pts[6].x, pts[6].y, label, TA_LEFT | TA_TOP);
}

void DrawRotSpringSymbol(DrawingContext& ctx, UINT align, const CString& label, int x, int y, bool labelBelow)
{
    const int r = static_cast<int>(10.0f * static_cast<float>(ctx.DpiX()) / 96.0f);
    CDC& dc = ctx.DC();
    dc.Arc(x - r, y - r, x + r, y + r, x - r, y, x + r, y);
    dc.Arc(x, y - r / 2, x + r, y + r / 2, x + r, y, x, y);
    if (!label.IsEmpty())
        TextOutVisible(ctx, x + r, labelBelow ? y + r : y, label, align);
}

void DrawSpringLabel(DrawingContext& ctx, bool showValues, const CString& unit, int x, int y, double krx, double kry,
                     double krz)
{
    if (krx == 0 && kry == 0 && krz == 0)
        return;
    DrawRotSpringSymbol(ctx, TA_LEFT | TA_TOP, showValues ? SpringConstantsText(krx, kry, krz, unit) : CString(), x, y);
}

CSize DrawMultilineText(DrawingContext& ctx, const CString& text, UINT format, int lineHeight, bool measure,
                        const CRect& rect)
{
    int breaks = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] == L'\r')
            ++breaks;
    // Only CRs are counted, so text broken by LF alone is placed as one line. With a 100-unit
    // rect, a line height of 20 and two CRs, the block is 60 high and DT_VCENTER moves the first
    // line down 20.
    const int blockHeight = lineHeight * (breaks + 1);
    CRect line = rect;
    if (format & DT_VCENTER)
        line.top += (rect.bottom - blockHeight - rect.top) / 2;
    else if (format & DT_BOTTOM)
        line.top = rect.bottom - blockHeight;
    line.bottom = line.top + lineHeight;

    CDC& dc = ctx.DC();
    CSize measured;
    for (const CString& s : SplitLabelLines(text)) {
        if (measure) {
            const CSize e = dc.GetTextExtent(s);
            if (e.cx > measured.cx)
                measured.cx = e.cx;
            measured.cy += e.cy;
        } else {
            // Drawing stops at the first line that starts at or below the rect's bottom. Measuring
            // goes through every line and returns zero size when not measuring.
            if (line.top >= rect.bottom)
                break;
            dc.DrawText(s, line, format);
        }
        line.top += lineHeight;
        line.bottom += lineHeight;
        if (line.bottom > rect.bottom)
            line.bottom = rect.bottom;
    }
    return measure ? measured : CSize();
}

int TextEscapementAlong(CPoint a, CPoint b)
{
    // The angle is in tenths of a degree, with screen y reversed, and stays between -900 and 900.
    // From a (0, 0) to b (10, -10) the result is 450.
    if (a.x == b.x)
        return 900;
    return static_cast<int>(std::atan(static_cast<double>(b.y - a.y) / (a.x - b.x)) * 1800 / kDrawingPi);
}

CString BucklingFactorsText(double aboutY, double aboutZ, bool showY, bool showZ)
{
    // The Y value comes first, each with three decimals. Neither flag gives an empty text.
    if (showY && showZ)
        return CString::Formatted(L"%.3f/%.3f", aboutY, aboutZ);
    if (showY)
        return CString::Formatted(L"%.3f", aboutY);
    if (showZ)
        return CString::Formatted(L"%.3f", aboutZ);
    return CString();
}

CString SectionMaterialLabel(const CSectBase* sect, const CMate* mate, bool showSection, bool showMaterial)
{
    CString text;
    // A missing section shows "?". A missing section or material shows "(?)" in place of the
    // material name.
    if (showSection)
        text = sect ? sect->GetName() : CString(L"?");
    if (showMaterial)
        text += sect && mate ? L"(" + CSectBase::GetMateName(mate) + L")" : CString(L"(?)");
    return text;
}
