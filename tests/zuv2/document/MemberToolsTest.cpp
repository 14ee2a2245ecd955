// The member tools of the plane document through their dialogs answered by
// the test: the self weights with their list per section, members bent into
// arcs, members merged through a node and nodes merged into one. Each change
// is taken back whole by one undo; a command refused before its first
// change opens no level.
#include "tests/zuv2/document/EditCommandFixture.h"

#include "framework/base/Services.h"
#include "tests/support/BoxTexts.h"
#include "tests/support/ViewerObserver.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/model/DStrs.h"
#include "zuv_common/records/Mate.h"
#include "zuv_common/sections/SectionProperties.h"
#include "zuv_common/units/UnitSystem.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace zuv2;

namespace {

const wchar_t* const kNotMerged = L"選択節点の中で接続される部材が\n１もしくは３以上ある節点が有ります。";
const wchar_t* const kNotArced = L"円弧化できない部材（部材長>直径）がありました。";

class MemberTools : public EditCommandFixture {
protected:
    void SetUp() override
    {
        EditCommandFixture::SetUp();
        doc.m_Unit[0] = 1; // kN
        doc.SetUnitSystem();
    }
    void Arc(double radius, int count, int mode)
    {
        Dialogs([=](CommandDialogs& d) {
            d.askArc = [=](ArcInput& in) {
                in.radius = radius;
                in.count = count;
                in.mode = mode;
                return true;
            };
        });
    }
    // The node dialog of the node merge: confirmed with the point given, or
    // cancelled.
    void NodeDialog(bool confirm, int x = 0, int z = 0)
    {
        Dialogs([=](CommandDialogs& d) {
            d.editRecord = [=](CZUV2Doc&, ModelTable kind, CObject& record, const std::function<DocumentEdit&()>&) {
                EXPECT_EQ(kind, ModelTable::Node);
                auto& node = dynamic_cast<CNode&>(record);
                node.SetCoords(x, z);
                return confirm;
            };
        });
    }
    std::pair<int, int> Ends(int member) { return {M(member).nodeI, M(member).nodeJ}; }
};

} // namespace

// ---- self weight ----

TEST_F(MemberTools, SelfWeightsFollowTheKindOfTheSectionAndAreListedPerSection)
{
    doc.AddMate(CMate());
    doc.PeekRecord<CMate>(0)->m_dUnitWeight = 78.5; // kN/m3
    for (const auto& [name, kind] : {std::pair{L"C", 0}, std::pair{L"G", 1}}) {
        CSect* s = Sect(name);
        s->m_byMemberKind = static_cast<BYTE>(kind);
        s->m_dProp[kPlanePropA] = 100; // cm2: 0.785 kN/m before the factor
    }
    Node(0, 0);
    Node(0, 60000);
    Node(0, 100000);
    Node(50000, 100000);
    Memb(0, 1, 0); // columns of 6 m and 4 m
    Memb(1, 2, 0);
    Memb(2, 3, 1); // a beam of 5 m
    ForgetUndo();
    ViewerObserver viewer;
    doc.AddObserver(&viewer);
    // The dialog shows the column factor it is offered and confirms the one
    // typed; the first time the preset.
    std::vector<double> offered;
    double typedColumnFactor = 1.2;
    Dialogs([&offered, &typedColumnFactor](CommandDialogs& d) {
        d.askSelfWeightFactors = [&offered, &typedColumnFactor](SelfWeightFactors& f) {
            offered.push_back(f.factor[0]);
            f.factor[0] = typedColumnFactor;
            return true;
        };
    });
    doc.OnSetSelfWeight();
    doc.RemoveObserver(&viewer);
    // 0.785 x 1.2 = 0.942 and 0.785 x 1.1 = 0.8635 kN/m, kept to 0.01 kN/m.
    EXPECT_NEAR(M(0).weight, 0.0094, 1e-15);
    EXPECT_NEAR(M(1).weight, 0.0094, 1e-15);
    EXPECT_NEAR(M(2).weight, 0.0086, 1e-15);
    EXPECT_EQ(viewer.shown, 1);
    EXPECT_EQ(viewer.helpContext, 0x180b4u);
    EXPECT_EQ(viewer.saveStem, doc.GetOutputFileStem() + L"-w");
    EXPECT_EQ(std::wstring(viewer.text.GetString()),
              std::wstring(L"    断面名称：割増し      自重         全部材長           全重量\r\n"
                           L"    　　　　　倍　率     (kN/m)          (m)               (kN)\r\n"
                           L"    C      :  1.2000      0.94            10.00             9.40\r\n"
                           L"    G      :  1.1000      0.86             5.00             4.30\r\n"
                           L"                            SUM:          15.00            13.70\r\n"));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
    ExpectOneUndoRestores();

    // A member without a section is named instead of the list, the others
    // still take their weights (0.785 x 1.5 = 1.1775 kN/m).
    M(1).section = 7;
    ForgetUndo();
    typedColumnFactor = 1.5;
    doc.AddObserver(&viewer);
    doc.OnSetSelfWeight();
    doc.RemoveObserver(&viewer);
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{L"部材の断面(材料)は定義されていない。\n2,"});
    EXPECT_EQ(viewer.shown, 1);
    EXPECT_NEAR(M(0).weight, 0.0118, 1e-15);
    EXPECT_EQ(M(1).weight, 0.0);
    ExpectOneUndoRestores();

    // The factors confirmed last are offered again; Cancel changes nothing.
    Dialogs([&offered](CommandDialogs& d) {
        d.askSelfWeightFactors = [&offered](SelfWeightFactors& f) {
            offered.push_back(f.factor[0]);
            return false;
        };
    });
    doc.OnSetSelfWeight();
    EXPECT_EQ(offered, (std::vector<double>{1.2, 1.2, 1.5}));
    ExpectUnchanged();
}

