// The plane model header: defaults, both stored layouts, the screen
// mapping, picking, extents, the grid snap and the next node coordinate.
#include "tests/support/ByteFixture.h"
#include "tests/zuv2/support/TestModel.h"
#include "framework/base/Time.h"
#include "zuv2/model/Label.h"
#include "zuv2/model/RecordArchive.h"
#include "zuv2/model/ZUV.h"
#include "zuv_common/units/UnitSystem.h"

#include <gtest/gtest.h>

#include <cstdint>

using zuv2::CZUV;

namespace {

// A fresh header must carry the fixed default texts, today's date as yyyy/mm/dd, zero counts and a
// zero calculation time.
TEST(PlaneHeader, ANewHeaderHasTheDefaultTextsTodayAndNoCounts)
{
    CZUV h;
    EXPECT_EQ(h.project, CString(L"物件名称"));
    EXPECT_EQ(h.title, CString(L"新規架構"));
    EXPECT_EQ(h.date, CTime::GetCurrentTime().Format(L"%Y/%m/%d"));
    EXPECT_TRUE(h.comment.IsEmpty());
    for (int32_t c : h.count)
        EXPECT_EQ(c, 0);
    EXPECT_EQ(h.calcTime, 0);
    // The extents start empty, with the minimum at INT_MAX and the maximum at INT_MIN, so the
    // first node counted replaces both.
    EXPECT_EQ(h.m_nExtent[0], INT_MAX);
    EXPECT_EQ(h.m_nExtent[3], INT_MIN);
}

// The stored bytes are checked against a hand-built layout before they are read back into a reset
// header.
TEST(PlaneHeader, StoresAndLoadsEveryField)
{
    CZUV h;
    h.project = L"物件";
    h.comment = L"メモ";
    for (int k = 0; k < CZUV::kCountCount; ++k)
        h.count[k] = k + 1;
    h.calcTime = 1700000000;
    for (int k = 0; k < 3; ++k) {
        h.maxDisp[k] = k + 0.5;
        h.maxForce[k] = k + 10.25;
        h.maxThird[k] = -k;
    }
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        h.Serialize(ar);
    }
    // texts, 18 counts, the time, nine maxima
    ByteFixture expected;
    expected.str(L"物件").str(h.title.GetString()).str(h.date.GetString()).str(L"メモ");
    for (int k = 0; k < CZUV::kCountCount; ++k)
        expected.i32(k + 1);
    expected.i64(1700000000);
    // The nine maxima are interleaved by index: displacement, force and third value for k = 0,
    // then for k = 1 and k = 2. They are not stored as three whole arrays.
    for (int k = 0; k < 3; ++k)
        expected.f64(k + 0.5).f64(k + 10.25).f64(-k);
    ASSERT_EQ(f.Data(), expected.bytes());

    LoadingArchive in(f.Data(), L"a.zu2");
    // The data version picks the layout on load, so it is set to the current one here; 202
    // elsewhere selects the oldest.
    in.ar.m_nDataVersion = zuv2::kDataVersion;
    CZUV back;
    back.ResetHeader();
    back.Serialize(in.ar);
    EXPECT_EQ(back.project, h.project);
    EXPECT_EQ(back.comment, h.comment);
    for (int k = 0; k < CZUV::kCountCount; ++k)
        EXPECT_EQ(back.count[k], k + 1);
    EXPECT_EQ(back.calcTime, 1700000000);
    EXPECT_EQ(back.maxForce[2], 12.25);
    EXPECT_EQ(back.maxThird[1], -1.0);
}

