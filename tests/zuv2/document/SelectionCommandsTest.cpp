// The plane document's selection commands through the real commands on small
// frames: which members each rule selects, what it leaves alone, the
// document's selection flags, when the views redraw, and that no command
// records an undo step or marks the document modified. The pickers of a
// group and of a registered view, and the data sort command on its dialog,
// answered by scripted command dialogs.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Memb.h"
#include "zuv2/model/Node.h"
#include "zuv2/model/Sect.h"
#include "zuv2/model/Wall.h"

#include <functional>
#include <string>
#include <vector>

using namespace zuv2;

namespace {

// Counts the graphic views' redraws.
class RedrawCounter : public DocumentObserver {
public:
    void OnRedrawViews() override { ++redraws; }
    int redraws = 0;
};

class PlaneSelectionCommands : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        doc.AddObserver(&views);
    }
    void TearDown() override
    {
        doc.RemoveObserver(&views);
        SetCommandDialogs(CommandDialogs());
    }

    // The indexes of the selected members.
    std::vector<int> SelectedMembers()
    {
        std::vector<int> selected;
        doc.ForEachRecord<CMemb>([&](const CMemb& m, int i) {
            if (m.m_bSelected)
                selected.push_back(i);
        });
        return selected;
    }
    void SelectMembers(const std::vector<int>& members)
    {
        doc.ForEachRecord<CMemb>([](CMemb& m, int) { m.m_bSelected = false; });
        for (int m : members)
            doc.PeekRecord<CMemb>(m)->m_bSelected = true;
        doc.UpdateSelectionFlags();
    }
    // Sections C1 (column), G1 (beam), V1 (brace), X1 (other).
    void FourKindsOfSection()
    {
        const wchar_t* const names[4] = {L"C1", L"G1", L"V1", L"X1"};
        for (int k = 0; k < 4; ++k)
            Sect(names[k])->m_byMemberKind = static_cast<BYTE>(k);
    }
    // Runs a command and checks that it left the document as a selection
    // command must: no undo level, not modified.
    void RunSelection(const std::function<void()>& command, const std::string& what)
    {
        const size_t undo = doc.GetUndoList().size();
        const std::vector<uint8_t> before = TableBytes();
        command();
        EXPECT_EQ(doc.GetUndoList().size(), undo) << what;
        EXPECT_FALSE(doc.IsModified()) << what;
        EXPECT_EQ(TableBytes(), before) << what;
    }

    RedrawCounter views;
    ScriptedMessageBoxes boxes;
};

TEST_F(PlaneSelectionCommands, DirectionsFollowTheIntegerCoordinatesWithoutTolerance)
{
    // 0: (0, 300)-(600, 301) one hundredth off level; 1: level beam;
    // 2: column; 3: zero length; 4: a real diagonal.
    const int a = Node(0, 300), b = Node(600, 301), c = Node(600, 300), d = Node(0, 0);
    Memb(a, b);
    Memb(a, c);
    Memb(d, a);
    Memb(c, c);
    Memb(d, c);
    doc.SetModifiedFlag(FALSE);
    struct Case {
        const char* name;
        void (CZUV2Doc::*command)();
        std::vector<int> selected;
    };
    const Case cases[] = {
        {"horizontal", &CZUV2Doc::OnSelectHorizontalMembers, {1, 3}},
        {"vertical", &CZUV2Doc::OnSelectVerticalMembers, {2, 3}},
        {"diagonal", &CZUV2Doc::OnSelectDiagonalMembers, {0, 4}},
    };
    for (const Case& c : cases) {
        // Whatever was selected before is replaced; nodes stay selected.
        SelectMembers({0, 1, 2, 3, 4});
        doc.PeekRecord<CNode>(0)->m_bSelected = true;
        doc.UpdateSelectionFlags();
        views.redraws = 0;
        RunSelection([&] { (doc.*c.command)(); }, c.name);
        EXPECT_EQ(SelectedMembers(), c.selected) << c.name;
        EXPECT_EQ(doc.m_nSelMemb, 1) << c.name;
        EXPECT_EQ(doc.m_nSelNode, 1) << c.name;
        EXPECT_TRUE(doc.PeekRecord<CNode>(0)->m_bSelected) << c.name;
        EXPECT_EQ(views.redraws, 1) << c.name;
    }
    // No member of the rule: none selected and the member flag cleared.
    doc.OnNewDocument();
    Frame(2);
    doc.SetModifiedFlag(FALSE);
    SelectMembers({0});
    RunSelection([&] { doc.OnSelectDiagonalMembers(); }, "no diagonal");
    EXPECT_TRUE(SelectedMembers().empty());
    EXPECT_EQ(doc.m_nSelMemb, 0);
}

