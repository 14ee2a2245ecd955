// The commands that change one attribute of the selected nodes or members,
// through the document with scripted dialogs: restraints, member ends, rigid
// zones, focus points and the toolbar's section; the marks of the nodes
// whose member ends are all pinned. Each change is taken back whole by one
// undo; a command that changes nothing says so and opens no undo level.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "tests/support/CStringPrinter.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

using namespace zuv2;

namespace {

// The message every command here is expected to show once when it ends without changing anything;
// cancelling or having no dialog installed shows nothing at all.
const CString kChangeNothingText = L"変更されたデータはありませんでした。";
// Shown once for each selected member whose zones would not fit. When every member fails, the
// cases expect one copy per member followed by the nothing-changed message.
const CString kZonesTooLong = L"両端の剛域長さの合計が部材長を越えています。";
const CString kPointsTooFar = L"着目点位置が部材長を越えたものがあります。";
// ApplySectionToSelection asks this before it changes anything, and the answer planned on messages
// decides it.
const CString kAskSection = L"選択されている部材断面を変更しますか。";

using Pair = std::array<int32_t, 2>;
using Six = std::array<int32_t, 6>;

// Every test starts from the same five nodes, three members and two sections. Coordinates are in
// hundredths of a centimetre, so 60000 is the 600 cm named below.
class ChangeCommands : public DocumentFixture {
protected:
    // Nodes 0 (0, 0), 1 (600, 0), 2 (1400, 0), 3 (0, 1000), 4 (2000, 500);
    // members 0: 0-1 (600 cm), 1: 1-2 (800 cm), 2: 0-3 (1000 cm); node 4
    // has none. Two sections.
    void SetUp() override
    {
        // The base set-up runs first, so the document exists before any records are added to it.
        DocumentFixture::SetUp();
        for (auto [x, z] : {std::pair{0, 0}, {60000, 0}, {140000, 0}, {0, 100000}, {200000, 50000}})
            Node(x, z);
        // Memb(a, b) joins nodes by index. The members are numbered in call order, which makes 0,
        // 1 and 2 the members described above.
        Memb(0, 1);
        Memb(1, 2);
        Memb(0, 3);
        // The sections get indices 0 and 1 in call order. Members start on section 0, as the
        // section tests expect for unselected member 2.
        Sect(L"C1");
        Sect(L"G1");
    }
    // Installed handlers capture test locals by reference, so resetting the dialogs keeps them
    // from reaching into the next test.
    void TearDown() override { SetCommandDialogs(CommandDialogs()); }

    // Dereferences without a check, so the index must name an existing record.
    CMemb& Member(int m) { return *doc.PeekRecord<CMemb>(m); }
    CNode& NodeAt(int n) { return *doc.PeekRecord<CNode>(n); }
    // Only ticks members and never clears earlier selections, so calls add up within a test. The
    // document updates its flags once for the whole batch.
    void SelectMembers(std::initializer_list<int> members)
    {
        for (int m : members)
            Member(m).SetSelected(TRUE);
        doc.UpdateSelectionFlags();
    }
    // Only entries 0 and 1 of endCode are returned; entry 2 is checked on its own.
    Pair Ends(int m) { return {Member(m).endCode[0], Member(m).endCode[1]}; }
    Pair Zones(int m) { return {Member(m).rigidZone[0], Member(m).rigidZone[1]}; }
    // The six entries are copied into an array, so a whole set compares with EXPECT_EQ and prints
    // on failure.
    Six Focus(int m)
    {
        Six f;
        std::copy(Member(m).focus, Member(m).focus + 6, f.begin());
        return f;
    }

