// The cutting, merging and arc commands through their handlers with the
// program's dialogs driven headless: where the division cuts and when it
// refuses (before any cut), the crossing join, merging members through a
// node and merging nodes (a member turned round takes its loads along), the
// arc command's refusals and the code angle.
#include "tests/zuv3/ui/UiFixture.h"

#include "tests/zuv3/support/ModelBuilder.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/loads/MLoad.h"
#include "zuv3/loads/NLoad.h"
#include "zuv3/loads/TLoad.h"
#include "zuv3/model/Hinji.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/resources/strings/MemberToolsIds.h"
#include "zuv_common/messages/SharedMessageIds.h"
#include "zuv3/ui/EditCommands.h"
#include "zuv3/ui/RecordEditors.h"
#include "zuv3/ui/UiIds.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace zuv3ui;

namespace {

// Each test starts on a new document that holds one material and one section. Any dialog a command
// opens is answered by a script queued with ui.ExpectDialog before the command runs.
class MemberToolCommands : public Zuv3UiTest {
protected:
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        InstallRecordDialogs();
        InstallCommandDialogs();
        doc.OnNewDocument();
        ModelBuilder b(doc);
        b.Material(20500, 7900);
        b.Section(0, 100, 50, 50, 500, 4000, 3000, L"G1");
    }
    void TearDown() override
    {
        // The installs are removed in the reverse order of SetUp, before the base fixture tears
        // down.
        RemoveCommandDialogs();
        RemoveRecordDialogs();
        Zuv3UiTest::TearDown();
    }
    // Members along X from x = 0 of the given lengths (cm), each between two
    // nodes of its own, at heights 0, 100, 200, ...; all selected.
    void Beams(const std::vector<double>& lengths)
    {
        ModelBuilder b(doc);
        for (size_t k = 0; k < lengths.size(); ++k) {
            // Member k sits at a height of 100·k cm, so its two nodes are the only ones at that Z;
            // CutsAt relies on this to pick out one member's cuts.
            const int i = b.Node(0, 0, 100.0 * static_cast<double>(k));
            const int j = b.Node(lengths[k], 0, 100.0 * static_cast<double>(k));
            b.Member(i, j);
        }
        Start();
    }
    // The model as it stands is where undo begins; everything selected
    // stays as chosen by the caller.
    void Start()
    {
        doc.BuildMemberLengthGraph();
        // Dropping the undo records and zeroing both counters makes the model as built the end of
        // undo. From here m_nUndoLevel counts only the steps of the command under test.
        doc.UndoRecords().clear();
        doc.m_nUndoLevel = 0;
        doc.m_nRedoCount = 0;
    }
    void Select(const std::vector<int>& nodes, const std::vector<int>& members)
    {
        // Every node and member is cleared first, so only the listed records end up selected,
        // whatever was selected before.
        doc.ForEachRecord<CNode>([](CNode& n, int) { n.m_bSelected = false; });
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = false; });
        for (int n : nodes)
            doc.PeekRecord<CNode>(n)->m_bSelected = true;
        for (int m : members)
            doc.PeekRecord<CMemb>(m)->m_bSelected = true;
        doc.UpdateSelectionFlags();
    }
    void Divide(int mode, const CString& value)
    {
        ui.ExpectDialog(IDD_DIVIDE, [mode, value](DialogDriver& d) {
            // Mode 0 picks the equal-pieces choice and types a count. Any other mode picks the
            // positions choice and types a list such as "0.25,0.5" or "200 300".
            d.Click(mode == 0 ? IDC_DIVIDE_EQUAL : IDC_DIVIDE_POSITIONS_MODE);
            d.Type(mode == 0 ? IDC_DIVIDE_COUNT : IDC_DIVIDE_POSITIONS, value);
            d.PressOK();
        });
        // The script queued above answers the IDD_DIVIDE that this command opens.
        doc.OnDivideMembers();
    }
    // The X coordinates (cm) of the nodes of the members lying at height z.
    std::vector<double> CutsAt(double z)
    {
        std::vector<double> xs;
        doc.ForEachRecord<CNode>([&](const CNode& n, int) {
            // Coordinates are whole hundredths of a centimetre, so z = 100 cm matches an m_nZ of
            // 10000, and an m_nX of 15000 gives 150.
            if (n.m_nZ == static_cast<int>(z * 100))
                xs.push_back(n.m_nX / 100.0);
        });
        // The list is sorted so it can be compared with the expected cuts whatever indices the new
        // nodes get.
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // The document's bytes; the current table is a view state that follows
    // the commands and is no undo step.
    std::vector<uint8_t> Bytes()
    {
        const int32_t kind = doc.m_GridKind;
        doc.m_GridKind = 0;
        std::vector<uint8_t> bytes = doc.SaveDocumentData();
        // The kind is put back, so taking a snapshot leaves the view as it was.
        doc.m_GridKind = kind;
        return bytes;
    }
    // The member is looked up again at each call, so a test sees what index i holds after a
    // command has renumbered the records.
    CMemb& Memb(int i) { return *doc.PeekRecord<CMemb>(i); }

    CZUV3Doc doc;
};

} // namespace

