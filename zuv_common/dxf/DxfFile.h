// CDxfFile: the DXF writer of both programs. It writes a drawing of release 12
// as CP932 text with CRLF line ends: the header, the tables (line types, text
// styles, the fixed list of layers), the entities LINE, CIRCLE, ARC and TEXT,
// and composite figures built from them (marks, arrows, spring symbols,
// polygons with hatching). It knows nothing of a program's model: callers
// hand in points already projected onto the drawing plane.
//
// The entities are collected in memory, so that the header can state the
// extents the drawing reached; WriteFile puts the finished file in place of
// the target in one step.
#pragma once

#include "framework/base/String.h"
#include "zuv_common/dxf/DxfPoint.h"

#include <span>
#include <string>
#include <vector>


// Indexes of the fixed layers, named as the layers are.
namespace dxflayer {
enum : int {
    node, column, girder, brace, etcetera, sprg, wall, group, hinji, sprtN,
    nload, mload, ndisp, sload, gload, disp, sprt, strs, mrig, mspg,
    zoubun, span, yokox, yokoy, hatch, maxis, beam, reserve1, reserve2, reserve3,
    node_n, memb_a, memb_r, memb_s, sprg_t, wall_t, group_t, hinji_t, slab_t, sload_t,
    gload_t, design_t, nload_t, mload_t, tload_t, ndisp_t, span_t, res2_t, res3_t, res4_t,
    disp_t, sprt_t, axis_t, shear_t, bend_t,
    count
};
} // namespace dxflayer

// The outcome of writing the file. A text with a character that code page
// 932 cannot hold fails with messageId kMsgDxfTextNotWritable and the text;
// a file that cannot be written fails with the file error's description.
struct DxfStatus {
    enum class Kind { Ok, TextNotWritable, FileError };
    Kind kind = Kind::Ok;
    unsigned messageId = 0;
    CString detail;

    bool Ok() const { return kind == Kind::Ok; }
};

// "%s" is the text that cannot be written; each program's string table holds
// the message (ZUV3: zuv3/resources/strings/Views.inc).
inline constexpr unsigned kMsgDxfTextNotWritable = 3930;

class CDxfFile {
public:
    static constexpr int kLayerCount = dxflayer::count;
    static constexpr int kLineTypeCount = 5;

    // The layer and line type names; an index outside the tables gives the
    // first entry.
    static const char* LayerName(int index);
    static const char* LineTypeName(int index);

    CDxfFile() = default;
    CDxfFile(const CDxfFile&) = delete;
    CDxfFile& operator=(const CDxfFile&) = delete;

    // ---- Settings; each stays until it is changed ----

    // The header's $LTSCALE, also the base of the default mark sizes.
    void SetLineTypeScale(double scale) { m_dLineTypeScale = scale; }
    double GetLineTypeScale() const { return m_dLineTypeScale; }
    // The current pen: layer index, line type index (a pen's style), colour
    // number of the DXF colour index (1 red, 2 yellow, 3 green, 4 cyan,
    // 5 blue, 6 magenta, 7 white).
    void SetLayer(int layer) { m_nLayer = layer; }
    int GetLayer() const { return m_nLayer; }
    void SetLineType(int lineType) { m_nLineType = lineType; }
    int GetLineType() const { return m_nLineType; }
    void SetColor(int color) { m_nColor = color; }
    int GetColor() const { return m_nColor; }
    // Text settings: height, width factor, justification (horizontal 0 left,
    // 1 centre, 2 right; vertical 0 baseline, 1 bottom, 2 middle, 3 top) and
    // rotation in degrees counter-clockwise.
    void SetTextHeight(double height) { m_dTextHeight = height; }
    double GetTextHeight() const { return m_dTextHeight; }
    void SetTextWidthFactor(double factor) { m_dTextWidthFactor = factor; }
    double GetTextWidthFactor() const { return m_dTextWidthFactor; }
    void SetJustification(int horizontal, int vertical)
    {
        m_nHorizontal = horizontal;
        m_nVertical = vertical;
    }
    int GetHorizontalJustification() const { return m_nHorizontal; }
    int GetVerticalJustification() const { return m_nVertical; }
    void SetTextRotation(double degrees) { m_dTextRotation = degrees; }
    double GetTextRotation() const { return m_dTextRotation; }

