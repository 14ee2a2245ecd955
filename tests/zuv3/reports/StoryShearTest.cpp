#include "ReportTestModel.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Strs.h"
#include "zuv3/model/Wall.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A two-story frame in the X-Z plane: columns at X 0 and 600 cm, stories of
// 350 cm (levels Z1, Z2, Z3), beams at Z2 and Z3 and a brace in story 1 from
// the left foot to the right head. End forces are set by hand for one basic
// load case. Vertical members (i below j, code angle 0) have their member z
// axis along global -X and y along global +Y, so the horizontal forces at
// their upper end are X = -Qzj and Y = Qyj; the brace's axial force Nj gives
// X = Nj x 600 / sqrt(600^2 + 350^2).
class StoryShearTest : public ReportTestModel {
protected:
    void SetUp() override
    {
        ReportTestModel::SetUp();
        const int column = Section(L"C1", CSect::kColumn);
        const int beam = Section(L"G1", CSect::kBeam);
        const int brace = Section(L"V1", CSect::kBrace);
        for (int level = 0; level < 3; ++level) {
            Node(0, 0, 350.0 * level, 1, 1, level + 1);
            Node(600, 0, 350.0 * level, 2, 1, level + 1);
        }
        c1L = Member(0, 2, column), c1R = Member(1, 3, column);
        c2L = Member(2, 4, column), c2R = Member(3, 5, column);
        Member(2, 3, beam);
        Member(4, 5, beam);
        brace1 = Member(0, 3, brace);
        PrepareResults(1);
        SetShears(c1L, 30, 5);
        SetShears(c1R, 20, 0);
        SetShears(c2L, 25, 0);
        SetShears(c2R, 15, 0);
        Strs(0, brace1).m_dValue[kCmqNj] = 50;
        comb = Case(L"D", 0, 1.0);
        comb->m_bShareRatio = comb->m_bDrift = true;
    }
    // Horizontal forces X and Y at the upper end of a column.
    void SetShears(int member, double x, double y)
    {
        Strs(0, member).m_dValue[kCmqQzj] = -x;
        Strs(0, member).m_dValue[kCmqQyj] = y;
    }
    // Translations X and Y of a node.
    void Move(int node, double x, double y)
    {
        Disp(0, node).m_dValue[0] = x;
        Disp(0, node).m_dValue[1] = y;
    }

    int c1L = 0, c1R = 0, c2L = 0, c2R = 0, brace1 = 0;
    CComb* comb = nullptr;
};

} // namespace

TEST_F(StoryShearTest, ShearsOfFramesAndBracesPerStory)
{
    std::vector<CComb::StoryShear> s1, s2;
    comb->CalcStoryShears(doc, s1, s2);
    ASSERT_EQ(s1.size(), 2u);
    const double braceX = 50 * 600 / std::sqrt(600.0 * 600 + 350.0 * 350);
    EXPECT_NEAR(s1[0].X, 50, 1e-12);
    EXPECT_NEAR(s1[0].Y, 5, 1e-12);
    EXPECT_NEAR(s2[0].X, braceX, 1e-12);
    EXPECT_NEAR(s2[0].Y, 0, 1e-12);
    EXPECT_NEAR(s1[1].X, 40, 1e-12);
    EXPECT_NEAR(s2[1].X, 0, 1e-12);
}

TEST_F(StoryShearTest, ShareFactorsPerStory)
{
    comb->m_nStoryFactor[3] = 7777;
    EXPECT_EQ(comb->CalcShareFactors(doc), 1);
    // Story 1: beta = 43.19 / 93.19 = 0.4635, factor 1 + 0.7 beta = 1.3244.
    EXPECT_EQ(comb->m_nStoryFactor[1], 13244);
    // Story 2 has columns only.
    EXPECT_EQ(comb->m_nStoryFactor[2], 10000);
    // The top floor takes the factor of the storey below it, as the
    // storey-shear report stores it, so both give the same factors.
    EXPECT_EQ(comb->m_nStoryFactor[3], comb->m_nStoryFactor[2]);

    // Braces taking the whole shear, or exactly 5/7 of it, reach the cap 1.5.
    for (double columns : {0.0, 20.0}) {
        SetShears(c1L, columns, 0);
        SetShears(c1R, 0, 0);
        Strs(0, brace1).m_dValue[kCmqNj] = 50 * std::sqrt(600.0 * 600 + 350.0 * 350) / 600;
        comb->CalcShareFactors(doc);
        EXPECT_EQ(comb->m_nStoryFactor[1], 15000) << columns;
    }
    // Stories without Z frame numbers: nothing is computed.
    doc.ForEachRecord<CNode>([](CNode& n, int) { n.m_byFrame[2] = 0; });
    comb->m_nStoryFactor[1] = 1234;
    EXPECT_EQ(comb->CalcShareFactors(doc), 0);
    EXPECT_EQ(comb->m_nStoryFactor[1], 1234);
}

