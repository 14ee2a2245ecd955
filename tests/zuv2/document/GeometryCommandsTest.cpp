// The node and member geometry commands of the plane document through their
// dialogs answered by the test: coordinates typed and rounded, moves that
// move a shared node once, the floor height, the node template, parallel
// copies with their supports and loads, mirror and rotated copies that find
// what is already there, rotation in place and pins. Each change is taken
// back whole by one undo; a command that changes nothing opens no level, and
// one whose coordinates would leave the range changes nothing.
#include "tests/zuv2/document/UndoCheckedFixture.h"

#include "framework/base/InputRefusals.h"
#include "framework/base/Services.h"
#include "tests/support/BoxTexts.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/EditCommandSupport.h"
#include "zuv_common/units/Units.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace zuv2;

namespace {

const wchar_t* const kNoChange = L"変更されたデータはありませんでした。";
const wchar_t* const kOutOfRange = L"節点の座標が範囲(±21474836.47cm)を超えるため、この操作は行いません。";

// The fixture sets the command dialogs each test answers and a recorder of every one-value
// request. Command memory, the values a command offers at its next use, is reset before and after
// each test so that nothing confirmed in one test is offered in another.
class GeometryCommands : public UndoCheckedFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Reset after the document setup, so each test starts with the first-use proposals (angle
        // 45, count 1, increment 0).
        ResetCommandMemory();
    }
    void TearDown() override
    {
        // Default dialogs are restored first, so a lambda capturing this test's locals by
        // reference is not kept after the fixture is gone.
        SetCommandDialogs(CommandDialogs());
        ResetCommandMemory();
    }

    // Builds a fresh dialog set, lets the test fill only the hooks it needs and installs it,
    // replacing every hook installed earlier.
    void Dialogs(const std::function<void(CommandDialogs&)>& fill)
    {
        CommandDialogs d;
        fill(d);
        SetCommandDialogs(std::move(d));
    }
    // The one-value input answers the texts in turn (then cancels) and
    // keeps what it was shown.
    void Typed(std::vector<CString> texts)
    {
        Dialogs([this, texts](CommandDialogs& d) {
            // next is the lambda's own counter, so each installed input answers its texts once in
            // order. Every request is recorded, including the one that is then cancelled, so a
            // cancel still shows what was proposed.
            d.askValue = [this, texts, next = size_t(0)](const ValueRequest& r, CString& typed) mutable {
                requests.push_back(r);
                if (next >= texts.size())
                    return false;
                typed = texts[next++];
                return true;
            };
        });
    }
    void Copy(CopyInput values)
    {
        Dialogs([values](CommandDialogs& d) {
            d.askCopy = [values](int, CopyInput& in) {
                in = values;
                return true;
            };
        });
    }
    // All flags are cleared before the wanted ones are set, so an earlier selection never carries
    // over. UpdateSelectionFlags runs last so the document sees the new set.
    void Select(const std::vector<int>& nodes, const std::vector<int>& members = {})
    {
        doc.ForEachRecord<CNode>([](CNode& n, int) { n.m_bSelected = false; });
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = false; });
        for (int n : nodes)
            doc.PeekRecord<CNode>(n)->m_bSelected = true;
        for (int m : members)
            doc.PeekRecord<CMemb>(m)->m_bSelected = true;
        doc.UpdateSelectionFlags();
    }
    // The one-value input was asked with the prompt, the value proposed and
    // the help context (0x10000 + the command).
    void ExpectAsked(size_t k, const wchar_t* prompt, const wchar_t* value, unsigned help)
    {
        // ASSERT, not EXPECT, so a missing request stops before requests[k] is read out of range.
        ASSERT_GT(requests.size(), k);
        EXPECT_EQ(requests[k].prompt, CString(prompt));
        EXPECT_EQ(requests[k].value, CString(value));
        EXPECT_EQ(requests[k].unit, CString(L"cm"));
        EXPECT_EQ(requests[k].helpContext, help);
    }
    CNode& N(int i) { return *doc.PeekRecord<CNode>(i); }
    CMemb& M(int i) { return *doc.PeekRecord<CMemb>(i); }
    int Nodes() { return doc.GetRecordCount<CNode>(); }
    int Members() { return doc.GetRecordCount<CMemb>(); }
    // Coordinates are read in hundredths of a centimetre: x 150 is shown as 1.50 cm.
    std::pair<int, int> At(int node) { return {N(node).x, N(node).z}; }
    std::pair<std::pair<int, int>, std::pair<int, int>> Ends(int member)
    {
        return {At(M(member).nodeI), At(M(member).nodeJ)};
    }
    // A temperature load on the member: upper face 10, lower face 20.
    void TemperatureLoad(int member)
    {
        CTLoad t;
        t.m_nMember = member;
        t.m_dTU = 10;
        t.m_dTB = 20;
        doc.AddTLoad(t);
    }
    void NodalLoad(int node, double pz)
    {
        CNLoad l;
        l.m_nNode = node;
        l.m_dPZ = pz;
        doc.AddNLoad(l);
    }

    ScriptedMessageBoxes boxes;
    std::vector<ValueRequest> requests;
};

} // namespace

