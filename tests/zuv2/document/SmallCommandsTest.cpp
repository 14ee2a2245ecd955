// The rigid zone at the member ends on the selected nodes, and the deletion
// of nodes that carry nothing, through the real commands with scripted
// answers; each change taken back by one undo to the same bytes.
#include "tests/zuv2/document/DocumentFixture.h"

#include "framework/base/Services.h"
#include "zuv2/document/CommandDialogs.h"

#include <string>
#include <vector>

using namespace zuv2;

namespace {

const wchar_t* const kTooLong = L"両端の剛域長さの合計が部材長を越えています。";

class SmallCommands : public DocumentFixture {
protected:
    void TearDown() override { SetCommandDialogs(CommandDialogs()); }

    // The one-value input answers the texts in turn; an empty text cancels.
    void Answer(std::vector<std::wstring> texts)
    {
        CommandDialogs dialogs;
        dialogs.askValue = [this, texts, next = size_t(0)](const ValueRequest& r, CString& typed) mutable {
            asked.push_back(r);
            if (next >= texts.size() || texts[next].empty())
                return false;
            typed = CString(texts[next++].c_str());
            return true;
        };
        SetCommandDialogs(std::move(dialogs));
    }
    void Select(std::initializer_list<int> nodes)
    {
        for (int n : nodes)
            doc.PeekRecord<CNode>(n)->SetSelected(TRUE);
        doc.UpdateSelectionFlags();
    }
    std::vector<int> Zones(int m) { return {doc.PeekRecord<CMemb>(m)->rigidZone[0], doc.PeekRecord<CMemb>(m)->rigidZone[1]}; }

    std::vector<ValueRequest> asked;
};

} // namespace

// Member 0 of 600 cm from node 0 to node 1 with 300 at end i, member 1 of
// 500 cm from node 1 to node 2, member 2 of 400 cm from node 2 to node 3.
TEST_F(SmallCommands, RigidZoneAtTheSelectedNodes)
{
    const struct {
        const char* what;
        std::vector<std::wstring> typed;
        std::initializer_list<int> selected;
        std::vector<int> m0, m1, m2;
        int refusals; // 3085 shown
        bool changed;
    } cases[] = {
        {"truncated, at both ends of a member between two nodes", {L"0.259"}, {2, 3}, {30000, 0}, {0, 25}, {25, 25}, 0,
         true},
        {"400 beside 300 on 600 cm refused for that member only", {L"400"}, {1}, {30000, 0}, {40000, 0}, {0, 0}, 1, true},
        {"a negative zone refused before anything", {L"-0.5"}, {2}, {30000, 0}, {0, 0}, {0, 0}, 1, false},
        {"too long for every member", {L"700"}, {1}, {30000, 0}, {0, 0}, {0, 0}, 2, false},
        {"cancelled", {L""}, {2}, {30000, 0}, {0, 0}, {0, 0}, 0, false},
        {"no node selected", {L"10"}, {}, {30000, 0}, {0, 0}, {0, 0}, 0, false},
        {"a text that is no number asked again", {L"1x", L"1"}, {0}, {100, 0}, {0, 0}, {0, 0}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        doc.OnNewDocument();
        Node(0, 0);
        Node(60000, 0);
        Node(60000, 50000);
        Node(60000, 90000);
        Memb(0, 1)->rigidZone[0] = 30000;
        Memb(1, 2);
        Memb(2, 3);
        Select(c.selected);
        doc.m_bResults = TRUE;
        const std::vector<uint8_t> before = TableBytes();
        ScriptedMessageBoxes boxes;
        asked.clear();
        Answer(c.typed);

        doc.OnAddRigidZones();

        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked[0].prompt, CString(L"選択節点に取付く部材端の剛域"));
        EXPECT_EQ(asked[0].unit, CString(L"cm"));
        EXPECT_EQ(asked[0].value, CString(L"0.00"));
        EXPECT_EQ(asked[0].helpContext, 0x10000u + 32788u);
        EXPECT_EQ(Zones(0), c.m0);
        EXPECT_EQ(Zones(1), c.m1);
        EXPECT_EQ(Zones(2), c.m2);
        int refusals = 0;
        for (const CString& text : boxes.Texts())
            refusals += text == CString(kTooLong);
        EXPECT_EQ(refusals, c.refusals);
        EXPECT_EQ(doc.CanUndo() != FALSE, c.changed);
        EXPECT_EQ(doc.m_bResults == FALSE, c.changed);
        if (c.changed) {
            doc.OnEditUndo();
            EXPECT_EQ(TableBytes(), before);
        }
    }
}