TEST_F(PlaneSelectionCommands, AllNoneAndInverse)
{
    Frame(4); // members 0, 1, 2
    doc.SetModifiedFlag(FALSE);
    SelectMembers({1});
    RunSelection([&] { doc.OnInvertMemberSelection(); }, "invert");
    EXPECT_EQ(SelectedMembers(), (std::vector<int>{0, 2}));
    EXPECT_EQ(doc.m_nSelMemb, 1);

    RunSelection([&] { doc.OnSelectAllMembers(); }, "all");
    EXPECT_EQ(SelectedMembers(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(doc.m_nSelMemb, 1);

    // Inverting with every member selected leaves none and clears the flag.
    RunSelection([&] { doc.OnInvertMemberSelection(); }, "invert all");
    EXPECT_TRUE(SelectedMembers().empty());
    EXPECT_EQ(doc.m_nSelMemb, 0);

    SelectMembers({0, 2});
    doc.PeekRecord<CNode>(1)->m_bSelected = true;
    doc.UpdateSelectionFlags();
    RunSelection([&] { doc.OnClearMemberSelection(); }, "clear members");
    EXPECT_TRUE(SelectedMembers().empty());
    EXPECT_EQ(doc.m_nSelMemb, 0);
    EXPECT_EQ(doc.m_nSelNode, 1) << "the nodes are not the members' command's";
    RunSelection([&] { doc.OnClearNodeSelection(); }, "clear nodes");
    EXPECT_FALSE(doc.PeekRecord<CNode>(1)->m_bSelected);
    EXPECT_EQ(doc.m_nSelNode, 0);

    // Without members "all" does nothing, not even a redraw.
    doc.OnNewDocument();
    Node(0, 0);
    views.redraws = 0;
    doc.OnSelectAllMembers();
    EXPECT_EQ(doc.m_nSelMemb, 0);
    EXPECT_EQ(views.redraws, 0);
}

TEST_F(PlaneSelectionCommands, KindsSelectExactlyTheirMembersAndRedrawOnlyOnAChange)
{
    FourKindsOfSection();
    Frame(6);
    // Members 0..4 on sections column, beam, beam, brace, other; member 4's
    // section then leaves the table's range and it keeps its flag.
    const int sections[5] = {0, 1, 1, 2, 3};
    for (int m = 0; m < 5; ++m)
        doc.PeekRecord<CMemb>(m)->section = sections[m];
    doc.PeekRecord<CMemb>(4)->section = 7;
    doc.SetModifiedFlag(FALSE);
    SelectMembers({4});

    struct Step {
        const char* name;
        void (CZUV2Doc::*command)();
        std::vector<int> selected;
        int redraws;
    };
    const Step steps[] = {
        {"columns", &CZUV2Doc::OnSelectColumns, {0, 4}, 1},
        // Twice in a row: nothing changes, no redraw.
        {"columns again", &CZUV2Doc::OnSelectColumns, {0, 4}, 0},
        // Beams deselect the columns selected before.
        {"beams", &CZUV2Doc::OnSelectBeams, {1, 2, 4}, 1},
        {"braces", &CZUV2Doc::OnSelectBraces, {3, 4}, 1},
        {"others", &CZUV2Doc::OnSelectOtherMembers, {4}, 1},
    };
    for (const Step& s : steps) {
        views.redraws = 0;
        RunSelection([&] { (doc.*s.command)(); }, s.name);
        EXPECT_EQ(SelectedMembers(), s.selected) << s.name;
        EXPECT_EQ(doc.m_nSelMemb, 1) << s.name;
        EXPECT_EQ(views.redraws, s.redraws) << s.name;
    }
    // With no member of the kind and none keeping its flag the member flag
    // is cleared.
    doc.PeekRecord<CMemb>(4)->section = 0;
    SelectMembers({1});
    doc.OnSelectOtherMembers();
    EXPECT_TRUE(SelectedMembers().empty());
    EXPECT_EQ(doc.m_nSelMemb, 0);
}

TEST_F(PlaneSelectionCommands, SectionsFromTheListAndFromTheSectionBox)
{
    Sect(L"C1");
    Sect(L"G1");
    Frame(4);
    doc.PeekRecord<CMemb>(1)->section = 1;
    doc.SetModifiedFlag(FALSE);

    std::vector<std::vector<CString>> asked;
    std::vector<unsigned> helps;
    int answer = 1;
    CommandDialogs dialogs;
    dialogs.chooseFromList = [&](const std::vector<CString>& names, unsigned help) {
        asked.push_back(names);
        helps.push_back(help);
        return answer;
    };
    SetCommandDialogs(dialogs);

    SelectMembers({0, 2});
    RunSelection([&] { doc.OnSelectMembersOfSection(); }, "G1 picked");
    EXPECT_EQ(SelectedMembers(), (std::vector<int>{1}));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (std::vector<CString>{L"C1", L"G1"}));
    EXPECT_EQ(doc.m_nSelMemb, 1);

    // Cancel leaves the members' flags, but no member selection in effect:
    // the flag was cleared before the list opened.
    answer = -1;
    RunSelection([&] { doc.OnSelectMembersOfSection(); }, "cancelled");
    EXPECT_EQ(SelectedMembers(), (std::vector<int>{1}));
    EXPECT_EQ(doc.m_nSelMemb, 0);

    // The section box shows the current section: C1.
    doc.FillSectionCombo(0);
    views.redraws = 0;
    RunSelection([&] { doc.OnSelectMembersOfComboSection(); }, "box C1");
    EXPECT_EQ(SelectedMembers(), (std::vector<int>{0, 2}));
    EXPECT_EQ(views.redraws, 1);
    RunSelection([&] { doc.OnSelectMembersOfComboSection(); }, "box C1 again");
    EXPECT_EQ(views.redraws, 1) << "no flag changed";

    // Without sections the picker offers to make one; No ends the command
    // with the members' flags unchanged and the member flag cleared.
    CZUV2Doc& bare = doc;
    bare.OnNewDocument();
    Node(0, 0);
    Node(100, 0);
    Memb(0, 1);
    bare.SetModifiedFlag(FALSE);
    SelectMembers({0});
    boxes.Plan(IDNO);
    asked.clear();
    RunSelection([&] { bare.OnSelectMembersOfSection(); }, "no section, No");
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], CString(L"1つ以上断面を作成して下さい。\n断面を作成しますか？"));
    EXPECT_EQ(SelectedMembers(), (std::vector<int>{0}));
    EXPECT_EQ(bare.m_nSelMemb, 0);
}

