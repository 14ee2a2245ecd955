/*
 * Builds a DXF file in memory. Entity methods append groups to a list of text blocks and widen
 * running extents; the header, tables and the opening of the ENTITIES section are generated only
 * when the file is written, so the header's extents cover everything drawn. Drawing state (layer,
 * line type, colour, text height, width factor, rotation, justification) is set by setters and
 * read by the Draw methods, and every composite figure comes down to LINE, CIRCLE, ARC and TEXT
 * entities. A text with no CP932 form is not written; the first such text becomes the status that
 * WriteFile returns instead of writing.
 */
#include "zuv_common/dxf/DxfFile.h"

#include "framework/base/Cp932.h"
#include "framework/base/Exception.h"
#include "framework/base/File.h"
#include "zuv_common/text/LabelTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

// The program's value of pi, with which degrees are converted.
constexpr double kPi = 3.14159265358979;

// The layer names by index. LayerName falls back to the first one for an index out of range, and
// WriteTables declares every one of them.
const char* const kLayerNames[CDxfFile::kLayerCount] = {
    "node", "column", "girder", "brace", "etcetera", "sprg", "wall", "group", "hinji", "sprtN",
    "nload", "mload", "ndisp", "sload", "gload", "disp", "sprt", "strs", "mrig", "mspg",
    "zoubun", "span", "yokox", "yokoy", "hatch", "maxis", "beam", "reserve1", "reserve2", "reserve3",
    "node_n", "memb_a", "memb_r", "memb_s", "sprg_t", "wall_t", "group_t", "hinji_t", "slab_t", "sload_t",
    "gload_t", "design_t", "nload_t", "mload_t", "tload_t", "ndisp_t", "span_t", "res2_t", "res3_t", "res4_t",
    "disp_t", "sprt_t", "axis_t", "shear_t", "bend_t",
};

// One line type's table values, already formatted as the file's text. Elements that the
// initialiser leaves out are null pointers, and WriteTables skips them.
struct LineTypeDef {
    const char* name;
    const char* description;
    const char* elementCount;
    const char* patternLength;
    const char* elements[6];
};

const LineTypeDef kLineTypes[CDxfFile::kLineTypeCount] = {
    {"CONTINUOUS", "Solid Line", "     0", "0.0", {}},
    {"DASH", "--  --  --  --  -- ", "     2", "2.0", {"1.0", "-1.0"}},
    {"DOT", ". . . . . . . . . .", "     2", "1.0", {"0.5", "-0.5"}},
    {"DASH-DOT", "---  -  ---  -  ---", "     4", "12.0", {"10.0", "-0.8", "0.4", "-0.8"}},
    {"DASH-DOT-DOT", "--- - - --- - - ---", "     6", "12.0", {"8.8", "-0.8", "0.4", "-0.8", "0.4", "-0.8"}},
};

// One group: the code right-aligned in three characters, then the value,
// each on a line of its own.
void Group(std::string& out, int code, std::string_view value)
{
    // The code takes three digits at most: code 8 becomes "  8", 62 becomes " 62" and 100 becomes
    // "100". The fast path holds values of up to 73 characters, so that code, value and both line
    // breaks fit in the buffer.
    char buf[80];
    buf[0] = code >= 100 ? static_cast<char>('0' + code / 100 % 10) : ' ';
    buf[1] = code >= 10 ? static_cast<char>('0' + code / 10 % 10) : ' ';
    buf[2] = static_cast<char>('0' + code % 10);
    buf[3] = '\r';
    buf[4] = '\n';
    if (value.size() + 7 <= sizeof buf) {
        // Most groups are short: one append.
        std::copy(value.begin(), value.end(), buf + 5);
        buf[5 + value.size()] = '\r';
        buf[6 + value.size()] = '\n';
        out.append(buf, value.size() + 7);
        return;
    }
    out.append(buf, 5);
    out.append(value);
    out.append("\r\n", 2);
}

