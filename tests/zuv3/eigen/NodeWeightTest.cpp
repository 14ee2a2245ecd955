// The node-weight take-off against tributary weights computed by hand: self
// weights of members and walls, nodal loads, member loads with their mass
// factor, floor loads by their DL+LLE value; the sums per storey and rigid
// floor and the centres of gravity; the weights written where the node
// table shows them, the masses of the eigenvalue analysis.
#include "EigenTestModel.h"
#include "zuv3/analysis/StressCalcRun.h"

#include "reports/ReportTestModel.h"
#include "tests/support/BoxTexts.h"
#include "zuv3/resources/strings/SeismicIds.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/SLoad.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"
#include "zuv3/model/Wall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

class NodeWeightTest : public EigenModel {
protected:
    // A frame in the X-Z plane: bays of 300 cm (with a wall) and 600 cm at a
    // height of 400 cm, a foundation beam under the wall. Nodes A, B, C, D,
    // E, F = 0 .. 5: A (0, 0), B (300, 0), C (0, 400), D (300, 400),
    // E (900, 400), F (900, 0); storeys 1 at the foot, 2 at the top.
    void Frame()
    {
        const int s = Section(100, 20000, 20000, 500);
        A = Node(0, 0, 0, 63), B = Node(300, 0, 0, 63), C = Node(0, 0, 400), D = Node(300, 0, 400);
        E = Node(900, 0, 400), F = Node(900, 0, 0, 63);
        for (int n : {A, B, F})
            doc.m_NodeArray[n]->m_byFrame[2] = 1;
        for (int n : {C, D, E})
            doc.m_NodeArray[n]->m_byFrame[2] = 2;
        Member(A, B, s);
        Member(A, C, s);
        Member(B, D, s);
        Member(F, E, s);
        beam = Member(C, D, s);
        const int span = Member(D, E, s);
        doc.m_MembArray[span]->m_dWeightPerLength = 0.02; // 2 kN/m
        const int corners[4] = {A, B, C, D};
        CWall wall(L"W", CWall::kBrace, 0, corners, 15, 0);
        wall.m_dWeightPerArea = 0.0003; // 3 kN/m2
        doc.AddWall(wall);
        NodalLoad(C, 0, {0, 0, -10, 0, 0, 0});
        NodalLoad(D, 0, {5, 0, 0, 0, 0, 0}); // no vertical component
        NodalLoad(E, 1, {0, 0, -5, 0, 0, 0});
        UniformLoad(beam, 0, -0.2);
        doc.m_MLoadArray[0]->m_dFactor = 0.5;
        doc.m_NodeArray[F]->m_dWeight = 2.5;     // entered by the user
        doc.m_NodeArray[E]->m_dCalcWeight = 4.0; // a further weight of an older file
    }
    // The weight the node table shows.
    double Computed(int n) { return doc.m_NodeArray[n]->m_dWeight; }
    std::vector<CString> Lines()
    {
        CString text;
        EXPECT_TRUE(doc.TakeOffNodeWeights(text)) << text.ToUtf8();
        return SplitLines(text);
    }
    static bool Has(const std::vector<CString>& lines, const wchar_t* line)
    {
        return std::find(lines.begin(), lines.end(), CString(line)) != lines.end();
    }

    int A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, beam = 0;
};

} // namespace