TEST_F(PlaneSelectionCommands, WallsAllOrNothing)
{
    Frame(2);
    doc.SetModifiedFlag(FALSE);
    views.redraws = 0;
    RunSelection([&] { doc.OnSelectAllWalls(); }, "no walls");
    EXPECT_EQ(doc.m_nSelWall, 0);
    EXPECT_EQ(views.redraws, 0);

    doc.AddWall(CWall(L"W1"));
    doc.AddWall(CWall(L"W2"));
    doc.SetModifiedFlag(FALSE);
    RunSelection([&] { doc.OnSelectAllWalls(); }, "two walls");
    doc.ForEachRecord<CWall>([](const CWall& w, int i) { EXPECT_TRUE(w.m_bSelected) << i; });
    EXPECT_EQ(doc.m_nSelWall, 1);
    EXPECT_EQ(views.redraws, 1);
}

TEST_F(PlaneSelectionCommands, GroupAndViewPickersListTheNamesOrSayThereAreNone)
{
    struct Asked {
        std::vector<CString> names;
        unsigned help = 0;
    };
    std::vector<Asked> asked;
    int answer = 0;
    CommandDialogs dialogs;
    dialogs.chooseFromList = [&](const std::vector<CString>& names, unsigned help) {
        asked.push_back({names, help});
        return answer;
    };
    SetCommandDialogs(dialogs);

    // Empty tables: the message, no list, -1.
    EXPECT_EQ(doc.ChooseGroup(), -1);
    EXPECT_EQ(doc.ChooseViewPos(), -1);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{L"同一変位データがありません。", L"視点データがありません。"}));

    Node(0, 0);
    for (const wchar_t* name : {L"G-A", L"G-B"}) {
        CGroup g;
        g.SetName(name);
        doc.AddGroup(g);
    }
    for (const wchar_t* name : {L"南面", L"東面", L"俯瞰"})
        doc.AddViewPos(name);

    struct Case {
        const char* name;
        std::function<int()> pick;
        int answer;
        int expected;
        std::vector<CString> names;
        unsigned help;
    };
    const Case cases[] = {
        {"group", [&] { return doc.ChooseGroup(); }, 1, 1, {L"G-A", L"G-B"}, 0x18030},
        {"group cancelled", [&] { return doc.ChooseGroup(); }, -1, -1, {L"G-A", L"G-B"}, 0x18030},
        {"view", [&] { return doc.ChooseViewPos(); }, 2, 2, {L"南面", L"東面", L"俯瞰"}, 0x180BC},
        {"view cancelled", [&] { return doc.ChooseViewPos(); }, -1, -1, {L"南面", L"東面", L"俯瞰"}, 0x180BC},
        // An answer outside the list is no choice.
        {"view outside", [&] { return doc.ChooseViewPos(); }, 3, -1, {L"南面", L"東面", L"俯瞰"}, 0x180BC},
    };
    for (const Case& c : cases) {
        asked.clear();
        answer = c.answer;
        EXPECT_EQ(c.pick(), c.expected) << c.name;
        ASSERT_EQ(asked.size(), 1u) << c.name;
        EXPECT_EQ(asked[0].names, c.names) << c.name;
        EXPECT_EQ(asked[0].help, c.help) << c.name;
    }
    // No dialog installed: no choice.
    SetCommandDialogs(CommandDialogs());
    EXPECT_EQ(doc.ChooseGroup(), -1);
}