    // The rigid-zone dialog confirms the boxes and lengths.
    void AnswerRigidZones(const bool (&use)[2], const double (&length)[2])
    {
        CommandDialogs dialogs;
        // Init-captures copy the values, so the handler does not depend on how long the caller's
        // arrays live.
        dialogs.askRigidZones = [u0 = use[0], u1 = use[1], l0 = length[0], l1 = length[1]](RigidZoneInput& input) {
            input.use[0] = u0;
            input.use[1] = u1;
            input.length[0] = l0;
            input.length[1] = l1;
            // Returning true stands for OK; the cancel test returns false from the same handlers.
            return true;
        };
        SetCommandDialogs(std::move(dialogs));
    }
    // Runs a command expected to change the document in one undo level,
    // then takes it back and expects the tables as they were.
    template <class Command, class Check>
    void ChangesThenUndoes(Command command, Check check)
    {
        // A byte snapshot of every table, so undo must restore each field and not only the ones
        // the check reads.
        const std::vector<uint8_t> before = TableBytes();
        // Levels are compared relative to the start, so one test can use the helper several times
        // while levels pile up.
        const UINT level = doc.m_nUndoLevel;
        // std::invoke takes a member pointer or a lambda on doc alike. A failed ASSERT here leaves
        // only this helper, skipping the check and the undo.
        ASSERT_TRUE(std::invoke(command, doc));
        EXPECT_EQ(doc.m_nUndoLevel, level + 1) << "one undo level";
        check();
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before) << "one undo takes the change back whole";
        EXPECT_EQ(doc.m_nUndoLevel, level);
    }
    // Runs a command expected to change nothing: no undo level, the same
    // tables.
    template <class Command>
    void ChangesNothing(Command command)
    {
        const std::vector<uint8_t> before = TableBytes();
        const UINT level = doc.m_nUndoLevel;
        // A command reports false whenever it makes no change, cancelled or not.
        EXPECT_FALSE(std::invoke(command, doc));
        EXPECT_EQ(doc.m_nUndoLevel, level) << "no undo level";
        EXPECT_EQ(TableBytes(), before);
    }

    // Records each text shown and answers with whatever Plan set up; Clear forgets the texts.
    ScriptedMessageBoxes messages;
};

// ---- restraints ----

TEST_F(ChangeCommands, RestraintsSetTheThreeBoxesOfTheSelectedNodesAndKeepTheOtherBits)
{
    // Only the three low bits follow the boxes, and bit 10 of node 0 survives. For example, 5 | 1
    // << 10 with boxes 3 becomes 3 | 1 << 10. Node 2 is never selected and stays 7.
    const struct {
        const char* name;
        int boxes;           // X, Z, rotation confirmed
        int32_t restraint[3]; // of nodes 0, 1, 2 afterwards
        bool changes;
    } cases[] = {
        {"no box frees X, Z and rotation", 0, {1 << 10, 0, 7}, true},
        {"fixed", 7, {7 | 1 << 10, 7, 7}, true},
        {"a pin", 3, {3 | 1 << 10, 3, 7}, true},
        {"the boxes as they are", 7, {7 | 1 << 10, 7, 7}, false},
    };
    // Node 1 keeps its default of 0, so every changing case moves both selected nodes.
    NodeAt(0).restraint = 5 | 1 << 10; // X and rotation with the uplift check
    NodeAt(2).restraint = 7;
    NodeAt(0).SetSelected(TRUE);
    NodeAt(1).SetSelected(TRUE);
    // Each changing case is undone, so every case starts from this state. The last case sets its
    // own state beforehand.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.changes) {
            // The selected nodes already carry all three boxes, so answering 7 changes nothing.
            NodeAt(0).restraint = 7 | 1 << 10;
            NodeAt(1).restraint = 7;
        }
        std::vector<int> asked;
        CommandDialogs dialogs;
        dialogs.askNodeRestraints = [&asked, &c](NodeRestraintInput& input) {
            asked = input.nodes;
            input.restraint = c.boxes;
            return true;
        };
        SetCommandDialogs(std::move(dialogs));
        messages.Clear();
        // Both values are reset each case so the check can see whether the change switches the
        // grid to nodes and drops the results.
        doc.m_bResults = TRUE;
        doc.m_GridKind = CZUV2Doc::kGridSections;
        if (c.changes) {
            ChangesThenUndoes(&CZUV2Doc::OnChangeRestraints, [&] {
                for (int n = 0; n < 3; ++n)
                    EXPECT_EQ(NodeAt(n).restraint, c.restraint[n]) << "node " << n;
                EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);
                EXPECT_FALSE(doc.m_bResults) << "the results go";
                EXPECT_TRUE(messages.Texts().empty());
            });
        } else {
            ChangesNothing(&CZUV2Doc::OnChangeRestraints);
            EXPECT_EQ(messages.Texts(), std::vector<CString>{kChangeNothingText});
            EXPECT_TRUE(doc.m_bResults) << "the results stay";
        }
        // Nodes 0 and 1 reach the dialog as 1 and 2.
        EXPECT_EQ(asked, (std::vector<int>{1, 2})) << "the dialog names the selected nodes from 1";
    }
}

