#include "zuv_common/design/SteelCheckSupport.h"

#include <algorithm>

CString SteelBlockDesignation(const CString& block)
{
    CString s = block.Left(25);
    s.Trim();
    return s;
}

CString SteelBlockGrade(const CString& block)
{
    CString s = block.Mid(33, 7);
    s.Trim();
    return s;
}

void AddWarning(CString& warnings, const CString& text)
{
    if (warnings.Find(text) < 0)
        warnings += text;
}

CString UnknownGradeWarning(const CString& grade)
{
    return CString::Formatted(L"鋼材%sの基準強度Fが不明です。\n\r", grade.IsEmpty() ? CString(L"(なし)") : grade);
}

double FloorFactor(const int16_t* storyFactors, int floorI, int floorJ)
{
    const int s = std::max(floorI, floorJ);
    if (!storyFactors || s <= 0)
        return 1.0;
    return storyFactors[s - 1] / 10000.0;
}

double BeamShareFactor(const int16_t* storyFactors, int floorI, int floorJ)
{
    if (!storyFactors)
        return 1.0;
    const auto at = [storyFactors](int slot) { return slot < 0 ? 1.0 : storyFactors[slot] / 10000.0; };
    const auto of = [&at](int s) { return s == 1 ? at(1) : (at(s) + at(s - 1)) * 0.5; };
    return std::max(of(floorI), of(floorJ));
}

void ColumnUnbracedLengths(const CLenbMemb& bracing, double length, double lb[4])
{
    for (int list = 0; list < 2; ++list) {
        const int n = bracing.GetCount(list);
        double* out = lb + 2 * list;
        if (n == 0) {
            out[0] = out[1] = length;
        } else {
            out[0] = bracing.GetPoint(list, 0) / 100.0;
            out[1] = bracing.GetSegmentLength(list, n);
        }
    }
}

void BeamUnbracedLengths(const CLenbMemb& bracing, double length, const double x[5], double lb[7])
{
    const int n = bracing.GetCount(0);
    if (n == 0) {
        std::fill(lb, lb + 7, length);
        return;
    }
    std::fill(lb, lb + 7, 0.0);
    lb[0] = bracing.GetPoint(0, 0) / 100.0;
    lb[6] = bracing.GetSegmentLength(0, n);
    for (int k = 0; k <= n; ++k) {
        const double d = k < n ? bracing.GetPoint(0, k) / 100.0 : bracing.m_length;
        const double here = bracing.GetSegmentLength(0, k), next = bracing.GetSegmentLength(0, k + 1);
        for (int q = 1; q <= 5; ++q) {
            if (lb[q] != 0.0)
                continue;
            const double P = x[q - 1];
            if (std::fabs(d - P) < 1e-5)
                lb[q] = here > next ? here : next;
            else if (d > P)
                lb[q] = here;
        }
    }
}
