// The data title, the equal-displacement group commands and the frame
// numbers of the nodes through the real commands, their dialogs answered by
// scripted command dialogs: what each stores, what it refuses before any
// undo level opens, and each change taken back by one undo to the same
// bytes; the title enters no undo level at all.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"
#include "zuv2/document/CommandMemory.h"
#include "zuv2/document/RecordDialogs.h"
#include "zuv2/model/Group.h"
#include "zuv2/model/Node.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace zuv2;

namespace {

// Message texts the commands show, compared whole with what the scripted boxes collected.
const wchar_t* const kGroupTitleFrameBadSetting = L"設定値に誤りがあります。";
const wchar_t* const kGroupTitleFrameNoDirection = L"同一変位の方向が指定されていません。\nこの操作は無視されます。";
const wchar_t* const kGroupTitleFrameOneNode = L"節点が１つしか選択されていない。";
const wchar_t* const kGroupTitleFrameNoGroup = L"同一変位データがありません。";
const wchar_t* const kGroupTitleFrameNothing = L"変更されたデータはありませんでした。";

// Nodes 0 (0, 0), 1 (600, 0), 2 (600, 450), 3 (1200, 450) in cm, frame
// numbers X 9 and Z 8 on each (so that a renumbering shows), and results.
class GroupTitleFrame : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Command memory keeps choices from one command to the next, such as the directions of the
        // last group, so it starts empty here.
        ResetCommandMemory();
        // Coordinates are in hundredths of a centimetre: 60000 is 600 cm.
        for (auto [x, z] : {std::pair{0, 0}, {60000, 0}, {60000, 45000}, {120000, 45000}})
            Node(x, z);
        doc.ForEachRecord<CNode>([](CNode& n, int) {
            n.frameX = 9;
            n.frameZ = 8;
        });
        // Fresh comes after the nodes are built, so adding them leaves no undo history.
        Fresh();
    }
    void TearDown() override
    {
        // The default dialogs go back in place so that no scripted answer reaches a later test.
        SetCommandDialogs(CommandDialogs());
        SetRecordDialogs(RecordDialogs());
        ResetCommandMemory();
    }
    // No undo history, results present, unmodified.
    void Fresh()
    {
        // Clearing the undo list and its counters makes CanUndo mean a level opened by the command
        // under test.
        doc.UndoRecords().clear();
        doc.m_nUndoLevel = 0;
        doc.m_nRedoCount = 0;
        // Results are present, so each test can see whether a command discards them.
        doc.m_bResults = TRUE;
        doc.SetModifiedFlag(FALSE);
    }
    void Select(const std::vector<int>& nodes)
    {
        // Every node is unselected first, so the listed nodes make up the whole selection.
        doc.ForEachRecord<CNode>([](CNode& n, int) { n.SetSelected(FALSE); });
        for (int n : nodes)
            doc.PeekRecord<CNode>(n)->SetSelected(TRUE);
        // UpdateSelectionFlags then brings the document's selection counts in line.
        doc.UpdateSelectionFlags();
    }
    std::vector<int> Frames(int axis)
    {
        std::vector<int> frames;
        // Axis 0 reads the X frames and any other axis the Z frames, in record order.
        doc.ForEachRecord<CNode>([&](const CNode& n, int) { frames.push_back(axis == 0 ? n.frameX : n.frameZ); });
        return frames;
    }
    // Message texts as plain strings, for readable failures.
    static std::vector<std::wstring> Shown(const ScriptedMessageBoxes& boxes)
    {
        std::vector<std::wstring> texts;
        for (const CString& t : boxes.Texts())
            texts.emplace_back(t.GetString());
        return texts;
    }
};

} // namespace

// ---- data title ----