TEST_F(MemberToolCommands, DivisionCutsWhereTheListSaysAndRefusesBeforeTheFirstCut)
{
    // Each fraction or length is measured from the previous cut: for 600 with 0.25,0.5 the cuts
    // fall at 150 and then 300 further at 450; 200 300 on 700 cuts at 200 and 500. On 6 cm, 2,3
    // puts cuts at 2 and 5, and the second is skipped because it would leave 1 cm. 5.5 cm with 2,3
    // leaves 0.5 cm, which gives the too-long message. 6 cm in 7 pieces is about 0.86 cm each,
    // which gives the too-short message.
    const struct {
        const char* name;
        std::vector<double> lengths;
        int mode;
        CString value;
        std::vector<std::vector<double>> cuts; // node x per member, after
        unsigned message;
    } cases[] = {
        {"fractions", {600}, 1, L"0.25,0.5", {{0, 150, 450, 600}}, 0},
        {"lengths", {700}, 1, L"200 300", {{0, 200, 500, 700}}, 0},
        {"a second cut 1 cm from the rest's end is passed over", {6}, 1, L"2,3", {{0, 2, 6}}, 0},
        {"a first cut of 1 cm leaves the member whole", {4}, 1, L"0.25,0.5", {{0, 4}}, 0},
        {"equal pieces", {600}, 0, L"3", {{0, 200, 400, 600}}, 0},
        {"pieces of exactly 1 cm are refused", {2}, 0, L"2", {{0, 2}}, 0},
        {"lengths longer than the member", {5.5}, 1, L"2,3", {{0, 5.5}}, strid::kMsgDivisionTooLong},
        {"fractions summing to 1", {600}, 1, L"0.5,0.5", {{0, 600}}, strid::kMsgDivisionTooLong},
        {"a length of 1e308", {600}, 1, L"1e308", {{0, 600}}, strid::kMsgDivisionTooLong},
        {"a length beyond the double range", {600}, 1, L"1e400", {{0, 600}}, strid::kMsgDivisionTooLong},
        {"pieces below 1 cm", {6}, 0, L"7", {{0, 6}}, strid::kMsgPieceTooShort},
        {"a fraction below 0.01", {600}, 1, L"0.005,0.5", {{0, 600}}, strid::kMsgPieceTooShort},
        // The second member refuses the list: the first stays whole too.
        {"one refusal cuts nothing", {600, 5.5}, 1, L"2,3", {{0, 600}, {0, 5.5}}, strid::kMsgDivisionTooLong},
    };
    // Each row runs its own SetUp and TearDown, so it starts from a new document with an empty
    // undo history and no boxes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Beams(c.lengths);
        std::vector<int> all;
        for (size_t m = 0; m < c.lengths.size(); ++m)
            all.push_back(static_cast<int>(m));
        Select({}, all);
        // The bytes are taken before the command, so a division that cut nothing can be shown to
        // leave the document unchanged byte for byte.
        const std::vector<uint8_t> before = Bytes();
        Divide(c.mode, c.value);
        for (size_t m = 0; m < c.cuts.size(); ++m)
            EXPECT_EQ(CutsAt(100.0 * static_cast<double>(m)), c.cuts[m]) << "member " << m;
        if (c.message) {
            // A refusing row expects exactly one box, with the row's message.
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.Texts()[0], LoadResString(c.message));
        } else {
            EXPECT_TRUE(boxes.Texts().empty());
        }
        // More than the two end nodes on member 0 means it was cut. In every refusing row the
        // first member stays whole, so this also tells whether the command changed anything.
        const bool cut = c.cuts[0].size() > 2;
        EXPECT_EQ(doc.m_nUndoLevel, cut ? 1u : 0u);
        // Each piece is a member of its own; a division that cut nothing
        // left the bytes.
        if (cut) {
            // A single member with n cut positions between its ends becomes n+1 members: 0, 200,
            // 400, 600 gives 3.
            EXPECT_EQ(doc.m_ZUV.m_nMemb, static_cast<int>(c.cuts[0].size()) - 1);
        } else {
            EXPECT_TRUE(Bytes() == before);
        }
        boxes.Clear();
        TearDown();
    }
    // This SetUp gives the fixture's own TearDown, which runs after the body, an installed state
    // to remove.
    SetUp();
}