// "%g": six significant digits in the C locale, whatever the process's locale.
void GroupReal(std::string& out, int code, double value)
{
    char buf[40];
    // The shortest form with at most six significant digits: 0.5 gives "0.5", 2000.5 gives
    // "2000.5", and 1234567 gives "1.23457e+06".
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    Group(out, code, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

// The number right-aligned in width characters ("%5i", "%3.2f").
void GroupPadded(std::string& out, int code, std::string_view number, size_t width)
{
    char buf[400];
    // A number wider than the field is written whole, without padding. For example, GroupInt with
    // value 7 and width 5 gives "    7".
    const size_t pad = number.size() < width ? width - number.size() : 0;
    std::fill(buf, buf + pad, ' ');
    std::copy(number.begin(), number.end(), buf + pad);
    Group(out, code, std::string_view(buf, pad + number.size()));
}

// "%<width>i".
void GroupInt(std::string& out, int code, int value, size_t width)
{
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    GroupPadded(out, code, std::string_view(buf, static_cast<size_t>(r.ptr - buf)), width);
}

// "%3.2f".
void GroupFixed2(std::string& out, int code, double value)
{
    char buf[380];
    // Two decimals: 1.0 gives "1.00", which is already wider than three characters, so no padding
    // is added.
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2);
    GroupPadded(out, code, std::string_view(buf, static_cast<size_t>(r.ptr - buf)), 3);
}

// x, y and z take code, code + 10 and code + 20: a code of 10 gives 10/20/30, and a code of 11
// gives 11/21/31.
void GroupPoint(std::string& out, int code, const DxfPoint& p)
{
    GroupReal(out, code, p.x);
    GroupReal(out, code + 10, p.y);
    GroupReal(out, code + 20, p.z);
}

// A value line holds no line break: each one (CR, LF or CR LF) becomes a blank.
std::wstring OneLine(const CString& text)
{
    std::wstring out;
    const std::wstring& s = text.str();
    out.reserve(s.size());
    // "a\r\nb" becomes "a b", while "a\n\rb" becomes "a  b", because an LF followed by a CR counts
    // as two breaks.
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == L'\r' || s[i] == L'\n') {
            if (s[i] == L'\r' && i + 1 < s.size() && s[i + 1] == L'\n')
                ++i;
            out += L' ';
        } else {
            out += s[i];
        }
    }
    return out;
}

// (u, v) of a figure's own frame turned by theta about (x, y), z = 0.
DxfPoint Turned(double x, double y, double theta, double u, double v)
{
    // A plain rotation followed by a translation. For example, theta = pi/2 with (u, v) = (1, 0)
    // gives (x, y + 1).
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    return {x + c * u - s * v, y + s * u + c * v, 0.0};
}

// A direction under 1e-5 on both axes counts as none; the arrow and spring methods then draw only
// a label, or nothing.
bool IsZeroDirection(double dx, double dy) { return std::fabs(dx) < 1e-5 && std::fabs(dy) < 1e-5; }

bool StrictlyBetween(double v, double a, double b) { return (a < v && v < b) || (b < v && v < a); }

} // namespace

const char* CDxfFile::LayerName(int index)
{
    // An index out of range gives the first layer name instead of reading outside the table; the
    // same rule holds for line types.
    return kLayerNames[index >= 0 && index < kLayerCount ? index : 0];
}

const char* CDxfFile::LineTypeName(int index)
{
    return kLineTypes[index >= 0 && index < kLineTypeCount ? index : 0].name;
}

void CDxfFile::Widen(const DxfPoint& p)
{
    // Each axis is widened on its own, so m_ext[0] holds the per-axis minimum and m_ext[1] the
    // per-axis maximum of every point passed so far.
    const double v[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
        m_ext[0][i] = std::min(m_ext[0][i], v[i]);
        m_ext[1][i] = std::max(m_ext[1][i], v[i]);
    }
}

void CDxfFile::UpdateExtents(const DxfPoint& a, const DxfPoint& b)
{
    Widen(a);
    Widen(b);
}

// ---- Header and tables ----

void CDxfFile::WriteHeader(std::string& out) const
{
    // Nothing drawn: the extents are the origin.
    const bool any = m_ext[0][0] <= m_ext[1][0];
    // The extents count as drawn only when the lower x bound does not exceed the upper one.
    const DxfPoint lo = any ? DxfPoint{m_ext[0][0], m_ext[0][1], m_ext[0][2]} : DxfPoint{};
    const DxfPoint hi = any ? DxfPoint{m_ext[1][0], m_ext[1][1], m_ext[1][2]} : DxfPoint{};
    Group(out, 0, "SECTION");
    Group(out, 2, "HEADER");
    Group(out, 9, "$ACADVER");
    Group(out, 1, "AC1009");
    // The code page, so that readers on any system decode the texts.
    Group(out, 9, "$DWGCODEPAGE");
    Group(out, 3, "ANSI_932");
    Group(out, 9, "$INSBASE");
    Group(out, 10, "0.0");
    Group(out, 20, "0.0");
    Group(out, 30, "0.0");
    Group(out, 9, "$EXTMIN");
    GroupPoint(out, 10, lo);
    Group(out, 9, "$EXTMAX");
    GroupPoint(out, 10, hi);
    Group(out, 9, "$LIMMIN");
    // The limits are the extents padded by 2000 in x and in y.
    GroupReal(out, 10, lo.x - 2000);
    GroupReal(out, 20, lo.y - 2000);
    Group(out, 9, "$LIMMAX");
    GroupReal(out, 10, hi.x + 2000);
    GroupReal(out, 20, hi.y + 2000);
    Group(out, 9, "$LTSCALE");
    GroupReal(out, 40, m_dLineTypeScale);
    Group(out, 0, "ENDSEC");
}