    // The settings an export starts from: layer 0 ("node"), line type 0
    // (CONTINUOUS), colour 1, text height 240, width factor 1.0, left and
    // baseline justification, rotation 0.
    void SetExportDefaults();

    // Widens the extents so that both points lie inside. Every entity does
    // this for what it draws; callers need it only for room beyond that.
    void UpdateExtents(const DxfPoint& a, const DxfPoint& b);

    // ---- Entities ----

    // One LINE with the given layer, line type and colour.
    void WriteLine(int layer, int lineType, int color, const DxfPoint& start, const DxfPoint& end);
    // One LINE with the current pen.
    void DrawLine(const DxfPoint& start, const DxfPoint& end);
    // count concentric CIRCLEs with the current pen, radii radius * i / count
    // for i = 1 .. count.
    void WriteCircle(int count, const DxfPoint& centre, double radius);
    // One ARC with the current pen, from start to end angle (degrees,
    // counter-clockwise).
    void WriteArc(const DxfPoint& centre, double radius, double startAngle, double endAngle);
    // One TEXT with the current text settings. Line breaks in the text
    // become blanks. The alignment point is written only when it is not
    // (0, 0, 0), the justification codes only when they are not 0.
    void WriteText(int layer, int lineType, int color, const CString& text, const DxfPoint& insertion,
                   const DxfPoint& alignment);
    // Makes the two codes the current justification and writes one TEXT with
    // the current line type aligned at the point; the insertion point is
    // estimated for readers that ignore justification. A negative layer is
    // the current one.
    void DrawText(const CString& text, int horizontal, int vertical, int layer, int color, const DxfPoint& at);

    // ---- Composite figures; constructed points have z = 0 ----