TEST_F(StoryShearTest, ShareRowsTopStoryFirst)
{
    const CString text = WrittenText(folder, [&](CStdioFile& f) { comb->WriteStoryShearText(doc, f); });
    EXPECT_EQ(text, L"     D         2X       40.0       40.0        0.0      100.0        0.0     1.0000\r\n"
                    L"     D         1X       93.2       50.0       43.2       53.7       46.3     1.3244\r\n"
                    L"     D         1Y        5.0        5.0        0.0      100.0        0.0     1.0000\r\n");
    // The report keeps the factors and copies the top story's to its level.
    EXPECT_EQ(comb->m_nStoryFactor[1], 13244);
    EXPECT_EQ(comb->m_nStoryFactor[3], comb->m_nStoryFactor[2]);

    int stories = 0;
    const CString html = WrittenText(folder, [&](CStdioFile& f) { stories = comb->WriteStoryShearHtml(doc, f); });
    EXPECT_EQ(stories, 2);
    EXPECT_NE(html.Find(L"<tr><td>D</td><td>1(X)</td><td class = \"textr\">93.19</td><td class = \"textr\">50.00</td>"
                        L"<td class = \"textr\">43.19</td><td class = \"textr\">53.7</td>"
                        L"<td class = \"textr\">46.3</td><td class = \"textr\">1.3244</td></tr>"),
              -1);

    doc.ForEachRecord<CNode>([](CNode& n, int) { n.m_byFrame[2] = 0; });
    EXPECT_EQ(WrittenText(folder, [&](CStdioFile& f) { comb->WriteStoryShearText(doc, f); }),
              L"     D      節点データに層番号を設定してください。\r\n");
}

TEST_F(StoryShearTest, DriftOfEveryColumn)
{
    // Floors move 1.0 / 0.2 cm at Z2 and 1.8 / 0.5 cm at Z3; the left top
    // node stands 50 cm higher (floor-height offset), so its column is 400 cm
    // high; the right columns at Z2 keep X still.
    Move(2, 1.0, 0.2), Move(3, 1.0, 0.2), Move(4, 1.8, 0.5), Move(5, 1.8, 0.5);
    doc.m_NodeArray[4]->m_nFloorHeight = 5000;
    Move(1, 1.0, 0.0);
    const CString text = WrittenText(folder, [&](CStdioFile& f) { comb->WriteStoryDriftText(doc, f); });
    EXPECT_EQ(text, L"     D          1     3     C1       350.00      1.00000  1/350       0.20000  1/1750\r\n"
                    L"     D          2     4     C1       350.00      0.00000  1/9999      0.20000  1/1750\r\n"
                    L"     D          3     5     C1       400.00      0.80000  1/500       0.30000  1/1333\r\n"
                    L"     D          4     6     C1       350.00      0.80000  1/438       0.30000  1/1167\r\n"
                    L"     D                                    最大層間変形角: 1/350                1/1167\r\n");
    int rows = 0;
    const CString html = WrittenText(folder, [&](CStdioFile& f) { rows = comb->WriteStoryDriftHtml(doc, f); });
    EXPECT_EQ(rows, 5);
    EXPECT_NE(html.Find(L"<tr><td class = \"textr\" colspan=\"6\">最大層間変形角 :</td><td class = \"textr\">1/350</td>"
                        L"<td></td><td class = \"textr\">1/1167</td></tr>"),
              -1);
}

TEST_F(StoryShearTest, WallOverThreeStoriesAndTheColumnsThatFrameIt)
{
    // A third story, and a wall from level 1 to level 4 between the two
    // column lines: its shear counts in stories 1 to 3, and the columns on
    // its edges pass their X force to the braces and walls.
    const int column = 0;
    Node(0, 0, 1050, 1, 1, 4);
    Node(600, 0, 1050, 2, 1, 4);
    const int c3L = Member(4, 6, column), c3R = Member(5, 7, column);
    const int corners[4] = {0, 1, 6, 7};
    doc.AddWall(CWall(L"W1", CWall::kBrace, 0, corners, 20, 0));
    doc.ClearResults();
    PrepareResults(1);
    SetShears(c1L, 30, 5);
    SetShears(c3L, 10, 1);
    SetShears(c3R, 4, 0);
    const int wallElement = doc.m_ZUV.m_nMemb; // the first effective wall
    Strs(0, wallElement).m_dValue[kCmqQzj] = -100;
    std::vector<CComb::StoryShear> s1, s2;
    comb->CalcStoryShears(doc, s1, s2);
    ASSERT_EQ(s1.size(), 3u);
    // Story 1: wall 100 and the left column's X 30 (marked) in s2; its Y
    // force 5 stays with the frames.
    EXPECT_NEAR(s2[0].X, 130, 1e-9);
    EXPECT_NEAR(s1[0].X, 0, 1e-9);
    EXPECT_NEAR(s1[0].Y, 5, 1e-9);
    EXPECT_NEAR(s2[1].X, 100, 1e-9);
    EXPECT_NEAR(s2[2].X, 114, 1e-9);
    EXPECT_NEAR(s1[2].Y, 1, 1e-9);
}