void CDxfFile::WriteTables(std::string& out)
{
    Group(out, 0, "SECTION");
    Group(out, 2, "TABLES");

    Group(out, 0, "TABLE");
    Group(out, 2, "LTYPE");
    Group(out, 70, "     9");
    // Each line type is declared once, followed by one code-49 group for each dash or gap length
    // it has.
    for (const LineTypeDef& t : kLineTypes) {
        Group(out, 0, "LTYPE");
        Group(out, 2, t.name);
        Group(out, 70, "    64");
        Group(out, 3, t.description);
        Group(out, 72, "    65");
        Group(out, 73, t.elementCount);
        Group(out, 40, t.patternLength);
        for (const char* e : t.elements) {
            if (e)
                Group(out, 49, e);
        }
    }
    Group(out, 0, "ENDTAB");

    Group(out, 0, "TABLE");
    Group(out, 2, "STYLE");
    Group(out, 70, "3");
    struct StyleDef {
        const char* name;
        const char* flags;
        const char* widthFactor;
        const char* lastHeight;
    };
    // TATE is vertical text (flag 4, plus 64); texts use STANDARD.
    const StyleDef styles[] = {{"STANDARD", "     0", "1.0", "2.5"}, {"TATE", "    68", "0.85", "0.0"}};
    // Both text styles are written with the same fixed font file names, and only their flags,
    // width factors and last heights differ.
    for (const StyleDef& s : styles) {
        Group(out, 0, "STYLE");
        Group(out, 2, s.name);
        Group(out, 70, s.flags);
        Group(out, 40, "0.0");
        Group(out, 41, s.widthFactor);
        Group(out, 50, "0.0");
        Group(out, 71, "     0");
        Group(out, 42, s.lastHeight);
        Group(out, 3, "txt");
        Group(out, 4, "bigfont");
    }
    Group(out, 0, "ENDTAB");

    Group(out, 0, "TABLE");
    Group(out, 2, "LAYER");
    Group(out, 70, "    5");
    // Every layer is declared in colour 7 with a continuous line; each entity still carries its
    // own colour and line type.
    for (const char* name : kLayerNames) {
        Group(out, 0, "LAYER");
        Group(out, 2, name);
        Group(out, 70, "   64");
        Group(out, 62, "    7");
        Group(out, 6, "CONTINUOUS");
    }
    Group(out, 0, "ENDTAB");
    Group(out, 0, "ENDSEC");
}

// The head is built when it is needed, after the drawing, because the header's extents depend on
// every entity. It leaves the ENTITIES section open for the blocks, and kFileTail closes it.
std::string CDxfFile::FileHead() const
{
    std::string out;
    WriteHeader(out);
    WriteTables(out);
    Group(out, 0, "SECTION");
    Group(out, 2, "BLOCKS");
    Group(out, 0, "ENDSEC");
    Group(out, 0, "SECTION");
    Group(out, 2, "ENTITIES");
    return out;
}

namespace {
constexpr std::string_view kFileTail = "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

std::string CDxfFile::GetFileBytes() const
{
    // The same bytes that WriteFile writes, joined into one string.
    std::string out = FileHead();
    for (const std::string& block : m_blocks)
        out += block;
    out += kFileTail;
    return out;
}

DxfStatus CDxfFile::WriteFile(const CString& path) const
{
    // A text that could not be written makes the whole export fail, and nothing is written to the
    // path.
    if (!m_status.Ok())
        return m_status;
    // The pieces are views into head, m_blocks and kFileTail; all of them outlive the
    // ReplaceWithBytes call that reads them.
    const std::string head = FileHead();
    std::vector<std::string_view> pieces;
    pieces.reserve(m_blocks.size() + 2);
    pieces.push_back(head);
    pieces.insert(pieces.end(), m_blocks.begin(), m_blocks.end());
    pieces.push_back(kFileTail);
    // A file exception becomes a FileError status carrying the exception's message, which
    // DxfFailureMessage shows as it is.
    try {
        CFile::ReplaceWithBytes(path, pieces);
    } catch (const CFileException& e) {
        DxfStatus failed;
        failed.kind = DxfStatus::Kind::FileError;
        failed.detail = e.GetErrorMessage();
        return failed;
    }
    return {};
}

// ---- Entities ----

std::string& CDxfFile::BeginEntity(const char* type, int layer, int lineType, int color, size_t colorWidth)
{
    // Blocks of a few megabytes: a large drawing is never copied as it grows.
    constexpr size_t kBlockSize = size_t{4} << 20;
    // A new block starts once the last one reaches 4 MiB. Its reserve has 64 KiB of room beyond
    // that, so the entity that crosses the threshold can still be appended without reallocating.
    if (m_blocks.empty() || m_blocks.back().size() >= kBlockSize) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(kBlockSize + (size_t{64} << 10));
    }
    // The reference points into the last block. A caller finishes its entity before the next
    // BeginEntity, because emplace_back may move the blocks.
    std::string& out = m_blocks.back();
    Group(out, 0, type);
    Group(out, 8, LayerName(layer));
    Group(out, 6, LineTypeName(lineType));
    // The colour is padded to five characters for lines and to six for the other entities.
    GroupInt(out, 62, color, colorWidth);
    return out;
}

