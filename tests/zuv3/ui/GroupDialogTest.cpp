// The node-group dialog driven as a user would, through the group's editor
// of the record-kind table: what it shows, the enabling of the rigid-floor
// fields, the node list and its two buttons, and OK as one undo step that
// undo takes back exactly.
#include "tests/zuv3/ui/UiFixture.h"

#include "tests/zuv3/support/ModelBuilder.h"

#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Group.h"
#include "zuv3/model/ModelContext.h"
#include "zuv3/model/Node.h"
#include "zuv3/ui/GroupDlg.h"
#include "zuv3/ui/RecordEditors.h"
#include "zuv3/ui/UiIds.h"

#include <vector>

using namespace zuv3ui;

namespace {

// Copies the node list in stored order, so tests compare order as well as content.
std::vector<unsigned> NodesOf(const CGroup& g) { return std::vector<unsigned>(g.m_Nodes.begin(), g.m_Nodes.end()); }

// Five nodes; group 0 ties dX and rZ of nodes 4 and 2 (listed in that order),
// named "G1", with a centre of (10, -20) cm.
class GroupDialogTest : public Zuv3UiTest {
protected:
    // Flags 1 | 1 << 5 are the first and sixth tie bits, the only tie boxes the first test expects
    // checked. The centre 1000, -2000 is shown as 10, -20, so the dialog divides it by 100. Storey
    // number 3 is a field the dialog never shows.
    void SetUp() override
    {
        Zuv3UiTest::SetUp();
        doc.OnNewDocument();
        ModelBuilder b(doc);
        for (int i = 0; i < 5; ++i)
            b.Node(i * 100);
        CGroup g(L"G1", 1u | (1u << 5));
        g.m_nCentre[0] = 1000;
        g.m_nCentre[1] = -2000;
        g.m_nStoreyNumber = 3;
        // Indexes 3 and 1 are added out of order, so tests can tell whether an edit keeps the
        // order or rewrites it.
        g.m_Nodes.Add(3);
        g.m_Nodes.Add(1);
        doc.AddGroup(g);
        // Stops the test at once if no editor is installed for the group table.
        edit = FindRecordEditor(ModelTable::Group);
        ASSERT_NE(edit, nullptr);
    }
    // The first group, the one SetUp added.
    CGroup& Group() { return *doc.m_GroupArray[0]; }
    CZUV3Doc doc;
    // Gives FALSE when the dialog is cancelled or the index has no group, and nonzero after OK.
    CZUV3View::RecordEditFn edit = nullptr;
};

TEST_F(GroupDialogTest, ItShowsTheGroupWithItsNodesChosenInAListOfEveryNode)
{
    ui.ExpectDialog(IDD_NODEEDIT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_GROUP_NAME), CString(L"G1"));
        const int ties[6] = {1, 0, 0, 0, 0, 1};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(d.Check(kGroupTieControls[i]), ties[i]) << i;
        EXPECT_EQ(d.Check(IDC_GROUP_RIGID_FLOOR), 0);
        EXPECT_EQ(d.Check(IDC_GROUP_INVALID), 0);
        EXPECT_EQ(d.Text(IDC_GROUP_GX), CString(L"10"));
        EXPECT_EQ(d.Text(IDC_GROUP_GY), CString(L"-20"));
        // The list holds every node, numbered from 1. The group's nodes 3 and 1 appear as selected
        // indexes in ascending order.
        const std::vector<CString> items = d.Items(IDC_GROUP_NODES);
        ASSERT_EQ(items.size(), 5u);
        EXPECT_EQ(items.front(), CString(L"1"));
        EXPECT_EQ(items.back(), CString(L"5"));
        EXPECT_EQ(d.SelectedSet(IDC_GROUP_NODES), (std::vector<int>{1, 3}));
        d.PressCancel();
    });
    EXPECT_FALSE(edit(doc, 0, nullptr));
    // Index 1 is past the only group.
    EXPECT_FALSE(edit(doc, 1, nullptr)) << "no such group";
    // Cancel leaves even the order of the list as it was.
    EXPECT_EQ(NodesOf(Group()), (std::vector<unsigned>{3, 1}));
    // Cancel records nothing to undo.
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(GroupDialogTest, TheRigidFloorBoxSwapsTheDirectionsForTheCentre)
{
    // Rigid floor at opening; the directions and the centre enabled then, and
    // after one click on the box.
    const struct {
        bool floor;
        bool directionsAtStart, centreAtStart;
    } cases[] = {{false, true, false}, {true, false, true}};
    for (const auto& c : cases) {
        // Setting the flags to the floor bit alone also clears SetUp's two tie bits.
        Group().m_nFlags = c.floor ? CGroup::kRigidFloorBit : 0;
        ui.ExpectDialog(IDD_NODEEDIT, [&c](DialogDriver& d) {
            for (UINT id : kGroupTieControls)
                EXPECT_EQ(d.IsEnabled(id), c.directionsAtStart) << c.floor << " " << id;
            EXPECT_EQ(d.IsEnabled(IDC_GROUP_GX), c.centreAtStart) << c.floor;
            EXPECT_EQ(d.IsEnabled(IDC_GROUP_GY), c.centreAtStart) << c.floor;
            d.Click(IDC_GROUP_RIGID_FLOOR);
            for (UINT id : kGroupTieControls)
                EXPECT_EQ(d.IsEnabled(id), !c.directionsAtStart) << c.floor << " " << id;
            EXPECT_EQ(d.IsEnabled(IDC_GROUP_GX), !c.centreAtStart) << c.floor;
            d.PressCancel();
        });
        edit(doc, 0, nullptr);
    }
}

