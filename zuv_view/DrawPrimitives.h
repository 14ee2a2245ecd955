// The drawing primitives of the frame drawings of both programs: labels
// inside the visible rectangle, marks, arrows, load arrows, moment arcs,
// springs, dimension lines and texts of several lines.
// Each draws with the pen, brush, font and text colour the caller selected
// and makes no drawing object. Points are device points already projected;
// sizes that must look the same on screen and paper are given in pixels of a
// 96 dpi screen and multiplied by the context's Factor96(). Angles are in
// radians as GetAxisScreenAngle gives them: from the device's right,
// counter-clockwise as seen.
#pragma once

#include "framework/base/Geometry.h"
#include "framework/base/String.h"
#include "framework/base/Types.h"

#include <span>

class CMate;
class CSectBase;
class DrawingContext;

// The base length of the load arrows of nodal, floor, forced-displacement
// and member loads.
inline constexpr int kArrowBase = 100;

// A symbol defined in local coordinates (u along its direction, v across)
// placed at (x, y) turned by the angle: x + trunc(u cos + v sin),
// y + trunc(v cos - u sin), each offset kept within the device range and
// each sum within int.
CPoint PlaceLocalPoint(int x, int y, double angle, double u, double v);
// The point a length (model units) from a member's end along the member as
// drawn, whose direction (cs, sn) counts y upward, at perDevice model units
// a device unit: towards the other end (sign 1) or back from it (-1). Each
// offset is truncated and kept within the device range, each sum within int.
CPoint PointAlongMember(CPoint from, double length, double cs, double sn, double perDevice, int sign);

// Writes the text at (x, y) with the alignment when the point lies inside
// the visible rectangle (left and top edges inside, right and bottom
// outside); the previous alignment is selected again. True when written.
bool TextOutVisible(DrawingContext& ctx, int x, int y, const CString& text, UINT align);
// The same, in the argument order most record drawings use.
bool DrawLabelVisible(DrawingContext& ctx, UINT align, const CString& text, int x, int y);
// " %i" of the number at the point, alignment left-top (node numbers).
void DrawNumberLabel(DrawingContext& ctx, int number, int x, int y);

// An ellipse in the square of half size r about the point, filled with the
// current brush.
void DrawCircleMark(DrawingContext& ctx, int r, int x, int y);
// A filled square of half size h about the point.
void DrawSquareMark(DrawingContext& ctx, int x, int y, int h);
void DrawNodeMarker(DrawingContext& ctx, int h, int x, int y);
// An X of +-half device units (not scaled).
void DrawCrossMark(DrawingContext& ctx, int x, int y, int half = 5);
void DrawLine(DrawingContext& ctx, int x1, int y1, int x2, int y2);
// Point 0 to point 1 and point 1 to point 2.
void DrawLineStrip(DrawingContext& ctx, const CPoint points[3]);

// A dimension line beside a row of stations (device points in order): the
// span between two neighbouring stations moved by offset, a tick from each
// of its moved ends, and spanTexts[k] centred over span k (alignment
// centre-bottom, written when inside the visible rectangle); a square of
// half size markHalf at each moved station whose own point is visible.
// spanTexts holds one text less than there are stations. With
// visibleOnly a span's line is drawn only when one of its moved ends or its
// middle is visible, and a tick only where its moved point is visible, the
// one at a span's start for the first span alone.
void DrawDimensionLine(DrawingContext& ctx, std::span<const CPoint> stations, std::span<const CString> spanTexts,
                       CSize offset, CSize tick, int markHalf, bool visibleOnly = false);
// The hourglass of the lateral-restraint marks: the corners (-5, -5), (5,
// -5), (-5, 5), (5, 5) turned about the point and filled as one polygon.
void DrawRotatedSquareMark(DrawingContext& ctx, double angle, int x, int y);

// The mark of a node of a node group: a circle of radius r about the point
// and the group's name below it (right-top aligned at (x, y + r)).
void DrawNodeGroupMark(DrawingContext& ctx, CPoint p, int r, const CString& name);

// The support symbols at a node, in units of dpi / 96 (double precision,
// each offset truncated), drawn with the current pen and brush: the roller
// (a triangle under the point and a line below it), the pin (a taller
// triangle) and the fixed support (a line with four hatch strokes).
void DrawRollerSupport(DrawingContext& ctx, int x, int y);
void DrawPinSupport(DrawingContext& ctx, int x, int y);
void DrawFixedSupport(DrawingContext& ctx, int x, int y);