TEST_F(NodeWeightTest, TributaryWeightsOfAFrame)
{
    Frame();
    RigidFloor({C, D, E});
    const std::vector<CString> lines = Lines();
    // Wall 3 m x 4 m at 3 kN/m2: 9 kN to each corner. Beam D-E 6 m at
    // 2 kN/m: 6 kN to each end. 10 kN hung at C. Beam C-D carries 0.2 kN/cm
    // over 300 cm: 30 kN at each end, half of it as mass.
    EXPECT_DOUBLE_EQ(Computed(A), 9.0);
    EXPECT_DOUBLE_EQ(Computed(B), 9.0);
    EXPECT_NEAR(Computed(C), 9.0 + 10.0 + 15.0, 1e-12);
    EXPECT_NEAR(Computed(D), 6.0 + 9.0 + 15.0, 1e-12);
    EXPECT_DOUBLE_EQ(Computed(E), 6.0);
    EXPECT_DOUBLE_EQ(Computed(F), 0.0) << "the entry is taken off again";
    for (int n : {A, B, C, D, E, F})
        EXPECT_EQ(doc.m_NodeArray[n]->m_dCalcWeight, 0.0);
    EXPECT_NEAR(doc.GetGroup(0)->m_dWeight, 70.0, 1e-12);
    EXPECT_TRUE(doc.IsModified());

    EXPECT_TRUE(Has(lines, L"  集計する荷重番号     0"));
    EXPECT_TRUE(Has(lines, L"           4   Ｗ ＝   2.00×   6.00／２＝   6.00 [4-5 S]"));
    EXPECT_TRUE(Has(lines, L"           5                            ＝   6.00"));
    EXPECT_TRUE(Has(lines, L"           1   Ｗ ＝   3.00×  12.00／４＝   9.00 [1-2-3-4 W]"));
    EXPECT_TRUE(Has(lines, L"           4                            ＝   9.00"));
    EXPECT_TRUE(Has(lines, L"           3   Ｗ ＝    10.00×   1.00  ＝  10.00"));
    EXPECT_TRUE(Has(lines, L"           3   Ｗ ＝    30.00×   0.50  ＝  15.00 [3-4 ﾀｲﾌﾟ3:等 分布]"));
    EXPECT_TRUE(Has(lines, L"           4   Ｗ ＝    30.00×   0.50  ＝  15.00"));
    // Per node, per storey (storey 0 listed with nothing), per rigid floor.
    EXPECT_TRUE(Has(lines, L"     1:     9.00     2:     9.00     3:    34.00     4:    30.00     5:     6.00"));
    EXPECT_TRUE(Has(lines, L"     6:     0.00"));
    EXPECT_TRUE(Has(lines, L"     0:     0.00      1:    18.00      2:    70.00 "));
    EXPECT_TRUE(Has(lines, L"    RF    :    70.00 (kN)"));
    EXPECT_TRUE(Has(lines, L"   3-   4-   5"));
    // Centres of gravity: storey 2 at X = (300 x 30 + 900 x 6) / 70, storey 1
    // at 300 x 9 / 18; storey 0 weighs nothing and is left out.
    EXPECT_TRUE(Has(lines, L"          2:    70.00     1.44E+04     0.00E+00    205.71      0.00"));
    EXPECT_TRUE(Has(lines, L"          1:    18.00     2.70E+03     0.00E+00    150.00      0.00"));
    EXPECT_FALSE(Has(lines, L"          0:     0.00     0.00E+00     0.00E+00      0.00      0.00"));
    EXPECT_TRUE(Has(lines, L"     RF    :    70.00     1.44E+04     0.00E+00    205.71      0.00"));
}

TEST_F(NodeWeightTest, AnotherLoadNumberLeavesTheSelfWeightsOut)
{
    Frame();
    doc.NodeWeightLoadNo() = 1;
    const std::vector<CString> lines = Lines();
    EXPECT_TRUE(Has(lines, L"     部材 自重データは考慮しません"));
    EXPECT_TRUE(Has(lines, L"     壁 自重データは考慮しません"));
    EXPECT_TRUE(Has(lines, L"     部材荷重に該当データの入力はありません。"));
    EXPECT_FALSE(Has(lines, L"  1.5) 床　荷重")); // the model has no floor loads
    EXPECT_DOUBLE_EQ(Computed(E), 5.0);
    for (int n : {A, B, C, D, F})
        EXPECT_EQ(Computed(n), 0.0);
}

