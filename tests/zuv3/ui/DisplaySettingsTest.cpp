// The display settings sheet and the document's display commands, driven
// headless: the sheet's pages against the settings they edit, the commands
// on the document's elements and registered views, and the commands as the
// program runs them from its menu and keys.
#include "tests/zuv3/ui/UiFixture.h"

#include "framework/ui/Controls.h"
#include "tests/support/TestFolder.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/loads/Comb.h"
#include "zuv3/model/Disp.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Wall.h"
#include "zuv3/ui/DetailSheet.h"
#include "zuv3/ui/DisplayCommands.h"
#include "zuv3/ui/MainFrame.h"
#include "zuv3/ui/UiIds.h"
#include "zuv3/ui/ZUV3App.h"
#include "zuv3/view/DetailStrsDlg.h"

#include <functional>
#include <memory>

using namespace zuv3ui;
using namespace detailsheet;

namespace {

enum Page { kFramePage, kLoadPage, kDispPage, kStressPage, kReactionPage, kDesignPage, kViewPage };

class DisplaySheetTest : public Zuv3UiTest {
protected:
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        doc.OnNewDocument();
    }
    // Runs the sheet on the settings with the script; its result.
    BOOL Edit(CViewPos& view, std::function<void(SheetDriver&)> script)
    {
        ui.ExpectSheet(std::move(script));
        return EditDisplaySettings(doc, view, nullptr, nullptr);
    }
    CZUV3Doc doc;
};

