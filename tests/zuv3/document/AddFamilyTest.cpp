/*
 * Tests for how the document adds, inserts, finds and names its records: nodes, members, labels
 * and stored views, plus the index and name helpers around them. Each test starts from a new
 * document, because SetUp calls OnNewDocument. Add and Xs let a test build nodes and read back
 * their X values in index order. Undo-list tests call PushUndoLevel first, so the steps they count
 * carry a known level.
 */
#include "framework/base/Services.h"
#include "zuv3/document/RecordKinds.h"
#include "zuv3/document/ZUV3Doc.h"
#include "zuv3/model/Label.h"
#include "zuv3/model/Lookups.h"
#include "zuv_common/records/Mate.h"
#include "zuv3/model/Memb.h"
#include "zuv3/model/Node.h"
#include "zuv3/model/Sect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AddFamily : public ::testing::Test {
protected:
    void SetUp() override { doc.OnNewDocument(); }
    // Coordinates default to 0 and the index to -1. In these tests, -1 or an index past the count
    // appends the node, and a smaller index inserts it before the node already at that index.
    CNode* Add(int x, int y = 0, int z = 0, int index = -1)
    {
        CNode n;
        n.m_nX = x;
        n.m_nY = y;
        n.m_nZ = z;
        return doc.AddNode(n, index);
    }
    // Reads only the live part of the array, the first m_ZUV.m_nNode entries, so a test can see
    // where each insertion landed.
    std::vector<int> Xs()
    {
        std::vector<int> xs;
        for (int i = 0; i < doc.m_ZUV.m_nNode; ++i)
            xs.push_back(doc.m_NodeArray[i]->m_nX);
        return xs;
    }
    CZUV3Doc doc;
};

} // namespace

TEST_F(AddFamily, AppendAndInsertKeepNodeNumbersEqualToIndexPlusOne)
{
    Add(100);
    Add(200);
    Add(300);
    // Traced: 100, 200, 300, then 50 at index 0 gives 50, 100, 200, 300, and 250 at index 3 gives
    // 50, 100, 200, 250, 300; index 9 exceeds the count of five, so 400 goes last.
    Add(50, 0, 0, 0);  // insert at the front
    Add(250, 0, 0, 3); // insert in the middle
    Add(400, 0, 0, 9); // beyond the count: appended
    EXPECT_EQ(Xs(), std::vector<int>({50, 100, 200, 250, 300, 400}));
    for (int i = 0; i < doc.m_ZUV.m_nNode; ++i)
        EXPECT_EQ(doc.m_NodeArray[i]->m_nNumber, i + 1);
    // The array has a slot past the six live nodes, and that slot stays null.
    EXPECT_EQ(doc.m_NodeArray[6], nullptr);
}

TEST_F(AddFamily, EachAddRecordsOneInsertStepWithASnapshot)
{
    doc.PushUndoLevel(0);
    Add(100);
    Add(50, 0, 0, 0);
    const auto& list = doc.GetUndoList();
    ASSERT_EQ(list.size(), 2u);
    // The second step is the insertion at index 0. It has code 1, level 1 after PushUndoLevel(0),
    // and a snapshot of the node as inserted.
    EXPECT_EQ(list[1]->m_nCode, 1);
    EXPECT_EQ(list[1]->m_nIndex, 0);
    EXPECT_EQ(list[1]->m_nLevel, 1u);
    ASSERT_NE(list[1]->Value<CNode>(), nullptr);
    EXPECT_EQ(list[1]->Value<CNode>()->m_nX, 50);
}

TEST_F(AddFamily, InsertionRaisesEveryHolderAtOrAboveTheIndex)
{
    // Registered views hold output-load indexes; -1 means none. Only the
    // holders of existing cases move: the table gets seven.
    for (int k = 0; k < 7; ++k)
        doc.AddComb(L"C", 0, 1.0);
    const int loads[] = {-1, 0, 1, 2, 5};
    for (int l : loads)
        doc.AddViewPos(L"v")->m_nOutputLoad = l;
    // Raising at 1 moves every holder of 1 or more up by one, so {-1, 0, 1, 2, 5} becomes {-1, 0,
    // 2, 3, 6}; -1 means none and never moves.
    doc.RaiseReferences(RefKind::Comb, 1);
    const int raised[] = {-1, 0, 2, 3, 6};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(doc.m_ViewPosArray[i]->m_nOutputLoad, raised[i]);
    // Lowering at 2 moves only holders above 2: 3 becomes 2 and 6 becomes 5, while the 2 itself
    // stays.
    doc.LowerReferences(RefKind::Comb, 2);
    const int lowered[] = {-1, 0, 2, 2, 5};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(doc.m_ViewPosArray[i]->m_nOutputLoad, lowered[i]);
}