TEST_F(GroupDialogTest, TheSelectionButtonTakesTheModelsSelectedNodesAndIsGreyWithoutAny)
{
    // Nodes selected in the model (hidden ones do not count); whether the
    // button is enabled; the list after the button; after "元に戻す".
    const struct {
        std::vector<int> selected;
        std::vector<int> hidden;
        bool enabled;
        std::vector<int> taken;
    } cases[] = {
        {{}, {}, false, {1, 3}},
        {{0, 4}, {}, true, {0, 4}},
        {{2}, {2}, false, {1, 3}},
        {{1, 2, 3}, {}, true, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        // Each case starts with every node unselected and bit 1 of m_nState set. A hidden node has
        // that bit cleared, which is why node 2 in the third case does not count and the button
        // stays grey.
        for (int i = 0; i < 5; ++i) {
            doc.m_NodeArray[i]->m_bSelected = false;
            doc.m_NodeArray[i]->m_nState |= 1;
        }
        for (int n : c.selected)
            doc.m_NodeArray[n]->m_bSelected = true;
        for (int n : c.hidden)
            doc.m_NodeArray[n]->m_nState &= ~1;
        ui.ExpectDialog(IDD_NODEEDIT, [&c](DialogDriver& d) {
            EXPECT_EQ(d.IsEnabled(IDC_GROUP_TAKE_SELECTION), c.enabled) << c.selected.size();
            if (c.enabled)
                d.Click(IDC_GROUP_TAKE_SELECTION);
            EXPECT_EQ(d.SelectedSet(IDC_GROUP_NODES), c.taken);
            // Everything is selected and then restored. The list must return to the group's own
            // nodes, indexes 1 and 3, whatever the button did before.
            d.SelectSet(IDC_GROUP_NODES, {0, 1, 2, 3, 4});
            d.Click(IDC_GROUP_RESTORE);
            EXPECT_EQ(d.SelectedSet(IDC_GROUP_NODES), (std::vector<int>{1, 3}));
            d.PressCancel();
        });
        edit(doc, 0, nullptr);
    }
}

TEST_F(GroupDialogTest, OKStoresTheDialogInOneUndoStepThatUndoTakesBackExactly)
{
    // In both unit systems: the centre is a length, the same in both.
    for (int units : {1, 0}) {
        // In both systems the typed centre is multiplied by 100 and rounded half away from zero.
        // So 1234.565 gives 123456.5 and then 123457, and -0.005 gives -0.5 and then -1.
        UnitSystem::Select(units);
        ui.ExpectDialog(IDD_NODEEDIT, [](DialogDriver& d) {
            d.Type(IDC_GROUP_NAME, L"２階床");
            d.Click(IDC_GROUP_RIGID_FLOOR);
            d.Click(IDC_GROUP_INVALID);
            d.Type(IDC_GROUP_GX, L"1234.565");
            d.Type(IDC_GROUP_GY, L"-0.005");
            // Chosen as 4, 0, 2 but stored as 0, 2, 4, which is list order, not click order.
            d.SelectSet(IDC_GROUP_NODES, {4, 0, 2});
            d.PressOK();
        });
        ASSERT_TRUE(edit(doc, 0, nullptr)) << units;
        const CGroup& g = Group();
        EXPECT_EQ(g.GetName(), CString(L"２階床"));
        // The two tie bits stay, and the two clicked boxes add their bits.
        EXPECT_EQ(g.m_nFlags, 1u | (1u << 5) | CGroup::kRigidFloorBit | CGroup::kInvalidBit);
        EXPECT_EQ(g.m_nCentre[0], 123457); // half away from zero
        EXPECT_EQ(g.m_nCentre[1], -1);
        EXPECT_EQ(NodesOf(g), (std::vector<unsigned>{0, 2, 4})) << "in list order";
        EXPECT_EQ(g.m_nStoreyNumber, 3) << "fields the dialog does not show stay";
        // OK also switches the document's grid to the group table.
        EXPECT_EQ(doc.m_GridKind, CZUV3Doc::kGridGroups);
        doc.OnEditUndo();
        EXPECT_EQ(Group().GetName(), CString(L"G1"));
        EXPECT_EQ(Group().m_nFlags, 1u | (1u << 5));
        EXPECT_EQ(Group().m_nCentre[0], 1000);
        EXPECT_EQ(Group().m_nCentre[1], -2000);
        EXPECT_EQ(NodesOf(Group()), (std::vector<unsigned>{3, 1})) << "the nodes back in their places";
        // Nothing older is left to undo, so the dialog's edit was one step.
        EXPECT_FALSE(doc.CanUndo());
        doc.OnEditRedo();
        EXPECT_EQ(NodesOf(Group()), (std::vector<unsigned>{0, 2, 4}));
        // Undone again so the next unit system starts from SetUp's group.
        doc.OnEditUndo();
    }
}

TEST_F(GroupDialogTest, TheNameIsCutToTenCharactersAndTheCentreRangeIsChecked)
{
    // The centre accepts 10000000 and -10000000 and refuses anything beyond them or not a number.
    // The 12-character name is accepted and stored no longer than kNameLength.
    const struct {
        UINT id;
        const wchar_t* text;
        bool accepted;
    } cases[] = {
        {IDC_GROUP_GX, L"10000000", true},  {IDC_GROUP_GX, L"10000000.01", false},
        {IDC_GROUP_GY, L"-10000000", true}, {IDC_GROUP_GY, L"-1e8", false},
        {IDC_GROUP_GY, L"x", false},        {IDC_GROUP_NAME, L"一二三四五六七八九十十一", true},
    };
    for (const auto& c : cases) {
        bool open = false;
        ui.ExpectDialog(IDD_NODEEDIT, [&](DialogDriver& d) {
            if (c.id != IDC_GROUP_NAME)
                d.Click(IDC_GROUP_RIGID_FLOOR); // the centre is a rigid floor's
            d.Type(c.id, c.text);
            d.PressOK();
            // A refused value keeps the dialog open with focus on the field; Cancel then closes
            // it.
            open = d.IsOpen();
            if (open) {
                EXPECT_EQ(d.FocusId(), c.id) << c.text;
                d.PressCancel();
            }
        });
        EXPECT_EQ(edit(doc, 0, nullptr) != FALSE, c.accepted) << c.text;
        EXPECT_EQ(open, !c.accepted) << c.text;
        if (c.accepted) {
            EXPECT_LE(Group().GetName().GetLength(), CGroup::kNameLength);
            doc.OnEditUndo();
        }
        // Whether accepted and undone or refused, the node list is back to 3, 1.
        EXPECT_EQ(NodesOf(Group()), (std::vector<unsigned>{3, 1})) << c.text;
    }
    EXPECT_FALSE(doc.CanUndo());
}

TEST_F(GroupDialogTest, AListWithANodeThatDoesNotExistOpensEmptyAndKeepsThatNode)
{
    // Only five nodes exist, so no list item matches node 9.
    Group().m_Nodes.Add(9);
    ui.ExpectDialog(IDD_NODEEDIT, [](DialogDriver& d) {
        EXPECT_TRUE(d.SelectedSet(IDC_GROUP_NODES).empty());
        d.SelectSet(IDC_GROUP_NODES, {0});
        d.PressOK();
    });
    ASSERT_TRUE(edit(doc, 0, nullptr));
    // The stored list keeps 3, 1 and 9 and adds the chosen node 0 after them. Undo takes back only
    // the addition.
    EXPECT_EQ(NodesOf(Group()), (std::vector<unsigned>{3, 1, 9, 0}));
    doc.OnEditUndo();
    EXPECT_EQ(NodesOf(Group()), (std::vector<unsigned>{3, 1, 9}));
}

TEST_F(GroupDialogTest, ANewGroupTakesTheDialogWithoutAnUndoStep)
{
    // A default-constructed group has no tie bits, so the one clicked box yields flags 1 << 2.
    CGroup fresh;
    doc.m_NodeArray[2]->m_bSelected = true;
    ui.ExpectDialog(IDD_NODEEDIT, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_GROUP_NAME), CString(L"同一変位"));
        EXPECT_TRUE(d.SelectedSet(IDC_GROUP_NODES).empty());
        // The button takes node 2, which is selected in the model. The list is then set to 2 and 3
        // by hand.
        d.Click(IDC_GROUP_TAKE_SELECTION);
        d.SelectSet(IDC_GROUP_NODES, {2, 3});
        d.Click(kGroupTieControls[2]);
        d.PressOK();
    });
    ASSERT_TRUE(EditNewGroup(doc, fresh));
    EXPECT_EQ(NodesOf(fresh), (std::vector<unsigned>{2, 3}));
    EXPECT_EQ(fresh.m_nFlags, 1u << 2);
    // The document still counts one group and has nothing to undo: EditNewGroup fills only the
    // group passed to it.
    EXPECT_EQ(doc.m_ZUV.m_nGroup, 1);
    EXPECT_FALSE(doc.CanUndo());
}

} // namespace
