#include "zuv_common/sections/SectionProperties.h"

#include "framework/base/Util.h"
#include "zuv_common/design/SectionFormulas.h"
#include "zuv_common/design/SteelSection.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {
using Fault = SectionDimensionFault;

// The conditions of CheckSectionDimensions, in the order they are tested.
class DimensionRules {
public:
    explicit DimensionRules(const double P[5]) : m_P(P) {}
    DimensionRules& Positive(std::initializer_list<int> dims)
    {
        for (int i : dims)
            if (m_check.Valid() && !(m_P[i] > 0))
                m_check = {Fault::NotPositive, i, -1};
        return *this;
    }
    DimensionRules& NotNegative(int i)
    {
        if (m_check.Valid() && !(m_P[i] >= 0))
            m_check = {Fault::Negative, i, -1};
        return *this;
    }
    // Twice dimension i within dimension bound.
    DimensionRules& WithinHalf(int i, int bound)
    {
        if (m_check.Valid() && !(2.0 * m_P[i] <= m_P[bound]))
            m_check = {Fault::OverHalf, i, bound};
        return *this;
    }
    SectionDimensionCheck Result() const { return m_check; }

private:
    const double* m_P;
    SectionDimensionCheck m_check;
};
} // namespace

SectionDimensionCheck CheckSectionDimensions(unsigned shape, const double P[5])
{
    DimensionRules r(P);
    switch (shape) {
    case kShapeRectangle: return r.Positive({0, 1}).Result();
    case kShapeCircle: return r.Positive({0}).Result();
    case kShapePipe: return r.Positive({0, 1}).WithinHalf(1, 0).Result();
    case kShapeBox:
        if (P[4] == 0)
            return r.Positive({0, 1, 2, 3}).WithinHalf(3, 0).WithinHalf(2, 1).Result();
        // One wall thickness P3; P4 gives the flanges' shear area 2 P4 (P2 -
        // 2 P4) and, with P3, the torsion constant, whose denominator
        // P4 (P1 - P4) + P3 (P2 - P3) stays above 0 while P4 is within half
        // the depth.
        return r.Positive({0, 1, 2, 4})
            .NotNegative(3)
            .WithinHalf(2, 0)
            .WithinHalf(2, 1)
            .WithinHalf(4, 0)
            .WithinHalf(4, 1)
            .WithinHalf(3, 0)
            .WithinHalf(3, 1)
            .Result();
    case kShapeH:
    case kShapeHWeak: return r.Positive({0, 1, 2, 3}).WithinHalf(3, 0).WithinHalf(2, 1).Result();
    case kShapeT: return r.Positive({0, 1, 2, 3}).Result();
    case kShapeDirect: return {};
    default: return {Fault::UnknownShape, -1, -1};
    }
}

bool ParseSectionDimension(const CString& text, int32_t& hundredths)
{
    double value = 0;
    if (!ParseWholeDouble(text, value) || !(std::fabs(value) <= kSectionDimensionLimitMm))
        return false;
    hundredths = RoundToInt(std::fabs(value) * 100.0);
    return true;
}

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

void Rectangle(const double P[5], double v[12])
{
    const double D = P[0], b = P[1];
    const DoublySymmetricSection s = RectangleSection(D, b);
    v[kPropA] = s.area;
    v[kPropAsy] = v[kPropAsz] = v[kPropA] * kRectShearFactor;
    v[kPropIy] = s.inertiaDepth;
    v[kPropIz] = s.inertiaWidth;
    v[kPropIx] = RectangleTorsion(D, b);
    FinishCommon(v, D, b);
}

void Circle(const double P[5], double v[12])
{
    const double D = P[0];
    const DoublySymmetricSection s = CircleSection(D);
    v[kPropA] = s.area;
    v[kPropAsy] = v[kPropAsz] = v[kPropA] * kCircleShearFactor;
    v[kPropIy] = v[kPropIz] = s.inertiaDepth;
    v[kPropIx] = 2.0 * s.inertiaDepth;
    FinishCommon(v, D, D);
    v[kPropiy] = v[kPropiz] = D / 4.0;
}

void Pipe(const double P[5], double v[12])
{
    const double D = P[0], t = P[1];
    const DoublySymmetricSection s = TubeSection(D, t);
    v[kPropA] = s.area;
    v[kPropAsy] = v[kPropAsz] = v[kPropA] / 2.0;
    v[kPropIy] = v[kPropIz] = s.inertiaDepth;
    v[kPropIx] = 2.0 * s.inertiaDepth;
    FinishCommon(v, D, D);
}

void SharpBox(const double P[5], double v[12])
{
    const double H = P[0], B = P[1], tw = P[2], tf = P[3];
    const DoublySymmetricSection s = SharpBoxSection(H, B, tw, tf);
    v[kPropA] = s.area;
    v[kPropAsy] = 2.0 * B * tf;
    v[kPropAsz] = 2.0 * H * tw;
    v[kPropIx] = BoxTorsion(H, B, tw, tf);
    v[kPropIy] = s.inertiaDepth;
    v[kPropIz] = s.inertiaWidth;
    FinishCommon(v, H, B);
}

// A box of one wall thickness t = P3 with outer corner radius r; P4 gives
// the flanges' shear area and, with P3, the torsion constant.
void RoundedBox(const double P[5], double v[12])
{
    const double H = P[0], B = P[1], t = P[2], tf = P[3], r = P[4];
    const DoublySymmetricSection s = RoundedBoxSection(H, B, t, r);
    v[kPropA] = s.area;
    v[kPropAsy] = 2.0 * tf * (B - 2.0 * tf);
    v[kPropAsz] = 2.0 * t * (H - 2.0 * t);
    v[kPropIx] = BoxTorsion(H, B, t, tf);
    v[kPropIy] = s.inertiaDepth;
    v[kPropIz] = s.inertiaWidth;
    FinishCommon(v, H, B);
}

// An H shape with fillets of radius r between web and flanges, about its
// strong axis; weak exchanges the axes.
void HShape(const double P[5], double v[12], bool weak)
{
    const double H = P[0], B = P[1], tw = P[2], tf = P[3], r = P[4];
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
}

void TShape(const double P[5], double v[12])
{
    const double H = P[0], tw = P[1], bo = P[2], tf = P[3];
    const TShapeSection s = ComputeTShapeSection(H, tw, bo, tf);
    v[kPropA] = s.area;
    v[kPropAsy] = v[kPropAsz] = tw * H * kRectShearFactor;
    v[kPropIx] = RectangleTorsion(H, tw);
    v[kPropIy] = s.inertiaStrong;
    v[kPropIz] = s.inertiaWeak;
    FinishCommon(v, H, tw + bo);
    v[kPropZy] = v[kPropIy] / std::max(s.centroid, H - s.centroid);
}
} // namespace

bool SectionProperties(unsigned shape, const double P[5], double out[12], bool shearAsArea)
{
    if (shape == kShapeDirect)
        return true;
    if (!CheckSectionDimensions(shape, P).Valid())
        return false;
    double v[12] = {};
    switch (shape) {
    case kShapeRectangle: Rectangle(P, v); break;
    case kShapeCircle: Circle(P, v); break;
    case kShapePipe: Pipe(P, v); break;
    case kShapeBox:
        if (P[4] != 0)
            RoundedBox(P, v);
        else
            SharpBox(P, v);
        break;
    case kShapeH: HShape(P, v, false); break;
    case kShapeHWeak: HShape(P, v, true); break;
    case kShapeT: TShape(P, v); break;
    default: return false;
    }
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
