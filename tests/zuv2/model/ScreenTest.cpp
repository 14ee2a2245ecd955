// What picking and repainting ask of the plane records on the screen: a
// node's device point and whether it lies in the visible rectangle, a
// member's pick distance, visibility and repaint area, a wall's rectangle
// and centre. The records read the kept device points of their nodes.
#include "tests/zuv2/support/TestModel.h"
#include "zuv2/model/Wall.h"

#include <gtest/gtest.h>

using zuv2::CMemb;
using zuv2::CNode;
using zuv2::CWall;

namespace {

// A model whose nodes stand at the given device points.
TestModel AtPoints(std::initializer_list<CPoint> points)
{
    TestModel model;
    for (const CPoint& p : points)
        model.nodes.emplace_back(0, 0).m_ptScreen = p;
    return model;
}

TEST(PlaneScreen, NodeKeepsItsDevicePointAndTestsItAgainstTheVisibleRectangle)
{
    TestModel model;
    model.mapping.origin = CPoint(100, 500); // tenths of a millimetre
    model.mapping.scale = 50;
    model.mapping.dpi = CSize(254, 127);
    model.visible = CRect(0, 0, 200, 200);
    CNode n(15000, 20000); // (300, 400) at 1/50: 200 and 100 tenths of a mm from the origin
    EXPECT_EQ(n.UpdateScreenPos(model), CPoint(200, 50));
    EXPECT_EQ(n.m_ptScreen, CPoint(200, 50));
    const struct {
        CPoint at;
        bool on;
    } rows[] = {{{0, 0}, true}, {{199, 199}, true}, {{200, 10}, false}, {{10, 200}, false}, {{-1, 10}, false}};
    for (const auto& r : rows) {
        n.m_ptScreen = r.at;
        EXPECT_EQ(n.IsOnScreen(model), r.on) << r.at.x << "," << r.at.y;
    }
}

TEST(PlaneScreen, MemberPickDistance)
{
    TestModel model = AtPoints({{100, 500}, {300, 500}, {100, 100}, {100, 300}, {0, 0}, {300, 400}});
    const struct {
        const char* what;
        int i, j;
        CPoint at;
        int distance;
    } rows[] = {
        {"beside a level member", 0, 1, {200, 510}, 10},
        {"15 pixels off a level member", 0, 1, {200, 515}, 15},
        {"beyond the widened band", 0, 1, {200, 516}, -1},
        {"past the end of a level member", 0, 1, {301, 500}, -1},
        {"beside an upright member", 2, 3, {112, 150}, 12},
        {"beyond the band of an upright member", 2, 3, {116, 200}, -1},
        {"on a sloped member", 4, 5, {150, 200}, 0},
        {"in the span of a sloped member, off its line", 4, 5, {300, 1}, 239}, // 239.4
        {"outside the span of a sloped member", 4, 5, {301, 0}, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(CMemb(r.i, r.j, 0, 0).HitDistance(model, r.at), r.distance);
    }
}

TEST(PlaneScreen, MemberVisibilityAndRepaintArea)
{
    TestModel model = AtPoints({{101, 50}, {200, 50}, {102, 50}, {150, -20}});
    model.visible = CRect(0, 0, 100, 100);
    // The span of the ends, 2 pixels wider, must meet the visible rectangle.
    EXPECT_TRUE(CMemb(0, 1, 0, 0).IsVisible(model));
    EXPECT_FALSE(CMemb(2, 1, 0, 0).IsVisible(model));
    EXPECT_EQ(CMemb(3, 0, 0, 0).GetScreenRect(model), CRect(51, -70, 200, 100));
    CPoint pi, pj;
    ASSERT_TRUE(CMemb(3, 0, 0, 0).GetScreenEnds(model, pi, pj));
    EXPECT_EQ(pi, CPoint(150, -20));
    EXPECT_EQ(pj, CPoint(101, 50));
    // Without nodes there is nothing to pick or to show.
    TestModel empty;
    EXPECT_EQ(CMemb(0, 1, 0, 0).HitDistance(empty, CPoint()), -1);
    EXPECT_FALSE(CMemb(0, 1, 0, 0).IsVisible(empty));
}

TEST(PlaneScreen, WallRectangleAndCentre)
{
    TestModel model = AtPoints({{-7, 10}, {200, 11}, {1, 103}, {198, 100}});
    const int corners[4] = {0, 1, 2, 3};
    CWall wall(L"W", CWall::kBrace, 0, 20.0, 0.0, corners);
    EXPECT_EQ(wall.GetScreenRect(model), CRect(-7, 10, 200, 103));
    EXPECT_EQ(wall.GetScreenCenter(model), CPoint(98, 56)); // (392 / 4, 224 / 4)
    EXPECT_EQ(model.badIndexWarnings, 0);
    // A corner that is no node warns and stands for node 0.
    wall.m_nCorner[3] = 9;
    EXPECT_EQ(wall.GetScreenRect(model), CRect(-7, 10, 200, 103));
    EXPECT_EQ(wall.GetScreenCenter(model), CPoint(46, 33)); // (187 / 4, 134 / 4)
    EXPECT_EQ(model.badIndexWarnings, 2);
}

} // namespace