TEST_F(MemberToolCommands, DivisionKeepsItsValuesForTheNextUse)
{
    Beams({600});
    Select({}, {0});
    // This first division cuts, which is one undo step.
    Divide(1, L"0.5,0.25");
    ui.ExpectDialog(IDD_DIVIDE, [](DialogDriver& d) {
        // When the dialog opens again it shows the last use: the positions mode checked and the
        // list as typed. The count field is disabled because it belongs to the other mode.
        EXPECT_EQ(d.Check(IDC_DIVIDE_POSITIONS_MODE), 1);
        EXPECT_EQ(d.Text(IDC_DIVIDE_POSITIONS), CString(L"0.5,0.25"));
        EXPECT_FALSE(d.IsEnabled(IDC_DIVIDE_COUNT));
        d.PressCancel();
    });
    // The second run is cancelled, so the undo level stays at the single step of the first
    // division.
    doc.OnDivideMembers();
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
}

TEST_F(MemberToolCommands, CrossingMembersAreCutThroughOneNode)
{
    ModelBuilder b(doc);
    // The two members are the diagonals of a 600 × 400 cm rectangle in the XZ plane. They cross at
    // its centre (300, 0, 200), stored as 30000 and 20000.
    b.Node(0, 0, 0);
    b.Node(600, 0, 400);
    b.Node(0, 0, 400);
    b.Node(600, 0, 0);
    b.Member(0, 1);
    b.Member(2, 3);
    Start();
    Select({}, {0, 1});
    const std::vector<uint8_t> before = Bytes();
    doc.OnJoinCrossingMembers();
    ASSERT_EQ(doc.m_ZUV.m_nNode, 5);
    const CNode& x = *doc.PeekRecord<CNode>(4);
    EXPECT_EQ(x.m_nX, 30000);
    EXPECT_EQ(x.m_nZ, 20000);
    ASSERT_EQ(doc.m_ZUV.m_nMemb, 4);
    // Each of the four pieces ends at the new node 4.
    for (int m = 0; m < 4; ++m)
        EXPECT_TRUE(Memb(m).m_nNodeI == 4 || Memb(m).m_nNodeJ == 4) << m;
    EXPECT_TRUE(boxes.Texts().empty());
    // A single undo brings back the two whole members and removes the node.
    doc.OnEditUndo();
    EXPECT_TRUE(Bytes() == before);
}

