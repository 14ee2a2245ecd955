#include "FloorTestModel.h"
#include "framework/base/File.h"
#include "support/DocumentArchive.h"
#include "tests/support/ByteFixture.h"
#include "zuv3/loads/FloorDivision.h"
#include "zuv3/loads/SLoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double q = 0.0005; // kN/cm², 5 kN/m²

class FloorLoad : public FloorModel {
protected:
    CSLoad Load(const std::vector<int>& nodes, int distribution = CSLoad::kBothWays, double value = q)
    {
        CSLoad s(L"S", static_cast<BYTE>(distribution), CSLoad::kGlobalZ, nullptr, value, 0);
        std::copy(nodes.begin(), nodes.end(), s.m_nNode);
        s.m_nLoadCase = 3;
        return s;
    }
    // The generated load between two nodes (either order), or null.
    static const CMLoad* Between(CSLoad& s, int a, int b)
    {
        for (int k = 0; k < s.GetGeneratedCount(); ++k) {
            const CMLoad& l = s.GetGenerated(k);
            if ((l.m_nNodeI == a && l.m_nNodeJ == b) || (l.m_nNodeI == b && l.m_nNodeJ == a))
                return &l;
        }
        return nullptr;
    }
};

} // namespace

// ---- the record ----

TEST_F(FloorLoad, DefaultsAndValidity)
{
    const CSLoad first(doc);
    EXPECT_EQ(first.GetName(), CString(L"S1"));
    EXPECT_EQ(CSLoad().GetName(), CString(L"S1"));
    EXPECT_EQ(first.GetNodeCount(), 0);
    EXPECT_EQ(first.m_nDirection, CSLoad::kGlobalZ);
    doc.AddSLoad(first);
    EXPECT_EQ(CSLoad(doc).GetName(), CString(L"S2"));
    // Without the model a new floor load is named as the first one.
    EXPECT_EQ(CSLoad().GetName(), CString(L"S1"));
    EXPECT_EQ(CSLoad(L"FLOOR-LOAD-123").GetName(), CString(L"FLOOR-LOAD"));

    const std::vector<int> n = Polygon({{0, 0}, {400, 0}, {400, 400}});
    CSLoad s = Load({n[0], n[1]});
    EXPECT_FALSE(s.IsValid(doc));
    EXPECT_EQ(s.MakeMemberLoads(doc, 0), -1);
    CString text;
    s.GetCellText(doc, 9, text);
    EXPECT_EQ(text, CString(L"2"));
    s.m_nNode[2] = n[2];
    EXPECT_TRUE(s.IsValid(doc));
    s.m_nNode[2] = 99;
    EXPECT_FALSE(s.IsValid(doc));
    // Nodes behind an empty slot do not count.
    s.m_nNode[2] = -1;
    s.m_nNode[3] = n[2];
    EXPECT_EQ(s.GetNodeCount(), 2);
    EXPECT_FALSE(s.IsValid(doc));
}

