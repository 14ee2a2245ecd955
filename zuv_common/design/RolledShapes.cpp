#include "zuv_common/design/RolledShapes.h"

#include "framework/base/String.h"
#include "zuv_common/design/SectionFormulas.h"
#include "zuv_common/design/SectionOutline.h"
#include "zuv_common/design/SteelFormulas.h"
#include "zuv_common/units/Units.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Inner flange slopes of the rolled channels and I shapes; the flange
// thickness t2 is the one at the middle of the flange outstand.
constexpr double kChannelSlopeDegrees = 5.0;
constexpr double kISlopeDegrees = 8.0;

struct KindInfo {
    const wchar_t* code;
    int designationDims; // dimensions written in the designation
    int dialogShape;     // shape of the section dialog
};

KindInfo Info(RolledShapeKind kind)
{
    switch (kind) {
    case RolledShapeKind::H: return {L"Ｈ", 4, 4};
    case RolledShapeKind::RectangularTube: return {L"□", 4, 3};
    case RolledShapeKind::EqualAngle:
    case RolledShapeKind::UnequalAngle: return {L"Ｌ", 3, 7};
    case RolledShapeKind::Channel: return {L"［", 4, 7};
    case RolledShapeKind::IShape: return {L"Ｉ", 4, 7};
    case RolledShapeKind::LippedChannel: return {L"C", 4, 7};
    case RolledShapeKind::CutT: return {L"CT", 4, 7};
    case RolledShapeKind::CircularTube: return {L"φ", 2, 2};
    }
    return {L"?", 0, 7};
}

// The dimensions the designation shows, in mm: a box writes its wall twice
// (web and flange), as the section records write boxes.
void DesignationDims(const RolledShape& s, double (&d)[4])
{
    const double* p = s.dims;
    switch (s.kind) {
    case RolledShapeKind::RectangularTube: d[0] = p[0], d[1] = p[1], d[2] = p[2], d[3] = p[2]; break;
    case RolledShapeKind::EqualAngle:
    case RolledShapeKind::UnequalAngle: d[0] = p[0], d[1] = p[1], d[2] = p[2], d[3] = 0; break;
    case RolledShapeKind::CircularTube: d[0] = p[0], d[1] = p[1], d[2] = d[3] = 0; break;
    default: d[0] = p[0], d[1] = p[1], d[2] = p[2], d[3] = p[3]; break;
    }
}

// Values of the shapes computed over their outline (cm units).
struct OutlineValues {
    OutlineProperties props;
    double zx = 0, zy = 0, zpx = 0, zpy = 0;
};

OutlineValues Evaluate(const SectionOutline& outline)
{
    OutlineValues v;
    v.props = outline.Properties();
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (const OutlinePoint& p : outline.Polygon()) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    v.zx = v.props.ixx / std::max(v.props.cy - ymin, ymax - v.props.cy);
    v.zy = v.props.iyy / std::max(v.props.cx - xmin, xmax - v.props.cx);
    v.zpx = outline.PlasticModulus(true);
    v.zpy = outline.PlasticModulus(false);
    return v;
}

// Angle with leg A along y and leg B along x, heel at the origin.
SectionOutline AngleOutline(double A, double B, double t, double r1, double r2)
{
    return SectionOutline({{0, 0}, {B, 0}, {B, t, r2}, {t, t, r1}, {t, A, r2}, {0, A}});
}

// Channel or half of an I shape: the web's back at x = x0 running up y, the
// flanges reaching to x = tip with an inside slope; t2 at mid-outstand.
void FlangedCorners(std::vector<OutlineCorner>& c, double H, double webFace, double tip, double t2, double slope,
                    double r1, double r2, bool rightSide)
{
    const double outstand = std::fabs(tip - webFace);
    const double tipThickness = t2 - slope * outstand / 2.0;
    const double rootThickness = t2 + slope * outstand / 2.0;
    if (rightSide) {
        c.push_back({tip, 0});
        c.push_back({tip, tipThickness, r2});
        c.push_back({webFace, rootThickness, r1});
        c.push_back({webFace, H - rootThickness, r1});
        c.push_back({tip, H - tipThickness, r2});
        c.push_back({tip, H});
    } else {
        c.push_back({tip, H});
        c.push_back({tip, H - tipThickness, r2});
        c.push_back({webFace, H - rootThickness, r1});
        c.push_back({webFace, rootThickness, r1});
        c.push_back({tip, tipThickness, r2});
        c.push_back({tip, 0});
    }
}

SectionOutline ChannelOutline(double H, double B, double t1, double t2, double r1, double r2)
{
    std::vector<OutlineCorner> c{{0, 0}};
    FlangedCorners(c, H, t1, B, t2, std::tan(units::DegToRad(kChannelSlopeDegrees)), r1, r2, true);
    c.push_back({0, H});
    return SectionOutline(c);
}

