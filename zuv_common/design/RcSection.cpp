#include "zuv_common/design/RcSection.h"

#include "zuv_common/design/RcFormulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

double RcBlockNumber(const CString& block, int first, int count)
{
    if (first >= block.GetLength())
        return 0.0;
    const double v = ToDouble(block.Mid(first, count));
    return std::isfinite(v) ? v : 0.0;
}

CString RcBlockText(const CString& block, int first, int count)
{
    CString s = first < block.GetLength() ? block.Mid(first, count) : CString();
    s.Trim();
    return s;
}

void RcBarLayers(const CString& block, int first, CString& layer1, CString& layer2)
{
    const int slash = block.GetLength() > first ? block.Find(L'/', first) : -1;
    if (slash >= first + 1 && slash <= first + 6) {
        layer1 = RcBlockText(block, first, slash - first);
        layer2 = RcBlockText(block, slash + 1, 6);
    } else {
        layer1 = RcBlockText(block, first, 6);
        layer2 = CString();
    }
}

void RcShearField(const CString& block, CString& text, double& spacing)
{
    const int hyphen = block.GetLength() >= 104 ? block.Find(L'-', 104) : -1;
    if (hyphen < 0) {
        text = CString();
        spacing = 0.0;
        return;
    }
    text = RcBlockText(block, rcblock::kShear, hyphen - rcblock::kShear);
    spacing = RcBlockNumber(block, hyphen + 1, 5);
}

RcBarLayer RcReadBarLayer(const CString& spec)
{
    RcBarLayer l;
    if (spec.IsEmpty())
        return l;
    l.area = GetBarTotalArea(spec, &l.count);
    l.db = RcBarDiameter(spec);
    l.perimeter = GetBarTotalPerimeter(spec);
    return l;
}

double RcBarDiameter(const CString& spec)
{
    return ReadBarSpec(spec).size / 10.0;
}

double RcBarCentroid(const RcBarLayer& layer1, const RcBarLayer& layer2, double cover, double dw)
{
    const double a1 = layer1.area, a2 = layer2.area;
    if (!(a1 + a2 > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    const double y1 = cover + 1.1 * (dw + layer1.db / 2.0);
    const double y2 = y1 + 1.5 * layer1.db + (layer1.db + layer2.db) / 2.0;
    return (a1 * y1 + a2 * y2) / (a1 + a2);
}

double RcBondSplittingFactor(int count, double dLayer, double db, double w, double cover, double dw, double pw)
{
    if (count < 2 || !(db > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    const double s = cover + 2.5 * dw;
    const double W = std::min(80.0 * pw * w / count, 2.5 * db);
    const double C = std::min({(w - 2.0 * s) / (count - 1) - dLayer, 3.0 * (s - dLayer / 2.0), 5.0 * db});
    return std::min(0.3 * (C + W) / db + 0.4, 2.5);
}

double RcShearSpanFactor(double Mmax, double Qmax, double d, double limit)
{
    if (Qmax == 0.0 || d == 0.0)
        return 1.0;
    return std::clamp(4.0 / (Mmax / (Qmax * d / 100.0) + 1.0), 1.0, limit);
}

double RcDesignShear(int formula, double q1, double q2, bool singleCurvature)
{
    if (singleCurvature || formula == 0)
        return q1;
    if (formula == 1)
        return q2;
    return std::fabs(q1) < std::fabs(q2) ? q1 : q2;
}

namespace rcwarn {
namespace {
CString Named(const CString& text)
{
    return text.IsEmpty() ? CString(L"(なし)") : text;
}
} // namespace

CString Concrete(const CString& spec)
{
    return CString::Formatted(L"コンクリート%sの許容応力度が求められません。\n\r", Named(spec));
}

CString BarGrade(const CString& grade)
{
    return CString::Formatted(L"鉄筋%sの許容応力度が不明です。\n\r", Named(grade));
}

CString NoYoung(const CString& spec)
{
    return CString::Formatted(L"コンクリート%sのヤング係数が求められません。\n\r", Named(spec));
}
} // namespace rcwarn
