/*
 * Tests the integer geometry helpers and the time wrapper. It covers MulDiv rounding and its -1
 * result, rectangle arithmetic including clamping at the ends of int, truncation of doubles to
 * device coordinates, and CTime fields and formatting. The Time test changes the process TZ and
 * restores it before it returns.
 */
#include "framework/base/Geometry.h"
#include "framework/base/Time.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

TEST(MulDiv, RoundsHalvesAwayFromZeroWith64BitProduct)
{
    struct Case {
        int a, b, c, expected;
    };
    // Each row is a*b/c rounded to nearest, with halves going away from zero and the sign taken
    // from all three operands. For example, 3*720 = 2160 and 2160/96 = 22.5, which gives 23, or
    // -23 with one negative operand. 100000*100000/3 is about 3.3e9, beyond INT_MAX, so it gives
    // -1, while /7 gives 1428571428.57, which rounds to 1428571429. A zero divisor also yields -1.
    const Case cases[] = {
        {1250, 96, 2540, 47},          // 120000 / 2540 = 47.24
        {3, 720, 96, 23},              // 22.5
        {-3, 720, 96, -23},            // -22.5
        {3, 720, -96, -23},
        {-3, -720, 96, 23},
        {1, 1, 2, 1},                  // 0.5
        {-1, 1, 2, -1},
        {5, 1, -2, -3},                // -2.5
        {7, 1, 3, 2},                  // 2.33
        {8, 1, 3, 3},                  // 2.67
        {16, 720, 480, 24},
        {0, 5, 7, 0},
        {7, 3, 0, -1},                 // zero divisor
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},   // the product needs 62 bits
        {INT_MAX, 2, 1, -1},           // the result does not fit
        {INT_MIN, 1, -1, -1},
        {100000, 100000, 3, -1},
        {100000, 100000, 7, 1428571429},
    };
    for (const Case& c : cases) {
        // Puts the operands into any failure message, so the failing row can be identified.
        SCOPED_TRACE(testing::Message() << c.a << "*" << c.b << "/" << c.c);
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected);
    }
}

TEST(Geometry, RectangleOperations)
{
    // The arguments are left, top, right, bottom. Width is 110-10=100, height is 70-20=50, and the
    // centre is ((10+110)/2, (20+70)/2).
    CRect r(10, 20, 110, 70);
    EXPECT_EQ(r.Width(), 100);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(110, 20))); // right edge is outside
    EXPECT_FALSE(r.PtInRect(CPoint(10, 70)));
    // With swapped corners the width and height are negative, so the rectangle counts as empty
    // until NormalizeRect swaps them back.
    CRect n(110, 70, 10, 20);
    EXPECT_TRUE(n.IsRectEmpty());
    n.NormalizeRect();
    EXPECT_EQ(n, r);
    CRect i;
    EXPECT_TRUE(i.IntersectRect(r, CRect(100, 0, 200, 30)));
    EXPECT_EQ(i, CRect(100, 20, 110, 30));
    // For disjoint rectangles IntersectRect returns false and leaves all four coordinates zero.
    EXPECT_FALSE(i.IntersectRect(r, CRect(200, 200, 300, 300)));
    EXPECT_TRUE(i.IsRectNull());
    CRect u;
    u.UnionRect(r, CRect(0, 0, 5, 5));
    EXPECT_EQ(u, CRect(0, 0, 110, 70));
    u.InflateRect(1, 2);
    EXPECT_EQ(u, CRect(-1, -2, 111, 72));
    EXPECT_EQ(CPoint(5, 6) - CPoint(1, 1), CSize(4, 5));
}