// A section whose dimensions give no section keeps the properties it held
// (the 600 x 300 rectangle's beside a box whose corners do not fit): the
// self weight refuses it as the data check does and changes nothing.
TEST_F(MemberTools, SelfWeightsRefuseASectionWhosePropertiesBelongToOtherDimensions)
{
    doc.AddMate(CMate());
    doc.PeekRecord<CMate>(0)->m_dUnitWeight = 78.5;
    Sect(L"G");
    CSect* c = Sect(L"C");
    ASSERT_TRUE(c->UpdateProperties(doc));
    ASSERT_EQ(c->m_dProp[kPlanePropA], 1800);
    c->m_byShapeCode = kShapeBox;
    const int32_t dims[5] = {10000, 6000, 500, 500, 3100};
    std::copy(dims, dims + 5, c->m_nDimension);
    EXPECT_FALSE(c->UpdateProperties(doc));
    Node(0, 0);
    Node(0, 60000);
    Node(50000, 60000);
    Memb(1, 2, 0); // a beam of section G
    Memb(0, 1, 1); // a column of section C
    ForgetUndo();
    ViewerObserver viewer;
    doc.AddObserver(&viewer);
    Dialogs([](CommandDialogs& d) { d.askSelfWeightFactors = [](SelfWeightFactors&) { return true; }; });
    doc.OnSetSelfWeight();
    doc.RemoveObserver(&viewer);
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{L"断面(2番目)のパラメータに誤りがある。"});
    EXPECT_EQ(viewer.shown, 0);
    ExpectUnchanged();
    EXPECT_EQ(M(0).weight, 0.0);
}

// ---- arcs ----