void CDxfFile::WriteLine(int layer, int lineType, int color, const DxfPoint& start, const DxfPoint& end)
{
    // Unlike DrawLine, WriteLine takes the layer, line type and colour as arguments, so composite
    // figures can draw on fixed layers without changing the current state.
    std::string& out = BeginEntity("LINE", layer, lineType, color, 5);
    GroupPoint(out, 10, start);
    GroupPoint(out, 11, end);
    Widen(start);
    Widen(end);
}

void CDxfFile::DrawLine(const DxfPoint& start, const DxfPoint& end)
{
    WriteLine(m_nLayer, m_nLineType, m_nColor, start, end);
}

void CDxfFile::WriteCircle(int count, const DxfPoint& centre, double radius)
{
    // Draws count concentric circles with radii radius·i/count: a count of 3 with radius 300 gives
    // radii of 100, 200 and 300, and a count of 0 draws nothing.
    for (int i = 1; i <= count; ++i) {
        const double r = radius * i / count;
        std::string& out = BeginEntity("CIRCLE", m_nLayer, m_nLineType, m_nColor, 6);
        GroupPoint(out, 10, centre);
        GroupReal(out, 40, r);
        Widen({centre.x - r, centre.y - r, centre.z});
        Widen({centre.x + r, centre.y + r, centre.z});
    }
}

void CDxfFile::WriteArc(const DxfPoint& centre, double radius, double startAngle, double endAngle)
{
    std::string& out = BeginEntity("ARC", m_nLayer, m_nLineType, m_nColor, 6);
    GroupPoint(out, 10, centre);
    GroupReal(out, 40, radius);
    GroupReal(out, 50, startAngle);
    GroupReal(out, 51, endAngle);
    // The whole circle's box encloses the arc.
    Widen({centre.x - radius, centre.y - radius, centre.z});
    Widen({centre.x + radius, centre.y + radius, centre.z});
}

void CDxfFile::WriteText(int layer, int lineType, int color, const CString& text, const DxfPoint& insertion,
                         const DxfPoint& alignment)
{
    const std::wstring value = OneLine(text);
    std::string bytes;
    // Only the first unwritable text is kept in the status. Later failures, like this one, skip
    // the entity and leave the status unchanged.
    if (!cp932::TryFromWide(value, bytes)) {
        if (m_status.Ok()) {
            m_status.kind = DxfStatus::Kind::TextNotWritable;
            m_status.messageId = kMsgDxfTextNotWritable;
            m_status.detail = text;
        }
        return;
    }
    std::string& out = BeginEntity("TEXT", layer, lineType, color, 6);
    Group(out, 100, "AcDbText");
    GroupPoint(out, 10, insertion);
    GroupReal(out, 40, m_dTextHeight);
    Group(out, 1, bytes);
    GroupFixed2(out, 41, m_dTextWidthFactor);
    // An alignment point of exactly (0, 0, 0) counts as none and is not written.
    const bool aligned = alignment.x != 0 || alignment.y != 0 || alignment.z != 0;
    if (aligned)
        GroupPoint(out, 11, alignment);
    GroupReal(out, 50, m_dTextRotation);
    // Justification codes of 0 are left out, and a reader then takes the defaults.
    if (m_nHorizontal != 0)
        GroupInt(out, 72, m_nHorizontal, 6);
    if (m_nVertical != 0)
        GroupInt(out, 73, m_nVertical, 6);

    // The extents take the insertion point, the alignment point and the
    // estimated box of the text (each character half its height wide).
    Widen(insertion);
    if (aligned || m_nHorizontal != 0 || m_nVertical != 0)
        Widen(alignment);
    // For example, 4 characters at a height of 240 and a width factor of 1.0 give an estimated
    // width of 4·240·1.0/2 = 480.
    const double width = static_cast<double>(value.size()) * m_dTextHeight * m_dTextWidthFactor / 2;
    const double theta = m_dTextRotation * kPi / 180;
    // The box corners other than the insertion point, turned by the text's rotation about the
    // insertion point.
    for (const auto& [u, v] : {std::pair{width, 0.0}, std::pair{0.0, m_dTextHeight}, std::pair{width, m_dTextHeight}}) {
        DxfPoint corner = Turned(insertion.x, insertion.y, theta, u, v);
        corner.z = insertion.z;
        Widen(corner);
    }
}