// ---- the one-value inputs ----

TEST_F(GeometryCommands, SetCoordinateShowsTheCommonValueAndStoresTheTypedOneRounded)
{
    // The value proposed is the selected nodes' common X, or 0 when they differ. {100,100,200} all
    // selected differ, so "0" is shown. {150,150} agree, so "1.50" is shown. A single -1234 is
    // shown as "-12.34".
    const struct {
        std::vector<int> xs;
        std::vector<int> selected;
        const wchar_t* shown;
    } cases[] = {
        {{100, 100, 200}, {0, 1, 2}, L"0"},
        {{150, 150, 900}, {0, 1}, L"1.50"},
        {{-1234, 0}, {0}, L"-12.34"},
    };
    for (const auto& c : cases) {
        doc.OnNewDocument();
        for (int x : c.xs)
            Node(x, 7);
        Select(c.selected);
        // ForgetUndo before the command, so the later undo check covers only the change made by
        // this command.
        ForgetUndo();
        requests.clear();
        // -0.005 cm is -0.5 hundredths and is stored as -1, so halves round away from zero.
        // Unselected nodes keep their X, and Z stays 7.
        Typed({L"-0.005"});
        doc.OnChangeNodeX();
        ASSERT_EQ(requests.size(), 1u);
        ExpectAsked(0, L"節点座標(X)の変更", c.shown, 0x18042);
        for (int n = 0; n < Nodes(); ++n) {
            const bool selected = std::find(c.selected.begin(), c.selected.end(), n) != c.selected.end();
            EXPECT_EQ(N(n).x, selected ? -1 : c.xs[static_cast<size_t>(n)]) << n;
            EXPECT_EQ(N(n).z, 7);
        }
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);
        ExpectOneUndoRestores();
    }
}

TEST_F(GeometryCommands, SetZRefusesWhatIsNoNumberAndChangesNothingWhenAllAlreadyHaveIt)
{
    Node(0, 250);
    Node(100, 300);
    Select({0, 1});
    ForgetUndo();
    // "abc" is refused with the not-a-number box, and the input is asked again with the bad text
    // as its value. "2.5" then gives 250. Node 0 already has 250, so only node 1 changes.
    Typed({L"abc", L"2.5"});
    doc.OnChangeNodeZ();
    ASSERT_EQ(requests.size(), 2u);
    ExpectAsked(0, L"節点座標(Z)の変更", L"0", 0x18043);
    ExpectAsked(1, L"節点座標(Z)の変更", L"abc", 0x18043); // asked again with what was typed
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kNotANumberText});
    EXPECT_EQ(N(0).z, 250);
    EXPECT_EQ(N(1).z, 250);
    ExpectOneUndoRestores();

    // Every selected node has the value already; none selected; no node.
    for (std::vector<int> selected : {std::vector<int>{0}, std::vector<int>{}}) {
        // Selecting node 0 alone, which already has 250, and selecting nothing both end with the
        // no-change box and no undo level.
        Select(selected);
        ForgetUndo();
        boxes.Clear();
        Typed({L"2.5"});
        doc.OnChangeNodeZ();
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kNoChange});
        ExpectUnchanged();
    }
}