TEST_F(AddFamily, SignedOneBasedReferencesMoveAwayFromZero)
{
    // A lateral restraint inserted at index 2.
    const struct {
        int32_t before, after;
    } cases[] = {{-3, -4}, {3, 4}, {2, 2}, {-1, -1}, {0, 0}, {-7, -8}};
    for (auto c : cases) {
        int32_t stored = c.before;
        // The callback sees the zero-based index, |value| - 1. So 3 and -3 both reach index 2 and
        // come back as 4 and -4 with their sign. 2 and -1 sit below index 2 and stay, and 0 comes
        // back as 0.
        VisitSignedOneBased(stored, [](int32_t& index) {
            if (index >= 2)
                ++index;
        });
        EXPECT_EQ(stored, c.after) << c.before;
    }
}

TEST_F(AddFamily, AppendedNodeTakesTheFilteredFrame)
{
    doc.m_nFrameAxis = 1;
    doc.m_nFrameNo = 7;
    CNode* a = Add(100);
    EXPECT_EQ(a->m_byFrame[1], 7);
    EXPECT_EQ(a->m_byFrame[0], 0);
    CNode* b = Add(0, 0, 0, 0); // an insertion keeps the template's frames
    EXPECT_EQ(b->m_byFrame[1], 0);
    // With axis 5, the appended node gets no frame number: its frame 1 stays 0.
    doc.m_nFrameAxis = 5;
    EXPECT_EQ(Add(5)->m_byFrame[1], 0);
}

TEST_F(AddFamily, AddedNodesWidenTheModelExtents)
{
    Add(-300, 700, 9000);
    Add(500, -100, -20);
    // Each axis widens on its own. X takes -300 from the first node and 500 from the second, while
    // Y takes its minimum from the second node and its maximum from the first.
    EXPECT_EQ(doc.m_ZUV.m_nMinX, -300);
    EXPECT_EQ(doc.m_ZUV.m_nMaxX, 500);
    EXPECT_EQ(doc.m_ZUV.m_nMinY, -100);
    EXPECT_EQ(doc.m_ZUV.m_nMaxY, 700);
}

TEST_F(AddFamily, FindOrAddNodeUsesATenthOfAMillimetreTolerance)
{
    CNode* base = Add(1000);
    const struct {
        int x, y, z;
        bool found;
    } cases[] = {{1009, 0, 0, true}, {1010, 0, 0, false}, {991, -9, 9, true}, {990, 0, 0, false},
                 {1000, 10, 0, false}, {1000, 0, -10, false}};
    // A difference of 9 in every coordinate still finds the node, but 10 in any one coordinate
    // adds a new node, numbered count + 1.
    for (auto c : cases) {
        const int before = doc.m_ZUV.m_nNode;
        CNode* n = doc.FindOrAddNode(c.x, c.y, c.z);
        if (c.found) {
            EXPECT_EQ(n, base) << c.x << "," << c.y << "," << c.z;
            EXPECT_EQ(doc.m_ZUV.m_nNode, before);
        } else {
            EXPECT_NE(n, base);
            EXPECT_EQ(doc.m_ZUV.m_nNode, before + 1);
            EXPECT_EQ(n->m_nX, c.x);
            EXPECT_EQ(n->m_nNumber, before + 1);
        }
    }
    const BYTE frames[3] = {3, 4, 5};
    // The frames passed in are stored on the new node, and its Z widens the extents.
    CNode* n = doc.FindOrAddNode(0, 0, 7000, frames);
    EXPECT_EQ(n->m_byFrame[2], 5);
    EXPECT_EQ(doc.m_ZUV.m_nMaxZ, 7000);
}