// A skew angle stays while exactly one of X and Z is restrained; the change
// that restrains both drops it, and undo brings it back.
TEST_F(ChangeCommands, RestraintsDropASkewAngleThatNoLongerApplies)
{
    // Restraint 1 restrains exactly one of X and Z, so the skew angle still applies; answering 3
    // restrains both.
    NodeAt(1).restraint = 1;
    NodeAt(1).skewAngle = 30;
    NodeAt(1).SetSelected(TRUE);
    CommandDialogs dialogs;
    dialogs.askNodeRestraints = [](NodeRestraintInput& input) {
        input.restraint = 3;
        return true;
    };
    SetCommandDialogs(std::move(dialogs));
    ChangesThenUndoes(&CZUV2Doc::OnChangeRestraints, [&] {
        EXPECT_EQ(NodeAt(1).restraint, 3);
        EXPECT_EQ(NodeAt(1).skewAngle, 0);
    });
    EXPECT_EQ(NodeAt(1).skewAngle, 30);
}

// Cancel, and no dialog installed, change nothing and say nothing.
TEST_F(ChangeCommands, ACancelledDialogChangesNothing)
{
    SelectMembers({0});
    NodeAt(0).SetSelected(TRUE);
    // All four commands share the signature bool(), so one member-pointer loop can run them.
    for (bool (CZUV2Doc::*command)() : {&CZUV2Doc::OnChangeRestraints, &CZUV2Doc::OnChangeMemberEnds,
                                        &CZUV2Doc::OnChangeRigidZones, &CZUV2Doc::OnSetFocusPoints}) {
        // An empty CommandDialogs installs no handler at all.
        SetCommandDialogs(CommandDialogs());
        ChangesNothing(command);
        CommandDialogs dialogs;
        // Each handler writes input that would change something before it returns false, proving a
        // cancelled answer is ignored.
        dialogs.askNodeRestraints = [](NodeRestraintInput& input) {
            input.restraint = 7;
            return false;
        };
        dialogs.askMemberEnds = [](MemberEndInput& input) {
            input.restraint = 2;
            return false;
        };
        dialogs.askRigidZones = [](RigidZoneInput& input) {
            input.use[0] = true;
            input.length[0] = 10;
            return false;
        };
        dialogs.askFocusPoints = [](FocusPointInput& input) {
            input.use[0] = true;
            input.position[0] = 10;
            return false;
        };
        SetCommandDialogs(std::move(dialogs));
        ChangesNothing(command);
    }
    // Messages are never cleared in this test, so a text from any command in the loop makes this
    // fail.
    EXPECT_TRUE(messages.Texts().empty());
}

// ---- member ends ----