TEST_F(MemberToolCommands, CrossingJoinRefusalsAndAJoinAtTheEndOfOneMember)
{
    // Each row gives node coordinates in cm, members as node pairs, answers for queued boxes, the
    // member count afterwards and the box texts. The column 0.5 cm below the beam ends on it at x
    // = 300, so only the beam is cut, giving 3 members. With three selected a box asks first: IDNO
    // leaves 3, while IDYES cuts the first two into 4 and keeps the third, giving 5.
    const struct {
        const char* name;
        std::vector<std::array<double, 3>> nodes;
        std::vector<std::pair<int, int>> members;
        std::vector<int> answers;
        int membersAfter;
        std::vector<unsigned> messages;
    } cases[] = {
        {"sharing a node", {{0, 0, 0}, {600, 0, 0}, {600, 0, 400}}, {{0, 1}, {1, 2}}, {}, 2,
         {strid::kMsgMembersDoNotCross}},
        {"parallel", {{0, 0, 0}, {600, 0, 0}, {0, 0, 400}, {600, 0, 400}}, {{0, 1}, {2, 3}}, {}, 2,
         {strid::kMsgMembersDoNotCross}},
        {"crossing outside a member", {{0, 0, 0}, {600, 0, 0}, {900, 0, -100}, {900, 0, 100}}, {{0, 1}, {2, 3}}, {}, 2,
         {strid::kMsgMembersDoNotCross}},
        {"one selected", {{0, 0, 0}, {600, 0, 0}}, {{0, 1}}, {}, 1, {strid::kMsgMembersDoNotCross}},
        // A column ending 0.5 cm below the beam: only the beam is cut.
        {"a column ending on the beam", {{0, 0, 0}, {600, 0, 0}, {300, 0, -0.5}, {300, 0, 400}}, {{0, 1}, {2, 3}}, {},
         3, {}},
        {"three selected, stopped", {{0, 0, 0}, {600, 0, 400}, {0, 0, 400}, {600, 0, 0}, {0, 0, 800}, {600, 0, 800}},
         {{0, 1}, {2, 3}, {4, 5}}, {IDNO}, 3, {strid::kMsgMoreThanTwoMembers}},
        {"three selected, the first two joined",
         {{0, 0, 0}, {600, 0, 400}, {0, 0, 400}, {600, 0, 0}, {0, 0, 800}, {600, 0, 800}},
         {{0, 1}, {2, 3}, {4, 5}}, {IDYES}, 5, {strid::kMsgMoreThanTwoMembers}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        ModelBuilder b(doc);
        for (const auto& n : c.nodes)
            b.Node(n[0], n[1], n[2]);
        std::vector<int> all;
        for (const auto& [i, j] : c.members)
            all.push_back(b.Member(i, j));
        Start();
        Select({}, all);
        for (int a : c.answers)
            boxes.Plan(a);
        doc.OnJoinCrossingMembers();
        EXPECT_EQ(doc.m_ZUV.m_nMemb, c.membersAfter);
        std::vector<CString> expected;
        for (unsigned id : c.messages)
            expected.push_back(LoadResString(id));
        EXPECT_EQ(boxes.Texts(), expected);
        // More members than were built means a join happened, which is one undo step; a refusal
        // adds none.
        EXPECT_EQ(doc.m_nUndoLevel, c.membersAfter > static_cast<int>(c.members.size()) ? 1u : 0u);
        boxes.Clear();
        TearDown();
    }
    SetUp();
}

TEST_F(MemberToolCommands, MergingMembersMakesANodeBetweenTwoMembersGo)
{
    ModelBuilder b(doc);
    b.Node(0);          // A
    b.Node(300);        // n
    b.Node(600);        // B
    b.Node(300, 0, 300); // above n
    b.Member(0, 1);
    b.Member(1, 2);
    std::copy_n("010", 3, Memb(0).m_szEndCodeI);
    Memb(0).m_nAxisAngle = 1500;
    // A load between A and n, one between A and B along the chain, a nodal
    // load at n.
    CMLoad toN(doc, 0, 1, CMLoad::kUniform);
    toN.m_dP[0] = -1;
    doc.AddMLoad(toN);
    CMLoad along(doc, 0, 2, CMLoad::kUniform);
    along.m_nNodeJ = 2;
    along.m_dP[0] = -2;
    doc.AddMLoad(along);
    b.NodalLoad(1, 0, {0, 0, -10});
    Start();
    // Only node n is selected; the command takes its nodes from the selection.
    Select({1}, {});
    const std::vector<uint8_t> before = Bytes();
    doc.OnMergeMembers();
    EXPECT_TRUE(boxes.Texts().empty());
    // n is removed, and A, B and the node above n remain; B moves from index 2 to 1.
    ASSERT_EQ(doc.m_ZUV.m_nNode, 3);
    ASSERT_EQ(doc.m_ZUV.m_nMemb, 1);
    EXPECT_EQ(Memb(0).m_nNodeI, 0);
    EXPECT_EQ(Memb(0).m_nNodeJ, 1); // B, renumbered
    EXPECT_EQ(doc.PeekRecord<CNode>(1)->m_nX, 60000);
    EXPECT_EQ(std::string(Memb(0).m_szEndCodeI, 3), "010");
    EXPECT_EQ(Memb(0).m_nAxisAngle, 1500);
    // The load to n went with n; the load from A to B now lies on the member.
    ASSERT_EQ(doc.m_ZUV.m_nMLoad, 1);
    EXPECT_EQ(doc.PeekRecord<CMLoad>(0)->m_dP[0], -2);
    EXPECT_EQ(doc.PeekRecord<CMLoad>(0)->m_nMember, 0);
    // The nodal load at n is deleted together with n.
    EXPECT_EQ(doc.m_ZUV.m_nNLoad, 0);
    // Undo restores the four nodes, the two members and all three loads.
    doc.OnEditUndo();
    EXPECT_TRUE(Bytes() == before);

    // A node with three members, and one with one, stay; the message says so.
    b.Member(1, 3);
    Start();
    Select({1, 3}, {});
    const std::vector<uint8_t> three = Bytes();
    doc.OnMergeMembers();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{LoadResString(strid::kNodesNotMerged)});
    EXPECT_TRUE(Bytes() == three);
    // Because the refusal changed nothing, there is no undo step, but the refused node is
    // deselected.
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
    EXPECT_FALSE(doc.PeekRecord<CNode>(1)->m_bSelected);
}