TEST_F(AddFamily, FindOrAddMembReusesTheMemberOfANodePair)
{
    for (int x : {0, 100, 200})
        Add(x);
    doc.AddMate(CMate(L"SN400", 0, 1, 235.0));
    doc.AddSect(CSect(L"C1", 0, 120.0, 50.0, 60.0, 900.0, 25000.0, 8000.0));
    doc.AddSect(CSect(L"G1", 0, 80.0, 30.0, 40.0, 500.0, 16000.0, 4000.0)); // the current section
    // A member from a node to itself is refused, and nothing is added.
    EXPECT_EQ(doc.FindOrAddMemb(1, 1, 0, 0.5), nullptr);
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 0);

    // A new member: ends in node order, the current section for -1.
    doc.PushUndoLevel(1);
    // The ends are stored in node order (0, then 2), and section -1 takes the last section added,
    // index 1.
    CMemb* first = doc.FindOrAddMemb(2, 0, -1, 0.25);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 1);
    EXPECT_EQ(first->m_nNodeI, 0);
    EXPECT_EQ(first->m_nNodeJ, 2);
    EXPECT_EQ(first->m_nSection, 1);
    EXPECT_EQ(first->m_dWeightPerLength, 0.25);
    CMemb* second = doc.FindOrAddMemb(1, 2, 0, 0.0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_nSection, 0);
    EXPECT_EQ(second->m_nNumber, 1);
    // Either way round, the member that joins the pair, as it is.
    EXPECT_EQ(doc.FindOrAddMemb(0, 2, 0, 0.5), first);
    // Either order of an existing pair returns that member unchanged: the section and weight given
    // in the call do not overwrite the stored ones.
    EXPECT_EQ(doc.FindOrAddMemb(2, 0), first);
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 2);
    EXPECT_EQ(first->m_nSection, 1);
    EXPECT_EQ(first->m_dWeightPerLength, 0.25);
    // Undo takes the additions back.
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_ZUV.m_nMemb, 0);
}

TEST_F(AddFamily, MemberMaterialGoesThroughTheCheckedSection)
{
    ScriptedMessageBoxes boxes;
    auto expectWarnings = [&](std::vector<unsigned> ids, const char* what) {
        std::vector<CString> texts;
        for (unsigned id : ids)
            texts.push_back(LoadResString(id));
        EXPECT_EQ(boxes.Texts(), texts) << what;
        boxes.Clear();
    };
    // Without sections, and without materials: the warning and nothing.
    EXPECT_EQ(GetMemberMaterial(CMemb(0, 1, 0, 0.0)), nullptr);
    // Message 3057 concerns the section lookup and 3058 the material lookup, as the cases below
    // pair them.
    expectWarnings({3057}, "no section");
    doc.AddSect(CSect(L"C1", 1, 120.0, 50.0, 60.0, 900.0, 25000.0, 8000.0));
    doc.AddSect(CSect(L"G1", 5, 80.0, 30.0, 40.0, 500.0, 16000.0, 4000.0));
    EXPECT_EQ(GetMemberMaterial(CMemb(0, 1, 0, 0.0)), nullptr);
    expectWarnings({3058}, "no material");

    doc.AddMate(CMate(L"SN400", 0, 1, 235.0));
    doc.AddMate(CMate(L"Fc24", 1, 1, 24.0));
    const struct {
        int section;
        int material;                   // index of the material returned
        std::vector<unsigned> warnings; // the getters' messages, in order
    } cases[] = {
        {0, 1, {}},
        {1, 0, {3058}}, // a material index outside the table: material 0
        {2, 1, {3057}}, // a section outside: section 0 and its material
        {-1, 1, {3057}},
    };
    for (const auto& c : cases) {
        // A section outside the table, including -1, falls back to section 0 and so returns
        // material 1. Section 1 points at material 5, which is outside the table, so it falls back
        // to material 0.
        EXPECT_EQ(GetMemberMaterial(CMemb(0, 1, c.section, 0.0)), doc.m_MateArray[c.material]) << c.section;
        expectWarnings(c.warnings, std::to_string(c.section).c_str());
    }
}