TEST_F(MemberTools, ArcPointsLieOnTheSideAndTheWayOfTheMode)
{
    // 600 cm chords with radius 600 cm: the centre 519.615 cm off the
    // midpoint, the short arc 80.385 cm beyond it; a chord of the diameter
    // (1200 cm) gives half circles. Points truncated toward zero.
    const struct {
        const char* name;
        std::pair<int, int> i, j;
        double radius;
        int count, mode;
        std::pair<int, int> middle; // the point of the middle piece end
    } cases[] = {
        {"beam, short arc above", {0, 0}, {60000, 0}, 600, 2, 0, {30000, 8038}},
        {"beam, short arc below", {0, 0}, {60000, 0}, 600, 2, 1, {30000, -8038}},
        {"beam, long arc below", {0, 0}, {60000, 0}, 600, 4, 2, {30000, -111961}},
        {"beam, long arc above", {0, 0}, {60000, 0}, 600, 4, 3, {30000, 111961}},
        // A column's short arcs cross the angle where the nodes' angles jump
        // by a full turn: they still take the short way.
        {"column, short arc left", {0, 0}, {0, 60000}, 600, 2, 0, {-8038, 30000}},
        {"column, short arc right", {0, 0}, {0, 60000}, 600, 2, 1, {8038, 30000}},
        {"column, long arc right", {0, 0}, {0, 60000}, 600, 4, 2, {111961, 30000}},
        {"diameter, half circle above", {0, 0}, {120000, 0}, 600, 2, 0, {60000, 60000}},
        {"diameter, half circle below", {0, 0}, {120000, 0}, 600, 2, 1, {60000, -60000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.OnNewDocument();
        Node(c.i.first, c.i.second);
        Node(c.j.first, c.j.second);
        Memb(0, 1);
        Select({}, {0});
        ForgetUndo();
        Arc(c.radius, c.count, c.mode);
        doc.OnArcMembers();
        EXPECT_TRUE(boxes.Texts().empty());
        ASSERT_EQ(Nodes(), 2 + c.count - 1);
        ASSERT_EQ(Members(), c.count);
        const CNode& middle = N(2 + (c.count - 1) / 2);
        EXPECT_NEAR(middle.x, c.middle.first, 1);
        EXPECT_NEAR(middle.z, c.middle.second, 1);
        // Every point lies on the circle.
        for (int n = 2; n < Nodes(); ++n) {
            const double cu = (c.i.first + c.j.first) / 2.0, cv = (c.i.second + c.j.second) / 2.0;
            const double half = std::hypot(c.j.first - c.i.first, c.j.second - c.i.second) / 2;
            const double offset = std::sqrt(c.radius * 100 * c.radius * 100 - half * half);
            const double du = (c.j.first - c.i.first) / (2 * half), dv = (c.j.second - c.i.second) / (2 * half);
            const double side = c.mode == 1 || c.mode == 3 ? -1 : 1;
            const double r = std::hypot(N(n).x - (cu + side * offset * dv), N(n).z - (cv - side * offset * du));
            EXPECT_NEAR(r, c.radius * 100, 2) << n;
        }
        EXPECT_FALSE(M(0).IsSelected());
        EXPECT_EQ(doc.m_nSelMemb, 0);
        ExpectOneUndoRestores();
    }
}

TEST_F(MemberTools, AnArcKeepsTheOuterEndsAndRefusesMembersLongerThanTheDiameter)
{
    Node(0, 0);
    Node(60000, 0);
    Node(0, 200000);
    Node(130000, 200000);
    Memb(0, 1); // 600 cm: bent
    Memb(2, 3); // 1300 cm: longer than the diameter
    CMemb& m = M(0);
    m.endCode[0] = CMemb::kPin;
    m.endCode[1] = CMemb::kSemiRigid;
    m.rigidZone[0] = 100;
    m.rigidZone[1] = 200;
    m.spring[1] = 2.5;
    m.section = 3;
    Select({}, {0, 1});
    ForgetUndo();
    Arc(600, 2, 0);
    doc.OnArcMembers();
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kNotArced});
    ASSERT_EQ(Nodes(), 5);
    ASSERT_EQ(Members(), 3);
    // The member runs from its node i to the arc point, plain there.
    EXPECT_EQ(Ends(0), std::make_pair(0, 4));
    EXPECT_EQ(M(0).endCode[0], CMemb::kPin);
    EXPECT_EQ(M(0).rigidZone[0], 100);
    EXPECT_EQ(M(0).endCode[1], CMemb::kRigid);
    EXPECT_EQ(M(0).rigidZone[1], 0);
    EXPECT_EQ(M(0).spring[1], 0);
    // The piece to the old node j (put in node order) takes the old end j.
    EXPECT_EQ(Ends(2), std::make_pair(1, 4));
    EXPECT_EQ(M(2).section, 3);
    EXPECT_EQ(M(2).endCode[0], CMemb::kSemiRigid);
    EXPECT_EQ(M(2).rigidZone[0], 200);
    EXPECT_EQ(M(2).spring[0], 2.5);
    EXPECT_EQ(M(2).endCode[1], CMemb::kRigid);
    EXPECT_EQ(M(2).rigidZone[1], 0);
    // The long member is left as it was, still selected.
    EXPECT_EQ(Ends(1), std::make_pair(2, 3));
    EXPECT_TRUE(M(1).IsSelected());
    EXPECT_FALSE(M(0).IsSelected());
    ExpectOneUndoRestores();

    // Nothing to bend: no level.
    Select({}, {1});
    ForgetUndo();
    boxes.Clear();
    doc.OnArcMembers();
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kNotArced});
    ExpectUnchanged();
}