TEST_F(GeometryCommands, ValuesOutsideTheCoordinatesRefuseTheCommandBeforeAnyChange)
{
    Node(0, 0);
    // Node 1 lies near the top of the int range of hundredths (the ±21474836.47 cm in the
    // message), so small moves push it out.
    Node(2147480000, 0);
    Memb(0, 1);
    Select({0, 1}, {0});
    ForgetUndo();
    const std::pair<const wchar_t*, std::function<void()>> commands[] = {
        {L"30000000", [this] { doc.OnChangeNodeX(); }},   // 3e9 units
        {L"100", [this] { doc.OnMoveNodesX(); }},        // node 1 beyond the range
        {L"-21474837", [this] { doc.OnMoveMembersZ(); }}, // below the range
        {L"1e300", [this] { doc.OnChangeFloorHeight(); }},
    };
    // Each command must show only the out-of-range box and leave the document untouched: 30000000
    // cm is 3e9 hundredths, and moving node 1 by 100 cm gives 2147490000. Both are above the int
    // maximum.
    for (const auto& [typed, run] : commands) {
        boxes.Clear();
        Typed({typed});
        run();
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kOutOfRange}) << typed;
        ExpectUnchanged();
    }
}

TEST_F(GeometryCommands, MovesRoundTheIncrementRememberItAndMoveASharedNodeOnce)
{
    // Frame(4) builds nodes on the X axis at 100-hundredth spacing and chains them with members.
    Frame(4); // nodes at x 0, 100, 200, 300; members 0-1, 1-2, 2-3
    Select({0});
    ForgetUndo();
    Typed({L"-0.005"});
    doc.OnMoveNodesX();
    ExpectAsked(0, L"節点の移動(X方向)", L"0", 0x1803F);
    EXPECT_EQ(At(0), std::make_pair(-1, 0));
    ExpectOneUndoRestores();

    // The increment typed last is proposed; members 0 and 1 share node 1,
    // which moves once, and member 2 stretches.
    Select({}, {0, 1});
    ForgetUndo();
    requests.clear();
    Typed({L"1.5"});
    // Members 0 and 1 share node 1. It is moved once to z 150, not twice to 300. Node 3 stays at z
    // 0, so member 2 stretches. Node 0 is expected back at x 0 because the undo check undid the
    // earlier move.
    doc.OnMoveMembersZ();
    ExpectAsked(0, L"部材の移動(Z方向)", L"0", 0x18035);
    for (int n : {0, 1, 2})
        EXPECT_EQ(At(n), std::make_pair(100 * n, 150)) << n;
    EXPECT_EQ(At(3), std::make_pair(300, 0));
    ExpectOneUndoRestores();
    requests.clear();
    // With no texts the input cancels at once. It still records what each command proposes: each
    // keeps its own last increment, "1.5" for members in Z and "-0.005" for nodes in X.
    Typed({});
    doc.OnMoveMembersZ();
    ExpectAsked(0, L"部材の移動(Z方向)", L"1.5", 0x18035);
    doc.OnMoveNodesX();
    ExpectAsked(1, L"節点の移動(X方向)", L"-0.005", 0x1803F);

    // An increment of 0, or nothing selected, changes nothing.
    for (auto [typed, selected] : {std::make_pair(L"0", std::vector<int>{0}), std::make_pair(L"5", std::vector<int>{})}) {
        Select(selected);
        ForgetUndo();
        boxes.Clear();
        Typed({typed});
        doc.OnMoveNodesZ();
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kNoChange});
        ExpectUnchanged();
    }
}

TEST_F(GeometryCommands, FloorHeightIsRoundedRememberedAndSetWhereItDiffers)
{
    Node(0, 0);
    Node(100, 0);
    // Node 1 already has 346. Typing 3.456 cm rounds to 346, so only node 0 is changed.
    N(1).floorHeight = 346;
    Select({0, 1});
    ForgetUndo();
    Typed({L"3.456"});
    doc.OnChangeFloorHeight();
    ExpectAsked(0, L"床面までの高さの変更", L"0", 0x1803E);
    EXPECT_EQ(N(0).floorHeight, 346);
    ExpectOneUndoRestores();

    // Both have it already: nothing changes; the height is proposed again.
    N(0).floorHeight = 346;
    ForgetUndo();
    requests.clear();
    boxes.Clear();
    Typed({L"3.46"});
    doc.OnChangeFloorHeight();
    // With both nodes at 346, "3.46" is offered, and confirming it changes nothing.
    ExpectAsked(0, L"床面までの高さの変更", L"3.46", 0x1803E);
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kNoChange});
    ExpectUnchanged();
}