TEST_F(MemberToolCommands, MergingNodesReattachesMembersAndATurnedMemberTakesItsLoads)
{
    ModelBuilder b(doc);
    b.Node(0, 0, 0);     // 0: kept
    b.Node(300, 0, 300); // 1
    b.Node(10, 0, 0);    // 2: merged into node 0
    b.Node(600, 0, 0);   // 3
    b.Member(1, 2);      // 0: 1-2 becomes 1-0, turned to 0-1
    b.Member(0, 2);      // 1: between the merged nodes, deleted
    b.Member(2, 3);      // 2: 2-3 becomes 0-3, in order
    // Member 0's J-end code, its axis angle, the load t and the hinge h show what turning the
    // member round does.
    std::copy_n("100", 3, Memb(0).m_szEndCodeJ);
    Memb(0).m_nAxisAngle = 1000;
    CTLoad t;
    t.m_nMember = 0;
    t.m_dUpper = 10;
    t.m_dLower = 20;
    t.m_dSide = 5;
    doc.AddTLoad(t);
    CHinji h;
    h.m_nMember = 0;
    h.m_fFactor[5] = 0.0f;
    doc.AddHinji(h);
    b.NodalLoad(2, 0, {0, 0, -10});
    Start();
    Select({0, 2}, {});
    const std::vector<uint8_t> before = Bytes();
    // The command opens IDD_NODE; OK lets the merge go ahead, and Cancel stops it (see the next
    // test).
    ui.ExpectDialog(IDD_NODE, [](DialogDriver& d) { d.PressOK(); });
    doc.OnMergeNodes();
    ASSERT_EQ(doc.m_ZUV.m_nNode, 3);
    ASSERT_EQ(doc.m_ZUV.m_nMemb, 2);
    EXPECT_EQ(Memb(0).m_nNodeI, 0);
    EXPECT_EQ(Memb(0).m_nNodeJ, 1);
    EXPECT_EQ(std::string(Memb(0).m_szEndCodeI, 3), "100");
    EXPECT_EQ(std::string(Memb(0).m_szEndCodeJ, 3), "000");
    // Turning the member changes the sign of the axis angle: 1000 becomes -1000.
    EXPECT_EQ(Memb(0).m_nAxisAngle, -1000);
    // With upper 10, lower 20 and side 5 before the turn, the turned member's load is expected to
    // have side 25.
    EXPECT_EQ(doc.PeekRecord<CTLoad>(0)->m_dSide, 25);
    // The hinge's release at index 5 moves to index 3, and index 5 becomes 1.
    EXPECT_EQ(doc.PeekRecord<CHinji>(0)->m_fFactor[3], 0.0f);
    EXPECT_EQ(doc.PeekRecord<CHinji>(0)->m_fFactor[5], 1.0f);
    // Member 2 is now member 1, because the member between the merged nodes was deleted.
    EXPECT_EQ(Memb(1).m_nNodeI, 0);
    EXPECT_EQ(Memb(1).m_nNodeJ, 2); // node 3, renumbered
    // The merged node's loads go with it.
    EXPECT_EQ(doc.m_ZUV.m_nNLoad, 0);
    // The whole merge is one undo step.
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
    doc.OnEditUndo();
    EXPECT_TRUE(Bytes() == before);
}