TEST_F(GroupTitleFrame, TheTitleIsStoredOnOKWithoutAnUndoLevel)
{
    doc.m_ZUV.project = L"倉庫";
    doc.m_ZUV.title = L"Y1通り";
    doc.m_ZUV.date = L"2026/12/16";
    doc.m_ZUV.comment = L"構造 太郎";
    doc.m_byStructKind = 2;
    doc.m_bSetTitle = TRUE;
    const struct {
        const char* what;
        bool ok;
        int kind;   // answered
        int stored; // structure kind afterwards
    } cases[] = {
        {"OK", true, 3, 3},
        {"a kind beyond the radios kept within them", true, 7, 4},
        {"Cancel", false, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_byStructKind = 2;
        Fresh();
        DataTitleInput seen;
        CommandDialogs dialogs;
        // The dialog records what it was offered and answers with new texts. On OK, showAtStart
        // false is what clears m_bSetTitle.
        dialogs.askDataTitle = [&](DataTitleInput& input) {
            seen = input;
            input.project = L"事務所棟";
            input.frame = L"X3通り";
            input.date = L"2027/01/05";
            input.person = L"設計 花子";
            input.kind = c.kind;
            input.showAtStart = false;
            return c.ok;
        };
        SetCommandDialogs(std::move(dialogs));
        const std::vector<uint8_t> before = TableBytes();

        EXPECT_EQ(doc.OnEditTitle(), c.ok);

        // The dialog is offered the stored texts and kind, with showAtStart on because m_bSetTitle
        // is TRUE.
        EXPECT_EQ(seen.project, CString(L"倉庫"));
        EXPECT_EQ(seen.frame, CString(L"Y1通り"));
        EXPECT_EQ(seen.date, CString(L"2026/12/16"));
        EXPECT_EQ(seen.person, CString(L"構造 太郎"));
        EXPECT_EQ(seen.kind, 2);
        EXPECT_TRUE(seen.showAtStart);
        EXPECT_EQ(doc.m_ZUV.project, CString(c.ok ? L"事務所棟" : L"倉庫"));
        EXPECT_EQ(doc.m_ZUV.title, CString(c.ok ? L"X3通り" : L"Y1通り"));
        EXPECT_EQ(doc.m_ZUV.date, CString(c.ok ? L"2027/01/05" : L"2026/12/16"));
        EXPECT_EQ(doc.m_ZUV.comment, CString(c.ok ? L"設計 花子" : L"構造 太郎"));
        EXPECT_EQ(doc.m_byStructKind, c.stored);
        EXPECT_EQ(doc.m_bSetTitle == FALSE, c.ok);
        EXPECT_EQ(doc.IsModified() != FALSE, c.ok);
        // No undo level, the results stay, the tables as they were.
        EXPECT_FALSE(doc.CanUndo());
        EXPECT_TRUE(doc.UndoRecords().empty());
        EXPECT_TRUE(doc.m_bResults);
        EXPECT_EQ(TableBytes(), before);
        // Put the texts back for the next case.
        doc.m_ZUV.project = L"倉庫";
        doc.m_ZUV.title = L"Y1通り";
        doc.m_ZUV.date = L"2026/12/16";
        doc.m_ZUV.comment = L"構造 太郎";
        doc.m_bSetTitle = TRUE;
    }
}

TEST_F(GroupTitleFrame, ANewDocumentAsksForItsTitleWhenSetTitleIsOn)
{
    // A first new document without the dialog gives the default project that the later cases
    // compare with.
    doc.m_bSetTitle = FALSE;
    doc.OnNewDocument();
    const CString defaultProject = doc.m_ZUV.project;
    const struct {
        const char* what;
        BOOL setTitle;
        bool ok;
        bool asked;
        bool modified;
    } cases[] = {
        {"SetTitle 0: no dialog", FALSE, true, false, false},
        {"OK stores the title and marks the new document modified", TRUE, true, true, true},
        {"Cancel leaves the new document unmodified", TRUE, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A node is added before each new document, to show that the dialog sees the document
        // already emptied.
        Node(0, 0);
        doc.m_byStructKind = 2;
        doc.m_bSetTitle = c.setTitle;
        // The document is marked modified beforehand; starting a new document clears that mark, so
        // only an OK marks it again.
        doc.SetModifiedFlag(TRUE);
        int asked = 0;
        int nodesWhenAsked = -1;
        CString projectWhenAsked;
        CommandDialogs dialogs;
        dialogs.askDataTitle = [&](DataTitleInput& input) {
            ++asked;
            // The dialog shows the new, empty document.
            nodesWhenAsked = doc.GetRecordCount<CNode>();
            projectWhenAsked = input.project;
            // A new document offers kind 0 and asks to show the dialog at start.
            EXPECT_EQ(input.kind, 0);
            EXPECT_TRUE(input.showAtStart);
            input.project = L"事務所棟";
            input.kind = 1;
            return c.ok;
        };
        SetCommandDialogs(std::move(dialogs));

        EXPECT_TRUE(doc.OnNewDocument());

        EXPECT_EQ(asked, c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(nodesWhenAsked, 0);
            EXPECT_EQ(projectWhenAsked, defaultProject);
        }
        EXPECT_EQ(doc.GetRecordCount<CNode>(), 0);
        EXPECT_EQ(doc.m_ZUV.project, c.asked && c.ok ? CString(L"事務所棟") : defaultProject);
        EXPECT_EQ(doc.m_byStructKind, c.asked && c.ok ? 1 : 0);
        EXPECT_EQ(doc.IsModified() != FALSE, c.modified);
        EXPECT_TRUE(doc.UndoRecords().empty());
    }
}

// ---- equal-displacement groups ----

TEST_F(GroupTitleFrame, AGroupIsAddedOnTheSelectedNodesInOneUndoStep)
{
    const struct {
        const char* what;
        std::vector<int> selected;
        bool dialog; // the group dialog opens
        bool ok;     // its answer
        int flags;   // the directions it confirms
        std::vector<std::wstring> shown;
        std::vector<unsigned> nodes; // of the group added (none: no group)
        bool added;
    } cases[] = {
        {"two nodes, X tied", {1, 3}, true, true, 1, {}, {1, 3}, true},
        {"no node: an empty list", {}, true, true, 6, {}, {}, true},
        {"no direction adds nothing and says so", {1, 2}, true, true, 0, {kGroupTitleFrameNoDirection}, {}, false},
        {"only a bit that is no direction", {1, 2}, true, true, 8, {kGroupTitleFrameNoDirection}, {}, false},
        {"one node refused before the dialog", {2}, false, true, 1, {kGroupTitleFrameOneNode}, {}, false},
        {"cancelled", {0, 1}, true, false, 1, {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.selected);
        Fresh();
        // Each case starts from empty command memory, so the template offers no remembered
        // directions.
        ResetCommandMemory();
        std::vector<unsigned> offered;
        CString offeredName;
        bool opened = false;
        CommandDialogs dialogs;
        // The scripted dialog receives the template group, reads the nodes and name it offers and
        // answers with the case's flags.
        dialogs.editRecord = [&](CZUV2Doc&, ModelTable kind, CObject& record, const std::function<DocumentEdit&()>&) {
            opened = true;
            EXPECT_EQ(kind, ModelTable::Group);
            CGroup& group = dynamic_cast<CGroup&>(record);
            offered.assign(group.m_Nodes.begin(), group.m_Nodes.end());
            offeredName = group.GetName();
            group.m_nFlags = c.flags;
            return c.ok;
        };
        SetCommandDialogs(std::move(dialogs));
        ScriptedMessageBoxes boxes;
        const std::vector<uint8_t> before = TableBytes();

        EXPECT_EQ(doc.OnAddEqualDispGroup(), c.added);

        EXPECT_EQ(opened, c.dialog);
        if (c.dialog) {
            EXPECT_EQ(offered, std::vector<unsigned>(c.selected.begin(), c.selected.end()));
            EXPECT_EQ(offeredName, CString(L"Group:1"));
        }
        EXPECT_EQ(Shown(boxes), c.shown);
        EXPECT_EQ(doc.GetRecordCount<CGroup>(), c.added ? 1 : 0);
        // An added group opens one undo level and discards the results.
        EXPECT_EQ(doc.CanUndo() != FALSE, c.added);
        EXPECT_EQ(doc.m_bResults == FALSE, c.added);
        if (!c.added) {
            EXPECT_EQ(TableBytes(), before);
            continue;
        }
        const CGroup& group = *doc.PeekRecord<CGroup>(0);
        EXPECT_EQ(group.GetName(), CString(L"Group:1"));
        EXPECT_EQ(group.m_nFlags, c.flags);
        EXPECT_EQ(std::vector<unsigned>(group.m_Nodes.begin(), group.m_Nodes.end()), c.nodes);
        // The group table becomes the current table after the addition.
        EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridGroups);
        // One undo takes the whole addition back to the same bytes.
        doc.OnEditUndo();
        EXPECT_EQ(TableBytes(), before);
        EXPECT_FALSE(doc.CanUndo());
    }
}

// The template keeps the directions chosen last and is named after the
// groups there are.
TEST_F(GroupTitleFrame, TheNextGroupOffersTheDirectionsChosenLast)
{
    std::vector<int> offeredFlags;
    std::vector<CString> names;
    CommandDialogs dialogs;
    dialogs.editRecord = [&](CZUV2Doc&, ModelTable, CObject& record, const std::function<DocumentEdit&()>&) {
        CGroup& group = dynamic_cast<CGroup&>(record);
        offeredFlags.push_back(group.m_nFlags);
        names.push_back(group.GetName());
        if (offeredFlags.size() == 1)
            group.m_nFlags = 5; // X and rotation
        return true;
    };
    SetCommandDialogs(std::move(dialogs));
    Select({0, 1});
    ASSERT_TRUE(doc.OnAddEqualDispGroup());
    Select({2, 3});
    ASSERT_TRUE(doc.OnAddEqualDispGroup());
    // The first offer is 0 because the memory was reset; the 5 chosen in the first dialog is
    // offered by the second.
    EXPECT_EQ(offeredFlags, (std::vector<int>{0, 5}));
    // Names count on from the groups already present.
    EXPECT_EQ(names, (std::vector<CString>{L"Group:1", L"Group:2"}));
    ASSERT_EQ(doc.GetRecordCount<CGroup>(), 2);
    EXPECT_EQ(doc.PeekRecord<CGroup>(1)->m_nFlags, 5);
    EXPECT_EQ(doc.PeekRecord<CGroup>(1)->m_Nodes.GetSize(), 2);
}

// Changing and deleting pick the group from the list; without a group, or
// when the list is cancelled, nothing changes and the user is told.
TEST_F(GroupTitleFrame, ChangingAndDeletingAGroupPickItFromTheList)
{
    int editedKind = -1, editedRow = -1;
    RecordDialogs records;
    records.editRow = [&](CZUV2Doc&, int kind, int row) {
        editedKind = kind;
        editedRow = row;
        return 1;
    };
    SetRecordDialogs(std::move(records));
    int pick = 1;
    CommandDialogs dialogs;
    // The picker answers with the index held in pick; -1 stands for a cancelled list.
    dialogs.chooseFromList = [&pick](const std::vector<CString>&, unsigned) { return pick; };
    SetCommandDialogs(std::move(dialogs));
    const struct {
        const char* what;
        std::function<bool()> command;
    } commands[] = {
        {"change", [this] { return doc.OnEditEqualDispGroupNodes(); }},
        {"delete", [this] { return doc.OnDeleteEqualDispGroup(); }},
    };

    // No group: the picker's message, then nothing changed.
    for (const auto& c : commands) {
        SCOPED_TRACE(c.what);
        ScriptedMessageBoxes boxes;
        EXPECT_FALSE(c.command());
        // Without a group, each command shows the picker's message and then the message that
        // nothing changed.
        EXPECT_EQ(Shown(boxes), (std::vector<std::wstring>{kGroupTitleFrameNoGroup, kGroupTitleFrameNothing}));
        EXPECT_FALSE(doc.CanUndo());
    }

    for (const wchar_t* name : {L"A", L"B"}) {
        CGroup g;
        g.SetName(name);
        g.m_nFlags = 1;
        g.m_Nodes.Add(0);
        g.m_Nodes.Add(2);
        doc.AddGroup(g);
    }
    Fresh();
    const std::vector<uint8_t> before = TableBytes();

    // The list cancelled.
    pick = -1;
    for (const auto& c : commands) {
        SCOPED_TRACE(c.what);
        ScriptedMessageBoxes boxes;
        EXPECT_FALSE(c.command());
        EXPECT_EQ(Shown(boxes), (std::vector<std::wstring>{kGroupTitleFrameNothing}));
        // editRow was never called, so editedRow keeps -1.
        EXPECT_EQ(editedRow, -1);
        EXPECT_EQ(TableBytes(), before);
    }

    // The second group picked: its row's dialog, then its deletion.
    pick = 1;
    // Index 1 is group B. Its change goes through the record dialog of the group table at row 1.
    EXPECT_TRUE(doc.OnEditEqualDispGroupNodes());
    EXPECT_EQ(editedKind, CZUV2Doc::kGridGroups);
    EXPECT_EQ(editedRow, 1);
    ScriptedMessageBoxes boxes;
    // Deleting the picked group B leaves A and discards the results.
    EXPECT_TRUE(doc.OnDeleteEqualDispGroup());
    ASSERT_EQ(doc.GetRecordCount<CGroup>(), 1);
    EXPECT_EQ(doc.PeekRecord<CGroup>(0)->GetName(), CString(L"A"));
    EXPECT_FALSE(doc.m_bResults);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridGroups);
    doc.OnEditUndo();
    EXPECT_EQ(TableBytes(), before);
    EXPECT_FALSE(doc.CanUndo());
}

// ---- frame numbers ----

TEST_F(GroupTitleFrame, TheFrameNumberTypedIsGivenToTheSelectedNodes)
{
    const struct {
        const char* what;
        const wchar_t* typed; // nullptr: cancelled
        std::vector<int> x, z;
        bool refused;
    } cases[] = {
        {"x3 sets the X frame", L"x3", {9, 3, 3, 9}, {8, 8, 8, 8}, false},
        {"Z12 sets the Z frame", L"Z12", {9, 9, 9, 9}, {8, 12, 12, 8}, false},
        {"255 is the last frame", L"z255", {9, 9, 9, 9}, {8, 255, 255, 8}, false},
        {"a letter alone is frame 0", L"X", {9, 0, 0, 9}, {8, 8, 8, 8}, false},
        {"Y is no axis of the plane", L"Y3", {9, 9, 9, 9}, {8, 8, 8, 8}, true},
        {"300 is no frame number, not 44", L"Z300", {9, 9, 9, 9}, {8, 8, 8, 8}, true},
        {"a negative number", L"X-1", {9, 9, 9, 9}, {8, 8, 8, 8}, true},
        {"no letter", L"3", {9, 9, 9, 9}, {8, 8, 8, 8}, true},
        {"nothing typed", L"", {9, 9, 9, 9}, {8, 8, 8, 8}, true},
        {"cancelled", nullptr, {9, 9, 9, 9}, {8, 8, 8, 8}, false},
    };
    // Nodes 1 and 2 are selected, so only their frame numbers change.
    Select({1, 2});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        std::vector<ValueRequest> asked;
        CommandDialogs dialogs;
        dialogs.askValue = [&](const ValueRequest& r, CString& typed) {
            asked.push_back(r);
            if (!c.typed)
                return false;
            typed = c.typed;
            return true;
        };
        SetCommandDialogs(std::move(dialogs));
        ScriptedMessageBoxes boxes;
        const std::vector<uint8_t> before = TableBytes();
        const bool changes = c.typed && !c.refused;

        EXPECT_EQ(doc.OnSetFrameNumbers(), changes);

        // The value is asked for once in every case, including the cases refused afterwards.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].prompt,
                  CString(L"フレーム名称の変更 'X1'のように入力します。\n数値は0 ～ 255までとします。"));
        EXPECT_EQ(asked[0].helpContext, 0x10000u + 32815u);
        EXPECT_EQ(Frames(0), c.x);
        EXPECT_EQ(Frames(1), c.z);
        EXPECT_EQ(Shown(boxes),
                  c.refused ? std::vector<std::wstring>{kGroupTitleFrameBadSetting} : std::vector<std::wstring>{});
        // The frame numbers are no input of the analysis: the results stay.
        EXPECT_TRUE(doc.m_bResults);
        EXPECT_EQ(doc.CanUndo() != FALSE, changes);
        if (changes) {
            // A change makes the node table current and keeps the selection.
            EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);
            EXPECT_TRUE(doc.PeekRecord<CNode>(1)->IsSelected());
            doc.OnEditUndo();
            EXPECT_FALSE(doc.CanUndo());
        }
        // Every case ends with the tables as they were: refused and cancelled cases never changed
        // them, and changed cases were undone.
        EXPECT_EQ(TableBytes(), before);
    }
}