TEST_F(ChangeCommands, MemberEndsFollowTheChosenPicture)
{
    // The picture chosen picks the pair: 0 rigid at both ends, 1 pin at the start, 2 pins at both
    // ends, 3 pin at the end.
    const struct {
        int restraint;
        Pair ends; // of the selected members 0 and 2
    } cases[] = {
        {0, {CMemb::kRigid, CMemb::kRigid}},
        {1, {CMemb::kPin, CMemb::kRigid}},
        {2, {CMemb::kPin, CMemb::kPin}},
        {3, {CMemb::kRigid, CMemb::kPin}},
    };
    SelectMembers({0, 2});
    for (int m : {0, 1, 2}) {
        // Start ends begin semi-rigid, so every case changes at least entry 0. Entry 2 holds 7,
        // which must never move.
        Member(m).endCode[0] = CMemb::kSemiRigid;
        Member(m).endCode[2] = 7;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restraint);
        std::vector<int> asked;
        CommandDialogs dialogs;
        dialogs.askMemberEnds = [&asked, &c](MemberEndInput& input) {
            asked = input.members;
            // The dialog gets -1 even though the selected members share their ends, so no picture
            // is chosen in advance.
            EXPECT_EQ(input.restraint, -1) << "no picture chosen beforehand";
            input.restraint = c.restraint;
            return true;
        };
        SetCommandDialogs(std::move(dialogs));
        doc.m_GridKind = CZUV2Doc::kGridNodes;
        ChangesThenUndoes(&CZUV2Doc::OnChangeMemberEnds, [&] {
            for (int m : {0, 2}) {
                EXPECT_EQ(Ends(m), c.ends) << "member " << m;
                EXPECT_EQ(Member(m).endCode[2], 7) << "entry 2 stays";
            }
            // Member 1 keeps its semi-rigid start and the default rigid end.
            EXPECT_EQ(Ends(1), (Pair{CMemb::kSemiRigid, CMemb::kRigid})) << "not selected";
            EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
        });
        EXPECT_EQ(asked, (std::vector<int>{1, 3}));
    }
    // No picture chosen, or the ends as they are: nothing changes.
    for (int restraint : {-1, 1}) {
        // After undo, members 0 and 2 have rigid ends at entry 1. Pinning entry 0 makes them match
        // picture 1 already.
        if (restraint == 1)
            for (int m : {0, 2})
                Member(m).endCode[0] = CMemb::kPin;
        CommandDialogs dialogs;
        dialogs.askMemberEnds = [restraint](MemberEndInput& input) {
            input.restraint = restraint;
            return true;
        };
        SetCommandDialogs(std::move(dialogs));
        messages.Clear();
        ChangesNothing(&CZUV2Doc::OnChangeMemberEnds);
        EXPECT_EQ(messages.Texts(), std::vector<CString>{kChangeNothingText});
    }
}

// ---- rigid zones ----

TEST_F(ChangeCommands, RigidZonesAreSetWhereTheyFitTheMember)
{
    // Lengths are typed in centimetres and stored in hundredths, and each pair must fit within its
    // member. For example, 300 + 400 = 700 exceeds 600, so member 0 keeps 100 and 200 and the
    // message appears once, while member 1 takes 30000 and 40000. Likewise 0.125 cm is 12.5
    // hundredths, stored as 13. One member changes in every case, so the nothing-changed message
    // never follows.
    const struct {
        const char* name;
        bool use[2];
        double length[2];
        Pair zones[2]; // of the selected members 0 (600 cm) and 1 (800 cm)
        std::vector<CString> messages;
    } cases[] = {
        {"300 and 400 do not fit 600 cm, they fit 800", {true, true}, {300, 400},
         {Pair{100, 200}, Pair{30000, 40000}}, {kZonesTooLong}},
        {"an unticked end keeps its zone; half a hundredth rounds away from zero", {false, true}, {999, 0.125},
         {Pair{100, 13}, Pair{100, 13}}, {}},
        {"one end alone longer than the member", {true, true}, {700, 0}, {Pair{100, 200}, Pair{70000, 0}},
         {kZonesTooLong}},
        {"600 with the kept 200: too long for 600 cm, exactly 800 cm", {true, false}, {600, 0},
         {Pair{100, 200}, Pair{60000, 200}}, {kZonesTooLong}},
    };
    SelectMembers({0, 1});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int m : {0, 1, 2}) {
            Member(m).rigidZone[0] = 100;
            Member(m).rigidZone[1] = 200;
        }
        AnswerRigidZones(c.use, c.length);
        messages.Clear();
        // Set each case so the check shows the change dropping the results.
        doc.m_bResults = TRUE;
        ChangesThenUndoes(&CZUV2Doc::OnChangeRigidZones, [&] {
            EXPECT_EQ(Zones(0), c.zones[0]);
            EXPECT_EQ(Zones(1), c.zones[1]);
            EXPECT_EQ(Zones(2), (Pair{100, 200})) << "not selected";
            EXPECT_EQ(messages.Texts(), c.messages);
            EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
            EXPECT_FALSE(doc.m_bResults);
        });
    }
}