void CDxfFile::DrawText(const CString& text, int horizontal, int vertical, int layer, int color, const DxfPoint& at)
{
    // The justification is kept in the member state, so later texts written through WriteText use
    // it until it is set again.
    m_nHorizontal = horizontal;
    m_nVertical = vertical;
    const double H = m_dTextHeight;
    const double W = static_cast<double>(OneLine(text).size()) * H * m_dTextWidthFactor / 2;
    const double theta = m_dTextRotation * kPi / 180;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // Shift along the baseline (left, centre, right), then down from the
    // baseline by the vertical code.
    const double w = horizontal == 0 ? 0.0 : horizontal == 1 ? W / 2 : W;
    DxfPoint insertion;
    // Vertical codes 0 and 1 keep the insertion point on the baseline through at; only 2 and 3
    // move it down.
    if (vertical >= 0 && vertical <= 3) {
        const double down = vertical == 2 ? H / 2 : vertical == 3 ? H : 0.0;
        insertion.x = at.x - c * w + s * down;
        insertion.y = at.y - s * w - c * down;
    }
    // A negative layer means the current layer.
    WriteText(layer < 0 ? m_nLayer : layer, m_nLineType, color, text, insertion, at);
}

// ---- Composite figures ----

void CDxfFile::Label(const CString& text, int horizontal, int vertical, int layer, const DxfPoint& at)
{
    // Labels are always drawn in colour 2.
    DrawText(text, horizontal, vertical, layer, 2, at);
}

void CDxfFile::DrawWideLine(double x1, double y1, double x2, double y2, double width)
{
    // Two parallel lines, ±width/2 from the axis, on the mrig layer in colour 3. For example, from
    // (0, 0) to (100, 0) with a width of 20, the lines lie at y = −10 and y = 10.
    const double theta = std::atan2(y2 - y1, x2 - x1);
    const double L = std::hypot(x2 - x1, y2 - y1);
    const double h = width / 2;
    WriteLine(dxflayer::mrig, m_nLineType, 3, Turned(x1, y1, theta, 0, -h), Turned(x1, y1, theta, L, -h));
    WriteLine(dxflayer::mrig, m_nLineType, 3, Turned(x1, y1, theta, 0, h), Turned(x1, y1, theta, L, h));
}

void CDxfFile::DrawSquareMark(int count, double x, double y, double width, double height)
{
    // A zero width is taken from the line-type scale, and a zero height makes the mark square.
    if (width == 0)
        width = 1.6 * m_dLineTypeScale;
    if (height == 0)
        height = width;
    for (int i = 1; i <= count; ++i) {
        // The half sizes of the nested rectangles: a count of 2 with a width of 100 gives half
        // widths of 25 and 50.
        const double a = i * width / (2.0 * count);
        const double b = i * height / (2.0 * count);
        DrawLine({x - a, y - b}, {x + a, y - b});
        DrawLine({x + a, y - b}, {x + a, y + b});
        DrawLine({x - a, y + b}, {x + a, y + b});
        DrawLine({x - a, y + b}, {x - a, y - b});
    }
}

void CDxfFile::DrawCrossMark(double x, double y, double halfSize)
{
    // A zero half size is taken from the line-type scale.
    const double h = halfSize == 0 ? 1.2 * m_dLineTypeScale : halfSize;
    DrawLine({x - h, y - h}, {x + h, y + h});
    DrawLine({x - h, y + h}, {x + h, y - h});
}

void CDxfFile::DrawRotatedSquare(double x, double y, double side, double angle)
{
    const double h = side / 2;
    const DxfPoint c0 = Turned(x, y, angle, -h, -h);
    const DxfPoint c1 = Turned(x, y, angle, h, -h);
    const DxfPoint c2 = Turned(x, y, angle, -h, h);
    const DxfPoint c3 = Turned(x, y, angle, h, h);
    DrawLine(c0, c1);
    DrawLine(c1, c2);
    DrawLine(c2, c3);
    DrawLine(c3, c0);
}

void CDxfFile::DrawPolygon(std::span<const DxfPoint> points)
{
    // The last point is joined back to the first, which closes the outline. A single point gives
    // one zero-length line, and no points give none.
    for (size_t i = 0; i < points.size(); ++i)
        DrawLine(points[i], points[(i + 1) % points.size()]);
}

