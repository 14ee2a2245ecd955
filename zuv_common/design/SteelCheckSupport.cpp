/*
 * Small helpers of the steel checks: cutting the designation and the grade out of a fixed-column
 * design block, adding each warning once, turning stored per-floor factors into row factors, and
 * finding unbraced lengths from a member's bracing lists. The column, beam and post forms all rest
 * on the first bracing point, the last segment and UnbracedLengthAt.
 */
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
    // Zero-based characters 33 to 39.
    CString s = block.Mid(33, 7);
    s.Trim();
    return s;
}

void AddWarning(CString& warnings, const CString& text)
{
    // A substring test: text already contained in the warnings, even inside a longer warning, is
    // not added again.
    if (warnings.Find(text) < 0)
        warnings += text;
}

CString UnknownGradeWarning(const CString& grade)
{
    return CString::Formatted(L"鋼材%sの基準強度Fが不明です。\n\r", grade.IsEmpty() ? CString(L"(なし)") : grade);
}

double FloorFactor(const int16_t* storyFactors, int floorI, int floorJ)
{
    // The higher of the two floors decides. Factors are stored times 10000, so 12000 in slot s - 1
    // gives 1.2.
    const int s = std::max(floorI, floorJ);
    if (!storyFactors || s <= 0)
        return 1.0;
    return storyFactors[s - 1] / 10000.0;
}

double BeamShareFactor(const int16_t* storyFactors, int floorI, int floorJ)
{
    if (!storyFactors)
        return 1.0;
    // Slots below 0 read 1.0. For example, floor 3 with 12000 in slot 3 and 10000 in slot 2 gives
    // (1.2 + 1.0) / 2 = 1.1; floor 1 takes slot 1 alone.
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
            // Points are divided by 100 to match the lengths. The i end takes the first point, and
            // the j end takes the last segment, GetSegmentLength(list, n).
            out[0] = bracing.GetPoint(list, 0) / 100.0;
            out[1] = bracing.GetSegmentLength(list, n);
        }
    }
}

double UnbracedLengthAt(const CLenbMemb& bracing, int direction, double x, double length)
{
    const int n = bracing.GetCount(direction);
    if (n == 0)
        return length;
    // Through the points in order, the member's end standing as point n; a
    // zero segment (points on one spot) goes on to the next point.
    for (int k = 0; k <= n; ++k) {
        const double d = k < n ? bracing.GetPoint(direction, k) / 100.0 : bracing.m_length;
        const double here = bracing.GetSegmentLength(direction, k), next = bracing.GetSegmentLength(direction, k + 1);
        double lb = 0.0;
        // On a point, the longer of the two segments meeting there is taken, and equal ones give
        // next; past x, segment k holds it. A zero result, as at two points on one spot, moves on
        // to the next point, and an x beyond m_length yields 0.
        if (std::fabs(d - x) < 1e-5)
            lb = here > next ? here : next;
        else if (d > x)
            lb = here;
        if (lb != 0.0)
            return lb;
    }
    return 0.0;
}

void BeamUnbracedLengths(const CLenbMemb& bracing, double length, const double x[5], double lb[7])
{
    const int n = bracing.GetCount(0);
    if (n == 0) {
        // Without points, all seven positions take the whole length.
        std::fill(lb, lb + 7, length);
        return;
    }
    lb[0] = bracing.GetPoint(0, 0) / 100.0;
    lb[6] = bracing.GetSegmentLength(0, n);
    for (int q = 1; q <= 5; ++q)
        lb[q] = UnbracedLengthAt(bracing, 0, x[q - 1], length);
}

void PostUnbracedLengths(const CLenbMemb& bracing, double length, double lb[2][3])
{
    double ends[4];
    ColumnUnbracedLengths(bracing, length, ends);
    for (int direction = 0; direction < 2; ++direction) {
        lb[direction][0] = ends[2 * direction];
        // The centre comes from UnbracedLengthAt at half the length, and the ends from
        // ColumnUnbracedLengths, so an empty list gives the length at all three.
        lb[direction][1] = UnbracedLengthAt(bracing, direction, length / 2.0, length);
        lb[direction][2] = ends[2 * direction + 1];
    }
}
