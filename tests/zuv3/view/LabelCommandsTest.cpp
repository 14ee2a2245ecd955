// The document side of the graphic view's label and size commands: aligning
// and sizing the selected labels (with their undo), the legends, the
// section list and the ladders of the font heights and the diagram scales.
#include "ViewTestSupport.h"

#include "zuv3/model/Label.h"
#include "zuv3/view/LabelCommands.h"

#include <vector>

namespace {

// Fixture that adds labels to the document and reads back the rectangles that the align, size and
// copy commands change.
class LabelCommands : public DrawingTest {
protected:
    // The returned index is taken as the last slot of m_LabelArray, so it presumes AddLabel
    // appends; selected decides whether the commands below act on the label.
    int Label(const CRect& r, bool selected = true)
    {
        CLabel* label = doc.AddLabel(L"ラベル", r, nullptr);
        label->m_bSelected = selected;
        return doc.m_LabelArray.GetSize() - 1;
    }
    CRect RectOf(int i) const { return doc.m_LabelArray[i]->m_block.rect; }
};

} // namespace

// Heights are in tenths of a point. A value off the ladder, such as 125, gets the neighbours shown
// (135 up, 110 down). 720 is the top: it stays 720 when raised. 50 is the floor for lowering, and
// 40 stays 40 when lowered.
TEST(LabelCommandLadders, FontHeights)
{
    struct Case {
        int from, larger, smaller;
    };
    const Case cases[] = {
        {100, 105, 95}, {115, 120, 110}, {120, 130, 115}, {125, 135, 110}, {130, 140, 115},
        {710, 720, 695}, {720, 720, 705}, {800, 800, 785}, {55, 60, 50}, {50, 55, 50}, {40, 45, 40},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontHeightLarger(c.from), c.larger) << c.from;
        EXPECT_EQ(FontHeightSmaller(c.from), c.smaller) << c.from;
    }
    // Upwards from 10 pt the ladder ends at 72 pt; downwards from 13 pt at 5 pt.
    std::vector<int> up{100};
    for (int k = 0; k < 80; ++k)
        up.push_back(FontHeightLarger(up.back()));
    EXPECT_EQ(std::vector<int>(up.begin(), up.begin() + 6), (std::vector<int>{100, 105, 110, 115, 120, 130}));
    EXPECT_EQ(up.back(), 720);
    std::vector<int> down{130};
    for (int k = 0; k < 30; ++k)
        down.push_back(FontHeightSmaller(down.back()));
    EXPECT_EQ(std::vector<int>(down.begin(), down.begin() + 4), (std::vector<int>{130, 115, 110, 105}));
    EXPECT_EQ(down.back(), 50);
}

// Ten steps from 50 reach 100. A hundred steps either way reach the bounds 300 and 5 and then stay
// there.
TEST(LabelCommandLadders, DiagramScalesStayBetween5And300)
{
    int s = 50;
    for (int k = 0; k < 10; ++k)
        s = DiagramScaleLarger(s);
    EXPECT_EQ(s, 100);
    for (int k = 0; k < 100; ++k)
        s = DiagramScaleLarger(s);
    EXPECT_EQ(s, 300);
    for (int k = 0; k < 100; ++k)
        s = DiagramScaleSmaller(s);
    EXPECT_EQ(s, 5);
    // A value outside the range is never pushed further out.
    EXPECT_EQ(DiagramScaleLarger(302), 302);
    EXPECT_EQ(DiagramScaleSmaller(3), 3);
}

// Only one of the two labels is selected. Each of the three commands refuses, showing one message
// box apiece, adding no undo level and leaving the rectangle alone.
TEST_F(LabelCommands, AligningOrSizingNeedsTwoSelectedLabels)
{
    const int a = Label(CRect(10, 10, 50, 30));
    Label(CRect(100, 40, 145, 60), false);
    const UINT level = doc.m_nUndoLevel;
    CRect invalid;
    boxes.Clear();
    EXPECT_FALSE(AlignSelectedLabels(doc, LabelEdge::Left, invalid));
    EXPECT_FALSE(AlignSelectedLabels(doc, LabelEdge::Top, invalid));
    EXPECT_FALSE(SizeSelectedLabelsAlike(doc, invalid));
    ASSERT_EQ(boxes.Texts().size(), 3u);
    for (const CString& t : boxes.Texts())
        EXPECT_EQ(t, L"２つ以上のラベルを選択して下さい。\nこの操作は無視されます。");
    EXPECT_EQ(doc.m_nUndoLevel, level) << "no undo level for a refused command";
    EXPECT_EQ(RectOf(a), CRect(10, 10, 50, 30));
    boxes.Clear();
}

// Label b is left as it is in this case. Label a takes on b's size and keeps its own centre.
TEST_F(LabelCommands, SizingGrowsAboutTheCentre)
{
    // A 40-wide label beside a 45-wide one grows by 2 on each side: 44.
    const int a = Label(CRect(10, 10, 50, 30));
    const int b = Label(CRect(100, 40, 145, 70));
    CRect invalid;
    ASSERT_TRUE(SizeSelectedLabelsAlike(doc, invalid));
    // Width: 45 - 40 = 5, halved by integer division to 2 per side, so 10..50 becomes 8..52 and
    // the width is 44. Height: 30 - 20 = 10, so 5 per side and 10..30 becomes 5..35.
    EXPECT_EQ(RectOf(a), CRect(8, 5, 52, 35));
    EXPECT_EQ(RectOf(a).Width(), 44);
    EXPECT_EQ(RectOf(b), CRect(100, 40, 145, 70));
    // The old and new rectangles, grown by 30.
    EXPECT_EQ(invalid, CRect(-22, -25, 175, 100));
    doc.OnEditUndo();
    EXPECT_EQ(RectOf(a), CRect(10, 10, 50, 30));
}