void CDxfFile::DrawPolygon(std::span<const DxfPoint> points, double angle1, double angle2, double spacing)
{
    DrawPolygon(points);
    HatchPolygon(points, angle1, spacing);
    // The second hatch is drawn only when it runs at a different angle, so equal angles are not
    // hatched twice.
    if (angle2 != angle1)
        HatchPolygon(points, angle2, spacing);
}

void CDxfFile::DrawPolyline(std::span<const DxfPoint> points, int layer)
{
    const int l = layer < 0 ? m_nLayer : layer;
    // An open chain of n − 1 segments between consecutive points, drawn on the given layer or,
    // when the layer is negative, on the current one.
    for (size_t i = 1; i < points.size(); ++i)
        WriteLine(l, m_nLineType, m_nColor, points[i - 1], points[i]);
}

void CDxfFile::HatchPolygon(std::span<const DxfPoint> points, double angle, double spacing)
{
    // The first point seeds the bounding box, so an empty span has to return before that.
    if (points.empty())
        return;
    double a = angle;
    // An angle and the same angle plus pi draw the same lines, so one shift of pi brings any angle
    // from −pi up to 2·pi into [0, pi).
    if (a >= kPi)
        a -= kPi;
    else if (a < 0)
        a += kPi;

    // The bounding box of the outline sets where the family of hatch lines starts and ends.
    double xmin = points[0].x, xmax = points[0].x, ymin = points[0].y, ymax = points[0].y;
    for (const DxfPoint& p : points) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }

    std::vector<DxfPoint> crossings;
    // Joins the crossings of one line in pairs along the line; an odd last
    // crossing stays alone.
    auto joinCrossings = [&](bool byX, bool descendingY) {
        // Even-odd filling: once sorted along the line, crossings 0–1, 2–3 and so on lie inside
        // the outline. For example, x values of 90, 70, 30 and 10 give the segments 90–70 and
        // 30–10.
        if (crossings.size() >= 2) {
            std::sort(crossings.begin(), crossings.end(), [&](const DxfPoint& p, const DxfPoint& q) {
                if (byX)
                    return p.x > q.x;
                return descendingY ? p.y > q.y : p.y < q.y;
            });
            for (size_t i = 0; i + 1 < crossings.size(); i += 2)
                WriteLine(dxflayer::hatch, m_nLineType, m_nColor, crossings[i], crossings[i + 1]);
        }
        crossings.clear();
    };

    // Shallow lines, under 45°, are stepped by their y intercept and steep ones by their x
    // intercept. At exactly pi/4, tan gives 1, so that angle takes the steep branch.
    if (std::fabs(std::tan(a)) < 1) {
        // Lines y = m x + b, b growing by d.
        const double m = std::sin(a) / std::cos(a);
        // The perpendicular spacing becomes a step in the intercept: at a = pi/6 with a spacing of
        // 100, d = 100/cos 30° ≈ 115.47.
        const double d = std::fabs(spacing / std::cos(a));
        // A step under 1, or one that is not a number, draws no hatch instead of looping for a
        // very long time.
        if (!(d >= 1))
            return;
        // The first line goes through the box corner that touches it first (the lower right corner
        // for a rising slope, the lower left for a falling one), shifted back half a step. The
        // last one goes through the opposite upper corner.
        const double xa = a < kPi / 2 ? xmax : xmin;
        const double xb = a < kPi / 2 ? xmin : xmax;
        const double last = ymax - m * xb;
        for (double b = ymin - m * xa - d / 2; b <= last; b += d) {
            IntersectHatchLine(0, points, crossings, m, b);
            joinCrossings(true, false);
            if (b + d == b) // far from the origin a step no longer moves
                break;
        }
    } else {
        // Lines x = k y + c, c falling by d. Along such a line the crossings
        // are ordered by y: descending x is descending y when k > 0 and
        // ascending y when k < 0, and a vertical line joins them in
        // descending y.
        const double k = std::cos(a) / std::sin(a);
        // Like the shallow case, but with sin: the step in x between neighbouring lines of this
        // slope.
        const double d = std::fabs(spacing / std::sin(a));
        if (!(d >= 1))
            return;
        // The first line runs through the rightmost corner the family touches, shifted half a step
        // to the right; c then falls until the line has passed the opposite left corner.
        const double ya = a < kPi / 2 ? ymin : ymax;
        const double yb = a < kPi / 2 ? ymax : ymin;
        const double tanA = std::tan(a);
        const double last = xmin - yb / tanA;
        // For a vertical line k is about 0, which is counted with the positive slopes, so its
        // crossings are joined from the top down.
        const bool descendingY = k > 0 || std::fabs(k) < 1e-5;
        for (double c = xmax - ya / tanA + d / 2; c >= last; c -= d) {
            IntersectHatchLine(1, points, crossings, k, c);
            joinCrossings(false, descendingY);
            if (c - d == c)
                break;
        }
    }
}