TEST_F(DisplaySheetTest, OKWritesTheSettingsBackAsThePagesShowThem)
{
    struct Case {
        const char* name;
        std::function<void(CViewPos&)> before;
        std::function<void(SheetDriver&)> script;
        std::function<void(const CViewPos&)> check;
    } cases[] = {
        {"the digit string keeps three decimals and six 2s",
         [](CViewPos& v) { v.m_strDecimals = L"532222229"; },
         [](SheetDriver& s) {
             // The digits of m_strDecimals belong to the pages by position: the first to the
             // displacement page, the second to the stress page, the third to the reaction page,
             // so "532222229" shows 5, 3 and 2.
             s.SelectPage(kDispPage);
             EXPECT_EQ(s.Selection(IDC_DISP_DECIMALS), 5);
             s.SelectPage(kStressPage);
             EXPECT_EQ(s.Selection(IDC_STRESS_DECIMALS), 3);
             s.SelectPage(kReactionPage);
             EXPECT_EQ(s.Selection(IDC_REACTION_DECIMALS), 2);
             // OK rebuilds the string from the three page selections and writes 2 into the six
             // positions after them, so the trailing 9 of "532222229" is lost and "532222222"
             // comes back.
             s.PressOK();
         },
         [](const CViewPos& v) { EXPECT_EQ(v.m_strDecimals, CString(L"532222222")); }},
        {"a chosen decimals digit",
         [](CViewPos&) {},
         [](SheetDriver& s) {
             // Only the third digit is chosen here; the first two come from a default view, so
             // picking 7 on the reaction page gives "327222222".
             s.SelectPage(kReactionPage);
             s.Select(IDC_REACTION_DECIMALS, 7);
             s.PressOK();
         },
         [](const CViewPos& v) { EXPECT_EQ(v.m_strDecimals, CString(L"327222222")); }},
        {"the origin's X is shown negated",
         [](CViewPos& v) { v.m_ptOrigin = CPoint(-400, 850); },
         [](SheetDriver& s) {
             s.SelectPage(kViewPage);
             // The page shows the X of m_ptOrigin with its sign reversed and the Y as stored;
             // typing 100 is written back as -100 while Y stays 850.
             EXPECT_EQ(s.Text(IDC_ORIGIN_X), CString(L"400"));
             EXPECT_EQ(s.Text(IDC_ORIGIN_Y), CString(L"850"));
             s.Type(IDC_ORIGIN_X, L"100");
             s.PressOK();
         },
         [](const CViewPos& v) { EXPECT_EQ(v.m_ptOrigin, CPoint(-100, 850)); }},
        {"negative load scales and smallest values are stored as magnitudes",
         [](CViewPos&) {},
         [](SheetDriver& s) {
             s.SelectPage(kLoadPage);
             // The load page stores the magnitude of what is typed: -10 becomes 10, and the
             // smallest int, whose magnitude does not fit an int, comes back as 2147483647.
             s.Type(IDC_POINT_LOAD_SCALE, L"-10");
             s.Type(IDC_SLAB_LOAD_LENGTH, L"-2147483648");
             s.SelectPage(kStressPage);
             // The third stress minimum edits m_dMinStress[2]; -0.5 is stored as 0.5.
             s.Type(kStressMinimumIds[2], L"-0.5");
             s.PressOK();
         },
         [](const CViewPos& v) {
             EXPECT_EQ(v.m_nSetting[CViewPos::PointLoadScale], 10);
             EXPECT_EQ(v.m_nSetting[CViewPos::SlabLoadLength], 2147483647);
             EXPECT_EQ(v.m_dMinStress[2], 0.5);
         }},
        {"bits no page shows are cleared, bit 0 is kept",
         [](CViewPos& v) {
             // Every group gets all bits but the sign bit, and OK is pressed at once, so each
             // group keeps only the bits some page owns: 17 for the frame page, 11 for loads, 7
             // for displacements, 8 for reactions and 10 for design.
             for (int32_t& g : v.m_nGroup)
                 g = 0x7FFFFFFF;
         },
         [](SheetDriver& s) { s.PressOK(); },
         [](const CViewPos& v) {
             EXPECT_EQ(v.m_nGroup[CViewPos::FrameGroup], 0x1FFFF);
             EXPECT_EQ(v.m_nGroup[CViewPos::LoadGroup], 0x7FF);
             EXPECT_EQ(v.m_nGroup[CViewPos::DispGroup], 0x7F);
             EXPECT_EQ(v.m_nGroup[CViewPos::StressGroup], 0xF8F); // bits 0-3 and 7-11
             EXPECT_EQ(v.m_nGroup[CViewPos::ReactionGroup], 0xFF);
             EXPECT_EQ(v.m_nGroup[CViewPos::DesignGroup], 0x3FF);
         }},
        {"the buttons of the frame page invert the boxes, never bit 0",
         [](CViewPos& v) { v.m_nGroup[CViewPos::FrameGroup] = 0x7FFFFFFF; },
         [](SheetDriver& s) {
             s.SelectPage(kFramePage);
             // Invert flips every box of the frame page; with all bits set they all go off, while
             // bit 0, which the button leaves alone, stays and leaves the group at 1.
             s.Click(IDC_INVERT);
             EXPECT_EQ(s.Check(1058), 0);
             s.PressOK();
         },
         [](const CViewPos& v) { EXPECT_EQ(v.m_nGroup[CViewPos::FrameGroup], 1); }},
        {"show all and invert on the design page",
         [](CViewPos& v) { v.m_nGroup[CViewPos::DesignGroup] = 0x2; },
         [](SheetDriver& s) {
             s.SelectPage(kDesignPage);
             // Show all sets bits 1 to 9 without touching bit 0, which is clear here, giving
             // 0x3FE; clicking the first box then clears bit 1, giving 0x3FC.
             s.Click(IDC_SHOW_ALL);
             s.Click(1115); // the first box off again
             s.PressOK();
         },
         [](const CViewPos& v) { EXPECT_EQ(v.m_nGroup[CViewPos::DesignGroup], 0x3FC); }},
        {"the drawing types are bits 9 and 7",
         [](CViewPos& v) {
             v.m_nGroup[CViewPos::StressGroup] = 0;
             v.m_nGroup[CViewPos::ReactionGroup] = 1 << 7;
         },
         [](SheetDriver& s) {
             s.SelectPage(kStressPage);
             // With the stress group at 0 type A is checked, so choosing type B sets bit 9; on the
             // reaction page bit 7 set shows type B, and choosing type A clears it back to 0.
             EXPECT_EQ(s.Check(IDC_TYPE_A), BST_CHECKED);
             s.Click(IDC_TYPE_B);
             s.SelectPage(kReactionPage);
             EXPECT_EQ(s.Check(IDC_TYPE_B), BST_CHECKED);
             s.Click(IDC_TYPE_A);
             s.PressOK();
         },
         [](const CViewPos& v) {
             EXPECT_EQ(v.m_nGroup[CViewPos::StressGroup], 1 << 9);
             EXPECT_EQ(v.m_nGroup[CViewPos::ReactionGroup], 0);
         }},
        {"the view page",
         [](CViewPos&) {},
         [](SheetDriver& s) {
             s.SelectPage(kViewPage);
             // The view page lists 14 stress entries for columns and 8 for walls; the wall combo
             // writes m_nStressShown[4].
             EXPECT_EQ(s.Items(IDC_STRESS_COLUMN).size(), 14u);
             EXPECT_EQ(s.Items(IDC_STRESS_WALL).size(), 8u);
             // A name is kept to 50 characters.
             s.Type(IDC_VIEW_NAME, L"南面45678901234567890123456789012345678901234567890xy");
             s.Type(IDC_SCALE, L"250");
             s.Type(IDC_TILT, L"-180");
             // A tilt of -180 and a plan rotation of 180 are accepted; the range cases refuse -181
             // and 181.
             s.Type(IDC_PLAN_ROTATION, L"180");
             s.Select(IDC_STRESS_WALL, 7);
             // IDC_RENDER is what sets m_nRendering to 1 once OK is pressed.
             s.Click(IDC_RENDER);
             s.PressOK();
         },
         [](const CViewPos& v) {
             // The typed name had 51 characters (two kanji, 47 digits, x and y); only the final y
             // is cut.
             EXPECT_EQ(v.m_strName, CString(L"南面45678901234567890123456789012345678901234567890x"));
             EXPECT_EQ(v.m_nScale, 250);
             EXPECT_EQ(v.m_nTilt, -180);
             EXPECT_EQ(v.m_nPlan, 180);
             EXPECT_EQ(v.m_nStressShown[4], 7);
             EXPECT_EQ(v.m_nRendering, 1);
         }},
    };
    // Each case starts from its own default view, so bits or digits written by one case never
    // reach the next; SCOPED_TRACE names the failing case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CViewPos view;
        c.before(view);
        // ASSERT stops the loop if the sheet did not end with OK, since the check would then read
        // settings the sheet never wrote back.
        ASSERT_TRUE(Edit(view, c.script));
        c.check(view);
    }
}

