#include "zuv_common/sections/SectionProperties.h"

#include "zuv_common/design/SectionFormulas.h"
#include "zuv_common/design/SteelSection.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {
// Shear area over area of a solid rectangle and of a solid circle.
constexpr double kRectShearFactor = 130.0 / 153.0;
constexpr double kCircleShearFactor = 39.0 / 44.0;

// The moduli and radii of gyration that most shapes share.
void FinishCommon(double out[12], double depth, double width)
{
    out[kPropZy] = 2.0 * out[kPropIy] / depth;
    out[kPropZz] = 2.0 * out[kPropIz] / width;
    out[kPropiy] = std::sqrt(out[kPropIy] / out[kPropA]);
    out[kPropiz] = std::sqrt(out[kPropIz] / out[kPropA]);
    out[kPropAfh] = 0.0;
    out[kPropEta] = 0.0;
}

bool Rectangle(const double P[5], double v[12])
{
    const double D = P[0], b = P[1];
    if (!(D > 0 && b > 0))
        return false;
    const DoublySymmetricSection s = RectangleSection(D, b);
    v[kPropA] = s.area;
    v[kPropAsy] = v[kPropAsz] = v[kPropA] * kRectShearFactor;
    v[kPropIy] = s.inertiaDepth;
    v[kPropIz] = s.inertiaWidth;
    v[kPropIx] = RectangleTorsion(D, b);
    FinishCommon(v, D, b);
    return true;
}

bool Circle(const double P[5], double v[12])
{
    const double D = P[0];
    if (!(D > 0))
        return false;
    const DoublySymmetricSection s = CircleSection(D);
    v[kPropA] = s.area;
    v[kPropAsy] = v[kPropAsz] = v[kPropA] * kCircleShearFactor;
    v[kPropIy] = v[kPropIz] = s.inertiaDepth;
    v[kPropIx] = 2.0 * s.inertiaDepth;
    FinishCommon(v, D, D);
    v[kPropiy] = v[kPropiz] = D / 4.0;
    return true;
}

bool Pipe(const double P[5], double v[12])
{
    const double D = P[0], t = P[1];
    if (!(D > 0 && t > 0 && 2.0 * t <= D))
        return false;
    const DoublySymmetricSection s = TubeSection(D, t);
    v[kPropA] = s.area;
    v[kPropAsy] = v[kPropAsz] = v[kPropA] / 2.0;
    v[kPropIy] = v[kPropIz] = s.inertiaDepth;
    v[kPropIx] = 2.0 * s.inertiaDepth;
    FinishCommon(v, D, D);
    return true;
}

bool SharpBox(const double P[5], double v[12])
{
    const double H = P[0], B = P[1], tw = P[2], tf = P[3];
    if (!(H > 0 && B > 0 && tw > 0 && tf > 0 && 2.0 * tf <= H && 2.0 * tw <= B))
        return false;
    const DoublySymmetricSection s = SharpBoxSection(H, B, tw, tf);
    v[kPropA] = s.area;
    v[kPropAsy] = 2.0 * B * tf;
    v[kPropAsz] = 2.0 * H * tw;
    v[kPropIx] = BoxTorsion(H, B, tw, tf);
    v[kPropIy] = s.inertiaDepth;
    v[kPropIz] = s.inertiaWidth;
    FinishCommon(v, H, B);
    return true;
}

// A box of one wall thickness t = P3 with outer corner radius r. The corners
// fit within the smaller side; P4, which gives the flanges' shear area and
// the torsion constant, fits within half the width.
bool RoundedBox(const double P[5], double v[12])
{
    const double H = P[0], B = P[1], t = P[2], tf = P[3], r = P[4];
    if (!RoundedBoxFits(H, B, t, tf, r))
        return false;
    const DoublySymmetricSection s = RoundedBoxSection(H, B, t, r);
    v[kPropA] = s.area;
    v[kPropAsy] = 2.0 * tf * (B - 2.0 * tf);
    v[kPropAsz] = 2.0 * t * (H - 2.0 * t);
    v[kPropIx] = BoxTorsion(H, B, t, tf);
    v[kPropIy] = s.inertiaDepth;
    v[kPropIz] = s.inertiaWidth;
    FinishCommon(v, H, B);
    return true;
}

// An H shape with fillets of radius r between web and flanges, about its
// strong axis; weak exchanges the axes.
bool HShape(const double P[5], double v[12], bool weak)
{
    const double H = P[0], B = P[1], tw = P[2], tf = P[3], r = P[4];
    if (!(H > 0 && B > 0 && tw > 0 && tf > 0 && 2.0 * tf <= H && 2.0 * tw <= B))
        return false;
    const HShapeSection s = ComputeHShapeSection(H, B, tw, tf, r);
    v[kPropA] = s.area;
    v[kPropAsy] = weak ? s.webArea : s.flangeArea;
    v[kPropAsz] = weak ? s.flangeArea : s.webArea;
    v[kPropIx] = s.torsion;
    v[kPropIy] = weak ? s.inertiaWeak : s.inertiaStrong;
    v[kPropIz] = weak ? s.inertiaStrong : s.inertiaWeak;
    FinishCommon(v, weak ? B : H, weak ? H : B);
    // Lateral buckling: the compression flange with a sixth of the web.
    v[kPropAfh] = 89000.0 * B * tf / H;
    v[kPropEta] = std::sqrt(s.flangeInertia / s.flangeZoneArea) * H / (B * tf);
    return true;
}