TEST_F(MemberTools, AnArcWhosePointLeavesTheCoordinateRangeIsRefusedWithoutANewNode)
{
    // The long arc to the right of a column near the largest X reaches past
    // it (111961 units beyond the column).
    Node(2147400000, 0);
    Node(2147400000, 60000);
    Memb(0, 1);
    Select({}, {0});
    ForgetUndo();
    Arc(600, 4, 2);
    doc.OnArcMembers();
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kNotArced});
    EXPECT_EQ(Nodes(), 2);
    EXPECT_TRUE(M(0).IsSelected());
    ExpectUnchanged();
}

// ---- merging members ----

TEST_F(MemberTools, MergingAtANodeOfThreeMembersReportsItAndMergesTheOthers)
{
    Node(0, 0);         // 0
    Node(30000, 0);     // 1: two members, merged
    Node(60000, 0);     // 2
    Node(0, 50000);     // 3
    Node(30000, 50000); // 4: three members, left
    Node(60000, 50000); // 5
    Node(30000, 80000); // 6
    Memb(0, 1);         // 0
    Memb(1, 2);         // 1
    Memb(3, 4);         // 2
    Memb(4, 5);         // 3
    Memb(4, 6);         // 4
    M(0).section = 2;
    M(0).endCode[0] = CMemb::kPin;
    Select({1, 4});
    ForgetUndo();
    doc.OnMergeMembers();
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kNotMerged});
    ASSERT_EQ(Nodes(), 6);
    ASSERT_EQ(Members(), 4);
    // The first member runs to the far end of the second and keeps its data.
    EXPECT_EQ(Ends(0), std::make_pair(0, 1));
    EXPECT_EQ(At(1), std::make_pair(60000, 0));
    EXPECT_EQ(M(0).section, 2);
    EXPECT_EQ(M(0).endCode[0], CMemb::kPin);
    // The node of three members stays with them, deselected.
    EXPECT_EQ(Ends(1), std::make_pair(2, 3));
    EXPECT_EQ(Ends(3), std::make_pair(3, 5));
    EXPECT_FALSE(N(3).IsSelected());
    EXPECT_EQ(doc.m_nSelNode, 0);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
    ExpectOneUndoRestores();

    // Only nodes that cannot be merged: the message, no level.
    Select({4, 6});
    ForgetUndo();
    boxes.Clear();
    doc.OnMergeMembers();
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kNotMerged});
    ExpectUnchanged();
}