// In the oldest layout the header carries three view values, kLegacyCounts counts, nine maxima and
// five more ints, and the load must consume all of them.
TEST(PlaneHeader, TheOldestLayoutConvertsTheViewFrom96PerInch)
{
    ByteFixture b;
    b.str(L"P").str(L"T").str(L"D").str(L"C");
    b.i32(254).i32(96).i32(-192); // scale, origin in screen units of 96 per inch
    for (int k = 0; k < CZUV::kLegacyCounts; ++k)
        b.i32(10 + k);
    for (int k = 0; k < 9; ++k)
        b.f64(k);
    for (int k = 0; k < 5; ++k)
        b.i32(-1);
    b.i32(0x5A5A); // what follows the header
    TestModel model;
    LoadingArchive in(b.bytes(), L"a.zu2");
    in.ar.m_nDataVersion = 202;
    // This layout writes its view into the mapping of the model attached to the archive, so the
    // model is attached before loading.
    zuv2::SetArchiveModel(in.ar, &model);
    CZUV h;
    // Preset values show what the old layout resets (the time, to 0) and what it leaves alone (a
    // count the layout does not hold).
    h.calcTime = 99;
    h.count[CZUV::kLateralRestraints] = 7;
    h.Serialize(in.ar);
    int32_t next = 0;
    in.ar >> next;
    // Reading 0x5A5A next proves the header took exactly its own bytes, the five trailing ints
    // included.
    EXPECT_EQ(next, 0x5A5A);
    EXPECT_EQ(h.title, CString(L"T"));
    EXPECT_EQ(h.calcTime, 0);
    EXPECT_EQ(h.count[CZUV::kNodes], 10);
    // Old counts land at the same indices they had in the old layout.
    EXPECT_EQ(h.count[CZUV::kResultStride], 10 + CZUV::kResultStride);
    EXPECT_EQ(h.count[CZUV::kLateralRestraints], 7);
    // maxDisp[1] is the fourth double, 3, and maxThird[2] the ninth, 8, matching the interleaved
    // order.
    EXPECT_EQ(h.maxDisp[1], 3.0);
    EXPECT_EQ(h.maxThird[2], 8.0);
    // The origin values 96 and -192 are scaled by 254/96 to 254 and -508, and the stored 254
    // becomes the scale 96.
    EXPECT_EQ(model.mapping.scale, 96);
    EXPECT_EQ(model.mapping.origin, CPoint(254, -508));
}

// A header cut after the scale and one origin value ends with CArchiveException rather than
// leaving a partial header.
TEST(PlaneHeader, ACutHeaderEndsTheLoad)
{
    ByteFixture b;
    b.str(L"P").str(L"T").str(L"D").str(L"C").i32(254).i32(96);
    LoadingArchive in(b.bytes(), L"a.zu2");
    in.ar.m_nDataVersion = 202;
    CZUV h;
    EXPECT_THROW(h.Serialize(in.ar), CArchiveException);
}

// Each coordinate moves to the nearest multiple of 100 times its pitch, with halves going away
// from zero. With pitch 100, 4999 goes to 0, 5000 to 10000 and -5000 to -10000.
TEST(PlaneGrid, SnapToGrid)
{
    TestModel model;
    const struct {
        int pitchX, pitchZ, x, z, sx, sz;
    } rows[] = {
        {100, 100, 4999, 5000, 0, 10000},
        {100, 100, -5000, -4999, -10000, 0},
        {100, 250, 14999, 37500, 10000, 50000},
        {100, 250, 0, -12500, 0, -25000},
        {0, -5, 1234, -77, 1234, -77}, // no pitch: nothing snaps
        // The nearest line beyond the int range: it stops at the end.
        {30000000, 30000000, 2000000000, -2000000000, INT32_MAX, INT32_MIN},
    };
    for (const auto& r : rows) {
        model.gridPitch[0] = r.pitchX;
        model.gridPitch[1] = r.pitchZ;
        EXPECT_EQ(zuv2::SnapToGrid(model, r.x, r.z), CPoint(r.sx, r.sz)) << r.x << "," << r.z;
    }
}

// Mapping with origin (-400, 850) and scale 100: screen x is model x / 100 minus origin x, and
// screen y is origin y minus model z / 100.
class PlanePicking : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.mapping.origin = CPoint(-400, 850);
        model.mapping.scale = 100;
        model.mapping.dpi = CSize(254, 254); // one pixel a tenth of a millimetre
    }
    TestModel model;
    CZUV header;
};

TEST_F(PlanePicking, ModelAndScreenMapBothWays)
{
    EXPECT_EQ(model.mapping.ModelToScreen(0, 0), CPoint(400, 850));
    EXPECT_EQ(model.mapping.ModelToScreen(100000, 50000), CPoint(1400, 350));
    // The inverse is exact here because both coordinates are whole multiples of the scale.
    EXPECT_EQ(model.mapping.ScreenToModel(CPoint(1400, 350)), CPoint(100000, 50000));
    model.mapping.scale = 0; // a scale of 0 from a file counts as 1
    EXPECT_EQ(model.mapping.ModelToScreen(10, 20), CPoint(410, 830));
}