TEST_F(MemberToolCommands, MergingNodesNeedsTwoNodesAndStopsOnCancel)
{
    ModelBuilder b(doc);
    b.Node(0);
    b.Node(600);
    b.Member(0, 1);
    Start();
    const std::vector<uint8_t> before = Bytes();
    Select({1}, {});
    // With one node selected there is only the message and no dialog.
    doc.OnMergeNodes();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{LoadResString(strid::kMsgOneNodeSelected)});
    Select({0, 1}, {});
    // Cancelling the node dialog leaves the bytes and the undo level as they were.
    ui.ExpectDialog(IDD_NODE, [](DialogDriver& d) { d.PressCancel(); });
    doc.OnMergeNodes();
    EXPECT_TRUE(Bytes() == before);
    EXPECT_EQ(doc.m_nUndoLevel, 0u);
}

TEST_F(MemberToolCommands, ArcsRefuseVerticalAndLongMembersAndLeaveThemSelected)
{
    ModelBuilder b(doc);
    b.Node(0, 0, 0);
    b.Node(600, 0, 0);
    b.Node(0, 0, 600);
    // The member from node 0 to this node is 1300 cm long, more than the 1200 cm diameter of a 600
    // cm radius.
    b.Node(0, 1300, 0);
    b.Member(0, 1); // arced
    b.Member(0, 2); // vertical
    b.Member(0, 3); // 1300 cm, longer than the diameter
    Start();
    Select({}, {0, 1, 2});
    ui.ExpectDialog(IDD_ARCH, [](DialogDriver& d) {
        d.Type(IDC_ARCH_RADIUS, L"600");
        // A count of 2 puts one new node at the middle of the arc.
        d.Type(IDC_ARCH_COUNT, L"2");
        d.PressOK();
    });
    doc.OnArcMembers();
    // A single box covers both refused members.
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{LoadResString(strid::kMembersNotArced)});
    ASSERT_EQ(doc.m_ZUV.m_nNode, 5);
    // The middle of a 600 cm chord on a 600 cm radius rises by 600 − √(600² − 300²) ≈ 80.38 cm,
    // which is stored as 8038.
    EXPECT_EQ(doc.PeekRecord<CNode>(4)->m_nZ, 8038);
    // Member 0 becomes two pieces, so 3 members become 4.
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 4);
    EXPECT_FALSE(Memb(0).m_bSelected);
    EXPECT_TRUE(Memb(1).m_bSelected);
    EXPECT_TRUE(Memb(2).m_bSelected);
    EXPECT_EQ(doc.m_nUndoLevel, 1u);
}

TEST_F(MemberToolCommands, TheCodeAngleIsTheTypedAngleWithinHalfATurn)
{
    Beams({600});
    const struct {
        CString typed;
        int32_t stored;
    } cases[] = {{L"200", 2000}, {L"-30", -3000}, {L"180", 0}, {L"12.345", 1234}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.ToUtf8());
        // The angle is reset to 777 before each row, so the undo below can be checked against it.
        Memb(0).m_nAxisAngle = 777;
        Select({}, {0});
        ui.ExpectDialog(IDD_INPUT, [&c](DialogDriver& d) {
            // The input opens at 0, not at the member's current angle.
            EXPECT_EQ(d.Text(IDC_TEXT), CString(L"0"));
            d.Type(IDC_TEXT, c.typed);
            d.PressOK();
        });
        doc.OnSetCodeAngle();
        EXPECT_EQ(Memb(0).m_nAxisAngle, c.stored);
        // Each change is one undo step, and undo brings back 777.
        doc.OnEditUndo();
        EXPECT_EQ(Memb(0).m_nAxisAngle, 777);
    }
}