TEST_F(DisplaySheetTest, CancelChangesNothingEvenAfterTheButtons)
{
    CViewPos view;
    view.m_nGroup[CViewPos::FrameGroup] = 0x3;
    // The copy is compared with operator== afterwards: Show all has checked box 1073 and a load
    // scale was typed, yet Cancel must leave the view exactly as it was.
    const CViewPos before = view;
    // Cleared first so that IsModified afterwards shows Cancel did not mark the document.
    doc.SetModifiedFlag(FALSE);
    EXPECT_FALSE(Edit(view, [](SheetDriver& s) {
        s.SelectPage(kFramePage);
        s.Click(IDC_SHOW_ALL);
        EXPECT_EQ(s.Check(1073), BST_CHECKED);
        s.SelectPage(kLoadPage);
        s.Type(IDC_POINT_LOAD_SCALE, L"-3");
        s.PressCancel();
    }));
    EXPECT_TRUE(view == before);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DisplaySheetTest, OutOfRangeValuesKeepThePageOpen)
{
    struct Case {
        Page page;
        UINT id;
        const wchar_t* text;
        bool accepted;
    } cases[] = {
        {kFramePage, IDC_DIM_X, L"29", false},       {kFramePage, IDC_DIM_Z, L"600", true},
        {kFramePage, IDC_DIM_Y, L"601", false},      {kDispPage, IDC_DISP_LENGTH, L"301", false},
        {kDispPage, IDC_ROTATION_FACTOR, L"0", true}, {kStressPage, IDC_STRESS_LENGTH, L"-1", false},
        {kReactionPage, IDC_REACTION_OFFSET, L"600", true}, {kReactionPage, IDC_REACTION_OFFSET, L"601", false},
        {kViewPage, IDC_SCALE, L"0", false},         {kViewPage, IDC_SCALE, L"20000", true},
        {kViewPage, IDC_TILT, L"-181", false},       {kViewPage, IDC_PLAN_ROTATION, L"181", false},
        {kViewPage, IDC_FRAME_FILTER, L"12345678901234567890123456789012345678901234567890", true},
    };
    // Each case types one value and then tries to leave the page: 29 and 601 are refused for frame
    // dimensions while 600 passes, reaction offsets stop at 600, a scale of 0 is refused while
    // 20000 passes, and a 50-character frame filter is accepted.
    for (const Case& c : cases) {
        CViewPos view;
        const CViewPos before = view;
        // The box log is cleared for each case, because a refusal is detected by the texts it
        // collects.
        boxes.Clear();
        bool left = false;
        // A refused value keeps the page open and shows a message naming the range, so SelectPage
        // returns false; Cancel then closes the sheet either way, which is why Edit returns FALSE
        // and the view keeps its defaults.
        const BOOL ok = Edit(view, [&](SheetDriver& s) {
            s.SelectPage(c.page);
            s.Type(c.id, c.text);
            // Going to another page is what makes the page check its values: from the frame page
            // the script goes to the load page, from any other page to the frame page.
            left = s.SelectPage(c.page == kFramePage ? kLoadPage : kFramePage);
            if (s.IsOpen())
                s.PressCancel();
        });
        EXPECT_EQ(left, c.accepted) << CString(c.text).ToUtf8() << " " << c.id;
        EXPECT_EQ(boxes.Texts().empty(), c.accepted) << "a refusal names the range";
        EXPECT_FALSE(ok);
        EXPECT_TRUE(view == before);
    }
}