TEST_F(AddFamily, NextElementNames)
{
    const struct {
        const wchar_t* in;
        const wchar_t* out;
    } cases[] = {{L"W20", L"W21"}, {L"A", L"A-1"}, {L"S9x", L"S10"}, {L"2F", L"3"}, {L"C12", L"C13"},
                 {L"G1a2", L"G2"}, {L"", L"-1"}, {L"柱099", L"柱100"}};
    // The leading non-digit part is kept, the first run of digits rises by one and anything after
    // it is dropped. So "S9x" gives "S10" and "G1a2" gives "G2"; a name with no digits gets "-1"
    // appended.
    for (auto c : cases)
        EXPECT_EQ(NextElementName(c.in), CString(c.out)) << CString(c.in).ToUtf8();
}

TEST_F(AddFamily, MemberPositionTextNamesTheFramesThatDiffer)
{
    auto node = [&](int x, int y, int z) {
        CNode n;
        n.m_byFrame[0] = static_cast<BYTE>(x);
        n.m_byFrame[1] = static_cast<BYTE>(y);
        n.m_byFrame[2] = static_cast<BYTE>(z);
        doc.AddNode(n);
        return doc.m_ZUV.m_nNode - 1;
    };
    doc.m_FrameNames[0][2] = L"通り2";
    const int i = node(1, 1, 1);
    const struct {
        int x, y, z;
        const wchar_t* text;
    } cases[] = {
        {1, 1, 1, L"1-2(X1/Y1/Z1)"},
        {1, 2, 1, L"1-3(X1/Y1-Y2/Z1)"},
        {2, 1, 1, L"1-4(Y1/X1-通り2/Z1)"},
        {2, 2, 1, L"1-5(X1-通り2/Y1-Y2/Z1)"},
        {1, 1, 2, L"1-6(X1/Y1/Z1-Z2)"},
        {1, 2, 2, L"1-7(X1/Y1-Y2/Z1-Z2)"},
        {2, 1, 2, L"1-8(Y1/X1-通り2/Z1-Z2)"},
        {2, 2, 2, L"1-9(X1-通り2/Y1-Y2/Z1-Z2)"},
    };
    // Each case adds one more node, so j rises from index 1 and prints as 2 to 9. Frames equal at
    // both ends print once, differing ones as "a-b". When only the X frame differs, Y is named
    // before X. X frame 2 prints under its set name.
    for (auto c : cases) {
        const int j = node(c.x, c.y, c.z);
        EXPECT_EQ(doc.FormatMemberPosition(i, j), CString(c.text));
    }
    EXPECT_EQ(FormatNodePosition(doc, 2), CString(L"節点:3(X1/Y2/Z1)"));
}

TEST_F(AddFamily, AddLabelWithoutTemplateUsesTheLabelFont)
{
    doc.m_Font[CZUV3Doc::kLabelFont].lfHeight = 140;
    doc.PushUndoLevel(0);
    doc.SetModifiedFlag(FALSE);
    // Without a template, the label takes the document's label font, and adding it sets the
    // modified flag.
    CLabel* l = doc.AddLabel(L"注記", CRect(1, 2, 3, 4), nullptr);
    ASSERT_EQ(doc.m_LabelArray.GetSize(), 1);
    EXPECT_EQ(doc.m_LabelArray[0], l);
    EXPECT_EQ(l->GetText(), CString(L"注記"));
    EXPECT_EQ(l->m_block.font.lfHeight, 140);
    EXPECT_EQ(l->m_block.rect, CRect(1, 2, 3, 4));
    EXPECT_EQ(l->m_block.style, 2147483647);
    EXPECT_TRUE(doc.IsModified());
    const auto& list = doc.GetUndoList();
    // Three undo steps are recorded, all at index 0.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->m_nCode, 257);
    EXPECT_EQ(list[1]->m_nCode, 261);
    EXPECT_EQ(list[2]->m_nCode, 259);
    for (const auto& u : list)
        EXPECT_EQ(u->m_nIndex, 0);
}

