// Lateral-bracing points: cleaning the lists, segment lengths, and the
// unbraced lengths the column and beam checks take from them; the seismic
// floor factors of the load rows.
#include "zuv_common/design/LenbMemb.h"
#include "zuv_common/design/SteelCheckSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

CLenbMemb Record(double length, std::vector<uint32_t> y, std::vector<uint32_t> z = {})
{
    CLenbMemb r;
    r.m_length = length;
    r.m_points[0] = std::move(y);
    r.m_points[1] = std::move(z);
    return r;
}

TEST(Bracing, RemoveDuplicatesKeepsTheFirstPointAndSorts)
{
    struct Case {
        std::vector<uint32_t> in, out;
    } cases[] = {
        {{250, 250, 0, 100}, {100, 250}},
        {{0, 300, 0}, {0, 300}},
        {{0}, {0}},
        {{300, 0}, {300}},
        {{0, 30000, 30000, 15000}, {0, 15000, 30000}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        CLenbMemb r = Record(400, c.in, c.in);
        r.RemoveDuplicates();
        EXPECT_EQ(r.m_points[0], c.out);
        EXPECT_EQ(r.m_points[1], c.out);
    }
}

TEST(Bracing, SegmentLengths)
{
    const CLenbMemb none = Record(400, {});
    EXPECT_EQ(none.GetSegmentLength(0, 0), 400);
    EXPECT_EQ(none.GetSegmentLength(0, 1), 0);
    const CLenbMemb r = Record(400, {10000, 25000}, {5000});
    EXPECT_EQ(r.GetCount(0), 2);
    EXPECT_EQ(r.GetCount(1), 1);
    EXPECT_EQ(r.GetCount(7), 1); // any other direction is the z list
    EXPECT_EQ(r.GetSegmentLength(0, 0), 100);
    EXPECT_EQ(r.GetSegmentLength(0, 1), 150);
    EXPECT_EQ(r.GetSegmentLength(0, 2), 150);
    EXPECT_EQ(r.GetSegmentLength(0, 3), 0);
    EXPECT_EQ(r.GetSegmentLength(0, -1), 0);
    EXPECT_EQ(r.GetSegmentLength(2, 1), 350);
}

TEST(Bracing, ColumnUnbracedLengths)
{
    double lb[4];
    ColumnUnbracedLengths(Record(350, {}), 350, lb);
    EXPECT_EQ(std::vector<double>(lb, lb + 4), (std::vector<double>{350, 350, 350, 350}));
    ColumnUnbracedLengths(Record(350, {10000, 20000}, {15000}), 350, lb);
    EXPECT_EQ(std::vector<double>(lb, lb + 4), (std::vector<double>{100, 150, 150, 200}));
}

TEST(Bracing, BeamUnbracedLengthsTakeTheSegmentOfEachPosition)
{
    // Positions 1 to 5 at 70, 100, 400, 700 and 800 cm of an 800 cm beam.
    const double x[5] = {70, 100, 400, 700, 800};
    double lb[7];
    BeamUnbracedLengths(Record(800, {}), 800, x, lb);
    EXPECT_EQ(std::vector<double>(lb, lb + 7), std::vector<double>(7, 800));
    // Points at 150 and 400: segments 150, 250 and 400; the centre lies on a
    // point and takes the longer of the two segments there.
    BeamUnbracedLengths(Record(800, {15000, 40000}), 800, x, lb);
    EXPECT_EQ(std::vector<double>(lb, lb + 7), (std::vector<double>{150, 150, 150, 400, 400, 400, 400}));
    // A point at 300: the centre's segment runs from it to the j end.
    BeamUnbracedLengths(Record(800, {30000}), 800, x, lb);
    EXPECT_EQ(std::vector<double>(lb, lb + 7), (std::vector<double>{300, 300, 300, 500, 500, 500, 500}));
}

TEST(Bracing, GeneralMemberUnbracedLengthsAtEndsAndCentre)
{
    // A 1000 cm member: i end, centre, j end of list 0 (y) and list 1 (z).
    struct Case {
        const char* name;
        std::vector<uint32_t> y, z;
        std::vector<double> lb;
    } cases[] = {
        {"no points: the length", {}, {}, {1000, 1000, 1000, 1000, 1000, 1000}},
        // 300 / 200 / 500: the segment after the mid-length point is not
        // shorter, so it is the centre's.
        {"points at 0.3 L and 0.5 L", {30000, 50000}, {}, {300, 500, 500, 1000, 1000, 1000}},
        // 500 / 200 / 300: the longer one before it.
        {"points at 0.5 L and 0.7 L", {}, {50000, 70000}, {1000, 1000, 1000, 500, 500, 300}},
        {"mid-length between points", {40000, 60000}, {}, {400, 200, 400, 1000, 1000, 1000}},
        {"every point before mid-length", {10000, 20000}, {}, {100, 800, 800, 1000, 1000, 1000}},
        {"a doubled point at mid-length", {50000, 50000}, {}, {500, 500, 500, 1000, 1000, 1000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double lb[2][3];
        PostUnbracedLengths(Record(1000, c.y, c.z), 1000, lb);
        EXPECT_EQ(std::vector<double>(&lb[0][0], &lb[0][0] + 6), c.lb);
    }
}

TEST(Bracing, FloorFactorsOfSeismicRows)
{
    int16_t F[256];
    for (int i = 0; i < 256; ++i)
        F[i] = static_cast<int16_t>(10000 + 100 * i);
    // Columns and braces: the higher end's floor s takes slot s - 1.
    EXPECT_EQ(FloorFactor(F, 0, 0), 1.0);
    EXPECT_EQ(FloorFactor(F, 3, 4), 1.03);
    EXPECT_EQ(FloorFactor(F, 2, 3), 1.02);
    EXPECT_EQ(FloorFactor(nullptr, 2, 3), 1.0);
    // Beams: the mean of slots s and s - 1 at each end, slot 1 alone on
    // floor 1, 1.0 below slot 0; the larger end.
    EXPECT_DOUBLE_EQ(BeamShareFactor(F, 3, 4), (1.04 + 1.03) / 2);
    EXPECT_DOUBLE_EQ(BeamShareFactor(F, 1, 1), 1.01);
    EXPECT_DOUBLE_EQ(BeamShareFactor(F, 0, 0), (1.0 + 1.0) / 2);
    EXPECT_DOUBLE_EQ(BeamShareFactor(F, 2, 1), (1.02 + 1.01) / 2);
    F[0] = 5000;
    EXPECT_DOUBLE_EQ(BeamShareFactor(F, 0, 0), (0.5 + 1.0) / 2);
}

} // namespace