TEST_F(DisplaySheetTest, TheSheetStartsOnThePageLastClosedWithOK)
{
    CViewPos view;
    // The first Edit closes with OK on the reaction page; the second opens there, and its Cancel
    // after moving to the load page does not change the page the third one starts on.
    Edit(view, [](SheetDriver& s) {
        s.SelectPage(kReactionPage);
        s.PressOK();
    });
    Edit(view, [](SheetDriver& s) {
        EXPECT_EQ(s.ActivePage(), kReactionPage);
        s.SelectPage(kLoadPage);
        s.PressCancel();
    });
    Edit(view, [](SheetDriver& s) {
        EXPECT_EQ(s.ActivePage(), kReactionPage);
        s.SelectPage(kFramePage);
        s.PressOK();
    });
}

TEST_F(DisplaySheetTest, EditingARegisteredViewLeavesTheCurrentFilterAndMarksTheDocument)
{
    // The current view's filter differs from the one typed later, so the checks can tell which
    // view the sheet wrote to.
    doc.m_ViewPos.m_strFrame = L"全体";
    CViewPos* view = doc.AddViewPos(L"X1面");
    // Cleared so IsModified can show that OK on a registered view marks the document.
    doc.SetModifiedFlag(FALSE);
    ASSERT_TRUE(Edit(*view, [](SheetDriver& s) {
        s.SelectPage(kViewPage);
        s.Type(IDC_FRAME_FILTER, L"X1");
        s.PressOK();
    }));
    EXPECT_EQ(view->m_strFrame, CString(L"X1"));
    EXPECT_EQ(doc.m_ViewPos.m_strFrame, CString(L"全体"));
    EXPECT_TRUE(doc.IsModified());
}

// ---- the commands on the document ----

class DisplayCommandsTest : public Zuv3UiTest {
protected:
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        doc.OnNewDocument();
        // Six nodes on the X axis, 10000 apart, from X 0 to 50000.
        for (int i = 0; i < 6; ++i) {
            CNode n;
            n.m_nX = i * 10000;
            doc.AddNode(n);
        }
        // Members 0-1, 1-2, 2-3, 3-4; a wall on nodes 2, 3, 4, 5.
        for (int i = 0; i < 4; ++i)
            doc.AddMemb(CMemb(i, i + 1, 0, 0.0));
        CWall wall;
        const int32_t corners[4] = {2, 3, 4, 5};
        std::copy(std::begin(corners), std::end(corners), wall.m_nCorner);
        doc.AddWall(wall);
        // The modified flag is cleared and the observer attached last, so building the model
        // neither marks the document nor counts as an update.
        doc.SetModifiedFlag(FALSE);
        doc.AddObserver(&observer);
    }
    void TearDown() override
    {
        // The observer is detached before the base teardown, while both the observer and the
        // document still exist.
        doc.RemoveObserver(&observer);
        Zuv3UiTest::TearDown();
    }
    CNode& Node(int i) { return *doc.m_NodeArray[i]; }
    CMemb& Memb(int i) { return *doc.m_MembArray[i]; }
    CWall& Wall(int i) { return *doc.m_WallArray[i]; }

    // Counts both notifications, so tests can check whether a command updated the views or only
    // redrew them.
    struct Observer : DocumentObserver {
        void OnUpdateAllViews() override { ++updates; }
        void OnRedrawViews() override { ++redraws; }
        int updates = 0, redraws = 0;
    } observer;
    CZUV3Doc doc;
};