// A member that fails adds its own too-long message. If none changes, the nothing-changed message
// comes last.
TEST_F(ChangeCommands, RigidZonesThatChangeNothingOpenNoUndoLevel)
{
    const struct {
        const char* name;
        bool use[2];
        double length[2];
        std::vector<CString> messages;
    } cases[] = {
        {"no box ticked", {false, false}, {10, 10}, {kChangeNothingText}},
        {"the zones as they are", {true, true}, {1, 2}, {kChangeNothingText}},
        {"a negative length is refused on every member", {true, false}, {-0.5, 0},
         {kZonesTooLong, kZonesTooLong, kChangeNothingText}},
        {"too long for both", {true, true}, {500, 400}, {kZonesTooLong, kZonesTooLong, kChangeNothingText}},
    };
    SelectMembers({0, 1});
    // Ticking 1 and 2 cm reproduces these 100 and 200 exactly, which is why the second case
    // changes nothing.
    for (int m : {0, 1}) {
        Member(m).rigidZone[0] = 100;
        Member(m).rigidZone[1] = 200;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerRigidZones(c.use, c.length);
        messages.Clear();
        doc.m_bResults = TRUE;
        ChangesNothing(&CZUV2Doc::OnChangeRigidZones);
        EXPECT_EQ(messages.Texts(), c.messages);
        EXPECT_TRUE(doc.m_bResults) << "the results stay";
    }
}

// ---- focus points ----