TEST_F(NodeWeightTest, FloorLoadByItsSeismicValue)
{
    // A 600 x 600 panel on four beams, 10 kN/m2 for the members and 5 kN/m2
    // for the masses: 180 kN, 45 kN to each corner. The floor load keeps the
    // loads it generated for the stress calculation.
    const int s = Section(100, 20000, 20000, 500);
    int corner[4];
    const double xy[4][2] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
    for (int c = 0; c < 4; ++c)
        corner[c] = Node(xy[c][0], xy[c][1], 0, 63);
    for (int c = 0; c < 4; ++c)
        Member(corner[c], corner[(c + 1) % 4], s);
    int slots[CSLoad::kSlotCount];
    std::fill(std::begin(slots), std::end(slots), -1);
    std::copy(std::begin(corner), std::end(corner), slots);
    doc.AddSLoad(CSLoad(L"FL", CSLoad::kBothWays, CSLoad::kGlobalZ, slots, 0.001, 0.0005));
    ASSERT_TRUE(StressCalcRun(doc).CheckData().ok());
    CSLoad& floor = *doc.m_SLoadArray[0];
    ASSERT_EQ(floor.GetGeneratedCount(), 4);
    const MemberForceVector before = floor.GetGenerated(0).m_Cmq;
    const std::vector<CString> lines = Lines();
    for (int c : corner)
        EXPECT_NEAR(Computed(c), 45.0, 1e-9);
    EXPECT_TRUE(Has(lines, L"           1   Ｗ                       ＝  22.50 [FL]"));
    ASSERT_EQ(floor.GetGeneratedCount(), 4);
    EXPECT_EQ(floor.GetGenerated(0).m_Cmq, before);
}

TEST_F(NodeWeightTest, TwentyNodesOfARigidFloorTakeTwoLines)
{
    std::vector<int> nodes;
    for (int k = 0; k < 20; ++k) {
        nodes.push_back(Node(100.0 * k, 0, 0));
        NodalLoad(nodes.back(), 0, {0, 0, -1, 0, 0, 0});
    }
    RigidFloor(nodes, L"R1");
    const std::vector<CString> lines = Lines();
    EXPECT_TRUE(Has(lines, L"   1-   2-   3-   4-   5-   6-   7-   8-   9-  10-  11-  12-  13-  14-  15"));
    EXPECT_TRUE(Has(lines, L"  16-  17-  18-  19-  20"));
    EXPECT_TRUE(Has(lines, L"    R1    :    20.00 (kN)"));
}

TEST_F(NodeWeightTest, AFloorWithoutWeightHasNoCentre)
{
    RigidFloor({Node(0, 0, 0), Node(100, 0, 0)}, L"R0");
    const std::vector<CString> lines = Lines();
    EXPECT_TRUE(Has(lines, L"     R0    :     0.00     0.00E+00     0.00E+00        --        --"));
    for (const CString& line : lines) {
        EXPECT_LT(line.Find(L"nan"), 0);
        EXPECT_LT(line.Find(L"inf"), 0);
    }
}

TEST_F(NodeWeightTest, WallWithoutAreaAndTooManyStoreys)
{
    // A wall whose corners are joined by no members has no area: the error
    // stands in the take-off and again at the end of the list.
    const int corners[4] = {Node(0, 0, 0), Node(300, 0, 0), Node(0, 0, 300), Node(300, 0, 300)};
    CWall wall(L"W", CWall::kBrace, 0, corners, 15, 0);
    wall.m_dWeightPerArea = 0.0003;
    doc.AddWall(wall);
    std::vector<CString> lines = Lines();
    const CString message = L"壁(1番目)の自重が計算できません。";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L"***ERROR! " + message), 1);
    EXPECT_EQ(lines.back(), message);
    EXPECT_EQ(Computed(corners[0]), 0.0);

    doc.m_NodeArray[corners[3]]->m_byFrame[2] = 101;
    lines = Lines();
    EXPECT_EQ(lines.back(), CString(L"層数が多いです。"));
    EXPECT_FALSE(Has(lines, L"重量の集計"));
}