TEST_F(GeometryCommands, AddNodeEditsTheKeptTemplateAndAppendsACopy)
{
    Node(0, 0);
    ForgetUndo();
    std::vector<int> numbersShown;
    bool confirm = true;
    Dialogs([&](CommandDialogs& d) {
        // The record editor receives the kept template. Adding 50000 to x each time shows whether
        // the next use starts from the confirmed template or from a new one.
        d.editRecord = [&](CZUV2Doc&, ModelTable kind, CObject& record, const std::function<DocumentEdit&()>&) {
            auto& node = dynamic_cast<CNode&>(record);
            EXPECT_EQ(kind, ModelTable::Node);
            numbersShown.push_back(node.number);
            node.x += 50000;
            node.restraint = 7;
            return confirm;
        };
    });
    doc.OnAddNode();
    ASSERT_EQ(Nodes(), 2);
    EXPECT_EQ(At(1), std::make_pair(50000, 0));
    EXPECT_EQ(N(1).restraint, 7);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);
    ExpectOneUndoRestores();
    // The second use starts from what the first confirmed; Cancel adds nothing.
    doc.OnAddNode();
    EXPECT_EQ(At(1), std::make_pair(100000, 0));
    ForgetUndo();
    confirm = false;
    doc.OnAddNode();
    ExpectUnchanged();
    // The number shown is one more than the node count: 2, again 2 after the undo, and 3 for the
    // cancelled third use after the second add.
    EXPECT_EQ(numbersShown, (std::vector<int>{2, 2, 3}));
}

// ---- parallel copies ----

TEST_F(GeometryCommands, NodeCopiesTruncateTheIncrementAndGiveFoundNodesSupportsAndLoads)
{
    Node(0, 0);
    // Node 1 sits where the second copy of node 0 falls. The step's Z of 0.019 cm is 1.9
    // hundredths, truncated to 1, so the copy is found there rather than added.
    Node(60000, 0); // where the second copy falls, within 0.1 cm
    N(0).restraint = 7;
    NodalLoad(0, -10);
    CNDisp disp;
    disp.node = 0;
    disp.d[1] = 0.5;
    doc.AddNDisp(disp);
    Select({0});
    ForgetUndo();
    // The input is the increment in cm, the step count and the support and load checks, in that
    // order.
    Copy({{300, 0, 0.019}, 2, true, true});
    doc.OnCopyNodes();
    ASSERT_EQ(Nodes(), 3);
    EXPECT_EQ(At(2), std::make_pair(30000, 1)); // 0.019 cm truncated to 1
    EXPECT_EQ(N(1).restraint, 7);
    EXPECT_EQ(N(2).restraint, 7);
    ASSERT_EQ(doc.GetRecordCount<CNLoad>(), 3);
    // Loads are appended in step order: record 1 goes to the new node 2 from step 1, and record 2
    // to the found node 1 from step 2. The prescribed displacement follows the same order.
    EXPECT_EQ(doc.PeekRecord<CNLoad>(1)->m_nNode, 2);
    EXPECT_EQ(doc.PeekRecord<CNLoad>(2)->m_nNode, 1);
    EXPECT_EQ(doc.PeekRecord<CNLoad>(2)->m_dPZ, -10);
    ASSERT_EQ(doc.GetRecordCount<CNDisp>(), 3);
    EXPECT_EQ(doc.PeekRecord<CNDisp>(2)->node, 1);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);
    // The support given to the node that was there goes back too.
    ExpectOneUndoRestores();

    // Without the checks only the nodes come.
    Copy({{0, 0, -100}, 1, false, false});
    doc.OnCopyNodes();
    EXPECT_EQ(Nodes(), 3);
    EXPECT_EQ(At(2), std::make_pair(0, -10000));
    EXPECT_EQ(N(2).restraint, 0);
    EXPECT_EQ(doc.GetRecordCount<CNLoad>(), 1);
}