    // The two long edges of a band of the width around the segment, on
    // layer "mrig" in colour 3 with the current line type.
    void DrawWideLine(double x1, double y1, double x2, double y2, double width);
    // count nested rectangles; a width of 0 is 1.6 x line type scale, a
    // height of 0 the width.
    void DrawSquareMark(int count, double x, double y, double width = 0, double height = 0);
    // An X of two lines; a half size of 0 is 1.2 x line type scale.
    void DrawCrossMark(double x, double y, double halfSize = 0);
    // The hourglass of a square of the side turned by the angle (radians):
    // its bottom and top edges and both diagonals.
    void DrawRotatedSquare(double x, double y, double side, double angle);
    // The closed outline through the points (z taken from them).
    void DrawPolygon(std::span<const DxfPoint> points);
    // The outline, then hatching at the first angle and, when it differs, at
    // the second (radians), lines spacing apart.
    void DrawPolygon(std::span<const DxfPoint> points, double angle1, double angle2, double spacing);
    // The open line through the points on the layer (negative: current).
    void DrawPolyline(std::span<const DxfPoint> points, int layer = -1);
    // Parallel lines at the angle (radians), spacing apart, inside the
    // polygon, on layer "hatch" with the current line type and colour. A
    // spacing that gives a step below one drawing unit draws nothing.
    void HatchPolygon(std::span<const DxfPoint> points, double angle, double spacing);
    // Appends the crossings of one hatch line with the polygon's edges:
    // mode 0 the line y = k x + c, mode 1 the line x = k y + c. Returns the
    // number appended.
    static int IntersectHatchLine(int mode, std::span<const DxfPoint> points, std::vector<DxfPoint>& crossings,
                                  double k, double c);
    // An arrow of the vector's length from the point with the text at its
    // head (bottom left, colour 2); a zero vector gives the text alone.
    void DrawVectorArrow(const CString& text, int labelLayer, const DxfPoint& at, double dx, double dy);
    // A fixed-size arrow pointing at the point along the direction, with the
    // text at its tail when label is set (right-aligned when the text begins
    // with "-"). A zero direction gives only the text.
    void DrawForceArrow(const CString& text, bool label, int labelLayer, const DxfPoint& at, double dx, double dy);
    // The sense a moment arrow reads for a value without sign: the frame
    // seen from outside (three-dimensional) draws it clockwise, the plane
    // frame (X right, Z up) counter-clockwise; a text beginning with "-"
    // reads the other way.
    enum class MomentSense { PositiveClockwise, PositiveCounterClockwise };
    // A three-quarter circle arrow of radius 300 about the point: clockwise
    // ending at the right (arc 0..270, head at x + 300) or counter-clockwise
    // ending at the left (arc -90..180, head at x - 300), as the sense and
    // the sign of the text say; a text beginning with "-" is shown without
    // its "-". The label stands at (x, y + 300), left and bottom aligned.
    void DrawMomentArrow(const CString& text, bool label, int labelLayer, const DxfPoint& centre,
                         MomentSense sense = MomentSense::PositiveClockwise);
    // Five nested equilateral triangles about the point, base below, apex
    // above: heights k x size / 5 below the centroid for k = 1..5 (the
    // largest 3 x size high); a size of 0 is 0.6 x line type scale.
    void DrawTriangleMark(double x, double y, double size = 0);
    // A zigzag spring on the side of the point opposite to the direction,
    // with the text (when not empty) at its far end. A zero direction draws
    // nothing.
    void DrawSpringSymbol(const CString& text, int labelLayer, const DxfPoint& at, double dx, double dy);
    // The rotational spring symbol (two half circles) with the text (when not
    // empty) below right of it.
    void DrawRotSpringSymbol(const CString& text, int labelLayer, const DxfPoint& at);
    // The rotational spring symbol labelled with the stiffnesses ("Krx:",
    // "Kr:" when kry equals krz, else "Kry:" and "Krz:") and the unit text;
    // without a label when values is false; nothing when all three are 0.
    void DrawSpringLabel(const CString& unit, bool values, int labelLayer, const DxfPoint& at, double krx,
                         double kry, double krz);

    // The mark of a node of a node group: a circle of radius 100 about the
    // point and the name 100 below it (right and top aligned, colour 2) on
    // the text layer.
    void DrawNodeGroupMark(const CString& name, int textLayer, const DxfPoint& at);

    // ---- The file ----

    // The first failure so far (a text that cannot be written).
    const DxfStatus& GetStatus() const { return m_status; }
    // The whole file: header, tables, an empty BLOCKS section, the entities
    // and the end of file.
    std::string GetFileBytes() const;
    // Writes the file beside the target and renames it over the target when
    // complete. After a failure (a text that cannot be written, a file
    // error) an existing target stays as it was.
    DxfStatus WriteFile(const CString& path) const;

private:
    void WriteHeader(std::string& out) const;
    static void WriteTables(std::string& out);
    // The header, the tables, the empty BLOCKS section and the start of ENTITIES.
    std::string FileHead() const;
    // Starts an entity record in the current block and returns the block.
    std::string& BeginEntity(const char* type, int layer, int lineType, int color, size_t colorWidth);
    void Widen(const DxfPoint& p);
    void Label(const CString& text, int horizontal, int vertical, int layer, const DxfPoint& at);

    double m_ext[2][3] = {{1e99, 1e99, 1e99}, {-1e99, -1e99, -1e99}};
    double m_dLineTypeScale = 1.0;
    int m_nLineType = 0;
    int m_nLayer = 0;
    int m_nColor = 1;
    double m_dTextHeight = 240.0;
    double m_dTextWidthFactor = 0.8;
    int m_nHorizontal = 0;
    int m_nVertical = 0;
    double m_dTextRotation = 0.0;
    std::vector<std::string> m_blocks; // the entity records, in blocks
    DxfStatus m_status;
};