TEST_F(DisplayCommandsTest, MemberValuesOfSelectedShownMembersWithOneUndoLevel)
{
    struct Case {
        int32_t flags;
        bool selected;
        bool show;
        int32_t after;
    } cases[] = {
        {0xF, true, true, 7},     // the mid-span value goes off
        {0x1, true, true, 7},     {0x41, true, true, 7},   // other bits cleared
        {0xF, true, false, 0x1},  {0x47, true, false, 0x41},
        {0x0, true, true, 0x0},   // hidden: untouched
        {0x1, false, true, 0x1},  // not selected: untouched
    };
    // Showing sets the flags to exactly 7, so 0xF loses bit 3 and 0x41 loses bit 6; hiding clears
    // bits 1 to 3 and keeps the rest, so 0x47 becomes 0x41; with bit 0 clear the member is hidden
    // and left alone, and so is one that is not selected.
    for (const Case& c : cases) {
        Memb(1).m_nFlags = c.flags;
        Memb(1).m_bSelected = c.selected;
        // Member 2 is selected and shown in every case, so it always changes, to 7 when showing
        // and to 1 when hiding, and it supplies the one record that every case has.
        Memb(2).m_nFlags = 0x9;
        Memb(2).m_bSelected = true;
        ShowMemberValues(doc, c.show);
        EXPECT_EQ(Memb(1).m_nFlags, c.after) << c.flags;
        EXPECT_EQ(Memb(2).m_nFlags, c.show ? 7 : 1);
        // One record per member changed, in one level that undo takes back.
        size_t records = 0;
        for (const auto& r : doc.GetUndoList())
            records += r->m_nLevel == doc.m_nUndoLevel ? 1 : 0;
        // Only records at the current undo level are counted, so records from earlier rounds do
        // not add up; member 1 adds a second record only when it is shown and selected.
        EXPECT_EQ(records, c.flags & 1 && c.selected ? 2u : 1u);
        // One Undo must restore both members, which shows that both changes were made in one
        // level.
        doc.OnEditUndo();
        EXPECT_EQ(Memb(1).m_nFlags, c.flags);
        EXPECT_EQ(Memb(2).m_nFlags, 0x9);
        // Deselected so the next case sets its own selection from scratch.
        Memb(1).m_bSelected = Memb(2).m_bSelected = false;
    }
}

TEST_F(DisplayCommandsTest, NodeValuesChangeSelectedShownNodesAndNothingSelectedLeavesNoUndo)
{
    struct Case {
        int bit;
        bool show;
    } cases[] = {{1, true}, {1, false}, {2, true}, {2, false}};
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            // Nodes start at state 1 when showing and 7 when hiding, so the bit that the command
            // sets or clears is visible; only nodes 1 and 2 are selected.
            Node(i).m_nState = c.show ? 1 : 7;
            Node(i).m_bSelected = i == 1 || i == 2;
        }
        Node(2).m_nState &= ~1; // hidden
        ShowNodeValues(doc, c.bit, c.show);
        for (int i = 0; i < 6; ++i) {
            const bool changed = i == 1;
            // Node 2 keeps its start value with bit 0 cleared, and only node 1 changes: showing
            // bit 2 turns 1 into 5, hiding bit 1 turns 7 into 5.
            const int32_t original = (c.show ? 1 : 7) & (i == 2 ? ~1 : ~0);
            const int32_t expected = !changed ? original : c.show ? (original | (1 << c.bit)) : (original & ~(1 << c.bit));
            EXPECT_EQ(Node(i).m_nState, expected) << c.bit << " node " << i;
        }
    }
    // Nothing selected: the views are updated, no undo level is opened.
    while (doc.CanUndo())
        doc.OnEditUndo();
    // Every level was undone first, so CanUndo can show afterwards that the call with nothing
    // selected opened no level; it still updates the views once.
    for (int i = 0; i < 6; ++i)
        Node(i).m_bSelected = false;
    const size_t records = doc.GetUndoList().size();
    const int updates = observer.updates;
    ShowNodeValues(doc, 1, false);
    EXPECT_FALSE(doc.CanUndo());
    EXPECT_EQ(doc.GetUndoList().size(), records);
    EXPECT_EQ(observer.updates, updates + 1);
}