// An arrow 30 (x Factor96) long from the point in the direction, with the
// text at the base of its head (the member axes). True.
bool DrawDirectionArrow(DrawingContext& ctx, const CString& text, UINT align, int x, int y, double angle);
// The length of a load arrow in device units: a label ending in "mm" (a
// forced displacement) follows the context's forced-displacement scale, one
// ending in a blank has the fixed length, any other (a force in the unit
// shown) the concentrated-load scale; base in tenths of a millimetre.
int LoadArrowLength(const DrawingContext& ctx, const CString& label, int base);
// A load or forced-displacement arrow whose tip points at (x, y), with the
// label at its tail (right-aligned when it begins with "-"). Without
// drawArrow nothing is drawn and the label stands at (x, y). True.
bool DrawLoadArrow(DrawingContext& ctx, bool showLabel, const CString& label, bool drawArrow, int base, int x, int y,
                   double angle);
// The moment arc of radius 12 (x Factor96) about the point with its
// arrowhead: the frame seen in space (from the right point over the top,
// head at the right), or the plane frame's three quarters read
// counter-clockwise (ending at the left point, head there) or clockwise
// (ending at the right point, head there).
enum class MomentArcShape { Frame, CounterClockwise, Clockwise };
void DrawMomentArcSymbol(DrawingContext& ctx, int x, int y, MomentArcShape shape);
// The arrow of the load and reaction drawings: a shaft of the length
// (device units) and a notched head whose tip stands Factor96 short of the
// point, pointing along the angle at the point.
void DrawArrow(DrawingContext& ctx, int length, double angle, int x, int y);
// A moment arc with its arrowhead about the point and the label of the
// component (0..2 about the global axes "MX:", "MY:", "MZ:", 3..5 about the
// member axes "Mx:", "My:", "Mz:"). Nothing and false for a value of 0.
bool DrawMomentLoad(DrawingContext& ctx, int code, const CString& unit, bool showLabel, int x, int y, double value);
// The same arc with one label of every non-zero component; nothing and
// false when all three are 0.
bool DrawNodalMoment(DrawingContext& ctx, bool showLabel, const CString& unit, int x, int y, double mx, double my,
                     double mz);
// The label of DrawNodalMoment: "Mx:%g ", "My:%g ", "Mz:%g " of the non-zero
// components, then the unit.
CString NodalMomentText(const CString& unit, double mx, double my, double mz);
// The self-weight label of members, beams and walls: "%g(%s)" of the value
// times the factor in the display unit of the quantity (a
// UnitSystem::Quantity), then that unit.
CString WeightText(double value, double factor, int quantity);
// A zigzag spring at the point on the side opposite to the axis' positive
// screen direction (p, q), its label at the far end; nothing when the axis
// points at the viewer.
void DrawSpringSymbol(DrawingContext& ctx, double p, double q, const CString& label, int x, int y);
// The zigzag of DrawSpringSymbol pointing from the point along the angle
// (the lead at 3, the tail ending at 28 units of Factor96), its label at the
// far end aligned left-top when not empty.
void DrawSpringSymbolAt(DrawingContext& ctx, double angle, const CString& label, int x, int y);
// A rotational-spring curl at the point with the label beside it: at (x + r,
// y) of the curl's radius r, or at (x + r, y + r) with labelBelow.
void DrawRotSpringSymbol(DrawingContext& ctx, UINT align, const CString& label, int x, int y,
                         bool labelBelow = false);
// The curl with the text of the rotational constants (or without text when
// showValues is clear); nothing when all three are 0.
void DrawSpringLabel(DrawingContext& ctx, bool showValues, const CString& unit, int x, int y, double krx, double kry,
                     double krz);
// Draws a text of lines (CR LF or LF breaks) in the rectangle, each line
// lineHeight high, with DrawText's format flags (DT_VCENTER centres the
// block, DT_BOTTOM sets it on the bottom); or, with measure, only measures:
// the widest line and the summed heights. (0, 0) when drawing.
CSize DrawMultilineText(DrawingContext& ctx, const CString& text, UINT format, int lineHeight, bool measure,
                        const CRect& rect);

// Escapement (tenths of a degree) of texts along the segment from a to b
// (device points): 900 for a vertical one, else the segment's direction
// kept within -90..90 degrees (texts never upside down).
int TextEscapementAlong(CPoint a, CPoint b);

// The buckling length factors of the design display: "%.3f/%.3f" of both,
// "%.3f" of the one shown, empty when neither is.
CString BucklingFactorsText(double aboutY, double aboutZ, bool showY, bool showZ);

// The section and material label of a member: the section's name ("?"
// without a section) when showSection, then "(material)" ("(?)" without
// section or material) when showMaterial.
CString SectionMaterialLabel(const CSectBase* sect, const CMate* mate, bool showSection, bool showMaterial);