bool TShape(const double P[5], double v[12])
{
    const double H = P[0], tw = P[1], bo = P[2], tf = P[3];
    if (!(H > 0 && tw > 0 && bo > 0 && tf > 0))
        return false;
    const TShapeSection s = ComputeTShapeSection(H, tw, bo, tf);
    v[kPropA] = s.area;
    v[kPropAsy] = v[kPropAsz] = tw * H * kRectShearFactor;
    v[kPropIx] = RectangleTorsion(H, tw);
    v[kPropIy] = s.inertiaStrong;
    v[kPropIz] = s.inertiaWeak;
    FinishCommon(v, H, tw + bo);
    v[kPropZy] = v[kPropIy] / std::max(s.centroid, H - s.centroid);
    return true;
}
} // namespace

bool SectionProperties(unsigned shape, const double P[5], double out[12], bool shearAsArea)
{
    if (shape == kShapeDirect)
        return true;
    double v[12] = {};
    bool ok = false;
    switch (shape) {
    case kShapeRectangle: ok = Rectangle(P, v); break;
    case kShapeCircle: ok = Circle(P, v); break;
    case kShapePipe: ok = Pipe(P, v); break;
    case kShapeBox: ok = P[4] != 0 ? RoundedBox(P, v) : SharpBox(P, v); break;
    case kShapeH: ok = HShape(P, v, false); break;
    case kShapeHWeak: ok = HShape(P, v, true); break;
    case kShapeT: ok = TShape(P, v); break;
    default: return false;
    }
    if (!ok)
        return false;
    if (shearAsArea)
        v[kPropAsy] = v[kPropAsz] = v[kPropA];
    std::copy(v, v + 12, out);
    return true;
}

bool PlaneSectionProperties(unsigned shape, const double P[5], double out[kPlanePropertyCount], bool shearAsArea)
{
    if (shape == kShapeDirect)
        return true;
    double v[kPropertyCount] = {};
    if (!SectionProperties(shape, P, v, shearAsArea))
        return false;
    double p[kPlanePropertyCount] = {v[kPropA], v[kPropAsz], v[kPropIy], v[kPropZy], std::min(v[kPropiy], v[kPropiz]),
                                     v[kPropAfh], v[kPropEta]};
    if (shape == kShapeHWeak) {
        if (!shearAsArea)
            p[kPlanePropAs] = 2.0 * P[1] * P[3] * kRectShearFactor;
        p[kPlanePropAfh] = p[kPlanePropEta] = 0.0;
    }
    std::copy(p, p + kPlanePropertyCount, out);
    return true;
}

double RoundSignificant(int n, double x)
{
    if (!(x > 0))
        return 0.0;
    const double m = std::pow(10.0, n - 2 - std::floor(std::log10(x)));
    const double y = x * m;
    // The digits as the C locale prints them: the decimal point is a dot
    // whatever locale the process runs in.
    const std::wstring digits = CString::Formatted(L"%.30f", y).str();
    const size_t point = digits.find(L'.');
    if (point == std::wstring::npos || digits.size() < point + 4)
        return x;
    const int d = digits[point + 1] - L'0';
    const int r = (digits[point + 2] - L'0') * 10 + (digits[point + 3] - L'0');
    double v = std::floor(y) + d / 10.0;
    if ((d % 2 == 0 && r >= 51) || (d % 2 == 1 && r >= 50))
        v += 0.1;
    return v / m;
}

void RoundToSteelTableDigits(double* props, int count)
{
    if (count <= 0)
        return;
    props[0] = RoundSignificant(4, props[0]);
    for (int i = 1; i < count; ++i)
        props[i] = RoundSignificant(3, props[i]);
}

namespace {
// Shape groups by the first token of a designation.
struct DesignationGroup {
    const wchar_t* token;
    int group;
};
constexpr DesignationGroup kGroups[] = {
    {L"■", kShapeRectangle}, {L"PL", kShapeRectangle}, {L"●", kShapeCircle}, {L"M", kShapeCircle},
    {L"○", kShapeCircle},    {L"φ", kShapePipe},        {L"PIPE", kShapePipe}, {L"□", kShapeBox},
    {L"BOX", kShapeBox},     {L"Ｈ", kShapeH},          {L"BH", kShapeH},      {L"Hy", kShapeHWeak},
    {L"BHy", kShapeHWeak},   {L"Ｔ", kShapeT},          {L"T", kShapeT},       {L"bD", kShapeRcRectangle},
};

} // namespace

bool ParseDesignation(const CString& text, double& width, double& depth)
{
    const std::vector<std::wstring> tokens = SplitDesignation(text.Left(364).str(), 3);
    if (tokens.empty())
        return false;
    int group = -1;
    for (const DesignationGroup& g : kGroups)
        if (tokens[0] == g.token) {
            group = g.group;
            break;
        }
    if (group < 0)
        return false;
    double x[2] = {0.0, 0.0};
    for (size_t k = 1; k < tokens.size(); ++k)
        x[k - 1] = ToDouble(tokens[k].c_str());
    switch (group) {
    case kShapeCircle:
    case kShapePipe: width = depth = x[0]; break;
    case kShapeHWeak:
    case kShapeRcRectangle:
        width = x[0];
        depth = x[1];
        break;
    default:
        width = x[1];
        depth = x[0];
        break;
    }
    return true;
}