TEST_F(ChangeCommands, FocusPointsStoreTheMagnitudesOfTheTickedPositions)
{
    // Positions are typed in centimetres and stored as magnitudes in hundredths: -150 becomes
    // 15000. Only the ticked index is written, so entry 3 keeps 2000. In the second case, 700 cm
    // exceeds member 0's 600, so member 0 keeps its points while member 1 gets 70000 at index 5.
    const struct {
        const char* name;
        int point;       // the one position ticked
        double position; // typed
        Six focus[2];    // of the selected members 0 (600 cm) and 1 (800 cm)
        std::vector<CString> messages;
    } cases[] = {
        {"L1 typed -150 stores 15000", 0, -150, {Six{15000, 0, 0, 2000}, Six{15000, 0, 0, 2000}}, {}},
        {"beyond 600 cm, within 800", 5, 700, {Six{0, 0, 0, 2000}, Six{0, 0, 0, 2000, 0, 70000}}, {kPointsTooFar}},
        {"rounded half away from zero", 1, 0.125, {Six{0, 13, 0, 2000}, Six{0, 13, 0, 2000}}, {}},
    };
    SelectMembers({0, 1});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int m : {0, 1, 2}) {
            std::fill(Member(m).focus, Member(m).focus + 6, 0);
            Member(m).focus[3] = 2000;
        }
        CommandDialogs dialogs;
        dialogs.askFocusPoints = [&c](FocusPointInput& input) {
            input.use[c.point] = true;
            input.position[c.point] = c.position;
            return true;
        };
        SetCommandDialogs(std::move(dialogs));
        messages.Clear();
        doc.m_bResults = TRUE;
        doc.m_GridKind = CZUV2Doc::kGridSections;
        ChangesThenUndoes(&CZUV2Doc::OnSetFocusPoints, [&] {
            EXPECT_EQ(Focus(0), c.focus[0]);
            EXPECT_EQ(Focus(1), c.focus[1]);
            EXPECT_EQ(Focus(2), (Six{0, 0, 0, 2000})) << "not selected";
            EXPECT_EQ(messages.Texts(), c.messages);
            // Unlike ends and zones, focus points keep the results and leave the grid as it was.
            EXPECT_TRUE(doc.m_bResults) << "the results stay";
            EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridSections) << "the table stays";
        });
    }
    // Nothing ticked, or -150 where 150 is stored: nothing changes.
    Member(0).focus[0] = 15000;
    // Together with member 0, both selected members now hold the 15000 that -150 would store.
    Member(1).focus[0] = 15000;
    // With false nothing is ticked; with true the stored value is already 15000. Neither changes
    // anything.
    for (bool tick : {false, true}) {
        CommandDialogs dialogs;
        dialogs.askFocusPoints = [tick](FocusPointInput& input) {
            input.use[0] = tick;
            input.position[0] = -150;
            return true;
        };
        SetCommandDialogs(std::move(dialogs));
        messages.Clear();
        ChangesNothing(&CZUV2Doc::OnSetFocusPoints);
        EXPECT_EQ(messages.Texts(), std::vector<CString>{kChangeNothingText});
    }
}

// ---- the nodes whose member ends are all pinned ----

// A node is marked while every member end at it is a pin without a rigid
// zone, and a node without members is: the end and zone changes renew the
// marks, and so does their undo.
TEST_F(ChangeCommands, PinnedNodeMarksFollowEndsAndZonesAndTheirUndo)
{
    auto marks = [this] {
        std::vector<bool> m;
        for (int n = 0; n < 5; ++n)
            m.push_back(doc.IsNodePinned(n));
        return m;
    };
    // Called once to set the first marks. Afterwards the commands and undo are expected to renew
    // the marks themselves.
    doc.UpdatePinnedNodeMarks();
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, false, true})) << "node 4 has no member";
    SelectMembers({1});
    CommandDialogs dialogs;
    dialogs.askMemberEnds = [](MemberEndInput& input) {
        input.restraint = 2;
        return true;
    };
    // Captured by reference, so the one installed handler answers 0.1 cm, stored as 10, and later
    // 0 without being installed again.
    double zoneJ = 0.1;
    dialogs.askRigidZones = [&zoneJ](RigidZoneInput& input) {
        input.use[1] = true;
        input.length[1] = zoneJ;
        return true;
    };
    SetCommandDialogs(std::move(dialogs));
    // Member 1 is pinned at both ends. Node 2 has only this member and gets marked; node 1 still
    // has member 0's rigid end.
    ASSERT_TRUE(doc.OnChangeMemberEnds());
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false, true}))
        << "node 2's only member end is a pin; node 1 still has member 0's rigid end";
    ASSERT_TRUE(doc.OnChangeRigidZones());
    // Entry 0 stays at its default 0, and entry 1 is 0.1 cm as 10 hundredths.
    EXPECT_EQ(Zones(1), (Pair{0, 10}));
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, false, true})) << "a pin with a zone of 10";
    zoneJ = 0;
    ASSERT_TRUE(doc.OnChangeRigidZones());
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true, false, true}));
    // Three levels are stacked: ends, zone 10, zone 0. This first undo brings back zone 10 and
    // unmarks node 2; the next removes the zone, and the last restores rigid ends.
    doc.OnEditUndo();
    EXPECT_FALSE(doc.IsNodePinned(2));
    doc.OnEditUndo();
    EXPECT_TRUE(doc.IsNodePinned(2));
    doc.OnEditUndo();
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false, false, true}));
    // Redo reapplies the first level, the pinned ends, which marks node 2 again.
    doc.OnEditRedo();
    EXPECT_TRUE(doc.IsNodePinned(2));
}