TEST_F(GeometryCommands, CopiesAreRefusedForZeroIncrementsAndCoordinatesOutOfRange)
{
    Node(0, 0);
    Node(100, 0);
    Memb(0, 1);
    Select({0, 1}, {0});
    ForgetUndo();
    const struct {
        CopyInput input;
        const wchar_t* message;
    } cases[] = {
        {{{0, 0, 0}, 1, true, true}, L"増分値が０です。\nこの操作は無視されます。"},
        {{{10000000, 0, 0}, 100, false, false}, kOutOfRange},
        {{{0, 0, -10000000}, 30, false, false}, kOutOfRange},
    };
    for (const auto& c : cases)
        for (int kind : {0, 1}) {
            boxes.Clear();
            Copy(c.input);
            kind == 0 ? doc.OnCopyNodes() : doc.OnCopyMembers();
            EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{c.message}) << kind;
            ExpectUnchanged();
        }
}

TEST_F(GeometryCommands, MemberCopiesCarryTheirLoadsAndEachSelectedNodesLoadsOncePerStep)
{
    Frame(3); // 0-1-2 along X, members 0 and 1
    Sect(L"S1");
    Sect(L"S2");
    M(0).section = 1;
    M(1).section = 1;
    M(0).weight = 0.25;
    doc.m_nCurSect = 0;
    NodalLoad(1, -5); // the shared node, selected
    NodalLoad(2, -7); // an end node not selected
    TemperatureLoad(0);
    CMLoad load(doc, 0, 0);
    doc.ResolveLoadPaths(doc.AddMLoad(load));
    // Node 1, shared by both selected members, is selected. Node 2, with load -7, is only a member
    // end. Member 0 carries a temperature load and a member load.
    Select({1}, {0, 1});
    ForgetUndo();
    Copy({{0, 0, 300}, 2, true, true});
    doc.OnCopyMembers();
    // Each of the 2 steps copies 2 members and their 3 end nodes: 3 + 2 × 3 = 9 nodes and 2 + 2 ×
    // 2 = 6 members. Step 1 gives members 2 and 3, step 2 gives members 4 and 5.
    ASSERT_EQ(Nodes(), 9);
    ASSERT_EQ(Members(), 6);
    EXPECT_EQ(Ends(2), std::make_pair(std::make_pair(0, 30000), std::make_pair(100, 30000)));
    EXPECT_EQ(Ends(5), std::make_pair(std::make_pair(100, 60000), std::make_pair(200, 60000)));
    EXPECT_EQ(M(2).section, 1);
    EXPECT_EQ(M(2).weight, 0.25);
    // The shared node's load once per step, the unselected node's never.
    ASSERT_EQ(doc.GetRecordCount<CNLoad>(), 4);
    EXPECT_EQ(At(doc.PeekRecord<CNLoad>(2)->m_nNode), std::make_pair(100, 30000));
    EXPECT_EQ(At(doc.PeekRecord<CNLoad>(3)->m_nNode), std::make_pair(100, 60000));
    ASSERT_EQ(doc.GetRecordCount<CTLoad>(), 3);
    ASSERT_EQ(doc.GetRecordCount<CMLoad>(), 3);
    for (int k = 1; k <= 2; ++k) {
        const CMLoad& copied = *doc.PeekRecord<CMLoad>(k);
        EXPECT_EQ(Ends(copied.m_nMember), std::make_pair(std::make_pair(0, 30000 * k), std::make_pair(100, 30000 * k)));
        EXPECT_EQ(copied.m_nNodeI, M(copied.m_nMember).nodeI);
    }
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
    ExpectOneUndoRestores();

    // Without the same-section check the copies get the current section.
    Copy({{0, 0, 300}, 1, false, false});
    // After the undo, a single step with both checks off takes the current section 0 and copies no
    // nodal load.
    doc.OnCopyMembers();
    EXPECT_EQ(M(2).section, 0);
    EXPECT_EQ(doc.GetRecordCount<CNLoad>(), 2);
}