int CDxfFile::IntersectHatchLine(int mode, std::span<const DxfPoint> points, std::vector<DxfPoint>& crossings,
                                 double k, double c)
{
    // Works in the frame (u, v) of the line v = k u + c: (x, y) in mode 0,
    // (y, x) in mode 1. Each edge is moved by 0.01 (up in mode 0, left in
    // mode 1), so that a line through a vertex is not counted on both edges.
    const bool swapped = mode != 0;
    const double shift = swapped ? -0.01 : 0.01;
    auto add = [&](double u, double v) { crossings.push_back(swapped ? DxfPoint{v, u, 0.0} : DxfPoint{u, v, 0.0}); };
    // The returned count covers only this call; the crossings vector is appended to, never
    // cleared, here.
    int added = 0;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const DxfPoint& p1 = points[i];
        const DxfPoint& p2 = points[(i + 1) % n];
        const double u1 = swapped ? p1.y : p1.x, v1 = swapped ? p1.x : p1.y;
        const double u2 = swapped ? p2.y : p2.x, v2 = swapped ? p2.x : p2.y;
        const double du = u2 - u1;
        // An edge running along the v direction has no slope in this frame, so the line meets it
        // at u1, and it counts only strictly inside the edge.
        if (std::fabs(du) < 1e-5) {
            // An edge across the u axis: the line meets it at u1.
            const double v = k * u1 + c;
            if (StrictlyBetween(v, v1, v2)) {
                add(u1, v);
                ++added;
            }
            continue;
        }
        // The edge's slope in the (u, v) frame; an edge of the same slope as the line gives no
        // single crossing and is skipped.
        const double m = (v2 - v1) / du;
        if (std::fabs(k - m) < 1e-5)
            continue; // parallel
        const double e = v1 - m * u1 + shift;
        // For example, with k = 0 and c = 5, an edge from (0, 0) to (10, 10) has m = 1 and e =
        // 0.01, so u = (0.01 − 5)/(0 − 1) = 4.99, which is inside the edge, and a crossing is
        // added.
        const double u = (e - c) / (k - m);
        // The ends are excluded, so a crossing exactly at a vertex is found on neither edge; the
        // shift of e keeps such cases rare.
        if (StrictlyBetween(u, u1, u2)) {
            add(u, swapped ? m * u + e : k * u + c);
            ++added;
        }
    }
    return added;
}

void CDxfFile::DrawVectorArrow(const CString& text, int labelLayer, const DxfPoint& at, double dx, double dy)
{
    // With no direction, only the label is drawn, at the given point.
    if (IsZeroDirection(dx, dy)) {
        Label(text, 0, 1, labelLayer, at);
        return;
    }
    const double L = std::hypot(dx, dy);
    const double theta = std::atan2(dy, dx);
    // In the arrow's own frame: the shaft runs from the tail to L − 50, then a barb at (L − 90,
    // 40), the tip at L, the other barb, and back to L − 50, where the label is placed.
    const double frame[6][2] = {{0, 0}, {L - 50, 0}, {L - 90, 40}, {L, 0}, {L - 90, -40}, {L - 50, 0}};
    DxfPoint p[6];
    for (int i = 0; i < 6; ++i)
        p[i] = Turned(at.x, at.y, theta, frame[i][0], frame[i][1]);
    for (int i = 1; i < 6; ++i)
        DrawLine(p[i - 1], p[i]);
    Label(text, 0, 1, labelLayer, p[5]);
}

void CDxfFile::DrawForceArrow(const CString& text, bool label, int labelLayer, const DxfPoint& at, double dx,
                              double dy)
{
    // A negative value stands left of the tail.
    const int horizontal = !text.IsEmpty() && text[0] == L'-' ? 2 : 0;
    if (IsZeroDirection(dx, dy)) {
        if (label)
            Label(text, horizontal, 1, labelLayer, at);
        return;
    }
    const double theta = std::atan2(dy, dx);
    // The arrow lies behind the point along its direction: the tail is 800 back, and the tip stops
    // 20 short of the point. The label is placed at the tail.
    const double frame[6][2] = {{-800, 0}, {-100, 0}, {-180, 80}, {-20, 0}, {-180, -80}, {-100, 0}};
    DxfPoint p[6];
    for (int i = 0; i < 6; ++i)
        p[i] = Turned(at.x, at.y, theta, frame[i][0], frame[i][1]);
    for (int i = 1; i < 6; ++i)
        DrawLine(p[i - 1], p[i]);
    if (label)
        Label(text, horizontal, 1, labelLayer, p[0]);
}