TEST_F(DisplayCommandsTest, OnlyTheSelectionIsShownWithTheNodesItNeeds)
{
    // Member 1 (nodes 1, 2) shown and selected, member 3 selected but hidden,
    // the wall (2, 3, 4, 5) selected; node 0 selected, node 4 not selected.
    Memb(1).m_bSelected = true;
    Memb(3).m_bSelected = true;
    Memb(3).m_nFlags &= ~1;
    Wall(0).m_bSelected = true;
    Node(0).m_bSelected = true;
    // The record count before the call is compared afterwards: showing only the selection adds no
    // undo record, and it redraws the views.
    const size_t records = doc.GetUndoList().size();
    ShowSelectedMembersOnly(doc);
    // ShowSelectedMembersOnly shows one message box, whose text is resource string 3145.
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], LoadResString(3145));
    // Every node stays shown: node 0 because it is selected, nodes 1 and 2 as the ends of member
    // 1, and nodes 2 to 5 as the corners of the selected wall.
    const bool nodes[6] = {true, true, true, true, true, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Node(i).IsDisplayed(), nodes[i]) << i;
    // Only member 1 remains shown; member 3, selected but already hidden, is not brought back.
    const bool members[4] = {false, true, false, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ((Memb(i).m_nFlags & 1) != 0, members[i]) << i;
    EXPECT_TRUE(Wall(0).m_nFlags & 1);
    EXPECT_EQ(doc.GetUndoList().size(), records);
    EXPECT_GT(observer.redraws, 0);

    // Without the wall only the selected nodes and the member's ends stay.
    Wall(0).m_bSelected = false;
    Node(0).m_bSelected = false;
    ShowSelectedMembersOnly(doc);
    // Without the wall and node 0, only nodes 1 and 2, the ends of member 1, remain shown, and the
    // wall, now unselected, is hidden.
    const bool after[6] = {false, true, true, false, false, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Node(i).IsDisplayed(), after[i]) << i;
    EXPECT_FALSE(Wall(0).m_nFlags & 1);

    // ShowAllMembers brings back every node, member and wall, including member 3, which has been
    // hidden since the start.
    ShowAllMembers(doc);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(Node(i).IsDisplayed());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Memb(i).m_nFlags & 1);
    EXPECT_TRUE(Wall(0).m_nFlags & 1);
}

TEST_F(DisplayCommandsTest, ReplacingAViewKeepsItsNameAndResetKeepsOriginScaleAndPrintRange)
{
    // Two registered views, and a current view whose scale, tilt, origin, print range, decimals
    // and name all differ from the defaults.
    doc.AddViewPos(L"南面");
    doc.AddViewPos(L"東面");
    doc.m_ViewPos.m_nScale = 250;
    doc.m_ViewPos.m_nTilt = 30;
    doc.m_ViewPos.m_ptOrigin = CPoint(-120, 300);
    doc.m_ViewPos.m_rcPrint = CRect(1, 2, 300, 400);
    doc.m_ViewPos.m_strDecimals = L"555222222";
    doc.m_ViewPos.SetName(L"現在");
    ui.ExpectDialog(IDD_SELLIST, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_LIST), (std::vector<CString>{L"南面", L"東面"}));
        d.Select(IDC_LIST, 1);
        d.PressOK();
    });
    doc.SetModifiedFlag(FALSE);
    // Choosing entry 1 copies the current settings into "東面" but keeps the name "東面" rather than
    // "現在".
    ReplaceViewPos(doc, nullptr, DisplayCombos{});
    const CViewPos& replaced = *doc.m_ViewPosArray[1];
    EXPECT_EQ(replaced.m_strName, CString(L"東面"));
    EXPECT_EQ(replaced.m_nScale, 250);
    EXPECT_EQ(replaced.m_nTilt, 30);
    EXPECT_TRUE(doc.IsModified());

    // IDNO to the question leaves the view alone; after IDYES every setting returns to its default
    // except the scale, origin and print range, the name is emptied, and the last box text is
    // resource string 3174.
    boxes.Plan(IDNO);
    ResetDisplay(doc, DisplayCombos{});
    EXPECT_EQ(doc.m_ViewPos.m_nTilt, 30);
    boxes.Plan(IDYES);
    ResetDisplay(doc, DisplayCombos{});
    EXPECT_EQ(boxes.Texts().back(), LoadResString(3174));
    CViewPos defaults;
    EXPECT_EQ(doc.m_ViewPos.m_nTilt, defaults.m_nTilt);
    EXPECT_EQ(doc.m_ViewPos.m_strDecimals, defaults.m_strDecimals);
    EXPECT_EQ(doc.m_ViewPos.m_nScale, 250);
    EXPECT_EQ(doc.m_ViewPos.m_ptOrigin, CPoint(-120, 300));
    EXPECT_EQ(doc.m_ViewPos.m_rcPrint, CRect(1, 2, 300, 400));
    EXPECT_TRUE(doc.m_ViewPos.m_strName.IsEmpty());
}