TEST_F(GeometryCommands, AMemberCopyWhoseEndsTurnCarriesItsLoadsTurnedWithIt)
{
    Node(0, 0);
    Node(10000, 0);
    Node(110000, 0); // where the copy of node 1 falls: the copy runs 2 -> 3
    Memb(0, 1);
    TemperatureLoad(0);
    CMLoad load(doc, 0, 0);
    load.m_nType = memberload::kPoint;
    load.m_dP[0] = 5;
    load.m_dP[1] = 25; // 25 cm from node 0
    doc.ResolveLoadPaths(doc.AddMLoad(load));
    Select({}, {0});
    ForgetUndo();
    Copy({{1000, 0, 0}, 1, true, true});
    doc.OnCopyMembers();
    ASSERT_EQ(Members(), 2);
    EXPECT_EQ(M(1).nodeI, 2);
    EXPECT_EQ(M(1).nodeJ, 3);
    const CMLoad& copied = *doc.PeekRecord<CMLoad>(1);
    EXPECT_EQ(copied.m_nMember, 1);
    EXPECT_EQ(copied.m_nNodeI, 2);
    EXPECT_DOUBLE_EQ(copied.m_dP[1], 75); // still 25 cm from the copy of node 0
    const CTLoad& temperature = *doc.PeekRecord<CTLoad>(1);
    EXPECT_EQ(temperature.m_dTU, 20);
    EXPECT_EQ(temperature.m_dTB, 10);
    ExpectOneUndoRestores();
}

// ---- mirror and rotation ----

TEST_F(GeometryCommands, MirrorMapsTheMembersAboutTheLineAndFindsWhatIsThere)
{
    // Member 0 is selected. Member 1 lies on the mirror line and is not selected.
    const int a = Node(10000, 0), b = Node(20000, 40000);
    Memb(a, b);
    const int c = Node(30000, 0), d = Node(30000, 40000);
    Memb(c, d); // on the line X = 300
    Select({}, {0});
    ForgetUndo();
    std::vector<MirrorInput> shown;
    auto answer = [&](MirrorInput values) {
        Dialogs([&shown, values](CommandDialogs& dl) {
            dl.askMirror = [&shown, values](MirrorInput& in) {
                shown.push_back(in);
                in = values;
                return true;
            };
        });
    };
    // The input is the direction and the position in cm: direction 0 mirrors about X = 300 cm. a
    // at 10000 maps to 50000 and b at 20000 to 40000, both new nodes.
    answer({0, 300});
    doc.OnMirrorMembers();
    ASSERT_EQ(Members(), 3);
    EXPECT_EQ(Ends(2), std::make_pair(std::make_pair(50000, 0), std::make_pair(40000, 40000)));
    EXPECT_EQ(M(2).weight, 0.0);
    ExpectOneUndoRestores();

    // About Z = 10 cm; the direction and position are offered again.
    answer({1, 10});
    doc.OnMirrorMembers();
    EXPECT_EQ(Ends(2), std::make_pair(std::make_pair(10000, 2000), std::make_pair(20000, -38000)));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].direction, 0);
    EXPECT_EQ(shown[1].position, 300);

    // A member on the line is its own mirror: nothing changes.
    doc.OnNewDocument();
    const int e = Node(30000, 0);
    Memb(e, Node(30000, 40000));
    Select({}, {0});
    ForgetUndo();
    boxes.Clear();
    answer({0, 300});
    // The mirror of a member lying on the line is itself, so no member or node is added and the
    // no-change box appears.
    doc.OnMirrorMembers();
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kNoChange});
    ExpectUnchanged();
}