// An origin, a scale or a resolution read from a file may be any value: the
// mapping computes without overflow; a device point stays within the device
// range, a model point within int.
TEST(ScreenMapping, ExtremeValuesFromAFileSaturate)
{
    // Each row gives an origin, scale and resolution as a file might hold them, with a model point
    // and the screen point it must map to.
    struct Row {
        CPoint origin;
        int scale;
        CSize dpi;
        CPoint model, screen; // ModelToScreen(model) == screen
    };
    const Row rows[] = {
        // 0 - INT_MIN is 2^31, 2^31 * 96 / 254 = 811647363.02
        {CPoint(INT_MIN, INT_MIN), 1, CSize(96, 96), CPoint(0, 0), CPoint(811647363, -811647363)},
        // Beyond the device range: at its ends, +-1e9.
        {CPoint(INT_MAX, INT_MIN), 1, CSize(254, 254), CPoint(INT_MIN, INT_MAX), CPoint(-1000000000, -1000000000)},
        {CPoint(INT_MIN, INT_MAX), 1, CSize(INT_MAX, INT_MAX), CPoint(INT_MAX, INT_MIN), CPoint(1000000000, 1000000000)},
        {CPoint(-400, 850), 100, CSize(254, 254), CPoint(100000, 50000), CPoint(1400, 350)},
    };
    for (const Row& r : rows) {
        zuv2::ScreenMapping m;
        m.origin = r.origin;
        m.scale = r.scale;
        m.dpi = r.dpi;
        EXPECT_EQ(m.ModelToScreen(r.model.x, r.model.y), r.screen) << r.origin.x << "," << r.origin.y;
    }
    zuv2::ScreenMapping m;
    m.origin = CPoint(INT_MIN, INT_MAX);
    m.scale = 1000;
    m.dpi = CSize(96, 96);
    // The inverse also clamps: screen points whose model point falls outside int give INT_MIN or
    // INT_MAX on that axis.
    EXPECT_EQ(m.ScreenToModel(CPoint(0, 0)), CPoint(INT_MIN, INT_MAX));
    EXPECT_EQ(m.ScreenToModel(CPoint(INT_MAX, INT_MIN)), CPoint(INT_MAX, INT_MAX));
}

// With no nodes, the cursor's model point (48000, 26000) snaps to the grid at (50000, 30000). The
// screen point is then moved to that grid point's position, (900, 550).
TEST_F(PlanePicking, WithoutNodesTheSnappedPoint)
{
    CPoint screen(400 + 480, 850 - 260); // model (48000, 26000)
    EXPECT_EQ(header.PickNode(model, screen), CPoint(50000, 30000));
    EXPECT_EQ(screen, CPoint(900, 550));
}

// While the grid is hidden, a node wins however far from the cursor it lies.
TEST_F(PlanePicking, AHiddenGridLosesToAnyNode)
{
    model.AddNode(-300000, 900000);
    CPoint screen(880, 590);
    EXPECT_EQ(header.PickNode(model, screen), CPoint(-300000, 900000));
}

// With the grid shown, the nearest candidate wins. The node 2000 away beats the grid point at
// sqrt(2000² + 4000²) ≈ 4472, and of two nodes at 2000 the one added first stays.
TEST_F(PlanePicking, AShownGridCompetesAndWinsTies)
{
    model.gridShown = true;
    model.AddNode(48000, 29000); // 3000 from the cursor
    model.AddNode(50000, 26000); // 2000
    model.AddNode(46000, 26000); // 2000 too: the earlier node stays
    CPoint screen(880, 590);     // model (48000, 26000); grid point (50000, 30000) 4472 away
    EXPECT_EQ(header.PickNode(model, screen), CPoint(50000, 26000));
    model.nodes.clear();
    // At equal distance, 4472 each, the grid point is chosen over the node.
    model.AddNode(48000 + 4000, 26000 + 2000); // as far as the grid point
    screen = CPoint(880, 590);
    EXPECT_EQ(header.PickNode(model, screen), CPoint(50000, 30000));
}

// The pitch is too narrow on paper, so the grid point drops out even though the grid is shown, and
// the node at the origin is picked far from the cursor.
TEST_F(PlanePicking, ANarrowGridOnPaperDoesNotCompete)
{
    model.gridShown = true;
    model.gridPitch[1] = 10; // 10 cm at 1/100: 10 tenths of a millimetre, not above 10
    model.AddNode(0, 0);
    CPoint screen(880, 590);
    EXPECT_EQ(header.PickNode(model, screen), CPoint(0, 0));
}