SectionOutline IOutline(double H, double B, double t1, double t2, double r1, double r2)
{
    const double slope = std::tan(units::DegToRad(kISlopeDegrees));
    std::vector<OutlineCorner> c;
    FlangedCorners(c, H, t1 / 2.0, B / 2.0, t2, slope, r1, r2, true);
    FlangedCorners(c, H, -t1 / 2.0, -B / 2.0, t2, slope, r1, r2, false);
    return SectionOutline(c);
}

// Cold-formed lipped channel: web back at x = 0, lips turned inward, inner
// bend radius ri and outer ri + t.
SectionOutline LippedChannelOutline(double H, double A, double C, double t, double ri)
{
    const double ro = ri + t;
    return SectionOutline({{0, 0, ro},
                           {A, 0, ro},
                           {A, C},
                           {A - t, C},
                           {A - t, t, ri},
                           {t, t, ri},
                           {t, H - t, ri},
                           {A - t, H - t, ri},
                           {A - t, H - C},
                           {A, H - C},
                           {A, H, ro},
                           {0, H, ro}});
}

// Cut T: the flange on top (y from H - tf to H), the stem centred on x = 0.
SectionOutline CutTOutline(double H, double B, double tw, double tf, double r)
{
    const double w = tw / 2.0, b = B / 2.0;
    return SectionOutline({{-w, 0}, {w, 0}, {w, H - tf, r}, {b, H - tf}, {b, H}, {-b, H}, {-b, H - tf}, {-w, H - tf, r}});
}

void SetOutlineFields(const OutlineValues& v, double* f)
{
    const OutlineProperties& p = v.props;
    f[kFieldArea] = p.area;
    f[kFieldIx] = p.ixx;
    f[kFieldIy] = p.iyy;
    f[kFieldix] = std::sqrt(p.ixx / p.area);
    f[kFieldiy] = std::sqrt(p.iyy / p.area);
    f[kFieldiMin] = std::sqrt(p.principalMin / p.area);
    f[kFieldZx] = v.zx;
    f[kFieldZy] = v.zy;
    f[kFieldZpx] = v.zpx;
    f[kFieldZpy] = v.zpy;
}

// Shapes with the formulas of the steel checks: H, box and tube (cm).
bool FormulaRow(int shape, const double (&dims)[6], double* f)
{
    SteelSectionProps p;
    if (!ComputeSteelColumnProps(shape, dims, SteelColumnOptions{}, p))
        return false;
    f[kFieldArea] = p.m_area;
    f[kFieldIx] = p.m_inertiaX;
    f[kFieldIy] = p.m_inertiaY;
    f[kFieldTorsion] = p.m_torsion;
    f[kFieldix] = p.m_radiusX;
    f[kFieldiy] = p.m_radiusY;
    f[kFieldiMin] = std::min(p.m_radiusX, p.m_radiusY);
    f[kFieldZx] = p.m_modulusX;
    f[kFieldZy] = p.m_modulusY;
    f[kFieldib] = p.m_ibX;
    f[kFieldZpx] = p.m_plasticX;
    f[kFieldZpy] = p.m_plasticY;
    f[kFieldAfh] = p.m_afhX;
    f[kFieldShearWeb] = p.m_shearAreaX;
    f[kFieldShearFlange] = p.m_shearAreaY;
    f[kFieldRatioFlange] = p.m_ratioFlange;
    f[kFieldRatioWeb] = p.m_ratioWeb;
    f[kFieldAsz] = p.m_shearAreaX;
    f[kFieldAsy] = p.m_shearAreaY;
    return true;
}

bool Positive(const double* d, int n)
{
    for (int i = 0; i < n; ++i)
        if (!(d[i] > 0))
            return false;
    return true;
}
} // namespace

std::wstring RolledShapeDesignation(const RolledShape& shape)
{
    const KindInfo info = Info(shape.kind);
    double d[4];
    DesignationDims(shape, d);
    CString s = info.code;
    for (int i = 0; i < info.designationDims; ++i)
        s.AppendFormat(i == 0 ? L"-%g" : L"x%g", d[i]);
    return s.str();
}