// ---- sections ----

TEST_F(ChangeCommands, TheSectionPickedGoesToTheSelectedMembersOnAnother)
{
    // Only member 0 has to change, but the command still counts as a change.
    Member(1).section = 1;
    SelectMembers({0, 1});
    std::vector<CString> listed;
    int pick = 1;
    CommandDialogs dialogs;
    // The handler returns the index picked, or -1 for none; pick is read by reference at each
    // call.
    dialogs.chooseFromList = [&listed, &pick](const std::vector<CString>& names, unsigned) {
        listed = names;
        return pick;
    };
    SetCommandDialogs(std::move(dialogs));
    doc.m_bResults = TRUE;
    ChangesThenUndoes(&CZUV2Doc::OnChangeSection, [&] {
        EXPECT_EQ(Member(0).section, 1);
        EXPECT_EQ(Member(1).section, 1);
        EXPECT_EQ(Member(2).section, 0) << "not selected";
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridMembers);
        EXPECT_FALSE(doc.m_bResults);
    });
    EXPECT_EQ(listed, (std::vector<CString>{L"C1", L"G1"}));
    EXPECT_TRUE(messages.Texts().empty());
    // No pick: nothing, and nothing said; the section they all have: 3000.
    pick = -1;
    // No pick ends silently, without the nothing-changed message.
    ChangesNothing(&CZUV2Doc::OnChangeSection);
    EXPECT_TRUE(messages.Texts().empty());
    Member(0).section = 1;
    pick = 1;
    ChangesNothing(&CZUV2Doc::OnChangeSection);
    EXPECT_EQ(messages.Texts(), std::vector<CString>{kChangeNothingText});
}

// ---- the toolbar's section box ----

TEST_F(ChangeCommands, TheSectionBoxGivesItsSectionToTheSelectedMembersWhenAsked)
{
    // Gives member 1 section 1, so applying section 1 later changes only member 0.
    Member(1).section = 1;
    // Without a selection nothing is asked.
    ChangesNothing([](CZUV2Doc& d) { return d.ApplySectionToSelection(1); });
    EXPECT_TRUE(messages.Texts().empty());
    SelectMembers({0, 1});
    // Each refusal still asks the question first. Section 2 lies outside the two-entry table, and
    // -1 names none.
    const struct {
        const char* name;
        int answer;
        int section;
    } refusals[] = {
        {"No", IDNO, 1},
        {"a section outside the table", IDYES, 2},
        {"no section", IDYES, -1},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        messages.Plan(c.answer);
        ChangesNothing([&c](CZUV2Doc& d) { return d.ApplySectionToSelection(c.section); });
        EXPECT_EQ(messages.Texts(), std::vector<CString>{kAskSection});
    }
    messages.Clear();
    messages.Plan(IDYES);
    doc.m_bResults = TRUE;
    doc.m_GridKind = CZUV2Doc::kGridNodes;
    // Unlike OnChangeSection, the box leaves the grid where it was, though it still drops the
    // results.
    ChangesThenUndoes([](CZUV2Doc& d) { return d.ApplySectionToSelection(1); }, [&] {
        EXPECT_EQ(Member(0).section, 1);
        EXPECT_EQ(Member(1).section, 1);
        EXPECT_EQ(Member(2).section, 0) << "not selected";
        EXPECT_FALSE(doc.m_bResults);
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes) << "the table stays";
    });
    // Every selected member on the section already: no undo level.
    Member(0).section = 1;
    // The question comes before the comparison, so it needs a planned answer even when nothing
    // changes.
    messages.Plan(IDYES);
    ChangesNothing([](CZUV2Doc& d) { return d.ApplySectionToSelection(1); });
}

} // namespace