TEST_F(FloorLoad, StoredLayoutAndTheSchemaWithoutLoadCase)
{
    CSLoad s(L"S7", 1, 3, nullptr, 0.0004, 0.0002);
    s.m_nLoadCase = 5;
    s.m_dLoad[1] = 1.5;
    s.m_dOpeningRatio = 0.25;
    s.m_nNode[0] = 4;
    s.m_nNode[1] = 9;
    s.m_nNode[2] = 2;
    ByteFixture expected;
    expected.newClass("CSLoad", 2).str(L"S7").i32(1).i32(0).i32(3).i32(5);
    expected.f64(0.0004).f64(1.5).f64(0).f64(0.0002).f64(0.25);
    expected.i32(4).i32(9).i32(2);
    for (int k = 3; k < 25; ++k)
        expected.i32(-1);
    CMemFile f;
    f.SetFilePath(L"a.zu3");
    {
        CArchive ar(&f, CArchive::store);
        ar.WriteObject(&s);
    }
    EXPECT_EQ(f.Data(), expected.bytes());

    ByteFixture old;
    old.newClass("CSLoad", 1).str(L"OldFloorLoadName").i32(2).i32(77).i32(0);
    old.f64(0.001).f64(0).f64(0).f64(0.002).f64(0.5);
    for (int k = 0; k < 25; ++k)
        old.i32(k < 4 ? k : -1);
    DocumentLoadingArchive in(old.bytes(), L"old.zu3", doc);
    auto* back = static_cast<CSLoad*>(in.ar.ReadObject(RUNTIME_CLASS(CSLoad)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(in.ar.BytesRemaining(), 0u);
    EXPECT_EQ(back->GetName(), CString(L"OldFloorLo"));
    EXPECT_EQ(back->m_nDistribution, 2);
    EXPECT_EQ(back->m_nDirection, 0);
    EXPECT_EQ(back->m_nLoadCase, 0);
    EXPECT_EQ(back->m_dLoad[3], 0.002);
    EXPECT_EQ(back->GetNodeCount(), 4);
    delete back;

    ByteFixture unknown;
    unknown.newClass("CSLoad", 3).str(L"X").i32(0).i32(0).i32(0).i32(0);
    DocumentLoadingArchive bad(unknown.bytes(), L"bad.zu3", doc);
    EXPECT_THROW(bad.ar.ReadObject(RUNTIME_CLASS(CSLoad)), CArchiveException);
}

TEST_F(FloorLoad, GridCells)
{
    Polygon({{0, 0}, {400, 0}, {400, 400}, {0, 400}});
    CSLoad s = Load({0, 1, 2, 3});
    const struct {
        int column;
        const wchar_t* text;
        int result;
    } cases[] = {
        {1, L"S", 0},     {1, L"Slab-1", 2}, {2, L"-4", 1},  {2, L"4", 0},   {3, L"2", 1},   {3, L"3", 0},
        {4, L"3", 1},     {4, L"4", 0},      {5, L"7", 1},   {6, L"2", 2},   {7, L"-0.3", 1}, {7, L"1.2", 0}, {7, L"1e400", 0},
        {8, L"0", 1},     {9, L"5", 0},      {12, L"4", 1},  {18, L"1", 0},  {0, L"1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s.SetCellText(doc, c.column, c.text), static_cast<CellChange>(c.result)) << c.column << " " << CString(c.text).ToUtf8();
    EXPECT_EQ(doc.m_nBasicLoadCount, 5);
    EXPECT_DOUBLE_EQ(s.m_dLoad[0], 0.0007);
    EXPECT_DOUBLE_EQ(s.m_dLoad[3], 0.0002);
    EXPECT_EQ(s.m_dOpeningRatio, 0.3);
    EXPECT_EQ(s.m_nNode[0], -1);
    EXPECT_EQ(s.m_nNode[4], 3);

    const struct {
        int column;
        const wchar_t* text;
    } shown[] = {{1, L"Slab-1"}, {2, L"4"}, {3, L"2:Ｙ方向"}, {4, L"3:面法線"}, {5, L"7"}, {6, L"2"},
                 {7, L"0.3"},    {8, L"-"}, {9, L"2"},        {12, L"4"},        {17, L"-"}, {18, L""}};
    for (const auto& c : shown) {
        CString text;
        s.GetCellText(doc, c.column, text);
        EXPECT_EQ(text, CString(c.text)) << c.column;
    }
    s.m_nDistribution = 5;
    s.m_nDirection = 7;
    EXPECT_EQ(s.GetDistributionName(), CString(L"  ??? "));
    EXPECT_EQ(s.GetDirectionName(), CString(L"??"));

    ChoiceList c;
    EXPECT_EQ(CSLoad::GetColumnChoices(doc, 3, c), 3);
    EXPECT_EQ(c[1], CString(L"1:Ｘ方向"));
    EXPECT_EQ(CSLoad::GetColumnChoices(doc, 4, c), 4);
    EXPECT_EQ(c[0], CString(L"0:基準系X-"));
    EXPECT_EQ(CSLoad::GetColumnChoiceCount(doc, 5), 0);
}

TEST_F(FloorLoad, ReportRows)
{
    CSLoad s(L"S1", 1, 2, nullptr, 0.0005, 0);
    s.m_nLoadCase = 2;
    s.m_dOpeningRatio = 0.1;
    for (int k = 0; k < 8; ++k)
        s.m_nNode[k] = 10 * k;
    EXPECT_EQ(s.GetReportText(doc),
              CString(L"     S1      2     1:Ｘ方向  2:基準系Z-     5.00  0.1000    1-  11-  21-  31-  41-  51\n"
                      L"                                                        -  61-  71                    \n"));
    EXPECT_EQ(s.GetReportHtml(doc), CString(L"<tr><td>S1</td><td>2</td><td>1:Ｘ方向</td><td>2:基準系Z-</td><td>5</td>"
                                         L"<td>0.1000</td><td class = \"textl\">1-11-21-31-41-51-61-71</td></tr>\n"));
    s.m_nNode[3] = -1;
    EXPECT_EQ(s.GetReportText(doc),
              CString(L"     S1      2     1:Ｘ方向  2:基準系Z-     5.00  0.1000    1-  11-  21               \n"));
}

TEST_F(FloorLoad, NodesOfANewPolygonAreSortedCounterClockwise)
{
    // A square given clockwise from above. In its own plane (the first
    // node at the origin, the second on the x axis) the lower left corner
    // is the last node, where the new order starts.
    const std::vector<int> n = Polygon({{400, 400}, {400, 0}, {0, 0}, {0, 400}});
    CSLoad s = Load({n[0], n[1], n[2], n[3]});
    ASSERT_EQ(s.SortNodesByAngle(doc), 1);
    EXPECT_EQ(std::vector<int>(s.m_nNode, s.m_nNode + 5), std::vector<int>({n[3], n[2], n[1], n[0], -1}));

    // Three collinear nodes among four: the middle one is dropped.
    const int a = Node(0, 1000), b = Node(200, 1000), c = Node(400, 1000), d = Node(200, 1300);
    CSLoad t = Load({d, c, a, b});
    ASSERT_EQ(t.SortNodesByAngle(doc), 1);
    EXPECT_EQ(std::vector<int>(t.m_nNode, t.m_nNode + 4), std::vector<int>({a, c, d, -1}));

    // A concave polygon is refused.
    const int e = Node(0, 2000), f = Node(400, 2000), g = Node(400, 2400), h = Node(200, 2100), i = Node(0, 2400);
    CSLoad concave = Load({e, f, g, h, i});
    EXPECT_EQ(concave.SortNodesByAngle(doc), 0);
    EXPECT_EQ(std::vector<int>(concave.m_nNode, concave.m_nNode + 5), std::vector<int>({e, f, g, h, i}));
    CSLoad two = Load({e, f});
    EXPECT_EQ(two.SortNodesByAngle(doc), 0);
}

TEST_F(FloorLoad, NodesAtTheSameAngleAreAllKept)
{
    // Two nodes on the same ray from the centre: none is lost, and the
    // polygon, not being convex, is refused with its slots untouched.
    const int a = Node(0, 0), b = Node(400, 0), c = Node(400, 400), d = Node(0, 400), e = Node(300, 300);
    CSLoad s = Load({a, b, c, d, e});
    EXPECT_EQ(s.SortNodesByAngle(doc), 0);
    EXPECT_EQ(std::vector<int>(s.m_nNode, s.m_nNode + 6), std::vector<int>({a, b, c, d, e, -1}));

    PointD plane[5] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}, {300, 300}};
    int order[5];
    OrderByAngle(plane, 5, order);
    std::vector<int> sorted(order, order + 5);
    EXPECT_EQ(sorted, std::vector<int>({0, 1, 2, 4, 3}));
}

// ---- distribution ----

TEST_F(FloorLoad, RectangleBothWaysGivesTrapezoidsAndTriangles)
{
    const std::vector<int> n = Polygon({{0, 0}, {1000, 0}, {1000, 400}, {0, 400}});
    CSLoad s = Load(n);
    ASSERT_EQ(s.MakeMemberLoads(doc, 0), 4);
    const double h = 200 * q;
    ExpectParameters(*Between(s, 0, 1), CMLoad::kMountain, {-h, -h, 200, 200}, "long 0-1");
    ExpectParameters(*Between(s, 2, 3), CMLoad::kMountain, {-h, -h, 200, 200}, "long 2-3");
    ExpectParameters(*Between(s, 1, 2), CMLoad::kTriangle, {-h, 200}, "short 1-2");
    ExpectParameters(*Between(s, 0, 3), CMLoad::kTriangle, {-h, 200}, "short 0-3");
    for (int k = 0; k < 4; ++k) {
        const CMLoad& l = s.GetGenerated(k);
        EXPECT_LT(l.m_nNodeI, l.m_nNodeJ);
        EXPECT_EQ(l.m_nLoadCase, 3);
        EXPECT_EQ(l.m_nDirection, CMLoad::kGlobalZ);
        EXPECT_EQ(l.m_nMember, doc.FindMembIndex(l.m_nNodeI, l.m_nNodeJ));
    }
    EXPECT_NEAR(TotalOfGenerated(s), -1000 * 400 * q, 1e-9);

    // The opening ratio scales every intensity.
    s.m_dOpeningRatio = 0.5;
    ASSERT_EQ(s.MakeMemberLoads(doc, 0), 4);
    EXPECT_NEAR(TotalOfGenerated(s), -0.5 * 1000 * 400 * q, 1e-9);
    // The seismic value is distributed the same way.
    s.m_dLoad[3] = 2 * q;
    ASSERT_EQ(s.MakeMemberLoads(doc, 3), 4);
    EXPECT_NEAR(TotalOfGenerated(s), -1000 * 400 * q, 1e-9);
}

TEST_F(FloorLoad, SquareGivesFourTrianglesMeetingAtTheCentre)
{
    const std::vector<int> n = Polygon({{0, 0}, {400, 0}, {400, 400}, {0, 400}});
    CSLoad s = Load(n);
    ASSERT_EQ(s.MakeMemberLoads(doc, 0), 4);
    for (int k = 0; k < 4; ++k)
        ExpectParameters(s.GetGenerated(k), CMLoad::kTriangle, {-200 * q, 200}, "square");
}

TEST_F(FloorLoad, OneWayTransfer)
{
    const std::vector<int> n = Polygon({{0, 0}, {1000, 0}, {1000, 400}, {0, 400}});
    CSLoad x = Load(n, CSLoad::kXDirection);
    ASSERT_EQ(x.MakeMemberLoads(doc, 0), 2);
    ExpectParameters(*Between(x, 1, 2), CMLoad::kUniform, {-500 * q}, "X 1-2");
    ExpectParameters(*Between(x, 0, 3), CMLoad::kUniform, {-500 * q}, "X 0-3");
    CSLoad y = Load(n, CSLoad::kYDirection);
    ASSERT_EQ(y.MakeMemberLoads(doc, 0), 2);
    ExpectParameters(*Between(y, 0, 1), CMLoad::kUniform, {-200 * q}, "Y 0-1");
    ExpectParameters(*Between(y, 2, 3), CMLoad::kUniform, {-200 * q}, "Y 2-3");

    // A five-corner polygon cannot be transferred one way.
    const std::vector<int> p = Polygon({{0, 2000}, {400, 2000}, {600, 2200}, {400, 2400}, {0, 2400}});
    EXPECT_EQ(Load(p, CSLoad::kXDirection).MakeMemberLoads(doc, 0), -1);
    EXPECT_EQ(Load(p, CSLoad::kYDirection).MakeMemberLoads(doc, 0), -1);
    EXPECT_GT(Load(p).MakeMemberLoads(doc, 0), 0);
}

TEST_F(FloorLoad, RightTriangleSplitByTheBisectorOfItsTopCorner)
{
    const std::vector<int> n = Polygon({{0, 0}, {400, 0}, {0, 300}});
    CSLoad s = Load(n, CSLoad::kXDirection);
    ASSERT_EQ(s.MakeMemberLoads(doc, 0), 2);
    EXPECT_EQ(Between(s, 0, 1), nullptr);
    ExpectParameters(*Between(s, 1, 2), CMLoad::kMountain, {-150 * q, 0, 200, 0}, "hypotenuse");
    // From (0, 300) to (0, 0) rising to 150 q; reversed to run from node 0.
    ExpectParameters(*Between(s, 0, 2), CMLoad::kMountain, {-150 * q, 0, 0, 0}, "upright");
    EXPECT_NEAR(TotalOfGenerated(s), -60000 * q, 1e-9);
}

TEST_F(FloorLoad, PolygonsThatCannotBeDividedFail)
{
    const std::vector<int> ccw = Polygon({{0, 0}, {400, 0}, {400, 400}, {0, 400}});
    EXPECT_EQ(Load({ccw[0], ccw[3], ccw[2], ccw[1]}).MakeMemberLoads(doc, 0), -1); // clockwise from above
    EXPECT_EQ(Load(ccw, CSLoad::kBothWays, 0).MakeMemberLoads(doc, 0), -1);        // no load at all
    CSLoad open = Load(ccw);
    open.m_dOpeningRatio = 1;
    EXPECT_EQ(open.MakeMemberLoads(doc, 0), -1);
    CSLoad empty;
    EXPECT_EQ(empty.MakeMemberLoads(doc, 0), 0);
    CSLoad outside = Load({ccw[0], ccw[1], 50});
    EXPECT_EQ(outside.MakeMemberLoads(doc, 0), -1);
    EXPECT_EQ(outside.GetGeneratedCount(), 0);
    // A corner 20 cm out of the plane.
    const int up = Node(0, 1000, 20);
    const int a = Node(0, 600), b = Node(400, 600), c = Node(400, 1000);
    EXPECT_EQ(Load({a, b, c, up}).MakeMemberLoads(doc, 0), -1);
}

TEST_F(FloorLoad, EdgesOffTheMembersUseMemberChains)
{
    // A corner on a straight edge is dropped: the edge 0-1 becomes one load
    // carried by the two members through the middle node.
    const std::vector<int> n = Polygon({{0, 0}, {200, 0}, {400, 0}, {400, 400}, {0, 400}});
    CSLoad s = Load(n);
    ASSERT_EQ(s.MakeMemberLoads(doc, 0), 4);
    const CMLoad* chain = Between(s, n[0], n[2]);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->m_nMember, -1);
    EXPECT_EQ(chain->GetPieceCount(), 2);
    EXPECT_EQ(chain->m_nPathMembers, 2);
    EXPECT_NEAR(TotalOfGenerated(s), -400 * 400 * q, 1e-9);

    // An edge whose only path is longer than 1.1 times its length fails.
    const int a = Node(0, 1000), b = Node(400, 1000), c = Node(400, 1400), d = Node(0, 1400), far = Node(800, 1200);
    Member(a, b);
    Member(b, far);
    Member(far, c);
    Member(c, d);
    Member(d, a);
    doc.BuildMemberLengthGraph();
    CSLoad detour = Load({a, b, c, d});
    EXPECT_EQ(detour.MakeMemberLoads(doc, 0), -1);
    EXPECT_EQ(detour.GetGeneratedCount(), 0);
}

TEST_F(FloorLoad, FaceNormalLoadsActAlongTheUnitNormal)
{
    // A square in a plane tilted about X.
    const int a = Node(0, 0, 0), b = Node(400, 0, 0), c = Node(400, 300, 400), d = Node(0, 300, 400);
    for (auto [i, j] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}})
        Member(i, j);
    doc.BuildMemberLengthGraph();
    CSLoad s = Load({a, b, c, d});
    s.m_nDirection = CSLoad::kFaceNormal;
    double normal[3];
    ASSERT_EQ(s.GetNormal(doc, normal), 1);
    EXPECT_NEAR(normal[0], 0, 1e-12);
    EXPECT_NEAR(normal[1], -0.8, 1e-12);
    EXPECT_NEAR(normal[2], 0.6, 1e-12);
    ASSERT_EQ(s.MakeMemberLoads(doc, 0), 4);
    for (int k = 0; k < 4; ++k) {
        const CMLoad& l = s.GetGenerated(k);
        EXPECT_EQ(l.m_nDirection, CMLoad::kVector);
        EXPECT_NEAR(l.m_dVector[1], -0.8, 1e-12);
    }
    EXPECT_NEAR(TotalOfGenerated(s), -500 * 400 * q, 1e-9);
}