TEST_F(MemberTools, AMergedMemberTurnedEndForEndTakesWhatDependsOnItsDirection)
{
    Node(60000, 0);                // 0: B
    Node(0, 0);                    // 1: A
    Node(30000, 0);                // 2: the middle node
    Memb(1, 2);                    // 0: A - middle, becomes A - B, turned to B - A
    Memb(0, 2);                    // 1: B - middle, goes
    M(0).endCode[0] = CMemb::kPin; // at A
    M(0).rigidZone[0] = 50;
    TemperatureLoad(0); // upper face 10, lower face 20
    CHinji h;
    h.member = 0;
    h.factor[CMemb::kMomentFactorI] = 0.0f;
    doc.AddHinji(h);
    CDStrs s;
    s.member = 0;
    s.qyi = 1;
    s.qyj = 2;
    s.mzi = 3;
    s.mzj = 4;
    doc.AddDStrs(s);
    // A load from B to A along both members.
    CMLoad along;
    along.m_nNodeI = 0;
    along.m_nNodeJ = 1;
    along.m_dP[0] = -2;
    doc.AddMLoad(along);
    doc.BuildMemberLengthGraph();
    Select({2});
    ForgetUndo();
    doc.OnMergeMembers();
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(Nodes(), 2);
    ASSERT_EQ(Members(), 1);
    EXPECT_EQ(Ends(0), std::make_pair(0, 1));
    EXPECT_EQ(M(0).endCode[0], CMemb::kRigid);
    EXPECT_EQ(M(0).endCode[1], CMemb::kPin);
    EXPECT_EQ(M(0).rigidZone[1], 50);
    const CTLoad& turned = *doc.PeekRecord<CTLoad>(0);
    EXPECT_EQ(std::make_pair(turned.m_dTU, turned.m_dTB), std::make_pair(20.0, 10.0));
    EXPECT_EQ(doc.PeekRecord<CHinji>(0)->factor[CMemb::kMomentFactorI], 1.0f);
    EXPECT_EQ(doc.PeekRecord<CHinji>(0)->factor[CMemb::kMomentFactorJ], 0.0f);
    const CDStrs& stress = *doc.PeekRecord<CDStrs>(0);
    EXPECT_EQ(std::make_pair(stress.qyi, stress.qyj), std::make_pair(2.0, 1.0));
    EXPECT_EQ(std::make_pair(stress.mzi, stress.mzj), std::make_pair(-4.0, -3.0));
    // The load along the chain now lies on the merged member.
    ASSERT_EQ(doc.GetRecordCount<CMLoad>(), 1);
    EXPECT_EQ(doc.PeekRecord<CMLoad>(0)->m_nMember, 0);
    ExpectOneUndoRestores();
}

TEST_F(MemberTools, TwoMembersOnTheSameTwoNodesAreNotMergedIntoALoop)
{
    Node(0, 0);
    Node(30000, 0);
    Memb(0, 1);
    Memb(1, 0); // a second member between the same nodes
    Select({1});
    ForgetUndo();
    doc.OnMergeMembers();
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kNotMerged});
    EXPECT_EQ(Members(), 2);
    ExpectUnchanged();
}

// ---- merging nodes ----

TEST_F(MemberTools, MergingNodesMovesMembersToTheFirstAndTurnsThemWithTheirLoads)
{
    Node(0, 0);                    // 0: kept
    Node(30000, 30000);            // 1
    Node(1000, 0);                 // 2: merged into node 0
    Node(60000, 0);                // 3
    Memb(1, 2);                    // 0: 1-2 becomes 1-0, turned to 0-1
    Memb(0, 2);                    // 1: between merged nodes, goes
    Memb(2, 3);                    // 2: 2-3 becomes 0-3
    M(0).endCode[1] = CMemb::kPin; // at node 2
    TemperatureLoad(0);            // upper face 10, lower face 20
    NodalLoad(2, -10);
    Select({0, 2});
    ForgetUndo();
    NodeDialog(true, 500, 0);
    doc.OnMergeNodes();
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(Nodes(), 3);
    ASSERT_EQ(Members(), 2);
    EXPECT_EQ(At(0), std::make_pair(500, 0));
    EXPECT_EQ(Ends(0), std::make_pair(0, 1));
    EXPECT_EQ(M(0).endCode[0], CMemb::kPin);
    EXPECT_EQ(doc.PeekRecord<CTLoad>(0)->m_dTU, 20.0);
    EXPECT_EQ(Ends(1), std::make_pair(0, 2));
    EXPECT_EQ(doc.GetRecordCount<CNLoad>(), 0); // went with its node
    EXPECT_FALSE(N(0).IsSelected());
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);
    ExpectOneUndoRestores();

    // One node selected: the message; Cancel of the dialog: nothing.
    Select({1});
    boxes.Clear();
    ForgetUndo();
    doc.OnMergeNodes();
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{L"節点が１つしか選択されていない。"});
    ExpectUnchanged();
    Select({0, 2});
    boxes.Clear();
    NodeDialog(false);
    doc.OnMergeNodes();
    EXPECT_TRUE(boxes.Texts().empty());
    ExpectUnchanged();
}