TEST_F(PlaneSelectionCommands, TheDataSortAsksOnThePresetChoicesAndUndoesAsOneStep)
{
    // Nodes out of coordinate order, members out of node order.
    Node(300, 0);
    Node(0, 0);
    Node(100, 0);
    Memb(0, 2);
    Memb(1, 2);
    doc.SetModifiedFlag(FALSE);
    const std::vector<uint8_t> before = TableBytes();
    const size_t undo = doc.GetUndoList().size();

    std::vector<SortDataInput> shown;
    bool ok = false;
    CommandDialogs dialogs;
    dialogs.askSortData = [&](SortDataInput& input) {
        shown.push_back(input);
        input.nodeOrder = 1;   // coordinates
        input.memberOrder = 0; // keep
        input.sections = false;
        return ok;
    };
    SetCommandDialogs(dialogs);

    // Cancel: nothing changes, no undo level.
    EXPECT_FALSE(doc.OnSortData());
    EXPECT_EQ(TableBytes(), before);
    EXPECT_EQ(doc.GetUndoList().size(), undo);
    ASSERT_EQ(shown.size(), 1u);
    // Preset: nodes by coordinates, members by node numbers, sections sorted.
    EXPECT_EQ(shown[0].nodeOrder, 1);
    EXPECT_EQ(shown[0].memberOrder, 1);
    EXPECT_TRUE(shown[0].sections);

    ok = true;
    EXPECT_TRUE(doc.OnSortData());
    std::vector<int> xs;
    doc.ForEachRecord<CNode>([&](const CNode& n, int) { xs.push_back(n.x); });
    EXPECT_EQ(xs, (std::vector<int>{0, 100, 300}));
    // The members keep their order and follow their nodes: 0-2 joins the
    // nodes now at 300 and 100.
    const CMemb* first = doc.PeekRecord<CMemb>(0);
    EXPECT_EQ(first->GetNodeIndex(0) + first->GetNodeIndex(1), 3);
    EXPECT_NE(first->GetNodeIndex(0), first->GetNodeIndex(1));
    doc.OnEditUndo();
    EXPECT_EQ(TableBytes(), before);
}

} // namespace