bool BuildSteelCatalogueRow(const RolledShape& shape, SteelCatalogueRow& row)
{
    row = SteelCatalogueRow();
    double* f = row.fields;
    const KindInfo info = Info(shape.kind);
    const double* mm = shape.dims;
    double cm[6];
    for (int i = 0; i < 6; ++i)
        cm[i] = mm[i] / 10.0;
    row.designation = RolledShapeDesignation(shape);
    double d[4];
    DesignationDims(shape, d);
    f[kFieldDialogShape] = info.dialogShape;
    for (int i = 0; i < 4; ++i)
        f[kFieldDim1 + i] = d[i];

    switch (shape.kind) {
    case RolledShapeKind::H: {
        const double H = cm[0], B = cm[1], tw = cm[2], tf = cm[3], r = cm[4];
        if (!FormulaRow(kSteelH, {H, B, tw, tf, r, 0}, f))
            return false;
        // The formulas of the checks leave the torsion constant out; the
        // section records' open-section value and shear areas stand here.
        const HShapeSection hs = ComputeHShapeSection(H, B, tw, tf, r);
        f[kFieldTorsion] = hs.torsion;
        f[kFieldAsz] = hs.webArea;
        f[kFieldAsy] = hs.flangeArea;
        f[kFieldDim5] = mm[4];
        return true;
    }
    case RolledShapeKind::RectangularTube:
        f[kFieldDim5] = mm[3];
        return FormulaRow(kSteelBox, {cm[0], cm[1], cm[2], cm[2], cm[3], 0}, f);
    case RolledShapeKind::CircularTube:
        return FormulaRow(kSteelTube, {cm[0], cm[1], 0, 0, 0, 0}, f);
    default: break;
    }

    // Rolled and cold-formed shapes over their outline. Shear areas: the
    // plates parallel to the shear (flange plates over 1.5 for the checks, as
    // the H shapes take them).
    double web = 0, flange = 0, checkFlange = 0;
    OutlineValues v;
    switch (shape.kind) {
    case RolledShapeKind::EqualAngle:
    case RolledShapeKind::UnequalAngle: {
        const double A = cm[0], B = cm[1], t = cm[2], r1 = cm[3], r2 = cm[4];
        if (!Positive(cm, 3) || !(t < A && t < B) || r1 < 0 || r2 < 0)
            return false;
        v = Evaluate(AngleOutline(A, B, t, r1, r2));
        f[kFieldTorsion] = OpenSectionTorsion({{A - t / 2.0, t}, {B - t / 2.0, t}});
        web = (A - t) * t;
        flange = checkFlange = B * t;
        f[kFieldRatioFlange] = B / t;
        f[kFieldRatioWeb] = A / t;
        f[kFieldRadius1] = mm[3];
        f[kFieldRadius2] = mm[4];
        break;
    }
    case RolledShapeKind::Channel:
    case RolledShapeKind::IShape: {
        const double H = cm[0], B = cm[1], t1 = cm[2], t2 = cm[3], r1 = cm[4], r2 = cm[5];
        if (!Positive(cm, 4) || !(2.0 * t2 < H && t1 < B) || r1 < 0 || r2 < 0)
            return false;
        const bool channel = shape.kind == RolledShapeKind::Channel;
        const SectionOutline outline = channel ? ChannelOutline(H, B, t1, t2, r1, r2) : IOutline(H, B, t1, t2, r1, r2);
        v = Evaluate(outline);
        f[kFieldTorsion] = OpenSectionTorsion({{H - t2, t1}, {2.0 * (channel ? B - t1 / 2.0 : B), t2}});
        f[kFieldib] = outline.RadiusOfPartAbove(H - H / 6.0);
        f[kFieldAfh] = 89000.0 * B * t2 / H;
        web = (H - 2.0 * t2) * t1;
        flange = 2.0 * B * t2;
        checkFlange = flange / 1.5;
        f[kFieldRatioFlange] = (channel ? B : B / 2.0) / t2;
        f[kFieldRatioWeb] = (H - 2.0 * t2) / t1;
        f[kFieldRadius1] = mm[4];
        f[kFieldRadius2] = mm[5];
        break;
    }
    case RolledShapeKind::LippedChannel: {
        const double H = cm[0], A = cm[1], C = cm[2], t = cm[3];
        if (!Positive(cm, 4) || !(4.0 * t <= H && 4.0 * t <= A && 2.0 * t <= C && C < H / 2.0))
            return false;
        const SectionOutline outline = LippedChannelOutline(H, A, C, t, t);
        v = Evaluate(outline);
        f[kFieldTorsion] = OpenSectionTorsion({{H - t + 2.0 * (A - t) + 2.0 * (C - t / 2.0), t}});
        f[kFieldib] = outline.RadiusOfPartAbove(H - H / 6.0);
        f[kFieldAfh] = 89000.0 * A * t / H;
        web = (H - 2.0 * t) * t;
        flange = 2.0 * A * t;
        checkFlange = flange / 1.5;
        f[kFieldRatioFlange] = A / t;
        f[kFieldRatioWeb] = H / t;
        f[kFieldRadius1] = mm[3];
        break;
    }
    case RolledShapeKind::CutT: {
        const double H = cm[0], B = cm[1], tw = cm[2], tf = cm[3], r = cm[4];
        if (!Positive(cm, 4) || !(tf < H && tw < B) || r < 0)
            return false;
        v = Evaluate(CutTOutline(H, B, tw, tf, r));
        f[kFieldTorsion] = OpenSectionTorsion({{H - tf / 2.0, tw}, {B, tf}});
        web = (H - tf) * tw;
        flange = checkFlange = B * tf;
        f[kFieldRatioFlange] = B / 2.0 / tf;
        f[kFieldRatioWeb] = H / tw;
        f[kFieldRadius1] = mm[4];
        break;
    }
    default: return false;
    }
    SetOutlineFields(v, f);
    f[kFieldAsz] = web;
    f[kFieldAsy] = flange;
    f[kFieldShearWeb] = web;
    f[kFieldShearFlange] = checkFlange;
    return true;
}