TEST_F(NodeWeightTest, TheQuestionComesFirst)
{
    Frame();
    boxes.Plan(IDNO);
    doc.SetModifiedFlag(FALSE);
    doc.OnNodeWeights();
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(viewer.shown, 0);
    EXPECT_EQ(Computed(C), 0.0);
    EXPECT_EQ(Computed(F), 2.5);
    EXPECT_FALSE(doc.IsModified());

    boxes.Plan(IDYES);
    doc.m_GridKind = 5;
    doc.OnNodeWeights();
    ASSERT_EQ(viewer.shown, 1);
    CString again;
    ASSERT_TRUE(doc.TakeOffNodeWeights(again));
    EXPECT_EQ(viewer.text, again);
    EXPECT_EQ(viewer.saveStem, CString(L"/nonexistent/engine-test-nw"));
    EXPECT_EQ(viewer.width, 800);
    EXPECT_EQ(viewer.height, 700);
    EXPECT_EQ(viewer.helpContext, 0x1801Du);
    EXPECT_EQ(doc.m_GridKind, 0);
    EXPECT_NEAR(Computed(C), 34.0, 1e-12);
}

// The end forces of member loads take the properties of the members'
// sections: a section whose dimensions give no section (a box whose corners
// do not fit, beside the properties it held) stops the take-off after the
// question, named as the data check names it; nothing changes.
TEST_F(NodeWeightTest, ASectionWhoseDimensionsGiveNoSectionIsRefused)
{
    Frame();
    CSect& s = *doc.m_SectArray[0];
    s.m_byShapeCode = kShapeBox;
    const int32_t dims[5] = {10000, 6000, 500, 500, 3100};
    std::copy(dims, dims + 5, s.m_nDimension);
    doc.SetModifiedFlag(FALSE);
    const std::vector<uint8_t> before = doc.SaveDocumentData();
    boxes.Plan(IDYES);
    doc.OnNodeWeights();
    EXPECT_EQ(BoxTexts(boxes), (std::vector<std::wstring>{LoadResString(strid::kMsgRecomputeWeights).GetString(),
                                                           L"断面(1番目)のパラメータに誤りがある。"}));
    EXPECT_TRUE(doc.SaveDocumentData() == before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(viewer.shown, 0);
}

// After the command the node table's weight column shows the weights taken
// off, and the eigenvalue analysis weighs the nodes with just these: what
// the engineer reads is the mass, nothing hidden beside it.
TEST_F(NodeWeightTest, TheNodeTableShowsTheMassesOfTheEigenvalueAnalysis)
{
    Frame();
    boxes.Plan(IDYES);
    doc.OnNodeWeights();
    ASSERT_EQ(doc.m_GridKind, CZUV3Doc::kGridNodes);
    const int nodes[6] = {A, B, C, D, E, F};
    const wchar_t* shown[6] = {L"9", L"9", L"34", L"30", L"6", L"0"};
    for (int k = 0; k < 6; ++k) {
        CString cell;
        doc.GetGridCellText(nodes[k], CNode::kColWeight, cell);
        EXPECT_EQ(cell, CString(shown[k])) << "node " << nodes[k] + 1;
    }
    const CString list = List(1);
    for (const wchar_t* weight : {L"    1:    9.0,", L"    3:   34.0,", L"    5:    6.0,", L"    6:    0.0,"})
        EXPECT_GE(list.Find(weight), 0) << CString(weight).ToUtf8() << "\n" << list.ToUtf8();
    EXPECT_GE(list.Find(L" SUM :       88.0"), 0) << list.ToUtf8();
}

namespace {

// A load of the weights' load number whose end forces are no numbers.
struct LoadWithoutEndForces {
    const char* name;
    int type;        // of the load, along global Z
    double P0;       // its first value
    bool onNoLength; // on the member of length 0, otherwise on the column
    const wchar_t* message;
};

void PrintTo(const LoadWithoutEndForces& c, std::ostream* os) { *os << c.name; }

class RefusedNodeWeightTest : public NodeWeightTest, public ::testing::WithParamInterface<LoadWithoutEndForces> {};

const LoadWithoutEndForces kLoadsWithoutEndForces[] = {
    // A member of length 0 has no axis: whatever load it carries has no end
    // forces. It is named as the data check names it.
    {"UniformOnNoLength", CMLoad::kUniform, -0.2, true, L"部材(2)の（可とう）長さが０である。"},
    {"PointAtTheStartOfNoLength", CMLoad::kPoint, -10, true, L"部材(2)の（可とう）長さが０である。"},
    {"EndForcesOnNoLength", CMLoad::kDirect, 0, true, L"部材(2)の（可とう）長さが０である。"},
    // A value that a file left as no number is named as the data check
    // names it.
    {"IntensityNoNumber", CMLoad::kUniform, std::numeric_limits<double>::infinity(), false,
     L"部材荷重(2番目)の6列目の値(inf)が数値ではない。"},
};

} // namespace

// A column A-B carries a load of the load number (taken off first) and B
// weighs 2.5 kN as entered; C stands where B is, with a further weight of
// an older file. The take-off is refused after the question, with the
// fault named, before anything changes: no weight that is no number, the
// document as it was and not marked modified, no list, the current table
// kept.
TEST_P(RefusedNodeWeightTest, NothingIsStoredAndTheFaultIsNamed)
{
    const LoadWithoutEndForces& c = GetParam();
    const int s = Section(100, 20000, 20000, 500);
    const int a = Node(0, 0, 0, 63), b = Node(0, 0, 400), onB = Node(0, 0, 400);
    const int column = Member(a, b, s);
    const int noLength = Member(b, onB, s);
    ASSERT_EQ(doc.m_MembArray[noLength]->GetLength(doc), 0.0);
    UniformLoad(column, 0, -0.1);
    CMLoad load(doc, c.onNoLength ? noLength : column, 0, c.type);
    load.m_nDirection = CMLoad::kGlobalZ;
    load.m_dP[0] = c.P0; // a point load stands at node i
    if (c.type == CMLoad::kDirect)
        load.m_Cmq[2] = load.m_Cmq[8] = -5;
    doc.AddMLoad(load);
    NodalLoad(b, 0, {0, 0, -10, 0, 0, 0});
    doc.m_NodeArray[b]->m_dWeight = 2.5;
    doc.m_NodeArray[onB]->m_dCalcWeight = 4.0;
    doc.m_GridKind = 5;
    doc.SetModifiedFlag(FALSE);
    const std::vector<uint8_t> before = doc.SaveDocumentData();

    boxes.Plan(IDYES);
    doc.OnNodeWeights();
    EXPECT_EQ(BoxTexts(boxes),
              (std::vector<std::wstring>{LoadResString(strid::kMsgRecomputeWeights).GetString(), c.message}));
    for (int n : {a, b, onB}) {
        EXPECT_TRUE(std::isfinite(doc.m_NodeArray[n]->m_dWeight)) << "node " << n + 1;
        EXPECT_TRUE(std::isfinite(doc.m_NodeArray[n]->m_dCalcWeight)) << "node " << n + 1;
    }
    EXPECT_EQ(Computed(b), 2.5);
    EXPECT_EQ(doc.m_NodeArray[onB]->m_dCalcWeight, 4.0);
    EXPECT_TRUE(doc.SaveDocumentData() == before);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(viewer.shown, 0);
    EXPECT_EQ(doc.m_GridKind, 5);
}

INSTANTIATE_TEST_SUITE_P(Loads, RefusedNodeWeightTest, ::testing::ValuesIn(kLoadsWithoutEndForces),
                         [](const auto& info) { return std::string(info.param.name); });