TEST_F(FloorLoad, DivisionOfPolygons)
{
    // A trapezoid: the ridge joins the apexes of its two lowest edges and
    // every division point lies on it.
    const PointD p[4] = {{0, 0}, {1000, 0}, {800, 400}, {200, 400}};
    PointD d[4];
    ASSERT_EQ(DivideSlabByBisectors(0, 4, p, d), 1);
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(d[k].y, d[0].y, 1e-9);
    EXPECT_GT(d[0].y, 0);
    EXPECT_LT(d[0].y, 400);
    // Clockwise corners are all over 180 degrees.
    const PointD cw[4] = {p[3], p[2], p[1], p[0]};
    EXPECT_EQ(DivideSlabByBisectors(0, 4, cw, d), 0);
    // A pentagon is divided both ways only: one way takes three or four corners.
    const PointD five[5] = {{0, 0}, {1000, 0}, {1000, 400}, {500, 700}, {0, 400}};
    PointD e[5];
    EXPECT_EQ(DivideSlabByBisectors(0, 5, five, e), 1);
    EXPECT_EQ(DivideSlabByBisectors(1, 5, five, e), 0);
    EXPECT_EQ(DivideSlabByBisectors(2, 5, five, e), 0);
    EXPECT_EQ(DivideSlabByBisectors(0, 0, p, d), 0);
}