TEST_F(GeometryCommands, RotatePointTruncatesWithTheShortPi)
{
    const struct {
        int x, z;
        double degrees;
        int cx, cz;
        int tx, tz;
    } cases[] = {
        {100, 300, 90, 0, 0, -299, 100}, // -299.99999999999983
        {0, 300, 90, 0, 0, -300, 0},
        {0, 300, 180, 0, 0, 0, -300},
        {200, 100, 90, 100, 100, 100, 200},
        {100, 0, 45, 0, 0, 70, 70},
        {100, 0, -45, 0, 0, 70, -70},
    };
    for (const auto& c : cases) {
        const auto p = editcmd::RotatePoint(c.x, c.z, units::DegToRad(c.degrees, units::kPi14), c.cx, c.cz);
        ASSERT_TRUE(p);
        EXPECT_EQ((*p)[0], c.tx) << c.x << "," << c.z << " by " << c.degrees;
        EXPECT_EQ((*p)[1], c.tz) << c.x << "," << c.z << " by " << c.degrees;
    }
    // The point is 4294966000 from the centre, so any turned result leaves the int range and
    // RotatePoint returns nothing.
    EXPECT_FALSE(editcmd::RotatePoint(2147483000, 0, units::DegToRad(45, units::kPi14), -2147483000, 0));
}

TEST_F(GeometryCommands, RotatedCopiesEndAtEachQuarterAndFindTheOriginal)
{
    const int origin = Node(0, 0);
    Memb(origin, Node(0, 300));
    Select({}, {0});
    ForgetUndo();
    Dialogs([](CommandDialogs& d) {
        // The first use offers angle 45, count 1 and keep, with no centre taken from a selected
        // node. The answer turns 90° four times about the origin.
        d.askRotation = [](bool hasCentre, RotationInput& in) {
            EXPECT_FALSE(hasCentre);
            EXPECT_EQ(in.angle, 45); // as at the first use
            EXPECT_EQ(in.count, 1);
            EXPECT_TRUE(in.keep);
            in.centre[0] = in.centre[2] = 0;
            in.angle = 90;
            in.count = 4;
            return true;
        };
    });
    doc.OnRotateMembers();
    // The fourth step, at 360°, finds the original member, so only 3 members are added. Nodes: the
    // origin, the original end and 3 new ends.
    ASSERT_EQ(Members(), 4); // the fourth step is the member itself
    ASSERT_EQ(Nodes(), 5);
    EXPECT_EQ(Ends(1).second, std::make_pair(-300, 0));
    EXPECT_EQ(Ends(2).second, std::make_pair(0, -300));
    EXPECT_EQ(Ends(3).second, std::make_pair(300, 0));
    for (int m = 1; m < 4; ++m)
        EXPECT_EQ(M(m).nodeI, 0) << m; // the centre is found each time
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
    ExpectOneUndoRestores();
}

TEST_F(GeometryCommands, RotationInPlaceTurnsEachEndNodeOnceAboutTheFirstSelectedNode)
{
    Frame(3); // 0-1-2 along X at 0, 100, 200
    // Node 3 already stands where node 2 lands. Rotation in place moves node 2 there without
    // joining the two, so the count stays 4.
    Node(100, 100); // node 3: where node 2 lands, not merged with it
    Select({1}, {0, 1});
    ForgetUndo();
    std::vector<double> centresShown;
    double angle = 90;
    Dialogs([&](CommandDialogs& d) {
        d.askRotation = [&](bool hasCentre, RotationInput& in) {
            EXPECT_TRUE(hasCentre);
            centresShown.push_back(in.centre[0]);
            centresShown.push_back(in.centre[2]);
            in.angle = angle;
            // With keep false, the count is not used and each end node turns once about node 1,
            // the first selected node. Its position is shown to the dialog as 1.0 cm, 0.0.
            in.count = 3; // not used in place
            in.keep = false;
            return true;
        };
    });
    doc.OnRotateMembers();
    EXPECT_EQ(centresShown, (std::vector<double>{1.0, 0.0}));
    EXPECT_EQ(Nodes(), 4);
    // Node 0 is -100 from the centre along X. Turned 90° it lies at 100 − 100 × cos, which is
    // 99.9999… and kept as 99, with z -100.
    EXPECT_EQ(At(0), std::make_pair(99, -100)); // 99.99999999999984 truncated
    EXPECT_EQ(At(1), std::make_pair(100, 0));
    EXPECT_EQ(At(2), std::make_pair(100, 100));
    EXPECT_EQ(At(3), std::make_pair(100, 100));
    ExpectOneUndoRestores();

    boxes.Clear();
    angle = 0;
    // An angle of 0 gets its own refusal box, not the no-change one.
    doc.OnRotateMembers();
    EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{L"回転角度が 0 度です。\nこの操作は無視されます。"});
    ExpectUnchanged();
}