TEST_F(DisplayCommandsTest, TheScaleIsTheMagnitudeOfTheTypedNumberAndAtLeastOne)
{
    struct Case {
        const wchar_t* typed;
        int scale;
    } cases[] = {{L"-250", 250}, {L"300", 300}, {L"0", 1}, {L"abc", 1}, {L"-2147483648", 2147483647}};
    // The input stores the magnitude of the typed number and at least 1: -250 gives 250, both 0
    // and a text that is no number give 1, and the smallest int, whose magnitude does not fit,
    // gives 2147483647.
    for (const Case& c : cases) {
        // Reset to 100 before each round, so the dialog must propose "100".
        doc.m_ViewPos.m_nScale = 100;
        ui.ExpectDialog(IDD_INPUT, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_TEXT), CString(L"100"));
            EXPECT_EQ(d.Text(IDC_INPUT_PROMPT), CString(L"表示倍率の設定"));
            EXPECT_EQ(d.Text(IDC_INPUT_UNIT), CString(L"1 / n 倍"));
            d.Type(IDC_TEXT, c.typed);
            d.PressOK();
        });
        AskViewScale(doc, nullptr);
        EXPECT_EQ(doc.m_ViewPos.m_nScale, c.scale) << CString(c.typed).ToUtf8();
    }
    // Cancel keeps the scale.
    ui.ExpectDialog(IDD_INPUT, [](DialogDriver& d) {
        d.Type(IDC_TEXT, L"500");
        d.PressCancel();
    });
    AskViewScale(doc, nullptr);
    // Cancel keeps the value the last case left, 2147483647, even though 500 was typed.
    EXPECT_EQ(doc.m_ViewPos.m_nScale, 2147483647);
}

TEST_F(DisplayCommandsTest, WithoutRegisteredViewsTheViewCommandsOnlySayIt)
{
    // EditViewPos and ReplaceViewPos take the same arguments; with no registered view each one
    // only shows resource string 3169 and opens no dialog.
    for (auto command : {&EditViewPos, &ReplaceViewPos}) {
        boxes.Clear();
        command(doc, nullptr, DisplayCombos{});
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], LoadResString(3169));
    }
    EXPECT_FALSE(doc.IsModified());
    // Each call flips m_nRendering between 0 and 1.
    ToggleRenderMode(doc);
    EXPECT_EQ(doc.m_ViewPos.m_nRendering, 1);
    ToggleRenderMode(doc);
    EXPECT_EQ(doc.m_ViewPos.m_nRendering, 0);
}

TEST_F(DisplayCommandsTest, TheDetailedStressWindowOffersCasesWithResultsOnly)
{
    // Three cases on basic loads 0, 0 + 3 and 5.
    CComb a(L"A", 0, 1.0), b(L"B", 0, 1.0), c(L"C", 5, 1.0);
    // Case B's second term is basic load 3, so B needs results for loads 0 to 3.
    b.m_nLoad[1] = 3;
    b.m_dFactor[1] = 1.0;
    doc.InsertComb(a);
    doc.InsertComb(b);
    doc.InsertComb(c);
    auto names = [&] {
        std::vector<CString> out;
        for (const CComb* comb : DetailStressCases(doc))
            out.push_back(comb->GetName());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<CString>{L"A", L"B", L"C"})) << "without results every case";
    // Results of basic loads 0 .. 3: the case using load 5 is not offered.
    for (int load = 0; load < 4; ++load)
        for (int n = 0; n < doc.m_ZUV.m_nNode; ++n)
            doc.m_DispArray.Add(new CDisp);
    // One CDisp per node for each of four basic loads; with m_bResults set the document counts
    // four stored loads, so C, which needs load 5, is dropped while B stays.
    doc.m_bResults = TRUE;
    ASSERT_EQ(doc.GetStoredLoadCount(), 4);
    EXPECT_EQ(names(), (std::vector<CString>{L"A", L"B"}));

    // No selected shown member: nothing opens.
    EXPECT_EQ(FirstSelectedShownMember(doc), -1);
    // With no member both selected and shown, OpenDetailStress opens nothing, and no dialog script
    // is queued for it.
    OpenDetailStress(doc, nullptr);
    Memb(3).m_bSelected = true;
    Memb(2).m_bSelected = true;
    // Member 2 is selected but hidden, so member 3 is the first member that is both selected and
    // shown.
    Memb(2).m_nFlags &= ~1;
    EXPECT_EQ(FirstSelectedShownMember(doc), 3);
    // The view shows case B: its row is selected at the start.
    doc.m_ViewPos.m_nOutputLoad = 1;
    ui.ExpectDialog(detailstrs::IDD_DETAIL_STRESS, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(detailstrs::IDC_CASE_LIST), (std::vector<CString>{L"A", L"B"}));
        EXPECT_EQ(d.Selection(detailstrs::IDC_CASE_LIST), 1);
        d.Close();
    });
    OpenDetailStress(doc, nullptr);
}