void CDxfFile::DrawMomentArrow(const CString& text, bool label, int labelLayer, const DxfPoint& centre,
                               MomentSense sense)
{
    const double x = centre.x, y = centre.y, z = centre.z;
    // The sign is taken off the shown value and is expressed by the arrow's direction instead.
    const bool negative = !text.IsEmpty() && text[0] == L'-';
    const CString shown = negative ? text.Mid(1) : text;
    // For example, a PositiveClockwise sense with "-5" makes both sides true, so the arrow turns
    // counter-clockwise and shows "5"; with "5" it turns clockwise.
    if (negative == (sense == MomentSense::PositiveClockwise)) {
        // Counter-clockwise, ending at the left.
        WriteArc(centre, 300, -90, 180);
        DrawLine({x - 300, y, z}, {x - 312, y + 108, z});
        DrawLine({x - 300, y, z}, {x - 252, y + 90, z});
    } else {
        // Clockwise, ending at the right.
        WriteArc(centre, 300, 0, 270);
        DrawLine({x + 300, y, z}, {x + 312, y + 108, z});
        DrawLine({x + 300, y, z}, {x + 252, y + 90, z});
    }
    if (label)
        Label(shown, 0, 1, labelLayer, {x, y + 300, 0});
}

void CDxfFile::SetExportDefaults()
{
    // Resets the whole drawing state to the export's starting values, including justification and
    // rotation that earlier texts may have changed.
    SetLayer(dxflayer::node);
    SetLineType(0);
    SetColor(1);
    SetTextHeight(240);
    SetTextWidthFactor(1.0);
    SetJustification(0, 0);
    SetTextRotation(0);
}

void CDxfFile::DrawTriangleMark(double x, double y, double size)
{
    const double s = size == 0 ? 0.6 * m_dLineTypeScale : size;
    // Five nested triangles. For a triangle of height parameter h, the base lies at y − h and the
    // apex at y + 2h, and the base half width is h·√3. A zero size is taken from the line-type
    // scale.
    for (int k = 1; k <= 5; ++k) {
        const double h = k * s / 5, w = h * 1.7320508;
        const DxfPoint a{x - w, y - h, 0}, b{x + w, y - h, 0}, apex{x, y + 2 * h, 0};
        DrawLine(a, b);
        DrawLine(b, apex);
        DrawLine(apex, a);
    }
}

void CDxfFile::DrawSpringSymbol(const CString& text, int labelLayer, const DxfPoint& at, double dx, double dy)
{
    if (IsZeroDirection(dx, dy))
        return;
    // The spring points away from the given direction, since adding pi turns the frame around.
    const double theta = std::atan2(dy, dx) + kPi;
    // A lead from 60 to 120, a zigzag up to 280, then a straight run to 560, where the label is
    // placed.
    const double frame[7][2] = {{60, 0}, {120, 0}, {160, 80}, {200, -80}, {240, 80}, {280, 0}, {560, 0}};
    DxfPoint p[7];
    for (int i = 0; i < 7; ++i)
        p[i] = Turned(at.x, at.y, theta, frame[i][0], frame[i][1]);
    for (int i = 1; i < 7; ++i)
        DrawLine(p[i - 1], p[i]);
    // An empty text draws the spring with no label.
    if (!text.IsEmpty())
        Label(text, 0, 3, labelLayer, p[6]);
}

void CDxfFile::DrawRotSpringSymbol(const CString& text, int labelLayer, const DxfPoint& at)
{
    // DXF arcs run counter-clockwise from the start angle, so the first arc is the lower half of
    // the larger circle and the second is the upper half of a smaller circle inside it, on the
    // right.
    WriteArc(at, 200, 180, 0);
    WriteArc({at.x + 100, at.y, 0}, 100, 0, 180);
    if (!text.IsEmpty())
        Label(text, 0, 3, labelLayer, {at.x + 200, at.y - 200, 0});
}

void CDxfFile::DrawSpringLabel(const CString& unit, bool values, int labelLayer, const DxfPoint& at, double krx,
                               double kry, double krz)
{
    // Constants that are all zero draw nothing, not even the symbol.
    if (krx == 0 && kry == 0 && krz == 0)
        return;
    // When values are not wanted, the symbol is drawn with an empty label.
    const CString label = values ? SpringConstantsText(krx, kry, krz, unit) : CString();
    DrawRotSpringSymbol(label, labelLayer, at);
}

void CDxfFile::DrawNodeGroupMark(const CString& name, int textLayer, const DxfPoint& at)
{
    // One circle of radius 100, with the name right-aligned and hanging from the circle's bottom
    // point.
    WriteCircle(1, at, 100);
    DrawText(name, 2, 3, textLayer, 2, {at.x, at.y - 100, at.z});
}