TEST_F(LabelCommands, AligningKeepsSizesAndUndoes)
{
    struct Case {
        LabelEdge edge;
        CRect a, b;
    };
    // In both cases a keeps its place and b moves to a's left or top edge, keeping its 45 x 30
    // size.
    const Case cases[] = {
        {LabelEdge::Left, CRect(30, 10, 70, 30), CRect(30, 40, 75, 70)},
        {LabelEdge::Top, CRect(30, 10, 70, 30), CRect(100, 10, 145, 40)},
    };
    for (const Case& c : cases) {
        const int a = Label(CRect(30, 10, 70, 30));
        const int b = Label(CRect(100, 40, 145, 70));
        const int c3 = Label(CRect(0, 0, 5, 5), false);
        CRect invalid;
        ASSERT_TRUE(AlignSelectedLabels(doc, c.edge, invalid));
        EXPECT_EQ(RectOf(a), c.a);
        EXPECT_EQ(RectOf(b), c.b);
        EXPECT_EQ(RectOf(c3), CRect(0, 0, 5, 5)) << "an unselected label stays";
        doc.OnEditUndo();
        EXPECT_EQ(RectOf(a), CRect(30, 10, 70, 30));
        EXPECT_EQ(RectOf(b), CRect(100, 40, 145, 70));
        // Deleting from the back keeps the remaining indices valid. The next case then gets
        // indices 0, 1 and 2 again.
        for (int i = doc.m_LabelArray.GetSize() - 1; i >= 0; --i)
            doc.DeleteLabel(i);
    }
}

TEST_F(LabelCommands, CopyMinimiseAndFont)
{
    const int a = Label(CRect(10, 10, 50, 30));
    ASSERT_TRUE(CopySelectedLabels(doc));
    ASSERT_EQ(doc.m_LabelArray.GetSize(), 2);
    // The copy keeps the size and text and sits 80 units to the right of the original.
    EXPECT_EQ(RectOf(1), CRect(90, 10, 130, 30));
    EXPECT_EQ(doc.m_LabelArray[1]->GetText(), L"ラベル");
    doc.OnEditUndo();
    EXPECT_EQ(doc.m_LabelArray.GetSize(), 1);

    ASSERT_TRUE(MinimizeSelectedLabels(doc));
    EXPECT_TRUE(doc.m_LabelArray[a]->m_bFit);

    LOGFONT font = doc.m_LabelArray[a]->m_block.font;
    font.lfHeight = 240;
    ASSERT_TRUE(SetSelectedLabelsFont(doc, font, RGB(255, 0, 0)));
    EXPECT_EQ(doc.m_LabelArray[a]->m_block.font.lfHeight, 240);
    EXPECT_EQ(doc.m_LabelArray[a]->m_block.colour, RGB(255, 0, 0));
    // Undo brings back the earlier height and the black colour that the label was created with.
    doc.OnEditUndo();
    EXPECT_NE(doc.m_LabelArray[a]->m_block.font.lfHeight, 240);
    EXPECT_EQ(doc.m_LabelArray[a]->m_block.colour, RGB(0, 0, 0));

    // With nothing selected, the query and both commands report false.
    doc.m_LabelArray[a]->m_bSelected = false;
    EXPECT_FALSE(HasSelectedLabel(doc));
    EXPECT_FALSE(CopySelectedLabels(doc));
    EXPECT_FALSE(MinimizeSelectedLabels(doc));
}

TEST_F(LabelCommands, LegendsShowTheUnitSystem)
{
    // Force units come from GetUnitLabel(0) and moment units from GetUnitLabel(1). No '%' may
    // remain in either legend.
    const CString stress = StressLegendText();
    EXPECT_GE(stress.Find(L"  M[" + GetUnitLabel(1) + L"]\r\n (Q[" + GetUnitLabel(0) + L"])"), 0) << stress.ToUtf8();
    const CString reaction = ReactionLegendText();
    EXPECT_GE(reaction.Find(L" PX[" + GetUnitLabel(0) + L"]"), 0) << reaction.ToUtf8();
    EXPECT_GE(reaction.Find(L" MZ[" + GetUnitLabel(1) + L"]"), 0) << reaction.ToUtf8();
    EXPECT_EQ(reaction.Find(L"%"), -1);
    EXPECT_EQ(stress.Find(L"%"), -1);
    // This switches to unit system 0 and is not undone, so the legend text changes with it.
    UnitSystem::Select(0);
    EXPECT_NE(ReactionLegendText(), reaction) << "the tf system's labels";
}

// With no sections the list is refused with a message. With three sections each one is listed by
// name, followed by its material in parentheses.
TEST_F(LabelCommands, SectionListStopsAtAMissingMaterial)
{
    CString text;
    boxes.Clear();
    EXPECT_FALSE(SectionListText(doc, text));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], L"断面がありません。");

    Section(L"G1");
    Section(L"G2");
    Section(L"G3");
    boxes.Clear();
    ASSERT_TRUE(SectionListText(doc, text));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(text.Left(7), L"断面リスト\r\n");
    EXPECT_GE(text.Find(L" G1:"), 0);
    EXPECT_GE(text.Find(L"(SN400)\r\n G2:"), 0) << text.ToUtf8();

    // The second section names a material that does not exist: no list,
    // although the first one could be listed.
    for (int bad : {1, -1}) {
        // An index of 1 or -1 has no matching material. It makes the whole list fail even though
        // section G1 before it is valid.
        doc.m_SectArray[1]->m_nMaterial = bad;
        boxes.Clear();
        text.Empty();
        EXPECT_FALSE(SectionListText(doc, text)) << bad;
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], L"材料がありません。");
    }
    boxes.Clear();
}