// ---- the commands in the running program ----

class DisplayProgramTest : public Zuv3ProgramTest {
protected:
    void Start()
    {
        Zuv3ProgramTest::Start();
        // Guarded because doc can be null after Start; every document these tests use has
        // m_bBackup cleared.
        if (doc)
            doc->m_bBackup = FALSE;
    }
    std::vector<CString> ViewItems() const
    {
        std::vector<CString> items;
        CComboBox* combo = frame->Combo(ID_COMBO_VIEWPOINT);
        // A missing combo gives an empty list instead of a null dereference.
        for (int i = 0; combo && i < combo->GetCount(); ++i)
            items.push_back(combo->GetLBTextValue(i));
        return items;
    }
};

TEST_F(DisplayProgramTest, SortingThreeViewsIntoThreeOneDropsTwoAndRenumbersTheCombo)
{
    Start();
    for (const wchar_t* name : {L"A", L"B", L"C"})
        doc->AddViewPos(name);
    ui.ExpectDialog(IDD_SORTDATA, [](DialogDriver& d) {
        EXPECT_EQ(d.Items(IDC_LIST),
                  (std::vector<CString>{L"1 : A                   ", L"2 : B                   ",
                                        L"3 : C                   "}));
        // Item 2 (C) moved up twice with IDC_BUTTON_1 gives C, A, B; IDC_BUTTON_3 then removes B,
        // which is now item 2.
        d.Select(IDC_LIST, 2);
        d.Click(IDC_BUTTON_1);
        d.Click(IDC_BUTTON_1); // 3, 1, 2
        d.Select(IDC_LIST, 2);
        d.Click(IDC_BUTTON_3); // 2 removed
        d.PressOK();
    });
    EXPECT_TRUE(ui.ChooseMenuCommand(*frame, ID_VIEWPOINT_SORT));
    ASSERT_EQ(doc->m_ViewPosArray.GetSize(), 2);
    EXPECT_EQ(doc->m_ViewPosArray[0]->m_strName, CString(L"C"));
    EXPECT_EQ(doc->m_ViewPosArray[1]->m_strName, CString(L"A"));
    // The viewpoint combo is refilled as one-based "n:name" entries without the dialog's padding.
    EXPECT_EQ(ViewItems(), (std::vector<CString>{L"1:C", L"2:A"}));
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DisplayProgramTest, F3EditsTheCurrentDisplayAndTheStressCombosFollow)
{
    Start();
    ui.ExpectSheet([](SheetDriver& s) {
        s.SelectPage(kViewPage);
        s.Select(IDC_STRESS_COLUMN + 1, 3); // beams: Qy
        s.PressOK();
    });
    // F3 opens the sheet on doc->m_ViewPos; the beam entry writes m_nStressShown[1], the beam
    // stress combo on the toolbar moves to the same index, and the document is marked.
    ui.PressKey(VK_F3);
    EXPECT_EQ(doc->m_ViewPos.m_nStressShown[1], 3);
    EXPECT_EQ(frame->Combo(ID_COMBO_STRESS_BEAM)->GetCurSel(), 3);
    EXPECT_TRUE(doc->IsModified());
    // Ctrl+R turns the render mode on; the display commands stay enabled
    // for the selection they work on.
    ui.PressKey('R', FCONTROL);
    EXPECT_EQ(doc->m_ViewPos.m_nRendering, 1);
    // A member on two nodes, both selected.
    CNode far;
    far.m_nX = 10000;
    doc->AddNode(CNode());
    doc->AddNode(far);
    doc->AddMemb(CMemb(0, 1, 0, 0.0));
    doc->PeekRecord<CNode>(0)->m_bSelected = true;
    doc->PeekRecord<CMemb>(0)->m_bSelected = true;
    // The selection flags are recomputed after m_bSelected is set directly, as the graphic view
    // does, so the menu commands can work on that selection.
    doc->UpdateSelectionFlags();
    for (UINT id : {ID_SHOW_NODE_DISP, ID_HIDE_MEMBER_STRESS, ID_SHOW_ALL_MEMBERS})
        EXPECT_TRUE(ui.ChooseMenuCommand(*frame, id)) << id;
    // The detailed stresses wait for results as well.
    EXPECT_FALSE(ui.ChooseMenuCommand(*frame, ID_VIEW_DETAIL_STRESS));
}

} // namespace