// The rectangle of every int (a picture whose every record counts as
// visible) and rectangles at the ends of int: sizes, centres, moves and
// growth stay within int.
TEST(Geometry, RectangleArithmeticSaturatesAtTheEndsOfInt)
{
    // The true width of this rectangle is 2^32-1, which does not fit in int, so Width and Height
    // clamp to INT_MAX.
    const CRect all(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(all.Width(), INT_MAX);
    EXPECT_EQ(all.Height(), INT_MAX);
    EXPECT_EQ(all.Size(), CSize(INT_MAX, INT_MAX));
    EXPECT_EQ(all.CenterPoint(), CPoint(0, 0));
    EXPECT_EQ(CRect(INT_MAX, INT_MAX, INT_MIN, INT_MIN).Width(), INT_MIN);
    // Adding the two edges would overflow int. The expected centre INT_MAX-1 is half their sum
    // rounded down, with no wrap.
    EXPECT_EQ(CRect(INT_MAX - 1, 0, INT_MAX, 0).CenterPoint(), CPoint(INT_MAX - 1, 0));
    CRect moved(INT_MIN, -10, INT_MIN + 5, 10);
    // Each coordinate clamps on its own. The left and right edges fall below INT_MIN and stay
    // there, and the bottom edge 10+INT_MAX stops at INT_MAX. The rectangle loses its width.
    moved.OffsetRect(-100, INT_MAX);
    EXPECT_EQ(moved, CRect(INT_MIN, INT_MAX - 10, INT_MIN, INT_MAX));
    CRect grown = all;
    grown.InflateRect(3, 4);
    EXPECT_EQ(grown, all);
    // Inflating changed nothing at the ends of int, so the deflate afterwards does not undo it; it
    // moves each side inward.
    grown.DeflateRect(3, 4);
    EXPECT_EQ(grown, CRect(INT_MIN + 3, INT_MIN + 4, INT_MAX - 3, INT_MAX - 4));
}

// Device coordinates of computed values: truncated, kept within +-1e9.
TEST(Geometry, DeviceCoordinatesOfComputedValues)
{
    // Truncation goes toward zero, magnitudes beyond 1e9 clamp to ±1e9, and NaN gives 0.
    EXPECT_EQ(TruncToDevice(12.9), 12);
    EXPECT_EQ(TruncToDevice(-12.9), -12);
    EXPECT_EQ(TruncToDevice(9.22e16), 1000000000);
    EXPECT_EQ(TruncToDevice(-9.22e16), -1000000000);
    EXPECT_EQ(TruncToDevice(0.0 / 0.0), 0);
    EXPECT_EQ(SaturatedInt(static_cast<long long>(INT_MIN) - 66), INT_MIN);
    EXPECT_EQ(SaturatedInt(static_cast<long long>(INT_MAX) + 1), INT_MAX);
    EXPECT_EQ(SaturatedInt(-66), -66);
}

TEST(Time, FieldsFormatAndConstruction)
{
    // Local time fields are checked in a fixed zone.
    const char* saved = std::getenv("TZ");
    // The value is copied before setenv, because setenv may invalidate the pointer getenv
    // returned.
    std::string old = saved ? saved : "";
    // A fixed offset nine hours ahead of UTC with no daylight saving makes the checks independent
    // of the host zone. tzset makes the C library reread TZ.
    setenv("TZ", "JST-9", 1);
    tzset();
    CTime t(2024, 3, 5, 14, 7, 9);
    EXPECT_EQ(t.GetTime(), 1709615229); // 2024-03-05 05:07:09 UTC
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 3);
    EXPECT_EQ(t.GetDay(), 5);
    EXPECT_EQ(t.GetHour(), 14);
    EXPECT_EQ(t.GetMinute(), 7);
    EXPECT_EQ(t.GetSecond(), 9);
    // Days are counted from 1, so Tuesday is 3.
    EXPECT_EQ(t.GetDayOfWeek(), 3); // Tuesday
    EXPECT_EQ(t.Format(L"%Y/%m/%d %H:%M:%S"), L"2024/03/05 14:07:09");
    EXPECT_EQ(t.Format(L"%Y年%m月%d日"), L"2024年03月05日");
    // Beyond 2038.
    EXPECT_EQ(CTime(2100, 1, 1, 9, 0, 0).GetTime(), 4102444800LL);
    if (saved)
        setenv("TZ", old.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