// Nodes 0 and 1 joined by a member; node 2 carries only a spring, node 3 a
// nodal load, node 4 a forced displacement; node 5 nothing; node 6 stands in
// a group with node 0; node 7 ends a member with node 1.
TEST_F(SmallCommands, NodesThatCarryNothingAreDeleted)
{
    for (int k = 0; k < 8; ++k)
        Node(10000 * k, 0);
    Memb(0, 1);
    Memb(1, 7);
    CSprg sprg;
    sprg.node = 2;
    doc.AddSprg(sprg);
    CNLoad nload;
    nload.m_nNode = 3;
    doc.AddNLoad(nload);
    CNDisp ndisp;
    ndisp.node = 4;
    doc.AddNDisp(ndisp);
    CGroup group;
    group.m_Nodes.Add(0);
    group.m_Nodes.Add(6);
    doc.AddGroup(group);
    doc.m_bResults = TRUE;
    doc.m_GridKind = CZUV2Doc::kGridMembers;
    const std::vector<uint8_t> before = TableBytes();

    {
        // No keeps everything and opens no level.
        ScriptedMessageBoxes boxes;
        boxes.Plan(IDNO);
        doc.OnDeleteUnusedNodes();
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], CString(L"部材及び荷重の無い節点を削除します。\nよろしいですか。?"));
        EXPECT_EQ(TableBytes(), before);
        EXPECT_FALSE(doc.CanUndo());
        EXPECT_TRUE(doc.m_bResults);
    }

    ScriptedMessageBoxes boxes;
    boxes.Plan(IDYES);
    doc.OnDeleteUnusedNodes();
    // Nodes 2, 5 and 6 went; the others moved down to 0 1 2 3 4.
    ASSERT_EQ(doc.GetRecordCount<CNode>(), 5);
    const int xs[] = {0, 10000, 30000, 40000, 70000};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(doc.PeekRecord<CNode>(k)->x, xs[k]) << k;
    EXPECT_EQ(doc.GetRecordCount<CSprg>(), 0);
    EXPECT_EQ(doc.PeekRecord<CNLoad>(0)->m_nNode, 2);
    EXPECT_EQ(doc.PeekRecord<CNDisp>(0)->node, 3);
    EXPECT_EQ(doc.PeekRecord<CMemb>(1)->nodeJ, 4);
    ASSERT_EQ(doc.GetRecordCount<CGroup>(), 1);
    ASSERT_EQ(doc.PeekRecord<CGroup>(0)->m_Nodes.GetSize(), 1);
    EXPECT_EQ(doc.PeekRecord<CGroup>(0)->m_Nodes[0], 0u);
    EXPECT_FALSE(doc.m_bResults);
    EXPECT_EQ(doc.m_GridKind, CZUV2Doc::kGridNodes);

    doc.OnEditUndo();
    EXPECT_EQ(TableBytes(), before);
    EXPECT_FALSE(doc.CanUndo());

    // With nothing left to delete the command opens no level.
    doc.OnEditRedo();
    ASSERT_TRUE(doc.CanUndo());
    const UINT level = doc.m_nUndoLevel;
    boxes.Plan(IDYES);
    doc.OnDeleteUnusedNodes();
    EXPECT_EQ(doc.m_nUndoLevel, level);
    EXPECT_EQ(doc.GetRecordCount<CNode>(), 5);
}

// The section picked becomes the standard section of new members; a
// cancelled pick and a No to making a first section keep it.
TEST_F(SmallCommands, TheStandardSectionIsThePickedOne)
{
    std::vector<int> picks;
    std::vector<std::vector<CString>> offered;
    CommandDialogs dialogs;
    dialogs.chooseFromList = [&picks, &offered](const std::vector<CString>& names, unsigned) {
        offered.push_back(names);
        const int pick = picks.front();
        picks.erase(picks.begin());
        return pick;
    };
    SetCommandDialogs(std::move(dialogs));
    ScriptedMessageBoxes boxes;
    boxes.Plan(IDNO);
    doc.OnStandardSection();
    EXPECT_EQ(boxes.Texts().size(), 1u) << "asked to make a first section";
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(doc.m_nCurSect, 0);

    for (const wchar_t* name : {L"S1", L"S2", L"S3"})
        Sect(name);
    doc.m_nCurSect = 0;
    picks = {2, -1};
    doc.OnStandardSection();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], (std::vector<CString>{L"S1", L"S2", L"S3"}));
    EXPECT_EQ(doc.m_nCurSect, 2);
    doc.OnStandardSection();
    EXPECT_EQ(doc.m_nCurSect, 2);
    EXPECT_FALSE(doc.CanUndo());
}