TEST_F(AddFamily, AddLabelFromATemplateCopiesItsDisplayBlock)
{
    CLabel tmpl;
    tmpl.m_block.style = CLabel::kFrame | CLabel::kCentre;
    tmpl.m_block.colour = 0xFF;
    tmpl.m_block.font.lfHeight = 200;
    tmpl.m_block.rect = CRect(0, 0, 9, 9);
    doc.AddLabel(L"a", CRect(), nullptr);
    CLabel* l = doc.AddLabel(L"b", CRect(5, 5, 50, 50), &tmpl);
    EXPECT_EQ(doc.m_LabelArray[1], l);
    // Style, colour and font come from the template, but the rectangle comes from the call.
    EXPECT_EQ(l->m_block.style, tmpl.m_block.style);
    EXPECT_EQ(l->m_block.colour, 0xFFu);
    EXPECT_EQ(l->m_block.font.lfHeight, 200);
    EXPECT_EQ(l->m_block.rect, CRect(5, 5, 50, 50));

    int index = 1;
    CLabel* inserted = doc.InsertLabel(index);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(doc.m_LabelArray[1], inserted);
    EXPECT_EQ(doc.m_LabelArray[2], l);
    index = -1;
    doc.InsertLabel(index);
    // An index of -1 appends, and the index is written back as the new position, 3, after three
    // labels.
    EXPECT_EQ(index, 3);
}

TEST_F(AddFamily, DeleteSelectedLabelsTakesOnlyTheSelected)
{
    for (const wchar_t* t : {L"a", L"b", L"c"})
        doc.AddLabel(t, CRect(), nullptr);
    // It returns false when no label is selected; otherwise it removes the selected ones and keeps
    // the order of the rest.
    EXPECT_FALSE(doc.DeleteSelectedLabels());
    doc.m_LabelArray[0]->SetSelected(TRUE);
    doc.m_LabelArray[2]->SetSelected(TRUE);
    EXPECT_TRUE(doc.DeleteSelectedLabels());
    ASSERT_EQ(doc.m_LabelArray.GetSize(), 1);
    EXPECT_EQ(doc.m_LabelArray[0]->GetText(), CString(L"b"));
}

TEST_F(AddFamily, AddViewPosCopiesTheCurrentDisplay)
{
    doc.m_ViewPos.m_nScale = 250;
    doc.m_ViewPos.m_strFrame = L"X3";
    doc.PushUndoLevel(0);
    doc.SetModifiedFlag(FALSE);
    CViewPos* v = doc.AddViewPos(CString(L'名', 60));
    // The view copies the current display and cuts its name to 50 characters. It records no undo
    // step, yet it still marks the document modified.
    EXPECT_EQ(v->m_strName, CString(L'名', 50));
    EXPECT_EQ(v->m_nScale, 250);
    EXPECT_EQ(v->m_strFrame, CString(L"X3"));
    EXPECT_EQ(doc.m_ViewPosArray.GetSize(), 1);
    EXPECT_TRUE(doc.GetUndoList().empty());
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(AddFamily, LookupsByNameAreExact)
{
    for (const wchar_t* name : {L"Front", L"front", L"Side", L"Front"})
        doc.AddViewPos(name);
    const auto& views = doc.m_ViewPosArray;
    // Matching is exact and case-sensitive, and the first of two equal names wins: index 0, not 3.
    EXPECT_EQ(FindByName(views, views.GetSize(), L"Front"), 0);
    EXPECT_EQ(FindByName(views, views.GetSize(), L"front"), 1);
    EXPECT_EQ(FindByName(views, views.GetSize(), L"Side"), 2);
    EXPECT_EQ(FindByName(views, views.GetSize(), L"Side "), -1);
    EXPECT_EQ(FindByName(views, 2, L"Side"), -1); // only the live part is searched
}

TEST_F(AddFamily, NodePairTexts)
{
    const struct {
        const wchar_t* text;
        bool ok;
        int a, b;
    } cases[] = {{L"7-3", true, 7, 3}, {L" 12-40", true, 12, 40}, {L"12", false, 0, 0}, {L"a-b", false, 0, 0},
                 {L"4 -5", false, 0, 0}, {L"0x10-3", true, 16, 3}, {L"3-7x", true, 3, 7}};
    for (auto c : cases) {
        int a = 0, b = 0;
        // A leading space, a "0x" prefix (read as 16) and trailing text after the second number
        // are accepted. A missing dash, letters or a space before the dash fail.
        EXPECT_EQ(ParseNodePairText(c.text, a, b), c.ok) << CString(c.text).ToUtf8();
        if (c.ok) {
            EXPECT_EQ(a, c.a);
            EXPECT_EQ(b, c.b);
        }
    }
}