TEST_F(GeometryCommands, RotationRefusesTurnedPointsOutsideTheRange)
{
    const int a = Node(2147000000, 0);
    Memb(a, Node(2147000000, 100));
    Select({}, {0});
    ForgetUndo();
    for (bool keep : {true, false}) {
        Dialogs([keep](CommandDialogs& d) {
            d.askRotation = [keep](bool, RotationInput& in) {
                // The node is at 21470000 cm and the centre at -21470000 cm. Turning the node 45°
                // lifts it about 3e9 hundredths, past the range, whether copies are kept or the
                // member turns in place.
                in.centre[0] = -21470000; // the turned point lies 3e9 above it
                in.centre[2] = 0;
                in.angle = 45;
                in.keep = keep;
                return true;
            };
        });
        boxes.Clear();
        doc.OnRotateMembers();
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kOutOfRange}) << keep;
        ExpectUnchanged();
    }
}

// ---- pins ----

TEST_F(GeometryCommands, PinsPinEveryMemberEndAtTheSelectedNodes)
{
    Frame(4); // members 0-1, 1-2, 2-3
    M(2).rigidZone[0] = 50; // at node 2
    Select({1, 2});
    ForgetUndo();
    doc.OnPinNodes();
    // Only ends at selected nodes are pinned: member 0's J end at node 1, and both ends of member
    // 1.
    EXPECT_EQ(M(0).endCode[0], 0);
    EXPECT_EQ(M(0).endCode[1], CMemb::kPin);
    EXPECT_EQ(M(1).endCode[0], CMemb::kPin); // between two selected nodes: both
    EXPECT_EQ(M(1).endCode[1], CMemb::kPin);
    EXPECT_EQ(M(2).endCode[0], CMemb::kPin);
    EXPECT_EQ(M(2).rigidZone[0], 50);
    EXPECT_TRUE(doc.IsNodePinned(1));
    // Node 1 counts as pinned because every member end there is a pin. Node 2 does not, because
    // its pinned end still has a rigid zone.
    EXPECT_FALSE(doc.IsNodePinned(2)); // its pinned end has a rigid zone
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
    ExpectOneUndoRestores();

    // Everything pinned already, or no node selected: nothing changes.
    doc.OnPinNodes();
    for (std::vector<int> selected : {std::vector<int>{1, 2}, std::vector<int>{}}) {
        Select(selected);
        ForgetUndo();
        boxes.Clear();
        doc.OnPinNodes();
        EXPECT_EQ(BoxTexts(boxes), std::vector<std::wstring>{kNoChange});
        ExpectUnchanged();
    }
}

TEST_F(GeometryCommands, EachCopyCommandOffersWhatItsOwnDialogConfirmedLast)
{
    Memb(Node(0, 0), Node(100, 0));
    Select({0}, {0});
    std::vector<std::pair<int, CopyInput>> shown;
    Dialogs([&shown](CommandDialogs& d) {
        // kind is 0 for the node copy and 1 for the member copy. Each kind is answered with its
        // own increment and count, so mixed memory would show up.
        d.askCopy = [&shown](int kind, CopyInput& in) {
            shown.emplace_back(kind, in);
            in.increment[2] = kind == 0 ? 100 : 200;
            in.count = kind == 0 ? 2 : 3;
            return true;
        };
    });
    doc.OnCopyNodes();
    doc.OnCopyMembers();
    doc.OnCopyNodes();
    doc.OnCopyMembers();
    ASSERT_EQ(shown.size(), 4u);
    // Both first uses offer count 1. Each later use offers what its own kind last confirmed, never
    // the other kind's values.
    EXPECT_EQ(shown[0].second.count, 1); // as at the first use
    EXPECT_EQ(shown[1].second.count, 1);
    EXPECT_EQ(shown[2].first, 0);
    EXPECT_EQ(shown[2].second.increment[2], 100);
    EXPECT_EQ(shown[2].second.count, 2);
    EXPECT_EQ(shown[3].first, 1);
    EXPECT_EQ(shown[3].second.increment[2], 200);
    EXPECT_EQ(shown[3].second.count, 3);
}