// ComputeExtents renumbers the nodes from 1 in order, stores each node's screen point, widens
// m_nExtent to the model box and returns the box in screen points. With no nodes it returns an
// empty rect and leaves the sentinels.
TEST_F(PlanePicking, ExtentsNumberTheNodesAndSpanThem)
{
    EXPECT_TRUE(header.ComputeExtents(model).IsRectEmpty());
    EXPECT_EQ(header.m_nExtent[0], INT_MAX);
    model.AddNode(10000, -5000);
    model.AddNode(-20000, 30000);
    model.nodes[1].number = 77;
    const CRect r = header.ComputeExtents(model);
    EXPECT_EQ(r, CRect(200, 550, 500, 900));
    EXPECT_EQ(model.nodes[1].number, 2);
    EXPECT_EQ(model.nodes[1].m_ptScreen, CPoint(200, 550));
    EXPECT_EQ(header.m_nExtent[0], -20000);
    EXPECT_EQ(header.m_nExtent[1], -5000);
    EXPECT_EQ(header.m_nExtent[3], 10000);
    EXPECT_EQ(header.m_nExtent[4], 30000);
}

TEST_F(PlanePicking, DrawingBoundsTakeTheDimensionLinesAndTheLabels)
{
    model.AddNode(10000, -5000); // (500, 550)
    model.AddNode(-20000, 30000); // (200, 900)
    model.currentView.m_nLength[zuv2::CViewPos::DimOffsetX] = 100;
    model.currentView.m_nLength[zuv2::CViewPos::DimOffsetZ] = 50;
    for (LOGFONT& f : model.drawingFonts)
        f.lfHeight = -10;
    model.drawingFonts[static_cast<int>(TestModel::DrawingFont::DimensionValues)].lfHeight = -90; // 32 pixels
    // Top by the Z offset, left by the X offset and the value font, bottom
    // by the Z offset and 20, right by the X offset; then 2 all round.
    EXPECT_EQ(header.GetDrawingBounds(model), CRect(66, 498, 602, 972));

    zuv2::CLabel label;
    label.m_block.rect = CRect(700, 400, 650, 420); // drawn right to left
    model.records[TestModel::Table::Label] = {&label};
    // The label rectangle is taken normalized, so its top 400 and right 700 widen the bounds to
    // 398 and 702 with the margin of 2.
    EXPECT_EQ(header.GetDrawingBounds(model), CRect(66, 398, 702, 972));
}

// GetNextX returns the smallest node x strictly above the given value, or INT_MAX when there is
// none; a repeated x, 300 twice, counts once.
TEST(PlaneNextCoordinate, TheSmallestNodeCoordinateAbove)
{
    TestModel model;
    CZUV header;
    EXPECT_EQ(header.GetNextX(model, INT_MIN), INT_MAX);
    model.AddNode(300, 50);
    model.AddNode(-100, 700);
    model.AddNode(300, -20);
    EXPECT_EQ(header.GetNextX(model, INT_MIN), -100);
    EXPECT_EQ(header.GetNextX(model, -100), 300);
    EXPECT_EQ(header.GetNextX(model, 300), INT_MAX);
    EXPECT_EQ(header.GetNextZ(model, -20), 50);
    EXPECT_EQ(header.GetNextZ(model, 700), INT_MAX);
}

// System 0 divides forces by 9.80665 for display and labels moments tf･m; system 1 shows forces
// unscaled with kN labels.
TEST(PlaneUnits, ForcesShownInEitherSystem)
{
    UnitSystem::Select(0);
    EXPECT_DOUBLE_EQ(98.0665 / UnitSystem::Factor(UnitSystem::Force), 10.0);
    EXPECT_EQ(UnitSystem::Label(UnitSystem::Moment), CString(L"tf･m"));
    UnitSystem::Select(1);
    EXPECT_DOUBLE_EQ(98.0665 / UnitSystem::Factor(UnitSystem::Force), 98.0665);
    EXPECT_EQ(UnitSystem::Label(UnitSystem::ForcePerArea), CString(L"kN/㎡"));
}

} // namespace