TEST_F(GroupTitleFrame, FrameNumbersAreNumberedFromTheCoordinates)
{
    // X = 0, 600, 600, 1200 cm on one level: X frames 1, 2, 2, 3 and Z 1.
    doc.OnNewDocument();
    for (int x : {0, 60000, 60000, 120000})
        Node(x, 30000);
    // Node 2 is selected to show that numbering keeps the selection.
    Select({2});
    Fresh();
    const std::vector<uint8_t> before = TableBytes();
    doc.OnAutoFrameNumbers();
    EXPECT_EQ(Frames(0), (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(Frames(1), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(doc.m_bResults);
    EXPECT_TRUE(doc.PeekRecord<CNode>(2)->IsSelected());
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);
    doc.OnEditUndo();
    EXPECT_EQ(TableBytes(), before);
    EXPECT_FALSE(doc.CanUndo());

    // 300 X lines, given from the highest down, and two Z levels compared
    // exactly (1 hundredth apart): the 255th line and every later one get 255.
    doc.OnNewDocument();
    // Node k is added at X = 100k in the order 299 down to 0, so record i holds k = 299 - i. Z is
    // 0 or 1 hundredth, by the parity of k.
    for (int k = 299; k >= 0; --k)
        Node(100 * k, k % 2);
    Fresh();
    doc.OnAutoFrameNumbers();
    const std::vector<int> x = Frames(0), z = Frames(1);
    ASSERT_EQ(x.size(), 300u);
    for (int k = 0; k < 300; ++k) {
        SCOPED_TRACE(k);
        // Frames count the X lines up from the smallest as k + 1, capped at 255, so k = 254 and
        // every higher k get 255.
        EXPECT_EQ(x[static_cast<size_t>(299 - k)], std::min(k + 1, 255));
        // Z 0 and Z 1 are distinct levels with frames 1 and 2; no tolerance merges them.
        EXPECT_EQ(z[static_cast<size_t>(299 - k)], k % 2 + 1);
    }

    // Nothing to number without nodes: no undo level.
    doc.OnNewDocument();
    Fresh();
    doc.OnAutoFrameNumbers();
    // Without nodes the command opens no undo level.
    EXPECT_FALSE(doc.CanUndo());
}
